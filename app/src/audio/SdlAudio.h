#pragma once
// Sound through SDL2_mixer, for the windowed game: install it with scene.AddSystem after
// Open. Each voice gets a mixer channel of its own; channels are added when all are busy, so
// a burst of gunfire never cuts off the music. A clip is converted to the mixer's format on
// its first play and kept.
//
// With no sound card (CI, a headless box) it falls back to SDL's dummy driver, which accepts
// and discards the sound, so the game runs the same without one.

#include <map>
#include <memory>
#include <vector>

#include "audio/MixerFormat.h"
#include "engine/audio/AudioDevice.h"

namespace app {

class ClipChunk;

class SdlAudio : public engine::AudioDevice {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens 44100 Hz stereo output. False, logged, when not even the dummy driver opens; the
    // device then starts no voice and the game plays on in silence.
    bool Open();
    // Stops every voice and lets go of the mixer; Open may follow again.
    void Close();
    bool IsOpen() const { return open_; }
    // Holds every voice where it is, as a phone silences a game that leaves the screen, or lets
    // them all go on from there. A held voice still counts as playing.
    void SetPaused(bool paused);

    engine::VoiceId StartVoice(const engine::VoiceStart& start) override;
    void SetVoiceVolume(engine::VoiceId voice, float volume) override;
    void SetVoiceMute(engine::VoiceId voice, bool mute) override;
    void StopVoice(engine::VoiceId voice) override;
    bool IsVoicePlaying(engine::VoiceId voice) const override;

    // The mixer channel of a voice that has not been stopped or replaced, or -1.
    int ChannelOf(engine::VoiceId voice) const;
    // Clips converted for the mixer so far.
    size_t ConvertedClipCount() const;

private:
    struct Channel {
        engine::VoiceId voice = 0;
        float volume = 1;
        bool mute = false;
    };

    ClipChunk* ChunkFor(const engine::AudioClip& clip);
    int FreeChannel();
    void ApplyVolume(int channel) const;

    bool open_ = false;
    MixerFormat mixer_;
    std::vector<Channel> channels_;
    std::map<const engine::AudioClip*, std::unique_ptr<ClipChunk>> chunks_;
    engine::VoiceId lastVoice_ = 0;
};

}  // namespace app
