#pragma once
// One weapon of the shop: its showcase models, its prices and its levels, lowest first. The
// shop keeps the open levels a prefix of the list, and a weapon with an open level bought.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "ui/WeaponLevel.h"

namespace game {

class ShopWeapon : public engine::Component {
    GUNWALE_COMPONENT(ShopWeapon)

    std::string weaponName;  // shown, and the key of its bought flag in saved progress
    engine::Handle<engine::SceneObject> generalWeaponMesh;
    engine::Handle<engine::SceneObject> soliderMesh;
    int buyPrice = 0;
    int upgradePrice = 0;
    bool isBuyed = false;
    std::vector<WeaponLevel> weaponLevels;

    void DeclareFields(engine::Fields& f) override;

    // The highest open level, or null when none is open.
    WeaponLevel* GetLastOpenLevel();
    // The number of open levels minus one: -1 when none is open.
    int GetLastOpenLevelNumber() const;
};

}  // namespace game
