#pragma once
// One upgrade level of a shop weapon: its showcase model, its icon in the preview panel and
// the gun it arms the player with. The gun data's asset name also keys the level's open flag
// in saved progress.

#include "core/GunData.h"
#include "engine/Asset.h"
#include "engine/Fields.h"
#include "engine/Math.h"
#include "engine/ui/Icon.h"

namespace game {

struct WeaponLevel {
    GUNWALE_RECORD(WeaponLevel)
    engine::Icon weaponIcon = engine::Icon::none;
    engine::Handle<engine::SceneObject> weaponMesh;
    engine::AssetRef<game::GunData> gunData;
    engine::Vec2 weaponIconScale{1, 1};
    engine::Vec2 weaponIconPos{0, 0};
    bool isOpen = false;

    void DeclareFields(engine::Fields& f) {
        f("weaponIcon", weaponIcon);
        f("weaponMesh", weaponMesh).Required();
        f("gunData", gunData).Required();
        f("weaponIconScale", weaponIconScale);
        f("weaponIconPos", weaponIconPos);
        f("isOpen", isOpen);
    }
};

}  // namespace game
