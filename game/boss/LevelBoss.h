#pragma once
// The boss level: the endless sea, and a boss ship fought stage by stage. Each fighting stage
// that ends takes one equal step off the boss bar; only beating the ship wins, so transport
// kills count for nothing here and no enemies are spawned.

#include "levels/Level.h"

namespace game {

class BossPathMovement;
class LocationGenerator;

class LevelBoss : public Level {
    GUNWALE_COMPONENT(LevelBoss)

    engine::Handle<game::LocationGenerator> ClassicLevelLocationGenerator;
    engine::Handle<game::BossPathMovement> BossPathMovement;
    engine::Handle<game::Aim> Aim;

    void DeclareFields(engine::Fields& f) override;

    void OnLevelLoad() override;
    void InitLevel() override;
    void OnCameraReady() override;
    void OnEnemyKilled() override;
    // A fighting stage ended: the boss bar eases one step down.
    void OnChangeBossState();

protected:
    void OnCreated() override;

private:
    float bossHpDamgeStep = 0;
};

}  // namespace game
