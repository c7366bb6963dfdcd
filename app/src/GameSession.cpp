#include "GameSession.h"

#include <cstdio>
#include <filesystem>

#include "core/GameContent.h"
#include "engine/EventLog.h"
#include "engine/Haptics.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/analytics/AnalyticsService.h"
#include "engine/analytics/SocialSdk.h"
#include "engine/input/Input.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RenderWorld.h"

namespace app {

namespace {

// The player's saved progress. A place that cannot hold it costs the saving, not the game:
// the store warns and keeps this run's progress in memory.
void OpenPreferences(const Options& options, engine::Scene& scene) {
    if (!options.dataDir.empty()) {
        scene.AddSystem(engine::PreferenceStore::OpenOrInMemory(options.dataDir));
        return;
    }
    try {
        scene.AddSystem(engine::PreferenceStore::OpenOrInMemory(engine::DefaultDataFolder()));
    } catch (const std::runtime_error& error) {
        engine::Log::Warning("progress will not be saved: ", error.what());
        scene.AddSystem(engine::PreferenceStore::InMemory());
    }
}

// Reports are kept beside the saved progress; a folder that cannot keep them costs the
// reports, not the game. The SDK's activations go the same way.
void OpenAnalytics(const Options& options, engine::Scene& scene) {
    engine::Analytics* analytics = nullptr;
    try {
        engine::AnalyticsSettings settings;
        if (!options.analyticsUrl.empty())
            settings.upload =
                engine::UploaderSettings{engine::CheckUploadUrl(options.analyticsUrl)};
        auto service = engine::AnalyticsService::Open(DataFolder(options), std::move(settings));
        analytics = service.get();
        scene.AddSystem(std::move(service));
    } catch (const std::exception& error) {
        engine::Log::Warning("analytics will not be kept: ", error.what());
    }
    scene.AddSystem(std::make_unique<engine::SocialSdk>(analytics));
}

// The replay or recording, the event log and the input they feed; on failure says why.
bool OpenInput(const Options& options, engine::Scene& scene, std::unique_ptr<InputFeed>& input) {
    // The feed is built first because it may supply the seed, which must reach the scene's
    // generator before anything draws from it. An exception from any step lands in the one handler
    // below.
    try {
        input = std::make_unique<InputFeed>(options);
        if (auto seed = input->Seed()) scene.random().Seed(*seed);
        engine::EventLog& log = engine::EventLog::For(scene);
        if (!options.eventLog.empty()) log.ToFile(options.eventLog);
        engine::Input::For(scene);
        return true;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gunwale: %s\n", error.what());
        return false;
    }
}

}  // namespace

std::filesystem::path DataFolder(const Options& options) {
    return options.dataDir.empty() ? engine::DefaultDataFolder()
                                   : std::filesystem::path(options.dataDir);
}

ContentLocation FindContent(const Options& options) {
    ContentLocation found = FindContent(options.contentDir, InstalledContentSearch());
    if (!found.error.empty()) std::fprintf(stderr, "gunwale: %s\n", found.error.c_str());
    return found;
}

bool LoadCheckedContent(const std::string& folder, engine::Scene& scene,
                        engine::LoadedContent& loaded) {
    loaded = game::LoadGameContent(folder, scene);
    const engine::ContentProblems& problems = loaded.problems;
    if (problems.Empty()) return true;
    for (const std::string& line : problems.Lines())
        std::fprintf(stderr, "%s\n", line.c_str());
    std::fprintf(stderr, "gunwale: %zu problem%s in the content at %s\n", problems.Count(),
                 problems.Count() == 1 ? "" : "s", folder.c_str());
    return false;
}

int GameSession::Open(const Options& options) {
    if (!OpenInput(options, scene, input)) return kExitBadInputFile;
    OpenPreferences(options, scene);
    // Headless too, so the bot and the tests see the interface where a player would.
    if (options.safeTop > 0 || options.safeBottom > 0) {
        engine::RenderWorld::For(scene).SetSafeInsets(
            {float(options.safeTop), float(options.safeBottom)});
    }
    OpenAnalytics(options, scene);
    debugPanel_ = options.debugPanel;
    // The window replaces nothing here: haptics are recorded and logged on every platform
    // this game runs on so far.
    scene.AddSystem(std::make_unique<engine::RecordingHaptics>());
    contentFolder = FindContent(options).folder;
    if (contentFolder.empty() || !LoadCheckedContent(contentFolder.string(), scene, loaded))
        return kExitBadContent;
    return 0;
}

void GameSession::Start() {
    loaded.content->InstantiateScene(scene);
    if (engine::SceneObject* panel = scene.Find("Main/UI/Cheats")) panel->SetActive(debugPanel_);
}

void GameSession::Frame(float seconds, engine::InputSource* live) {
    // The input goes in before the scene advances, so the scene sees this frame's input and not
    // the last one's.
    if (input) input->Feed(scene, live);
    scene.Frame(seconds);
}

int GameSession::End() {
    scene.NotifyQuit();
    // Each file is finished whatever became of the other, and each failure says why.
    int status = 0;
    auto finish = [&status](auto&& write) {
        try {
            write();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "gunwale: %s\n", error.what());
            status = kExitBadInputFile;
        }
    };
    finish([&] {
        if (input) input->Finish();
    });
    finish([&] {
        if (auto* log = scene.GetSystem<engine::EventLog>()) log->Flush();
    });
    return status;
}

}  // namespace app
