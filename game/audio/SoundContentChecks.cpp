/*
 * Walks the scene template and the content templates and reports clip names that are neither empty
 * nor built in. For each root, CheckSoundsIn() collects the sound players, pooled effects and
 * sound controllers beneath it and passes their clip fields down to CheckClip(), which makes the
 * test. Problems are added to one shared collection, so a bad name does not keep the names after
 * it from being checked.
 */
#include "audio/SoundContentChecks.h"

#include <string>
#include <vector>

#include "audio/SoundController.h"
#include "audio/SoundPlayer.h"
#include "effects/FXPoolObject.h"
#include "engine/SceneObject.h"
#include "engine/audio/BuiltInClips.h"
#include "engine/content/Content.h"

namespace game {

namespace {

void CheckClip(const engine::Content& content, const engine::Component& owner,
               const std::string& field, const std::string& clip,
               engine::ContentProblems& problems) {
    // An empty name passes: for the music fields it means that the source keeps the clip it holds.
    if (clip.empty() || engine::IsBuiltInClip(clip)) return;
    engine::ContentOrigin origin = content.OriginOf(owner);
    problems.Add(origin.file, origin.pointer + "/" + field,
                 std::string(owner.Type().name) + " on '" + owner.object().Path() +
                     "' names clip '" + clip + "', which is not a built-in clip");
}

void CheckClips(const engine::Content& content, const engine::Component& owner,
                const std::string& field, const std::vector<std::string>& clips,
                engine::ContentProblems& problems) {
    // The index becomes part of the field path, so a bad third clip of a sound player is reported
    // under Clips/2.
    for (size_t i = 0; i < clips.size(); ++i)
        CheckClip(content, owner, field + "/" + std::to_string(i), clips[i], problems);
}

void CheckSoundsIn(const engine::Content& content, const engine::SceneObject& root,
                   engine::ContentProblems& problems) {
    std::vector<SoundPlayer*> players;
    root.GetComponentsInChildren(players, true);
    for (const SoundPlayer* player : players)
        CheckClips(content, *player, "Clips", player->Clips, problems);
    std::vector<FXPoolObject*> effects;
    root.GetComponentsInChildren(effects, true);
    for (const FXPoolObject* effect : effects)
        CheckClips(content, *effect, "clips", effect->clips, problems);
    std::vector<SoundController*> controllers;
    root.GetComponentsInChildren(controllers, true);
    for (const SoundController* controller : controllers) {
        CheckClip(content, *controller, "MenuMusic", controller->MenuMusic, problems);
        CheckClip(content, *controller, "GameMusic", controller->GameMusic, problems);
    }
}

}  // namespace

void CheckSoundContent(const engine::Content& content, engine::ContentProblems& problems) {
    CheckSoundsIn(content, content.SceneTemplate(), problems);
    for (const auto& [name, handle] : content.Templates()) {
        // A template whose handle gives no object is passed over, since there is nothing to walk.
        if (const engine::SceneObject* root = handle.Get()) CheckSoundsIn(content, *root, problems);
    }
}

}  // namespace game
