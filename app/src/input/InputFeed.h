#pragma once
// Where a run's input comes from and where it goes: each frame's FrameInput is taken from the
// replay being played or else from the live devices, written to the recording if there is one,
// and handed to the scene's Input.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "CommandLine.h"
#include "engine/input/InputSource.h"
#include "engine/input/ReplayFile.h"
#include "engine/input/ScriptedInput.h"

namespace engine {
class Scene;
}

namespace app {

// The seed a recording states when the command line named none: the engine's own default,
// so a recorded game is the game an unrecorded run would have played.
inline constexpr uint64_t kUnseededRunSeed = 0x9E3779B97F4A7C15ull;

class InputFeed {
public:
    // Reads the replay, or creates the recording, that `options` name. Throws
    // std::runtime_error (engine::ReplayError for a bad replay) with a message naming the file.
    explicit InputFeed(const Options& options);

    // The seed the run must be given: the replay's, else the command line's, else, when
    // recording, kUnseededRunSeed. Empty: leave the scene's generator as it is.
    std::optional<uint64_t> Seed() const { return seed_; }
    size_t ReplayFrameCount() const { return replay_ ? replay_->Frames().size() : 0; }

    // The next frame's input: the replay's while one plays, else `live`'s (nullptr: no device,
    // the pointer never moves). The live source is drained during a replay too, so that its
    // events do not pile up.
    engine::FrameInput Take(engine::InputSource* live);
    // Take, then submit it to the scene's Input, before the scene's frame runs.
    void Feed(engine::Scene& scene, engine::InputSource* live);
    // Flushes the recording; throws std::runtime_error naming the file if it could not be written.
    void Finish();

private:
    std::string replayFile_;
    std::unique_ptr<engine::ScriptedInput> replay_;
    std::unique_ptr<engine::ReplayWriter> recording_;
    std::optional<uint64_t> seed_;
    bool reportedEnd_ = false;
};

}  // namespace app
