#include "Run.h"

#include <cstdio>

#include "CommandLine.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace app {

namespace {

// Headless runs advance by a fixed frame, so a seed and an input replay exactly.
constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;

int RunHeadless(const Options& options) {
    engine::Scene scene;
    if (options.seed) scene.random().Seed(*options.seed);
    const int64_t frames = options.frames.value_or(1);
    for (int64_t frame = 0; frame < frames; ++frame)
        scene.Frame(kHeadlessFrameSeconds);
    engine::Log::Info("ran ", frames, " headless frames");
    return 0;
}

}  // namespace

int Run(const std::vector<std::string>& arguments) {
    ParseResult parsed = ParseCommandLine(arguments);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "gunwale: %s\n\n%s", parsed.error.c_str(), UsageText().c_str());
        return 2;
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
    if (!options.headless) {
        std::fprintf(stderr,
                     "gunwale: this build has no window yet; run it with --headless "
                     "[--frames N]\n");
        return 2;
    }
    return RunHeadless(options);
}

}  // namespace app
