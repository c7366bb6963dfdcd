/*
 * Turns the command line into one kind of run and its exit status. Requests that play nothing are
 * answered first and return early; what remains goes to the windowed run or to the headless loops
 * here. Both headless loops drive a GameSession with a fixed time step until a frame limit or a
 * stop signal, and the bot's loop also stops once the bot is done. Either way they leave through
 * the session's End, whose failure status wins over their own.
 */
#include "Run.h"

#include <cstdio>

#include "AnalyticsDump.h"
#include "Autoplay.h"
#include "CommandLine.h"
#include "GameSession.h"
#include "StopSignals.h"
#include "engine/Log.h"
#include "engine/audio/RecordingAudio.h"
#include "window/WindowedRun.h"

namespace app {

namespace {

// Headless runs advance by a fixed frame, so a seed and an input replay exactly.
constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;

int CheckContent(const Options& options) {
    engine::Scene scene;
    engine::LoadedContent loaded;
    const std::string folder = FindContent(options).folder.string();
    // Both calls have already printed their reasons, so only the status is left to return.
    if (folder.empty() || !LoadCheckedContent(folder, scene, loaded)) return kExitBadContent;
    std::printf("content at %s is good: %zu templates, %zu assets\n", folder.c_str(),
                loaded.content->Templates().size(), loaded.content->AssetCount());
    return 0;
}

int DumpReported(const Options& options) {
    // DataFolder throws when no --data-dir is given and the environment names no folder; that
    // becomes status 1 here.
    try {
        return DumpAnalytics(DataFolder(options));
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "gunwale: %s\n", error.what());
        return 1;
    }
}

// A bot that has not finished its levels in this much game time per level is stuck.
constexpr int64_t kAutoplayFramesPerLevel = 60 * 60 * 20;

int RunAutoplay(const Options& options, GameSession& session) {
    Autoplay bot(session.scene, options.autoplay,
                 {options.autoplayShop, options.autoplaySkill.value_or(1)});
    // Without --frames the limit grows with the levels: 72000 frames each, 20 minutes at 60 a
    // second, so 3 levels get 216000.
    const int64_t frames = options.frames.value_or(kAutoplayFramesPerLevel * options.autoplay);
    int64_t ran = 0;
    for (; ran < frames && !bot.Done() && !StopSignals::Requested(); ++ran)
        session.Frame(kHeadlessFrameSeconds, &bot);
    if (int status = session.End()) return status;
    // Falling short counts as stuck only under the default limit; a run cut by --frames or by a
    // signal still returns 0.
    if (!bot.Done() && !options.frames && !StopSignals::Requested()) {
        std::fprintf(stderr, "gunwale: the bot finished %d of %d levels in %lld frames\n",
                     bot.Played(), options.autoplay, static_cast<long long>(ran));
        return kExitBotStuck;
    }
    return 0;
}

int RunHeadless(const Options& options) {
    GameSession session;
    if (int status = session.Open(options)) return status;
    // Systems must be added after Open has succeeded and before Start brings the scene to life.
    session.scene.AddSystem(std::make_unique<engine::RecordingAudio>());
    session.Start();
    if (options.autoplay > 0) return RunAutoplay(options, session);
    // A replay runs to its end unless told otherwise.
    const int64_t replayed = static_cast<int64_t>(session.ReplayFrameCount());
    // With neither --frames nor a replay, a single frame runs.
    const int64_t frames = options.frames.value_or(replayed > 0 ? replayed : 1);
    int64_t ran = 0;
    for (; ran < frames && !StopSignals::Requested(); ++ran)
        session.Frame(kHeadlessFrameSeconds);
    if (int status = session.End()) return status;
    engine::Log::Info("ran ", ran, " headless frames", ran < frames ? ", stopped by a signal" : "");
    return 0;
}

}  // namespace

int Run(const std::vector<std::string>& arguments) {
    ParseResult parsed = ParseCommandLine(arguments);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "gunwale: %s\n\n%s", parsed.error.c_str(), UsageText().c_str());
        return kExitBadCommandLine;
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
    if (options.analyticsDump) return DumpReported(options);
    // Lives until Run returns, so the handlers cover the whole game, while the quick requests
    // above keep the default signal behaviour.
    StopSignals signals;
    if (!options.headless) return RunWindowed(options);
    return RunHeadless(options);
}

}  // namespace app
