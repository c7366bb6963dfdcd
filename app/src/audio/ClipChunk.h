#pragma once
// A clip converted once into the mixer's own format. The mixer plays straight from memory it
// does not own, so the bytes live here for as long as the chunk does.

#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "audio/MixerFormat.h"
#include "engine/audio/AudioClip.h"

namespace app {

class ClipChunk {
public:
    // Nothing for an empty clip or a conversion SDL cannot make.
    static std::unique_ptr<ClipChunk> Convert(const engine::AudioClip& clip,
                                              const MixerFormat& mixer);
    ~ClipChunk();
    ClipChunk(const ClipChunk&) = delete;
    ClipChunk& operator=(const ClipChunk&) = delete;

    Mix_Chunk* chunk() const { return chunk_; }

private:
    ClipChunk() = default;

    std::vector<Uint8> bytes_;
    Mix_Chunk* chunk_ = nullptr;
};

}  // namespace app
