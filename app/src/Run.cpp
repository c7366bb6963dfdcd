#include "Run.h"

#include <cstdio>

#include "CommandLine.h"
#include "core/GameTypes.h"
#include "engine/Haptics.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/content/Content.h"
#include "engine/prefs/PreferenceStore.h"

namespace app {

namespace {

// Headless runs advance by a fixed frame, so a seed and an input replay exactly.
constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;

constexpr int kBadCommandLine = 2;
constexpr int kBadContent = 2;
constexpr int kNoSavedProgress = 1;

std::string ContentFolder(const Options& options) {
    return options.contentDir.empty() ? std::string(GUNWALE_CONTENT_DIR) : options.contentDir;
}

engine::ContentTypes GameContentTypes() {
    engine::ContentTypes types;
    game::RegisterGameTypes(types);
    return types;
}

struct LoadedGame {
    engine::ContentSource source;
    engine::LoadedContent loaded;
};

// Reads and checks the content into `scene`; prints every problem on failure.
bool LoadGameContent(const std::string& folder, engine::Scene& scene, LoadedGame& game) {
    engine::ContentProblems problems;
    game.source = engine::ReadContentFolder(folder, problems);
    if (problems.Empty()) game.loaded = engine::LoadContent(game.source, GameContentTypes(), scene);
    const engine::ContentProblems& all = problems.Empty() ? game.loaded.problems : problems;
    if (all.Empty()) return true;
    for (const std::string& line : all.Lines())
        std::fprintf(stderr, "%s\n", line.c_str());
    std::fprintf(stderr, "gunwale: %zu problem%s in the content at %s\n", all.Count(),
                 all.Count() == 1 ? "" : "s", folder.c_str());
    return false;
}

int CheckContent(const Options& options) {
    engine::Scene scene;
    LoadedGame game;
    std::string folder = ContentFolder(options);
    if (!LoadGameContent(folder, scene, game)) return kBadContent;
    const engine::Content& content = *game.loaded.content;
    std::printf("content at %s is good: %zu files, %zu templates, %zu assets\n", folder.c_str(),
                game.source.files.size(), content.Templates().size(), content.AssetCount());
    return 0;
}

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

int RunHeadless(const Options& options) {
    engine::Scene scene;
    if (options.seed) scene.random().Seed(*options.seed);
    if (!OpenPreferences(options, scene)) return kNoSavedProgress;
    scene.AddSystem(std::make_unique<engine::RecordingHaptics>());
    LoadedGame game;
    if (!LoadGameContent(ContentFolder(options), scene, game)) return kBadContent;
    game.loaded.content->InstantiateScene(scene);
    const int64_t frames = options.frames.value_or(1);
    for (int64_t frame = 0; frame < frames; ++frame)
        scene.Frame(kHeadlessFrameSeconds);
    scene.NotifyQuit();
    engine::Log::Info("ran ", frames, " headless frames");
    return 0;
}

}  // namespace

int Run(const std::vector<std::string>& arguments) {
    ParseResult parsed = ParseCommandLine(arguments);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "gunwale: %s\n\n%s", parsed.error.c_str(), UsageText().c_str());
        return kBadCommandLine;
    }
    const Options& options = parsed.options;
    if (options.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("gunwale %s\n", GUNWALE_VERSION);
        return 0;
    }
    if (options.checkContent) return CheckContent(options);
    if (!options.headless) {
        std::fprintf(stderr,
                     "gunwale: this build has no window yet; run it with --headless "
                     "[--frames N]\n");
        return kBadCommandLine;
    }
    return RunHeadless(options);
}

}  // namespace app
