/*
 * Fills the preview panel with a gun's icon and name, and with one characteristic at a time on a
 * bar. OnWeaponChange picks the gun and keeps it in currentGunData, while SwitchStatsButtonEvent
 * picks the characteristic. Both end in SetHaracteristicsPharameters, which draws from those two
 * stored choices, so either can change without the other.
 */
#include "ui/WeaponPreviewPanel.h"

#include "core/GameStateController.h"
#include "engine/Node.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "levels/Level.h"
#include "levels/LevelController.h"
#include "ui/ShopWeapon.h"
#include "ui/WeaponLevel.h"

namespace game {

namespace {
using Types = WeaponPreviewPanel::WeaponHaracteristicsTypes;

bool IsRaid(GameConstants::LevelTypes type) {
    return type == GameConstants::LevelTypes::classicRaid ||
           type == GameConstants::LevelTypes::groundRaid;
}
}  // namespace

const char* HaracteristicName(Types type) {
    switch (type) {
        case Types::Speed:
            return "Speed";
        case Types::Damage:
            return "Damage";
        case Types::Dispersion:
            return "Dispersion";
    }
    // Reached for a value that none of the cases names; the label is then blank.
    return "";
}

void WeaponPreviewPanel::DeclareFields(engine::Fields& f) {
    f("weaponImagePreview", weaponImagePreview).Required();
    f("weaponNameText", weaponNameText).Required();
    f("currentWeaponHaracteristicsType", currentWeaponHaracteristicsType);
    f("haracteristicsNameText", haracteristicsNameText).Required();
    f("haracteristicsSlider", haracteristicsSlider).Required();
    f("bulletSpeedMax", bulletSpeedMax).Min(0);
    f("bulletDamageMax", bulletDamageMax).Min(0);
    f("dispersionMax", dispersionMax).Min(0);
    f("MinigunGunData", MinigunGunData).Required();
    f("MinigunIcon", MinigunIcon);
    f("MinigunScale", MinigunScale);
    f("MinigunPosition", MinigunPosition);
    f("currentGunData", currentGunData);
    f("currentHaracteristicsNumber", currentHaracteristicsNumber);
}

void WeaponPreviewPanel::DeclareOperations(engine::Operations& ops) {
    ops("SwitchStatsButtonEvent", &WeaponPreviewPanel::SwitchStatsButtonEvent);
}

// On a raid level the weapon passed in is ignored, so browsing the shop leaves the panel on the
// minigun.
void WeaponPreviewPanel::OnWeaponChange(const WeaponLevel& _weaponLevel,
                                        const ShopWeapon& _shopWeapon, int) {
    const Level& level = *gameStateController().LevelController->CurrentLevel;
    if (IsRaid(level.LevelType)) {
        ShowIcon(MinigunIcon, MinigunScale, MinigunPosition);
        weaponNameText->SetText("Minigun");
        currentGunData = MinigunGunData;
    } else {
        ShowIcon(_weaponLevel.weaponIcon, _weaponLevel.weaponIconScale, _weaponLevel.weaponIconPos);
        weaponNameText->SetText(_shopWeapon.weaponName);
        currentGunData = _weaponLevel.gunData;
    }
    // The minigun's figures show at once, not only from the next press of a characteristic
    // button, so the bar never shows one gun under another's name.
    SetHaracteristicsPharameters();
}

// Each icon brings its own scale and position, so the image's node is refitted together with the
// picture.
void WeaponPreviewPanel::ShowIcon(engine::Icon picture, engine::Vec2 scale, engine::Vec2 position) {
    engine::Node& icon = weaponImagePreview->node();
    icon.SetLocalScale({scale.x, scale.y, 0});
    icon.SetLocalPosition({position.x, position.y, 0});
    weaponImagePreview->icon = picture;
}

// Wraps at both ends: from 0 a step of -1 gives -1 and becomes the last number, and a step past
// the last becomes 0. A larger step does not carry its remainder over; it lands on the end it
// wrapped to.
void WeaponPreviewPanel::SwitchStatsButtonEvent(int dir) {
    currentHaracteristicsNumber += dir;
    if (dir < 0 && currentHaracteristicsNumber < 0)
        currentHaracteristicsNumber = kHaracteristicsCount - 1;
    if (dir > 0 && currentHaracteristicsNumber >= kHaracteristicsCount)
        currentHaracteristicsNumber = 0;
    // The cast ties the number to the enum's values, so reordering the enum changes the order in
    // which the buttons go through the characteristics.
    currentWeaponHaracteristicsType = static_cast<Types>(currentHaracteristicsNumber);
    SetHaracteristicsPharameters();
}

// Each case sets the bar's maximum along with its value, since each characteristic has its own
// scale. With no gun data to read, the bar is set to 0.
void WeaponPreviewPanel::SetHaracteristicsPharameters() {
    haracteristicsNameText->SetText(HaracteristicName(currentWeaponHaracteristicsType));
    const GunData* gun = currentGunData.Get();
    engine::Slider& bar = *haracteristicsSlider;
    switch (currentWeaponHaracteristicsType) {
        case Types::Speed:
            bar.maxValue = bulletSpeedMax;
            bar.SetValueWithoutNotify(gun ? gun->BulletSpeed : 0);
            break;
        case Types::Damage:
            bar.maxValue = bulletDamageMax;
            bar.SetValueWithoutNotify(gun ? static_cast<float>(gun->BulletDamage) : 0);
            break;
        case Types::Dispersion:
            bar.maxValue = dispersionMax;
            bar.SetValueWithoutNotify(gun ? gun->dispersionStrength : 0);
            break;
    }
}

}  // namespace game
