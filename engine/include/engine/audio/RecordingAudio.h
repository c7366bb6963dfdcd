#pragma once
// Headless audio: remembers every request in order, for tests to read, and lets a voice end
// once its clip's length of unscaled time has passed (so pausing the game does not hold a
// sound, as a real mixer would not), unless it loops.

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

enum class AudioAction { Play, Stop, Volume, Mute };

std::string_view AudioActionName(AudioAction action);

struct AudioRequest {
    AudioAction action;
    std::string object;  // path of the source's object
    std::string clip;
    // The voice's settings once the request is done.
    float volume = 1;
    bool mute = false;
    bool loop = false;
    bool operator==(const AudioRequest&) const = default;
};

std::ostream& operator<<(std::ostream& out, const AudioRequest& request);

struct RecordedVoice {
    VoiceId id;
    std::string object;
    std::string clip;
    float volume;
    bool mute;
    bool loop;
    double seconds;  // the clip's length
    double elapsed;  // unscaled seconds since it started
};

class RecordingAudio : public AudioDevice {
public:
    VoiceId StartVoice(const VoiceStart& start) override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    void SetVoiceMute(VoiceId voice, bool mute) override;
    void StopVoice(VoiceId voice) override;
    bool IsVoicePlaying(VoiceId voice) const override;

    // Voices age by the frame's unscaled time; those whose clip ran out end.
    void OnFrameBegin(Scene& scene) override;

    const std::vector<AudioRequest>& Requests() const { return requests_; }
    size_t PlayCount(std::string_view clip) const;
    // Voices still playing, oldest first.
    const std::vector<RecordedVoice>& Voices() const { return voices_; }
    // The playing voice of the source on this object, or nullptr.
    const RecordedVoice* VoiceOf(std::string_view objectPath) const;
    // Forgets the requests so far; playing voices play on.
    void ClearRequests() { requests_.clear(); }

private:
    RecordedVoice* Find(VoiceId voice);
    void Record(AudioAction action, const RecordedVoice& voice);

    std::vector<AudioRequest> requests_;
    std::vector<RecordedVoice> voices_;
    VoiceId lastVoice_ = 0;
};

}  // namespace engine
