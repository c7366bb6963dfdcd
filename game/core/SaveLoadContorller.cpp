#include "core/SaveLoadContorller.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameConstants.h"
#include "core/GameStateController.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/prefs/PreferenceStore.h"
#include "ui/ShopScreen.h"
#include "ui/ShopWeapon.h"
#include "ui/UIController.h"

namespace game {

namespace {
using Keys = GameConstants;

// A key the store holds but cannot give as a whole number (a float, or a number beyond int, as
// a hand edit can leave) reads as its default, and the player is told which.
int ReadInt(const engine::PreferenceStore& store, std::string_view key, int fallback) {
    const int value = store.GetInt(key, fallback);
    // Only a key that gives back whatever default it is asked for holds no usable number.
    if (value == fallback && store.HasKey(key) && store.GetInt(key, ~fallback) == ~fallback) {
        engine::Log::Warning("saved progress '", key,
                             "' is not a whole number the game can use; it reads as ", fallback);
    }
    return value;
}

// Booleans are stored as 1 and 0; any non-zero value reads as true.
bool ReadBool(const engine::PreferenceStore& store, std::string_view key, bool fallback) {
    return ReadInt(store, key, fallback ? 1 : 0) != 0;
}
void WriteBool(engine::PreferenceStore& store, std::string_view key, bool value) {
    store.SetInt(key, value ? 1 : 0);
}

std::string BoughtKey(const ShopWeapon& weapon) {
    return weapon.weaponName + "_isBuyed";
}
std::string OpenKey(const WeaponLevel& level) {
    return level.gunData->Name() + "_isOpen";
}

// The shop's weapons in list order; none before a shop is in the scene.
std::vector<ShopWeapon*> ShopWeapons() {
    std::vector<ShopWeapon*> weapons;
    if (!GameStateController::GameStateControllerInstance) return weapons;
    const UIController* ui = gameStateController().UIController.Get();
    const ShopScreen* shop = ui ? ui->ShopScreen.Get() : nullptr;
    if (!shop) return weapons;
    for (const auto& weapon : shop->ShopWeapons)
        weapons.push_back(&*weapon);
    return weapons;
}

// What the store says a weapon holds, before it is trusted.
struct StoredWeapon {
    bool bought = false;
    std::vector<bool> open;
};

// Brings a weapon back to what the shop can reach: its open levels a prefix, and bought
// exactly when one is open. A hand-edited store, or two levels sharing one key, can say a
// later level is open without the earlier ones; the player keeps the highest level reached.
void Normalize(StoredWeapon& weapon) {
    const auto highest = std::find(weapon.open.rbegin(), weapon.open.rend(), true);
    auto opened = static_cast<long>(weapon.open.rend() - highest);
    if (weapon.bought && opened == 0 && !weapon.open.empty()) opened = 1;
    for (long i = 0; i < static_cast<long>(weapon.open.size()); ++i)
        weapon.open[i] = i < opened;
    weapon.bought = opened > 0;
}
}  // namespace

void SaveLoadContorller::DeclareFields(engine::Fields& f) {
    f("CoinsCount", CoinsCount);
    f("KillsCount", KillsCount);
    f("CurrentLevel", CurrentLevel);
    f("CurrentWeapon", CurrentWeapon);
    f("IsSoundEnabled", IsSoundEnabled);
    f("SoundVolumeValue", SoundVolumeValue);
    f("IsMusicEnabled", IsMusicEnabled);
    f("MusicVolumeValue", MusicVolumeValue);
    f("IsVibrationEnabled", IsVibrationEnabled);
    f("IsTutorialComplete", IsTutorialComplete);
    f("IsReducedShake", IsReducedShake);
    f("IsColourSafeAim", IsColourSafeAim);
    f("IsLargerText", IsLargerText);
}

// Looks the store up on every call and throws when there is none, so callers can use the reference
// without a check.
engine::PreferenceStore& SaveLoadContorller::Store() const {
    auto* store = scene().GetSystem<engine::PreferenceStore>();
    if (!store) throw std::logic_error("no preference store is installed in the scene");
    return *store;
}

void SaveLoadContorller::LoadAll() {
    // Reading the older store over a refused save would undo a win the player has seen.
    if (unsaved_ && !TryWrite()) return;
    try {
        Read();
    } catch (const std::runtime_error& error) {
        engine::Log::Error("progress not loaded, playing on with what is in memory: ",
                           error.what());
        return;
    }
    // A chosen weapon the shop does not hold (the list shrank between versions, or the store
    // was edited) or does not own reads as the first one, and is saved so.
    if (!HoldsChosenWeapon()) {
        engine::Log::Warning("saved progress '", Keys::CURRENT_WEPON_NAME, "' holds ",
                             CurrentWeapon, ", not a weapon the player owns; it reads as 0");
        CurrentWeapon = 0;
        SaveAll();
    }
}

void SaveLoadContorller::Read() {
    const engine::PreferenceStore& store = Store();
    // Everything is read before anything is assigned, so a failed read changes no field.
    const int coins = ReadInt(store, Keys::SAVE_COINS_NAME, 0);
    const int kills = ReadInt(store, Keys::SAVE_KILLS_NAME, 0);
    const int level = ReadInt(store, Keys::SAVE_LEVEL_NAME, 0);
    const int weapon = ReadInt(store, Keys::CURRENT_WEPON_NAME, 0);
    const Settings first;
    const bool sound = ReadBool(store, Keys::IS_SOUND_ENABLED_NAME, first.IsSoundEnabled);
    const float soundVolume = store.GetFloat(Keys::SOUND_VOLUME_VALUE_NAME, first.SoundVolumeValue);
    const bool music = ReadBool(store, Keys::IS_MUSIC_ENABLED_NAME, first.IsMusicEnabled);
    const float musicVolume = store.GetFloat(Keys::MUSIC_VOLUME_VALUE_NAME, first.MusicVolumeValue);
    const bool vibration =
        ReadBool(store, Keys::IS_VIBRATION_ENABLED_NAME, first.IsVibrationEnabled);
    const bool tutorial = ReadBool(store, Keys::IS_TUTORIAL_END, false);
    const bool reducedShake = ReadBool(store, Keys::REDUCED_SHAKE_NAME, first.IsReducedShake);
    const bool colourSafeAim = ReadBool(store, Keys::COLOUR_SAFE_AIM_NAME, first.IsColourSafeAim);
    const bool largerText = ReadBool(store, Keys::LARGER_TEXT_NAME, first.IsLargerText);
    const std::vector<ShopWeapon*> weapons = ShopWeapons();
    std::vector<StoredWeapon> stored(weapons.size());
    for (size_t w = 0; w < weapons.size(); ++w) {
        stored[w].bought = ReadBool(store, BoughtKey(*weapons[w]), false);
        for (const WeaponLevel& level : weapons[w]->weaponLevels)
            stored[w].open.push_back(ReadBool(store, OpenKey(level), false));
    }
    // The first weapon is the player's from the first run, whatever the store says.
    if (!stored.empty() && !stored.front().open.empty()) {
        stored.front().bought = true;
        stored.front().open.front() = true;
    }
    for (StoredWeapon& weapon : stored)
        Normalize(weapon);
    CoinsCount = coins;
    KillsCount = kills;
    CurrentLevel = level;
    CurrentWeapon = weapon;
    IsSoundEnabled = sound;
    SoundVolumeValue = soundVolume;
    IsMusicEnabled = music;
    MusicVolumeValue = musicVolume;
    IsVibrationEnabled = vibration;
    IsTutorialComplete = tutorial;
    IsReducedShake = reducedShake;
    IsColourSafeAim = colourSafeAim;
    IsLargerText = largerText;
    for (size_t w = 0; w < weapons.size(); ++w) {
        weapons[w]->isBuyed = stored[w].bought;
        for (size_t l = 0; l < stored[w].open.size(); ++l)
            weapons[w]->weaponLevels[l].isOpen = stored[w].open[l];
    }
}

bool SaveLoadContorller::HoldsChosenWeapon() const {
    const std::vector<ShopWeapon*> weapons = ShopWeapons();
    if (weapons.empty()) return true;
    return CurrentWeapon >= 0 && CurrentWeapon < static_cast<int>(weapons.size()) &&
           weapons[CurrentWeapon]->isBuyed;
}

void SaveLoadContorller::SaveAll() {
    if (openGroups_ > 0) {
        saveDue_ = true;
        return;
    }
    TryWrite();
}

bool SaveLoadContorller::TryWrite() {
    try {
        Write();
    } catch (const std::runtime_error& error) {
        unsaved_ = true;
        // A folder that cannot be written refuses every save; one line says so.
        if (!refusalLogged_) engine::Log::Error("progress not saved: ", error.what());
        refusalLogged_ = true;
        return false;
    }
    unsaved_ = false;
    refusalLogged_ = false;
    return true;
}

void SaveLoadContorller::Write() {
    engine::PreferenceStore& store = Store();
    engine::PreferenceStore::Transaction save(store);
    store.SetInt(Keys::SAVE_COINS_NAME, CoinsCount);
    store.SetInt(Keys::SAVE_LEVEL_NAME, CurrentLevel);
    store.SetInt(Keys::SAVE_KILLS_NAME, KillsCount);
    store.SetInt(Keys::CURRENT_WEPON_NAME, CurrentWeapon);
    WriteBool(store, Keys::IS_SOUND_ENABLED_NAME, IsSoundEnabled);
    store.SetFloat(Keys::SOUND_VOLUME_VALUE_NAME, SoundVolumeValue);
    WriteBool(store, Keys::IS_MUSIC_ENABLED_NAME, IsMusicEnabled);
    store.SetFloat(Keys::MUSIC_VOLUME_VALUE_NAME, MusicVolumeValue);
    WriteBool(store, Keys::IS_VIBRATION_ENABLED_NAME, IsVibrationEnabled);
    WriteBool(store, Keys::IS_TUTORIAL_END, IsTutorialComplete);
    WriteBool(store, Keys::REDUCED_SHAKE_NAME, IsReducedShake);
    WriteBool(store, Keys::COLOUR_SAFE_AIM_NAME, IsColourSafeAim);
    WriteBool(store, Keys::LARGER_TEXT_NAME, IsLargerText);
    for (const ShopWeapon* weapon : ShopWeapons()) {
        WriteBool(store, BoughtKey(*weapon), weapon->isBuyed);
        const WeaponLevel* first =
            weapon->weaponLevels.empty() ? nullptr : &weapon->weaponLevels.front();
        for (const WeaponLevel& level : weapon->weaponLevels) {
            WriteBool(store, OpenKey(level), level.isOpen);
            // A bought weapon's first level is stored open even when memory says otherwise.
            if (weapon->isBuyed && level.gunData == first->gunData)
                WriteBool(store, OpenKey(level), true);
        }
    }
    save.Commit();
}

SaveLoadContorller::SaveGroup::SaveGroup(SaveLoadContorller& save)
    : save_(save), exceptionsAtStart_(std::uncaught_exceptions()) {
    ++save_.openGroups_;
}

SaveLoadContorller::SaveGroup::~SaveGroup() {
    if (std::uncaught_exceptions() != exceptionsAtStart_) save_.groupAbandoned_ = true;
    if (--save_.openGroups_ > 0) return;
    const bool write = save_.saveDue_ && !save_.groupAbandoned_;
    save_.saveDue_ = false;
    save_.groupAbandoned_ = false;
    if (write) save_.TryWrite();
}

void SaveLoadContorller::DeleteAllSaves() {
    Store().DeleteAll();
    // A refused save from before is wiped with the rest; the next load must not write it back.
    unsaved_ = false;
    refusalLogged_ = false;
}

}  // namespace game
