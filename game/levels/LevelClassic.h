#pragma once
// A sea level: enemy boats and airplanes come on spawn paths, the player fires the weapon
// chosen in the shop, and every boat and airplane that goes is counted on the game screen and
// paid at a win. The win itself is the base rule: transports killed reach the goal.

#include "levels/Level.h"

namespace game {

class LocationGenerator;

class LevelClassic : public Level {
    GUNWALE_COMPONENT(LevelClassic)

    engine::Handle<game::LocationGenerator> ClassicLevelLocationGenerator;
    engine::Handle<game::Aim> Aim;

    void DeclareFields(engine::Fields& f) override;

    void OnLevelLoad() override;
    void InitLevel() override;
    void OnCameraReady() override;
    void OnTargetRemove(TargetToShoot& _target) override;
    void OnLevelLose() override;

protected:
    void OnCreated() override;
};

}  // namespace game
