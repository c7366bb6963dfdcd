/*
 * Runs the shop around the previewed weapon and its last open level. InitShop, OpenScreen, a
 * switch and an upgrade all go through ShowCurrentWeapon, which shows the models and hands over to
 * CheckForOpen for the labels, the buttons and, on a bought weapon, the chosen level. Showing a
 * weapon does not hide the one before, so OpenScreen, a switch and an upgrade call HideAllWeapons
 * first. A purchase changes flags and coins inside a save group, then refreshes the screen, saves
 * and reports.
 */
#include "ui/ShopScreen.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "analytics/AM_Analytics.h"
#include "audio/SoundPlayer.h"
#include "core/GameStateController.h"
#include "core/SaturatingMath.h"
#include "core/SaveLoadContorller.h"
#include "engine/GameEvent.h"
#include "engine/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "levels/Level.h"
#include "levels/LevelController.h"
#include "ui/ShopWeapon.h"
#include "ui/WeaponPreviewPanel.h"

namespace game {

namespace {

std::string Price(int coins) {
    return std::to_string(coins) + "$";
}

void SetShown(const engine::Handle<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The level reference of the weapon's last open level; empty when none is open.
ShopWeaponLevelRef LastOpenLevel(ShopWeapon& weapon) {
    return {engine::Handle<ShopWeapon>(&weapon), weapon.GetLastOpenLevelNumber()};
}

}  // namespace

// Looks the level up afresh on each call, so the reference itself holds no pointer into
// weaponLevels. Use the result at once, since a change to the list may move the levels.
const WeaponLevel* ShopWeaponLevelRef::Get() const {
    const ShopWeapon* owner = weapon.Get();
    if (!owner || index < 0 || index >= static_cast<int>(owner->weaponLevels.size()))
        return nullptr;
    return &owner->weaponLevels[index];
}

void ShopScreen::DeclareFields(engine::Fields& f) {
    f("weaponPreviewPanel", weaponPreviewPanel).Required();
    f("shopBoatAnimator", shopBoatAnimator).Required();
    f("shopDecor", shopDecor);
    f("LockIcon", LockIcon).Required();
    f("MaxUpgradeLabel", MaxUpgradeLabel).Required();
    f("UpgradeButton", UpgradeButton).Required();
    f("UpgradePriceText", UpgradePriceText).Required();
    f("UpgradeButtonSoundPlayer", UpgradeButtonSoundPlayer).Required();
    f("BuyButton", BuyButton).Required();
    f("BuyPriceText", BuyPriceText).Required();
    f("BuyButtonSoundPlayer", BuyButtonSoundPlayer).Required();
    f("WeaponNameLabel", WeaponNameLabel).Required();
    f("ShopWeapons", ShopWeapons).Required().MinCount(1);
    f("SharedGunData", SharedGunData).Required();
    f("currentWeaponPrewiev", currentWeaponPrewiev);
}

// Compares asset addresses, not contents: two assets with equal figures do not count as shared.
bool ShopScreen::SharesGunData(const GunData& gun) const {
    for (const auto& shared : SharedGunData) {
        if (shared.Get() == &gun) return true;
    }
    return false;
}

void ShopScreen::DeclareOperations(engine::Operations& ops) {
    UIScreen::DeclareOperations(ops);
    ops("SwitchWeaponButton", &ShopScreen::SwitchWeaponButton);
    ops("OnBuyButton", &ShopScreen::OnBuyButton);
    ops("OnUpgradeButton", &ShopScreen::OnUpgradeButton);
}

// The number may come from saved progress, so one the list has no weapon for throws instead of
// reading past the end.
ShopWeapon& ShopScreen::Weapon(int index) const {
    if (index < 0 || index >= static_cast<int>(ShopWeapons.size()))
        throw std::out_of_range("the shop has no weapon " + std::to_string(index));
    return *ShopWeapons[index];
}

void ShopScreen::InitShop() {
    const int chosen = gameStateController().SaveLoadContorller->CurrentWeapon;
    ChoosenWeapon = LastOpenLevel(Weapon(chosen));
    ShowCurrentWeapon(chosen);
    shopBoatAnimator->Rebind();
    shopBoatAnimator->Update(0);
    const auto type = gameStateController().LevelController->CurrentLevel->LevelType;
    if (type == GameConstants::LevelTypes::ground || type == GameConstants::LevelTypes::groundRaid)
        shopBoatAnimator->SetTrigger("DisableAnimation");
}

void ShopScreen::OpenScreen() {
    currentWeaponPrewiev = gameStateController().SaveLoadContorller->CurrentWeapon;
    HideAllWeapons();
    ShowCurrentWeapon(currentWeaponPrewiev);
}

void ShopScreen::CloseScreen() {
    SaveLoadContorller& save = *gameStateController().SaveLoadContorller;
    if (Weapon(currentWeaponPrewiev).isBuyed) save.CurrentWeapon = currentWeaponPrewiev;
    save.SaveAll();
}

void ShopScreen::SwitchWeaponButton(int _switch) {
    // With three weapons last is 2: from weapon 1 a step of +5 is clamped to 2, and from 2 a
    // forward step returns without redrawing anything.
    const int last = static_cast<int>(ShopWeapons.size()) - 1;
    if (_switch > 0 && currentWeaponPrewiev >= last) return;
    if (_switch < 0 && currentWeaponPrewiev <= 0) return;
    // A button bound with a larger step still stops at the ends.
    currentWeaponPrewiev = std::clamp(currentWeaponPrewiev + _switch, 0, last);
    HideAllWeapons();
    ShowCurrentWeapon(currentWeaponPrewiev);
}

void ShopScreen::ShowCurrentWeapon(int _weaponIndex) {
    ShopWeapon& weapon = Weapon(_weaponIndex);
    currentWeaponLevel = LastOpenLevel(weapon);
    // A weapon with no open level is previewed by its first one; the weapon half of the reference
    // is already set.
    if (!currentWeaponLevel) currentWeaponLevel.index = 0;
    currentWeaponPrewiev = _weaponIndex;
    SetShown(weapon.generalWeaponMesh, true);
    SetShown(weapon.soliderMesh, true);
    if (const WeaponLevel* level = currentWeaponLevel.Get()) SetShown(level->weaponMesh, true);
    CheckForOpen(_weaponIndex);
}

// Sets the plain bought or not bought state first and overrides it at the top level, so the order
// matters. With three levels all open, last is 2 and both buttons give way to the label; a
// one-level weapon gets there as soon as it is bought, with last at 0.
void ShopScreen::CheckForOpen(int _weaponIndex) {
    ShopWeapon& weapon = Weapon(_weaponIndex);
    WeaponNameLabel->SetText(weapon.weaponName);
    SetShown(LockIcon, !weapon.isBuyed);
    SetShown(MaxUpgradeLabel, false);
    SetShown(UpgradeButton, weapon.isBuyed);
    UpgradePriceText->SetText(Price(UpgradeCost(weapon)));
    SetShown(BuyButton, !weapon.isBuyed);
    BuyPriceText->SetText(Price(weapon.buyPrice));
    const int last = weapon.GetLastOpenLevelNumber();
    if (last >= static_cast<int>(weapon.weaponLevels.size()) - 1) {
        SetShown(UpgradeButton, false);
        SetShown(BuyButton, false);
        SetShown(MaxUpgradeLabel, true);
    }
    // A weapon not bought can be looked at without changing the gun: the chosen level and the
    // preview panel keep what they had.
    if (!weapon.isBuyed) return;
    ChoosenWeapon = LastOpenLevel(weapon);
    if (const WeaponLevel* level = ChoosenWeapon.Get())
        weaponPreviewPanel->OnWeaponChange(*level, weapon, last);
}

int ShopScreen::UpgradeCost(const ShopWeapon& weapon) {
    // Each level costs more than the one before: upgradePrice times the number, counted from
    // 1, of the level it opens (with levels 0 and 1 open, level 2 costs three times).
    const int opens = weapon.GetLastOpenLevelNumber() + 1;
    // With no level open the last number is -1, so the factor is 1: an upgradePrice of 100 gives
    // 100, and 200 once level 0 is open.
    return SaturatingMultiply(weapon.upgradePrice, opens + 1);
}

void ShopScreen::OnBuyButton() {
    GameStateController& hub = gameStateController();
    SaveLoadContorller& save = *hub.SaveLoadContorller;
    ShopWeapon& weapon = Weapon(currentWeaponPrewiev);
    // The buy button is hidden on a bought weapon; a second purchase would only take coins.
    if (weapon.isBuyed || save.CoinsCount < weapon.buyPrice) return;
    // The purchase and its price change together, before anything that could fail, and reach
    // the store in one save.
    SaveLoadContorller::SaveGroup purchase(save);
    weapon.isBuyed = true;
    // A bought weapon must have an open level; front is valid because the fields demand at least
    // one level.
    weapon.weaponLevels.front().isOpen = true;
    save.CoinsCount -= weapon.buyPrice;
    // The models need no change: ShowCurrentWeapon already showed level 0 while none was open.
    CheckForOpen(currentWeaponPrewiev);
    BuyButtonSoundPlayer->PlaySound();
    hub.UpdateUI();
    save.SaveAll();
    RecordSpending(weapon, weapon.buyPrice);
    ReportWeapon(weapon, "Buy");
}

void ShopScreen::OnUpgradeButton() {
    GameStateController& hub = gameStateController();
    SaveLoadContorller& save = *hub.SaveLoadContorller;
    ShopWeapon& weapon = Weapon(currentWeaponPrewiev);
    // Price and next level are both read before the level opens, since both depend on the open
    // count. With upgradePrice 100 and level 0 open the price is 200; read afterwards it would be
    // 300.
    const int price = UpgradeCost(weapon);
    const int next = weapon.GetLastOpenLevelNumber() + 1;
    // The upgrade button is hidden on a weapon not bought and at the top level.
    if (!weapon.isBuyed || next >= static_cast<int>(weapon.weaponLevels.size())) return;
    if (save.CoinsCount < price) return;
    SaveLoadContorller::SaveGroup upgrade(save);
    weapon.weaponLevels[next].isOpen = true;
    save.CoinsCount -= price;
    CheckForOpen(currentWeaponPrewiev);
    // The new level has its own model, so the old one is hidden before the new one is shown.
    HideAllWeapons();
    ShowCurrentWeapon(currentWeaponPrewiev);
    UpgradeButtonSoundPlayer->PlaySound();
    hub.UpdateUI();
    save.SaveAll();
    RecordSpending(weapon, price);
    ReportWeapon(weapon, "Upgrade");
}

// Called after the level opens, so it reports the level just gained; with no analytics instance it
// does nothing.
void ShopScreen::ReportWeapon(const ShopWeapon& weapon, const char* action) {
    if (AM_Analytics* analytics = AM_Analytics::Instance.Get())
        analytics->WeaponUpdate(weapon.weaponName, action,
                                std::to_string(weapon.GetLastOpenLevelNumber()));
}

// Told to the event log, so the coins saved can be checked against what was won and spent.
void ShopScreen::RecordSpending(const ShopWeapon& weapon, int price) {
    // The price is passed in because UpgradeCost would by now give that of the following level.
    gameStateController().RecordEvent(engine::GameEvent("coins_spent")
                                          .Add("weapon", weapon.weaponName)
                                          .Add("level", weapon.GetLastOpenLevelNumber())
                                          .Add("price", price));
}

// Goes through the whole list, not just the previewed weapon, so no earlier preview stays on the
// boat.
void ShopScreen::HideAllWeapons() {
    for (const auto& handle : ShopWeapons) {
        ShopWeapon* weapon = handle.Get();
        if (!weapon) continue;
        for (const WeaponLevel& level : weapon->weaponLevels) {
            SetShown(weapon->soliderMesh, false);
            SetShown(weapon->generalWeaponMesh, false);
            SetShown(level.weaponMesh, false);
        }
    }
}

}  // namespace game
