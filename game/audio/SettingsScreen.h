#pragma once
// The settings panel: sound on/off and volume, music on/off and volume, vibration on/off,
// the comfort options, an apply button and a button that brings back the defaults. Opening
// and closing it, and pausing the game meanwhile, belong to the screen hub.

#include "engine/Component.h"
#include "ui/UIScreen.h"

namespace engine {
class Slider;
class Toggle;
}  // namespace engine

namespace game {

class SaveLoadContorller;

class SettingsScreen : public UIScreen {
    GUNWALE_COMPONENT(SettingsScreen)

    enum class SettingsTypes { Music = 0, Sound = 1, Vibration = 2 };

    engine::Handle<engine::Toggle> SoundToggle;
    engine::Handle<engine::Slider> SoundSlider;
    engine::Handle<engine::Toggle> MusicToggle;
    engine::Handle<engine::Slider> MusicSlider;
    engine::Handle<engine::Toggle> VibrationToggle;
    // Comfort options; each is saved under a key of its own.
    engine::Handle<engine::Toggle> ReducedShakeToggle;
    engine::Handle<engine::Toggle> ColourSafeAimToggle;
    engine::Handle<engine::Toggle> LargerTextToggle;

    void DeclareFields(engine::Fields& f) override;
    void DeclareOperations(engine::Operations& ops) override;

    void ApplySettingsButtonEvent();
    // Every control back to the first-run value, applied and saved at once.
    void RestoreDefaultsButtonEvent();

    void ShowComfortSettings(const SaveLoadContorller& save);
    void StoreComfortSettings(SaveLoadContorller& save) const;
};

}  // namespace game
