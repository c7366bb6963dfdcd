#pragma once
// The sea battle fought from a fixed minigun: the level arms the gun with its own minigun
// when it loads and never with the shop's choice. It counts and wins as a classic level.

#include "levels/Level.h"

namespace game {

class LocationGenerator;

class LevelClassicRaid : public Level {
    GUNWALE_COMPONENT(LevelClassicRaid)

    engine::AssetRef<game::GunData> MinigunGunData;
    engine::Handle<game::LocationGenerator> ClassicLevelLocationGenerator;
    engine::Handle<game::Aim> Aim;

    void DeclareFields(engine::Fields& f) override;

    void OnLevelLoad() override;
    void InitLevel() override;
    // Not the base step: the minigun stays, and the vehicle was readied at load.
    void OnCameraReady() override;
    void OnTargetRemove(TargetToShoot& _target) override;
    void OnLevelLose() override;

protected:
    void OnCreated() override;
};

}  // namespace game
