/*
 * Plays one named clip at a time for its object through the scene's AudioDevice. Play stops the
 * current voice, looks the clip up and keeps the id of the voice the device starts; later volume
 * and mute changes go to that voice while it still sounds. The state is the pair playing_ and
 * voice_: playing_ with voice 0 means playback was requested in a scene without a device.
 */
#include "engine/audio/AudioSource.h"

#include <utility>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace engine {

namespace {

float ClampVolume(float volume) {
    if (!(volume > 0)) return 0;  // NaN too: silence is the safe reading
    return volume < 1 ? volume : 1;
}

}  // namespace

void AudioSource::DeclareFields(Fields& f) {
    f("clip", clip_);
    f("volume", volume_);
    f("mute", mute_);
    f("loop", loop_);
    f("playOnEnable", playOnEnable_);
}

void AudioSource::DeclareOperations(Operations& ops) {
    ops("Play", &AudioSource::Play);
    ops("Stop", &AudioSource::Stop);
    ops("SetVolume", &AudioSource::SetVolume);
    ops("SetMute", &AudioSource::SetMute);
}

// The device may finish a voice by itself, so playing_ alone is not trusted: null comes back once
// the device no longer plays the id.
AudioDevice* AudioSource::DeviceWithVoice() const {
    if (!playing_ || voice_ == 0) return nullptr;
    AudioDevice* device = scene().GetSystem<AudioDevice>();
    return device && device->IsVoicePlaying(voice_) ? device : nullptr;
}

bool AudioSource::IsPlaying() const {
    if (!playing_) return false;
    return voice_ == 0 || DeviceWithVoice() != nullptr;
}

void AudioSource::Play() {
    Stop();
    if (!IsActiveAndEnabled() || clip_.empty()) return;
    if (AudioDevice* device = scene().GetSystem<AudioDevice>()) {
        StartVoice(*device);
    } else {
        // Without a device nothing can end the clip, so IsPlaying stays true until Stop.
        playing_ = true;
    }
}

void AudioSource::StartVoice(AudioDevice& device) {
    const AudioClip* clip = device.clips().Find(clip_);
    if (!clip) {
        if (!reportedMissingClip_) {
            Log::Warning("AudioSource on '", object().Path(), "': no clip named '", clip_, "'");
        }
        // Holds the warning to one per clip name, however often Play is called; SetClip clears it
        // for a new name.
        reportedMissingClip_ = true;
        return;
    }
    voice_ = device.StartVoice({object(), *clip, ClampVolume(volume_), mute_, loop_});
    playing_ = voice_ != 0;
}

void AudioSource::Stop() {
    // The voice must be looked up before the two fields are reset, since DeviceWithVoice reads
    // both.
    if (AudioDevice* device = DeviceWithVoice()) device->StopVoice(voice_);
    playing_ = false;
    voice_ = 0;
}

void AudioSource::SetClip(std::string clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
    reportedMissingClip_ = false;
}

void AudioSource::SetVolume(float volume) {
    float clamped = ClampVolume(volume);
    if (clamped == volume_) return;
    volume_ = clamped;
    if (AudioDevice* device = DeviceWithVoice()) device->SetVoiceVolume(voice_, volume_);
}

void AudioSource::SetMute(bool mute) {
    if (mute == mute_) return;
    mute_ = mute;
    if (AudioDevice* device = DeviceWithVoice()) device->SetVoiceMute(voice_, mute_);
}

void AudioSource::OnEnabled() {
    if (playOnEnable_) Play();
}

void AudioSource::OnDisabled() {
    Stop();
}

}  // namespace engine
