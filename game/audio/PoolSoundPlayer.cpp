/*
 * Plays one sound through an element taken from the shared audio pool, setting its source up from
 * the current settings before starting it.
 */
#include "audio/PoolSoundPlayer.h"

#include "audio/AudioPool.h"
#include "audio/AudioPoolObject.h"
#include "core/GameStateController.h"
#include "core/SaveLoadContorller.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"

namespace game {

void PoolSoundPlayer::PlaySound() {
    AudioPoolObject& element = gameStateController().AudioPool->GetElement();
    engine::AudioSource& source = *element.Source;
    source.SetMute(!Settings().IsSoundEnabled);
    // Returns before Play(), leaving the element already taken to be freed by its own timer.
    if (!(Settings().SoundVolumeValue > 0)) return;
    source.SetVolume(CappedVolume());
    source.SetClip(RandomClip());
    element.object().SetActive(true);
    source.Play();
}

}  // namespace game
