/*
 * Resolves clip names to clips, remembering each built-in one after its first lookup and owning
 * those passed to Add.
 */
#include "engine/audio/ClipLibrary.h"

#include <utility>

#include "engine/audio/BuiltInClips.h"

namespace engine {

const AudioClip* ClipLibrary::Find(std::string_view name) {
    if (auto found = clips_.find(name); found != clips_.end()) return found->second;
    const AudioClip* builtIn = FindBuiltInClip(name);
    if (builtIn) clips_.emplace(std::string(name), builtIn);
    return builtIn;
}

const AudioClip& ClipLibrary::Add(AudioClip clip) {
    // The first clip under a name wins: for a name already present, the new clip is dropped and
    // the existing one returned.
    auto [at, added] = clips_.try_emplace(clip.name, nullptr);
    if (added)
        at->second = added_.emplace_back(std::make_unique<const AudioClip>(std::move(clip))).get();
    return *at->second;
}

}  // namespace engine
