#pragma once
// The weapon shop: the player browses the weapons one at a time on the showcase boat, buys
// them, upgrades them level by level, and so chooses the gun the next level arms. Bought and
// open flags, coins and the chosen weapon's number are saved on every purchase, upgrade and
// close; the previewed weapon and the chosen level live in memory only.

#include <vector>

#include "core/GunData.h"
#include "engine/Asset.h"
#include "engine/Component.h"
#include "ui/UIScreen.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace game {

class ShopWeapon;
class SoundPlayer;
class WeaponPreviewPanel;
struct WeaponLevel;

// A weapon level held past a frame: its weapon and its index there. Empty when no level is
// chosen.
struct ShopWeaponLevelRef {
    engine::Handle<ShopWeapon> weapon;
    int index = -1;

    // The level, or null when empty or its weapon is gone.
    const WeaponLevel* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
};

class ShopScreen : public UIScreen {
    GUNWALE_COMPONENT(ShopScreen)

    engine::Handle<engine::Animator> shopBoatAnimator;
    engine::Handle<engine::SceneObject> shopDecor;
    engine::Handle<engine::SceneObject> LockIcon;
    engine::Handle<engine::SceneObject> MaxUpgradeLabel;
    engine::Handle<engine::SceneObject> UpgradeButton;
    engine::Handle<engine::Text> UpgradePriceText;
    engine::Handle<game::SoundPlayer> UpgradeButtonSoundPlayer;
    engine::Handle<engine::SceneObject> BuyButton;
    engine::Handle<engine::Text> BuyPriceText;
    engine::Handle<game::SoundPlayer> BuyButtonSoundPlayer;
    engine::Handle<engine::Text> WeaponNameLabel;
    // In browsing order; the index is the weapon's number in saved progress.
    std::vector<engine::Handle<ShopWeapon>> ShopWeapons;
    // Gun data that several weapon levels sell on purpose: they share one open flag in saved
    // progress, so opening one opens the others at the next load.
    std::vector<engine::AssetRef<game::GunData>> SharedGunData;
    // The level whose gun data arms the player's gun when the next level becomes live.
    ShopWeaponLevelRef ChoosenWeapon;

    void DeclareFields(engine::Fields& f) override;
    void DeclareOperations(engine::Operations& ops) override;

    // At every level load: the chosen weapon from saved progress, shown on a reset showcase.
    void InitShop();
    void OpenScreen() override;
    // Keeps the previewed weapon as the chosen one when it is bought, and saves.
    void CloseScreen() override;
    // -1 or +1: the previous or next weapon; nothing past either end.
    void SwitchWeaponButton(int _switch);
    void OnBuyButton();
    void OnUpgradeButton();
    void HideAllWeapons();

    bool SharesGunData(const GunData& gun) const;
    int PreviewedWeapon() const { return currentWeaponPrewiev; }
    const ShopWeaponLevelRef& ShownLevel() const { return currentWeaponLevel; }

private:
    void RecordSpending(const ShopWeapon& weapon, int price);
    void ShowCurrentWeapon(int _weaponIndex);
    void CheckForOpen(int _weaponIndex);
    ShopWeapon& Weapon(int index) const;
    // The price of the weapon's next level; saturates instead of overflowing.
    static int UpgradeCost(const ShopWeapon& weapon);
    // "Buy" or "Upgrade", with the weapon's last open level after it.
    void ReportWeapon(const ShopWeapon& weapon, const char* action);

    engine::Handle<game::WeaponPreviewPanel> weaponPreviewPanel;
    ShopWeaponLevelRef currentWeaponLevel;
    int currentWeaponPrewiev = 0;
};

}  // namespace game
