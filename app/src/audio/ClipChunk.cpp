/*
 * Converts a clip's mono 16-bit samples to the mixer's format and wraps the result in a chunk it
 * can play. The chunk points into the byte vector, which must not be resized once the chunk is
 * made.
 */
#include "audio/ClipChunk.h"

#include <cstring>

#include "engine/Log.h"

namespace app {

std::unique_ptr<ClipChunk> ClipChunk::Convert(const engine::AudioClip& clip,
                                              const MixerFormat& mixer) {
    if (clip.samples.empty()) return nullptr;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, engine::kAudioSampleRate, mixer.format,
                          mixer.channels, mixer.frequency) < 0) {
        engine::Log::Warning("audio: cannot convert clip '", clip.name, "': ", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<ClipChunk> converted(new ClipChunk);
    const size_t length = clip.samples.size() * sizeof(int16_t);
    // SDL converts in place, so the buffer must have room for the largest size on the way. From
    // mono to stereo at the same rate, 1000 samples take 2000 bytes before and 4000 after.
    converted->bytes_.resize(length * static_cast<size_t>(cvt.len_mult));
    std::memcpy(converted->bytes_.data(), clip.samples.data(), length);
    cvt.buf = converted->bytes_.data();
    cvt.len = static_cast<int>(length);
    // Stands as the final length when no conversion is needed; otherwise SDL_ConvertAudio
    // overwrites it.
    cvt.len_cvt = cvt.len;
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        engine::Log::Warning("audio: cannot convert clip '", clip.name, "': ", SDL_GetError());
        return nullptr;
    }
    converted->chunk_ =
        Mix_QuickLoad_RAW(converted->bytes_.data(), static_cast<Uint32>(cvt.len_cvt));
    if (!converted->chunk_) return nullptr;
    return converted;
}

ClipChunk::~ClipChunk() {
    // Halts any channel still playing it before the bytes go.
    if (chunk_) Mix_FreeChunk(chunk_);
}

}  // namespace app
