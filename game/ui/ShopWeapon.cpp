/*
 * Answers how far a weapon is opened from its isOpen flags alone, by search or by count.
 */
#include "ui/ShopWeapon.h"

namespace game {

void ShopWeapon::DeclareFields(engine::Fields& f) {
    f("weaponName", weaponName);
    f("generalWeaponMesh", generalWeaponMesh).Required();
    f("soliderMesh", soliderMesh).Required();
    f("buyPrice", buyPrice).Min(0);
    f("upgradePrice", upgradePrice).Min(0);
    f("isBuyed", isBuyed);
    f("weaponLevels", weaponLevels).MinCount(1);
}

WeaponLevel* ShopWeapon::GetLastOpenLevel() {
    for (auto level = weaponLevels.rbegin(); level != weaponLevels.rend(); ++level) {
        if (level->isOpen) return &*level;
    }
    return nullptr;
}

// Counts rather than searches, so it matches GetLastOpenLevel only while the open levels have no
// gap: open, open, closed gives 1.
int ShopWeapon::GetLastOpenLevelNumber() const {
    int open = 0;
    for (const WeaponLevel& level : weaponLevels)
        open += level.isOpen ? 1 : 0;
    return open - 1;
}

}  // namespace game
