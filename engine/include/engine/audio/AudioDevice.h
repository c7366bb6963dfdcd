#pragma once
// What a sound backend does for the scene's sources: start a voice, change its volume or
// mute, stop it, and say whether it still plays. Sources find it with
// scene.GetSystem<AudioDevice>(); the app installs SdlAudio, headless runs RecordingAudio.
//
// A voice is one playing of one clip. Its id is never reused, so a source holding the id of
// a voice that ended reads it as stopped rather than as someone else's sound.

#include <cstdint>

#include "engine/SceneSystem.h"
#include "engine/audio/ClipLibrary.h"

namespace engine {

class SceneObject;

using VoiceId = uint64_t;  // 0: no voice

struct VoiceStart {
    const SceneObject& object;  // the source's object, for logs and recordings
    const AudioClip& clip;      // from this device's clips()
    float volume;               // 0..1
    bool mute;                  // heard at zero volume, yet it plays on
    bool loop;
};

class AudioDevice : public SceneSystem {
public:
    SystemPhase Phase() const override { return SystemPhase::Services; }
    // Starts the clip from its beginning; 0 when the device cannot play it.
    virtual VoiceId StartVoice(const VoiceStart& start) = 0;
    virtual void SetVoiceVolume(VoiceId voice, float volume) = 0;
    virtual void SetVoiceMute(VoiceId voice, bool mute) = 0;
    // Stopping a voice that has ended already is harmless.
    virtual void StopVoice(VoiceId voice) = 0;
    // False once the voice was stopped or its clip ran out; a looping voice runs until stopped.
    virtual bool IsVoicePlaying(VoiceId voice) const = 0;

    ClipLibrary& clips() { return clips_; }

private:
    ClipLibrary clips_;
};

}  // namespace engine
