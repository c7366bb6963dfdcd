#pragma once
// Plays one clip at a time for its object. It is heard only while it is enabled and its
// object is active: deactivating or destroying the object, or disabling the source, stops
// it, and Play on a source that is not live does nothing. With `playOnEnable` it starts
// each time it goes live.
//
// The scene's AudioDevice does the playing. Without one the source still keeps its state, so
// game code runs the same: a played source reads as playing until it is stopped (nothing
// measures the clip), and volume and mute are kept for when it is played.
//
// Volume, mute and clip are set through the setters, which pass changes on to a playing
// voice; `loop` takes effect from the next Play.

#include <string>

#include "engine/Component.h"
#include "engine/audio/AudioDevice.h"

namespace engine {

class AudioSource : public Component {
    GUNWALE_COMPONENT(AudioSource)

    void DeclareFields(Fields& f) override;
    void DeclareOperations(Operations& ops) override;

    // Plays the clip from its start; a source that is playing starts over.
    void Play();
    void Stop();
    bool IsPlaying() const;

    const std::string& Clip() const { return clip_; }
    // A different clip stops what is playing; the next Play plays the new one.
    void SetClip(std::string clip);
    float Volume() const { return volume_; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    bool Muted() const { return mute_; }
    // A muted source plays on unheard, so unmuting it comes back mid-sound.
    void SetMute(bool mute);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool PlayOnEnable() const { return playOnEnable_; }
    void SetPlayOnEnable(bool play) { playOnEnable_ = play; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // The device playing this source's voice right now, or nullptr.
    AudioDevice* DeviceWithVoice() const;
    void StartVoice(AudioDevice& device);

    // A built-in clip's name, or the name a loader gave a clip; empty plays nothing.
    std::string clip_;
    float volume_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    bool playOnEnable_ = false;

    bool playing_ = false;
    VoiceId voice_ = 0;  // 0 while playing: played with no device installed
    // A missing clip is reported once, not at every shot.
    bool reportedMissingClip_ = false;
};

}  // namespace engine
