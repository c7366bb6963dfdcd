#pragma once
// The island fight from the fixed minigun: the level arms its own minigun when it loads and
// never the shop's choice. It follows its route, counts and wins as the island level does.

#include "levels/LevelGround.h"

namespace game {

class LevelGroundRaid : public LevelGround {
    GUNWALE_COMPONENT(LevelGroundRaid)

    engine::Handle<engine::Node> LevelCenter;  // carried for the scene; nothing reads it
    engine::AssetRef<game::GunData> MinigunGunData;

    void DeclareFields(engine::Fields& f) override;

    void OnLevelLoad() override;
    // Not the base step: the minigun stays, and the vehicle was readied at load.
    void OnCameraReady() override;
};

}  // namespace game
