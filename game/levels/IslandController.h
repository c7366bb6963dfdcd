#pragma once
// An island held by enemy soldiers: its buildings and the soldiers in and around them. Once
// the level is live it binds the buildings to the level and makes every soldier hold fire
// until a ray finds a clear line to the player's boat, so walls shelter both ways.

#include <vector>

#include "engine/Component.h"

namespace game {

class Enemy;
class EnemyBuilding;
class LevelGround;

class IslandController : public engine::Component {
    GUNWALE_COMPONENT(IslandController)

    std::vector<engine::Handle<EnemyBuilding>> EnemyBuildings;
    std::vector<engine::Handle<Enemy>> Enemies;

    void DeclareFields(engine::Fields& f) override;

    void InitIsland(LevelGround& _levelGround);
};

}  // namespace game
