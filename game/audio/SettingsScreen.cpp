/*
 * Holds the panel's controls and moves values between them and the saved settings. Restoring
 * defaults fills the controls and then takes the same way as the apply button, through
 * SoundController::OnSettingsApply(), which reads the controls back into the save. The sound
 * controller also calls the two comfort methods, one when it fills the panel from the save and the
 * other when it stores the panel.
 */
#include "audio/SettingsScreen.h"

#include "audio/SoundController.h"
#include "core/GameStateController.h"
#include "core/SaveLoadContorller.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace game {

void SettingsScreen::DeclareFields(engine::Fields& f) {
    f("SoundToggle", SoundToggle).Required();
    f("SoundSlider", SoundSlider).Required();
    f("MusicToggle", MusicToggle).Required();
    f("MusicSlider", MusicSlider).Required();
    f("VibrationToggle", VibrationToggle).Required();
    f("ReducedShakeToggle", ReducedShakeToggle).Required();
    f("ColourSafeAimToggle", ColourSafeAimToggle).Required();
    f("LargerTextToggle", LargerTextToggle).Required();
}

void SettingsScreen::DeclareOperations(engine::Operations& ops) {
    UIScreen::DeclareOperations(ops);
    ops("ApplySettingsButtonEvent", &SettingsScreen::ApplySettingsButtonEvent);
    ops("RestoreDefaultsButtonEvent", &SettingsScreen::RestoreDefaultsButtonEvent);
}

void SettingsScreen::ApplySettingsButtonEvent() {
    // Nothing is passed along, because the sound controller reads the controls itself.
    gameStateController().SoundController->OnSettingsApply();
}

void SettingsScreen::RestoreDefaultsButtonEvent() {
    // A default-constructed record supplies the values, so changing its defaults changes what this
    // button restores.
    const SaveLoadContorller::Settings defaults;
    // The bars after the toggles, as a load fills them: a toggle switched on moves its bar.
    SoundToggle->SetIsOn(defaults.IsSoundEnabled);
    MusicToggle->SetIsOn(defaults.IsMusicEnabled);
    VibrationToggle->SetIsOn(defaults.IsVibrationEnabled);
    SoundSlider->SetValue(defaults.SoundVolumeValue);
    MusicSlider->SetValue(defaults.MusicVolumeValue);
    ReducedShakeToggle->SetIsOn(defaults.IsReducedShake);
    ColourSafeAimToggle->SetIsOn(defaults.IsColourSafeAim);
    LargerTextToggle->SetIsOn(defaults.IsLargerText);
    ApplySettingsButtonEvent();
}

void SettingsScreen::ShowComfortSettings(const SaveLoadContorller& save) {
    ReducedShakeToggle->SetIsOn(save.IsReducedShake);
    ColourSafeAimToggle->SetIsOn(save.IsColourSafeAim);
    LargerTextToggle->SetIsOn(save.IsLargerText);
}

void SettingsScreen::StoreComfortSettings(SaveLoadContorller& save) const {
    // Changes only the save object in memory; the caller goes on to SaveAll() once the other
    // settings are stored too.
    save.IsReducedShake = ReducedShakeToggle->IsOn();
    save.IsColourSafeAim = ColourSafeAimToggle->IsOn();
    save.IsLargerText = LargerTextToggle->IsOn();
}

}  // namespace game
