/*
 * Registers AudioSource as a content component, together with a check that reports sources naming
 * an unknown clip. The check goes through the scene template, then the named templates, and adds
 * each problem to the shared list instead of stopping at the first.
 */
#include "engine/audio/AudioTypes.h"

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/BuiltInClips.h"
#include "engine/content/Content.h"
#include "engine/content/ContentTypes.h"

namespace engine {

namespace {

// A misspelt clip would play nothing, silently; content names only the built-in clips until
// clips load from files.
void CheckClipsIn(const Content& content, const SceneObject& root, ContentProblems& problems) {
    std::vector<AudioSource*> sources;
    root.GetComponentsInChildren(sources, true);
    for (const AudioSource* source : sources) {
        // An empty name is accepted without a report.
        if (source->Clip().empty() || IsBuiltInClip(source->Clip())) continue;
        ContentOrigin origin = content.OriginOf(*source);
        problems.Add(origin.file, origin.pointer,
                     "AudioSource on '" + source->object().Path() + "' names clip '" +
                         source->Clip() + "', which is not a built-in clip");
    }
}

void CheckClips(const Content& content, ContentProblems& problems) {
    CheckClipsIn(content, content.SceneTemplate(), problems);
    for (const auto& [name, root] : content.Templates()) {
        // Get can give null, and such an entry is skipped because CheckClipsIn needs a real
        // object.
        if (const SceneObject* object = root.Get()) CheckClipsIn(content, *object, problems);
    }
}

}  // namespace

void RegisterAudioTypes(ContentTypes& types) {
    types.AddComponent<AudioSource>();
    types.AddCheck(CheckClips);
}

}  // namespace engine
