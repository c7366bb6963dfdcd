#pragma once
// Keeps a soldier facing the player's boat, turned at once in every physics step.

#include "engine/Component.h"

namespace game {

class Enemy;

class EnemyMovement : public engine::Component {
    GUNWALE_COMPONENT(EnemyMovement)

    void DeclareFields(engine::Fields& f) override;

    void InitEnemyMovement(Enemy& _enemy);

private:
    engine::Routine MoveState();

    engine::Handle<Enemy> enemy;
    engine::Handle<engine::Node> characterTarget;
};

}  // namespace game
