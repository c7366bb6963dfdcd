#pragma once
// Music and the settings panel: shows the saved settings on the panel at every load, stores
// what the player applies and tells every sound player, plays the background music and
// lowers it while a level is being played.
//
// The menu and play may each have a music loop of their own; the loop changes when the level
// goes live and changes back at the next load.

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {
class AudioSource;
}

namespace game {

class SaveLoadContorller;
class SettingsScreen;

class SoundController : public engine::Component {
    GUNWALE_COMPONENT(SoundController)

    // Runs right after new settings have been stored.
    static inline engine::Event<> ActionSettingsApply;

    engine::Handle<engine::AudioSource> MusicSource;
    float GeneralMusicJammingProcent = 1;
    float ChangeMusicVolumeTime = 0;
    // Built-in clip names; empty keeps whatever the music source holds.
    std::string MenuMusic;
    std::string GameMusic;

    void DeclareFields(engine::Fields& f) override;

    void InitSoundController();
    void OnSettingsApply();
    // The level is live: the music fades down to its share of the music volume.
    void OnGameStart();

    SaveLoadContorller& saveLoadContorller() const;

private:
    SettingsScreen& Panel() const;
    void SetGeneralMusicSettings();
    void PlayMusic(const std::string& clip);
    engine::Routine ChangeGeneralMusicValue(float _target, float _duration);
};

}  // namespace game
