/*
 * Copies ten fields between this component and the preference store, under keys taken from
 * GameConstants. LoadAll reads them with defaults, SaveAll writes them inside one transaction, and
 * both get the store through Store(). A field added here needs a line in DeclareFields, in LoadAll
 * and in SaveAll, or it is lost somewhere on the way.
 */
#include "core/SaveLoadContorller.h"

#include <stdexcept>

#include "core/GameConstants.h"
#include "engine/Scene.h"
#include "engine/prefs/PreferenceStore.h"

namespace game {

namespace {
using Keys = GameConstants;

// Booleans are stored as 1 and 0; any non-zero value reads as true.
bool ReadBool(const engine::PreferenceStore& store, std::string_view key, bool fallback) {
    // The fallback goes through the same integer test as a stored value: with fallback true, a
    // missing key reads as 1 and so as true, while a stored 0 still reads as false.
    return store.GetInt(key, fallback ? 1 : 0) != 0;
}
void WriteBool(engine::PreferenceStore& store, std::string_view key, bool value) {
    store.SetInt(key, value ? 1 : 0);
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
}

// Looks the store up on every call and throws when there is none, so callers can use the reference
// without a check.
engine::PreferenceStore& SaveLoadContorller::Store() const {
    auto* store = scene().GetSystem<engine::PreferenceStore>();
    if (!store) throw std::logic_error("no preference store is installed in the scene");
    return *store;
}

// The fallbacks match the member initialisers in the header, so an empty store gives the same
// state as a new component. The store is fetched before the first assignment; if that throws, the
// fields are untouched.
void SaveLoadContorller::LoadAll() {
    const engine::PreferenceStore& store = Store();
    CoinsCount = store.GetInt(Keys::SAVE_COINS_NAME, 0);
    KillsCount = store.GetInt(Keys::SAVE_KILLS_NAME, 0);
    CurrentLevel = store.GetInt(Keys::SAVE_LEVEL_NAME, 0);
    CurrentWeapon = store.GetInt(Keys::CURRENT_WEPON_NAME, 0);
    IsSoundEnabled = ReadBool(store, Keys::IS_SOUND_ENABLED_NAME, true);
    SoundVolumeValue = store.GetFloat(Keys::SOUND_VOLUME_VALUE_NAME, 0.5f);
    IsMusicEnabled = ReadBool(store, Keys::IS_MUSIC_ENABLED_NAME, true);
    MusicVolumeValue = store.GetFloat(Keys::MUSIC_VOLUME_VALUE_NAME, 0.5f);
    IsVibrationEnabled = ReadBool(store, Keys::IS_VIBRATION_ENABLED_NAME, true);
    IsTutorialComplete = ReadBool(store, Keys::IS_TUTORIAL_END, false);
}

void SaveLoadContorller::SaveAll() {
    engine::PreferenceStore& store = Store();
    // Opened before the first write so that all ten values belong to the same transaction.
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
    // Reached when every write above has returned; an exception on the way skips it.
    save.Commit();
}

// A SaveAll before the next LoadAll would write the old values straight back.
void SaveLoadContorller::DeleteAllSaves() {
    Store().DeleteAll();
}

}  // namespace game
