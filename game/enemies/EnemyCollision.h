#pragma once
// A soldier's hit points, from the level: at its death it tells its transport and the
// registry, and its object goes.

#include <vector>

#include "enemies/ObjectCollision.h"
#include "engine/Math.h"

namespace game {

class Enemy;

class EnemyCollision : public ObjectCollision {
    GUNWALE_COMPONENT(EnemyCollision)

    std::vector<engine::Handle<engine::Node>> modelPose;  // the bones a ragdoll copies
    engine::Vec3 ragdollOffset{0, 0, 0};

    void DeclareFields(engine::Fields& f) override;

    void InitEnemyCollision(Enemy& _enemy);
    void OnDead() override;

private:
    engine::Handle<Enemy> enemy;
};

}  // namespace game
