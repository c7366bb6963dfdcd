#pragma once
// The sound-making part of everything that plays a sound: a list of clip variants and a volume
// cap. It follows the player's sound setting at every play, and takes new settings as soon
// as they are applied, without playing.

#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class AudioSource;
}

namespace game {

class SaveLoadContorller;

class SoundPlayer : public engine::Component {
    GUNWALE_COMPONENT(SoundPlayer)

    // The source this player plays through; a PoolSoundPlayer plays through pooled ones.
    engine::Handle<engine::AudioSource> Source;
    // Built-in clip names; one is drawn per play.
    std::vector<std::string> Clips;
    float MaxSoundVolume = 1;

    void DeclareFields(engine::Fields& f) override;
    void DeclareOperations(engine::Operations& ops) override;

    // Mute flag, volume and clip from the current settings; plays nothing.
    virtual void SetSoundSettings();
    virtual void PlaySound();

protected:
    void OnStart() override;
    void OnDestroyed() override;

    static const SaveLoadContorller& Settings();
    // The saved volume under this player's cap.
    float CappedVolume() const;
    const std::string& RandomClip();
    // Mute from the sound switch; volume and clip only while the volume is above 0.
    void ApplySettingsTo(engine::AudioSource& source);
};

}  // namespace game
