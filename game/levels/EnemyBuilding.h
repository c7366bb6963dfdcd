#pragma once
// A building of an island: the target the player sees on it, and the level it stands in. Its
// damage handler (BuildingCollision) takes the target away when the building falls.

#include "engine/Component.h"

namespace game {

class LevelGround;
class TargetToShoot;

class EnemyBuilding : public engine::Component {
    GUNWALE_COMPONENT(EnemyBuilding)

    engine::Handle<game::TargetToShoot> TargetToShoot;
    engine::Handle<game::LevelGround> LevelGround;  // set by the island; nothing reads it yet

    void DeclareFields(engine::Fields& f) override;

    void InitBuilding(game::LevelGround& _levelGround);
};

}  // namespace game
