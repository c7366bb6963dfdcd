#pragma once
// The shop's preview of a weapon level: its icon, its name and one characteristic at a time
// on a bar. In raid levels the player fires the minigun whatever is chosen, so the panel shows
// the minigun there.

#include <string>

#include "core/GunData.h"
#include "engine/Asset.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Icon.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class ShopWeapon;
struct WeaponLevel;

class WeaponPreviewPanel : public engine::Component {
    GUNWALE_COMPONENT(WeaponPreviewPanel)

    enum class WeaponHaracteristicsTypes { Speed = 0, Damage = 1, Dispersion = 2 };
    static constexpr int kHaracteristicsCount = 3;

    engine::AssetRef<game::GunData> MinigunGunData;
    engine::Icon MinigunIcon = engine::Icon::minigun;
    engine::Vec2 MinigunScale{1, 1};
    engine::Vec2 MinigunPosition{0, 0};

    void DeclareFields(engine::Fields& f) override;
    void DeclareOperations(engine::Operations& ops) override;

    // `_level` is the weapon's last open level number; the panel does not need it.
    void OnWeaponChange(const WeaponLevel& _weaponLevel, const ShopWeapon& _shopWeapon, int _level);
    // Cycles the characteristic on display, wrapping at both ends.
    void SwitchStatsButtonEvent(int dir);
    void SetHaracteristicsPharameters();

    WeaponHaracteristicsTypes DisplayedType() const { return currentWeaponHaracteristicsType; }
    const GunData* DisplayedGunData() const { return currentGunData.Get(); }

private:
    void ShowIcon(engine::Icon picture, engine::Vec2 scale, engine::Vec2 position);

    engine::Handle<engine::Image> weaponImagePreview;
    engine::Handle<engine::Text> weaponNameText;
    WeaponHaracteristicsTypes currentWeaponHaracteristicsType = WeaponHaracteristicsTypes::Speed;
    engine::Handle<engine::Text> haracteristicsNameText;
    engine::Handle<engine::Slider> haracteristicsSlider;
    float bulletSpeedMax = 1;
    float bulletDamageMax = 1;
    float dispersionMax = 1;
    engine::AssetRef<game::GunData> currentGunData;
    int currentHaracteristicsNumber = 0;
};

// The characteristic's shown name: "Speed", "Damage" or "Dispersion".
const char* HaracteristicName(WeaponPreviewPanel::WeaponHaracteristicsTypes type);

}  // namespace game

template <>
struct engine::EnumNames<game::WeaponPreviewPanel::WeaponHaracteristicsTypes> {
    static constexpr EnumEntry entries[] = {{0, "Speed"}, {1, "Damage"}, {2, "Dispersion"}};
};
