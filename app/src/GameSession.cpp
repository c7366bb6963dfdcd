#include "GameSession.h"

#include <cstdio>
#include <filesystem>

#include "core/GameTypes.h"
#include "engine/Haptics.h"
#include "engine/prefs/PreferenceStore.h"

namespace app {

namespace {

// The player's saved progress; on failure says why and leaves `scene` without a store.
bool OpenPreferences(const Options& options, engine::Scene& scene) {
    try {
        std::filesystem::path folder = options.dataDir.empty()
                                           ? engine::DefaultDataFolder()
                                           : std::filesystem::path(options.dataDir);
        scene.AddSystem(engine::PreferenceStore::Open(folder));
        return true;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gunwale: cannot open the saved progress: %s\n", error.what());
        return false;
    }
}

}  // namespace

std::string ContentFolder(const Options& options) {
    return options.contentDir.empty() ? std::string(GUNWALE_CONTENT_DIR) : options.contentDir;
}

bool LoadGameContent(const std::string& folder, engine::Scene& scene, engine::ContentSource& source,
                     engine::LoadedContent& loaded) {
    engine::ContentProblems problems;
    source = engine::ReadContentFolder(folder, problems);
    if (problems.Empty()) {
        engine::ContentTypes types;
        game::RegisterGameTypes(types);
        loaded = engine::LoadContent(source, types, scene);
    }
    const engine::ContentProblems& all = problems.Empty() ? loaded.problems : problems;
    if (all.Empty()) return true;
    for (const std::string& line : all.Lines())
        std::fprintf(stderr, "%s\n", line.c_str());
    std::fprintf(stderr, "gunwale: %zu problem%s in the content at %s\n", all.Count(),
                 all.Count() == 1 ? "" : "s", folder.c_str());
    return false;
}

int GameSession::Open(const Options& options) {
    if (options.seed) scene.random().Seed(*options.seed);
    if (!OpenPreferences(options, scene)) return kExitNoSavedProgress;
    // The window replaces nothing here: haptics are recorded and logged on every platform
    // this game runs on so far.
    scene.AddSystem(std::make_unique<engine::RecordingHaptics>());
    if (!LoadGameContent(ContentFolder(options), scene, source, loaded)) return kExitBadContent;
    return 0;
}

void GameSession::Start() {
    loaded.content->InstantiateScene(scene);
}

}  // namespace app
