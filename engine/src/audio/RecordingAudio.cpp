/*
 * Stands in for an audio output by keeping a list of voices and a log of requests, without
 * producing sound. StartVoice, the setters and StopVoice each change or look up a voice and log
 * the action with the voice's state at that moment. OnFrameBegin ages the voices and drops
 * finished one-shots, which is what makes IsVoicePlaying turn false with time. PlayCount reads the
 * log, VoiceOf the voices still playing.
 */
#include "engine/audio/RecordingAudio.h"

#include <algorithm>
#include <ostream>

#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace engine {

std::string_view AudioActionName(AudioAction action) {
    switch (action) {
        case AudioAction::Play:
            return "play";
        case AudioAction::Stop:
            return "stop";
        case AudioAction::Volume:
            return "volume";
        case AudioAction::Mute:
            return "mute";
    }
    return "unknown";
}

std::ostream& operator<<(std::ostream& out, const AudioRequest& request) {
    return out << AudioActionName(request.action) << " '" << request.clip << "' on '"
               << request.object << "' (volume " << request.volume
               << (request.mute ? ", muted" : "") << (request.loop ? ", looping" : "") << ")";
}

VoiceId RecordingAudio::StartVoice(const VoiceStart& start) {
    // Ids come from a counter that only goes up, so the id of an ended voice does not match a
    // later one.
    RecordedVoice& voice = voices_.emplace_back(
        RecordedVoice{++lastVoice_, start.object.Path(), start.clip.name, start.volume, start.mute,
                      start.loop, start.clip.Seconds(), 0});
    Record(AudioAction::Play, voice);
    return voice.id;
}

void RecordingAudio::SetVoiceVolume(VoiceId voice, float volume) {
    if (RecordedVoice* found = Find(voice)) {
        // Stored before logging, so the request shows the new volume.
        found->volume = volume;
        Record(AudioAction::Volume, *found);
    }
}

void RecordingAudio::SetVoiceMute(VoiceId voice, bool mute) {
    if (RecordedVoice* found = Find(voice)) {
        found->mute = mute;
        Record(AudioAction::Mute, *found);
    }
}

// Unknown or already ended ids are ignored and leave no request.
void RecordingAudio::StopVoice(VoiceId voice) {
    RecordedVoice* found = Find(voice);
    if (!found) return;
    // Logged before the erase, because found points into voices_ and the entry is gone afterwards.
    Record(AudioAction::Stop, *found);
    voices_.erase(voices_.begin() + (found - voices_.data()));
}

bool RecordingAudio::IsVoicePlaying(VoiceId voice) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [voice](const RecordedVoice& v) { return v.id == voice; });
}

void RecordingAudio::OnFrameBegin(Scene& scene) {
    // Unscaled time is used, so slowing or pausing game time does not lengthen a clip.
    for (RecordedVoice& voice : voices_)
        voice.elapsed += scene.time().unscaledDeltaTime;
    // A voice that runs out leaves no Stop request, and a looping one stays until StopVoice.
    std::erase_if(voices_,
                  [](const RecordedVoice& v) { return !v.loop && v.elapsed >= v.seconds; });
}

size_t RecordingAudio::PlayCount(std::string_view clip) const {
    return static_cast<size_t>(std::count_if(
        requests_.begin(), requests_.end(),
        [clip](const AudioRequest& r) { return r.action == AudioAction::Play && r.clip == clip; }));
}

// With several voices on one object the earliest started is returned. The pointer aims into
// voices_, so it must not be kept across a start, a stop or a new frame.
const RecordedVoice* RecordingAudio::VoiceOf(std::string_view objectPath) const {
    auto found = std::find_if(voices_.begin(), voices_.end(), [objectPath](const RecordedVoice& v) {
        return v.object == objectPath;
    });
    return found == voices_.end() ? nullptr : &*found;
}

RecordedVoice* RecordingAudio::Find(VoiceId voice) {
    auto found = std::find_if(voices_.begin(), voices_.end(),
                              [voice](const RecordedVoice& v) { return v.id == voice; });
    return found == voices_.end() ? nullptr : &*found;
}

void RecordingAudio::Record(AudioAction action, const RecordedVoice& voice) {
    requests_.push_back({action, voice.object, voice.clip, voice.volume, voice.mute, voice.loop});
}

}  // namespace engine
