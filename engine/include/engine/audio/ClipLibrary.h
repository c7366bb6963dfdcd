#pragma once
// The clips a scene's sources can name. Built-in clips are synthesised on first use and kept;
// others (decoded files, test tones) are added by whoever loads them. A clip, once known,
// stays at the same address for the library's lifetime, so a backend may key its own
// converted copies by pointer.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class ClipLibrary {
public:
    // The clip of that name, or nullptr when there is none.
    const AudioClip* Find(std::string_view name);
    // Keeps `clip` under its name; a name already known keeps its first clip, which is
    // returned.
    const AudioClip& Add(AudioClip clip);

private:
    // Built-in clips are shared by every library; only added ones are owned here.
    std::map<std::string, const AudioClip*, std::less<>> clips_;
    std::vector<std::unique_ptr<const AudioClip>> added_;
};

}  // namespace engine
