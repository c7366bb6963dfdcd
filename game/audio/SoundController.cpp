/*
 * Carries the sound settings between the save, the settings panel and the music source.
 * InitSoundController() goes from save to panel and OnSettingsApply() from panel to save; both
 * then set the music volume from the saved value. Save and panel are looked up through the game
 * state controller at each call, so both must be reachable there first. OnGameStart() changes the
 * loop and starts a fade that runs frame by frame.
 */
#include "audio/SoundController.h"

#include <algorithm>

#include "audio/SettingsScreen.h"
#include "core/GameStateController.h"
#include "core/SaveLoadContorller.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "ui/UIController.h"

namespace game {

void SoundController::DeclareFields(engine::Fields& f) {
    f("MusicSource", MusicSource).Required();
    f("GeneralMusicJammingProcent", GeneralMusicJammingProcent).Range(0, 1);
    f("ChangeMusicVolumeTime", ChangeMusicVolumeTime).Min(0);
    f("MenuMusic", MenuMusic);
    f("GameMusic", GameMusic);
}

SaveLoadContorller& SoundController::saveLoadContorller() const {
    return *gameStateController().SaveLoadContorller;
}

SettingsScreen& SoundController::Panel() const {
    return *gameStateController().UIController->SettingsScreen;
}

void SoundController::InitSoundController() {
    SaveLoadContorller& save = saveLoadContorller();
    SettingsScreen& panel = Panel();
    // The toggles' handlers move the bars, and a control's own press sound reads the saved
    // volume: with it at 0 while the panel is filled, filling it makes no sound.
    const float soundVolume = save.SoundVolumeValue;
    save.SoundVolumeValue = 0;
    panel.SoundToggle->SetIsOn(save.IsSoundEnabled);
    panel.MusicToggle->SetIsOn(save.IsMusicEnabled);
    panel.VibrationToggle->SetIsOn(save.IsVibrationEnabled);
    // The real volume must be back before the sound bar is set from it below; left at 0, the bar
    // would show 0 and the next apply would store that.
    save.SoundVolumeValue = soundVolume;
    panel.MusicSlider->SetValue(save.MusicVolumeValue);
    panel.SoundSlider->SetValue(save.SoundVolumeValue);
    panel.ShowComfortSettings(save);
    SetGeneralMusicSettings();
    PlayMusic(MenuMusic);
}

void SoundController::OnSettingsApply() {
    SaveLoadContorller& save = saveLoadContorller();
    SettingsScreen& panel = Panel();
    save.IsSoundEnabled = panel.SoundToggle->IsOn();
    save.SoundVolumeValue = panel.SoundSlider->Value();
    save.IsMusicEnabled = panel.MusicToggle->IsOn();
    save.MusicVolumeValue = panel.MusicSlider->Value();
    save.IsVibrationEnabled = panel.VibrationToggle->IsOn();
    panel.StoreComfortSettings(save);
    // Listeners read the save when they are called, so every new value has to be stored before
    // this.
    if (ActionSettingsApply.Count() > 0) ActionSettingsApply.Invoke();
    SetGeneralMusicSettings();
    save.SaveAll();
}

void SoundController::OnGameStart() {
    PlayMusic(GameMusic);
    StartRoutine(ChangeGeneralMusicValue(
        saveLoadContorller().MusicVolumeValue * GeneralMusicJammingProcent, ChangeMusicVolumeTime));
}

void SoundController::SetGeneralMusicSettings() {
    MusicSource->SetVolume(saveLoadContorller().MusicVolumeValue);
}

void SoundController::PlayMusic(const std::string& clip) {
    if (!clip.empty()) MusicSource->SetClip(clip);
    // With an empty clip name, a loop that is already playing goes on without a restart.
    if (!MusicSource->IsPlaying()) MusicSource->Play();
}

engine::Routine SoundController::ChangeGeneralMusicValue(float _target, float _duration) {
    float elapsed = 0;
    while (elapsed < _duration) {
        elapsed += time().deltaTime;
        // The last frame can overshoot the duration; the clamp holds t at 1, so the volume ends on
        // the target and not past it.
        const float t = std::clamp(elapsed / _duration, 0.0f, 1.0f);
        const float current = MusicSource->Volume();
        // Blends from the present volume, not the starting one, so the fade runs ahead of a
        // straight line. From 1 to 0.2 in four equal steps it gives 0.8, 0.5, 0.275 and 0.2, where
        // a straight line would give 0.8, 0.6, 0.4 and 0.2.
        MusicSource->SetVolume(current + (_target - current) * t);
        co_await engine::Wait::NextFrame();
    }
}

}  // namespace game
