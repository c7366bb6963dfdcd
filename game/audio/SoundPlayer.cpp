/*
 * Prepares an audio source from the saved sound settings and plays a randomly drawn clip on it.
 * PlaySound() and SetSoundSettings() share ApplySettingsTo(), but only the first starts playback.
 * The second also runs whenever new settings are applied, from OnStart() until OnDestroyed().
 */
#include "audio/SoundPlayer.h"

#include <algorithm>

#include "audio/SoundController.h"
#include "core/GameStateController.h"
#include "core/SaveLoadContorller.h"
#include "engine/Random.h"
#include "engine/audio/AudioSource.h"

namespace game {

void SoundPlayer::DeclareFields(engine::Fields& f) {
    f("Source", Source);
    f("Clips", Clips).MinCount(1);
    f("MaxSoundVolume", MaxSoundVolume).Range(0, 1);
}

void SoundPlayer::DeclareOperations(engine::Operations& ops) {
    // Buttons bind it to sound when pressed.
    ops("PlaySound", &SoundPlayer::PlaySound);
}

void SoundPlayer::OnStart() {
    SoundController::ActionSettingsApply.Subscribe(this, &SoundPlayer::SetSoundSettings);
}

void SoundPlayer::OnDestroyed() {
    // The event is static and outlives this player, so a subscription left behind would refer to a
    // destroyed object.
    SoundController::ActionSettingsApply.Unsubscribe(this, &SoundPlayer::SetSoundSettings);
}

const SaveLoadContorller& SoundPlayer::Settings() {
    return *gameStateController().SaveLoadContorller;
}

float SoundPlayer::CappedVolume() const {
    // With a cap of 0.5, a saved volume of 0.8 gives 0.5 and one of 0.3 stays 0.3.
    return std::min(Settings().SoundVolumeValue, MaxSoundVolume);
}

const std::string& SoundPlayer::RandomClip() {
    // Needs at least one clip, which MinCount(1) asks of content; at() throws std::out_of_range
    // for an index outside the list.
    return Clips.at(random().Range(0, static_cast<int>(Clips.size())));
}

void SoundPlayer::ApplySettingsTo(engine::AudioSource& source) {
    source.SetMute(!Settings().IsSoundEnabled);
    if (!(Settings().SoundVolumeValue > 0)) return;
    source.SetVolume(CappedVolume());
    source.SetClip(RandomClip());
}

void SoundPlayer::SetSoundSettings() {
    ApplySettingsTo(*Source);
}

void SoundPlayer::PlaySound() {
    ApplySettingsTo(*Source);
    // ApplySettingsTo() leaves the old clip and volume in place at volume 0, so without this
    // second test they would be played.
    if (Settings().SoundVolumeValue > 0) Source->Play();
}

}  // namespace game
