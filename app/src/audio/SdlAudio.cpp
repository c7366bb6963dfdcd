/*
 * Plays each voice on a mixer channel, with channels_ recording by index which voice a channel
 * last carried. Starting a voice finds or converts its clip, claims a channel, sets its level and
 * then plays. Later calls look the voice up by id and do nothing once its channel has been stopped
 * or reused. While the device is closed no voice starts, and 0 stands for no voice.
 */
#include "audio/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "audio/ClipChunk.h"
#include "engine/Log.h"

namespace app {

namespace {

constexpr int kFirstChannelCount = 16;
// Small enough that a shot is heard the frame it is fired.
constexpr int kBufferFrames = 1024;

bool OpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(engine::kAudioSampleRate, AUDIO_S16SYS, 2, kBufferFrames) == 0) return true;
    // Undoes the successful init above, so a failed attempt leaves no audio subsystem reference
    // behind and the retry starts afresh.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

bool UsingDummyDriver() {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    return driver && std::strcmp(driver, "dummy") == 0;
}

}  // namespace

SdlAudio::SdlAudio() = default;

SdlAudio::~SdlAudio() {
    Close();
}

bool SdlAudio::Open() {
    if (open_) return true;
    if (!OpenMixer()) {
        // Copied now because the second attempt can overwrite SDL's error text.
        std::string reason = SDL_GetError();
        // The dummy driver was already the one asked for, so trying it again would gain nothing.
        if (UsingDummyDriver()) {
            engine::Log::Error("audio: cannot open SDL's dummy driver: ", reason);
            return false;
        }
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!OpenMixer()) {
            engine::Log::Error("audio: no sound card (", reason,
                               ") and SDL's dummy driver failed too: ", SDL_GetError());
            return false;
        }
        engine::Log::Info("audio: no sound card (", reason, "); sound goes to SDL's dummy driver");
    }
    // Clips are converted to what was really opened, so this must come before the first ChunkFor.
    Mix_QuerySpec(&mixer_.frequency, &mixer_.format, &mixer_.channels);
    Mix_AllocateChannels(kFirstChannelCount);
    channels_.assign(kFirstChannelCount, Channel{});
    open_ = true;
    return true;
}

void SdlAudio::Close() {
    if (!open_) return;
    // Order matters: channels stop before the chunks they read from are freed, and the chunks go
    // before the mixer closes. lastVoice_ keeps counting, so ids from before a reopen match no new
    // voice.
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    channels_.clear();
    open_ = false;
}

void SdlAudio::SetPaused(bool paused) {
    if (!open_) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

engine::VoiceId SdlAudio::StartVoice(const engine::VoiceStart& start) {
    if (!open_) return 0;
    ClipChunk* chunk = ChunkFor(start.clip);
    if (!chunk) return 0;
    const int channel = FreeChannel();
    // Overwriting the entry retires the id of a finished voice that had this channel. A start that
    // fails below still uses up its id.
    channels_[channel] = {++lastVoice_, start.volume, start.mute};
    // Set before playing, so a muted or quiet voice doesn't begin at the level the channel's
    // previous voice left.
    ApplyVolume(channel);
    if (Mix_PlayChannel(channel, chunk->chunk(), start.loop ? -1 : 0) < 0) {
        engine::Log::Warning("audio: cannot play '", start.clip.name, "': ", Mix_GetError());
        channels_[channel] = {};
        return 0;
    }
    return lastVoice_;
}

void SdlAudio::SetVoiceVolume(engine::VoiceId voice, float volume) {
    if (int channel = ChannelOf(voice); channel >= 0) {
        channels_[channel].volume = volume;
        ApplyVolume(channel);
    }
}

void SdlAudio::SetVoiceMute(engine::VoiceId voice, bool mute) {
    if (int channel = ChannelOf(voice); channel >= 0) {
        // The volume is kept apart from the mute, so unmuting brings back the latest one, even if
        // it was set while muted.
        channels_[channel].mute = mute;
        ApplyVolume(channel);
    }
}

void SdlAudio::StopVoice(engine::VoiceId voice) {
    if (int channel = ChannelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
        channels_[channel] = {};
    }
}

bool SdlAudio::IsVoicePlaying(engine::VoiceId voice) const {
    int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

int SdlAudio::ChannelOf(engine::VoiceId voice) const {
    // Unused channels carry voice 0, so without this check the null id would match the first of
    // them.
    if (voice == 0) return -1;
    for (size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].voice == voice) return static_cast<int>(i);
    }
    return -1;
}

size_t SdlAudio::ConvertedClipCount() const {
    return static_cast<size_t>(std::count_if(
        chunks_.begin(), chunks_.end(), [](const auto& entry) { return entry.second != nullptr; }));
}

// A clip that cannot be converted is remembered as such, so it is not retried at every shot.
ClipChunk* SdlAudio::ChunkFor(const engine::AudioClip& clip) {
    // The key is the clip's address, not its samples or name.
    auto [at, added] = chunks_.try_emplace(&clip, nullptr);
    if (added) at->second = ClipChunk::Convert(clip, mixer_);
    return at->second.get();
}

// A channel whose voice ended is free again; with none free the mixer gets twice as many.
int SdlAudio::FreeChannel() {
    for (size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].voice == 0 || !Mix_Playing(static_cast<int>(i))) {
            return static_cast<int>(i);
        }
    }
    // With 16 channels all busy, the mixer grows to 32 and channel 16, the first new one, is
    // returned.
    const int first = static_cast<int>(channels_.size());
    Mix_AllocateChannels(first * 2);
    channels_.resize(channels_.size() * 2);
    return first;
}

void SdlAudio::ApplyVolume(int channel) const {
    const Channel& c = channels_[channel];
    const float level = c.mute ? 0.0f : std::clamp(c.volume, 0.0f, 1.0f);
    // MIX_MAX_VOLUME is 128, so 0.5 gives 64; volumes outside 0 to 1 were clamped above.
    Mix_Volume(channel, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
}

}  // namespace app
