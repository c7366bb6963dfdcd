/*
 * Chooses each frame's input from a replay or the live devices, optionally records it, and submits
 * it to the scene. The constructor settles the seed along with the sources, and Finish closes a
 * run that records.
 */
#include "input/InputFeed.h"

#include "engine/Log.h"
#include "engine/input/Input.h"

namespace app {

InputFeed::InputFeed(const Options& options) : seed_(options.seed) {
    if (!options.replay.empty()) {
        engine::Replay replay = engine::ReadReplayFile(options.replay);
        // Tests whether a seed was given, not its value, so a seed of 0 still counts.
        if (options.seed && *options.seed != replay.seed) {
            engine::Log::Warning("--seed ", *options.seed, " is ignored: the replay ",
                                 options.replay, " was recorded with seed ", replay.seed);
        }
        seed_ = replay.seed;
        replayFile_ = options.replay;
        replay_ = std::make_unique<engine::ScriptedInput>(std::move(replay.frames));
    }
    // Comes after the replay has set the seed, so recording during a replay stores the replay's
    // seed.
    if (!options.record.empty()) {
        if (!seed_) seed_ = kUnseededRunSeed;
        recording_ = std::make_unique<engine::ReplayWriter>(options.record, *seed_);
    }
}

engine::FrameInput InputFeed::Take(engine::InputSource* live) {
    engine::FrameInput frame = live ? live->TakeFrame() : engine::FrameInput{};
    if (replay_) {
        if (replay_->Finished() && !reportedEnd_) {
            reportedEnd_ = true;
            engine::Log::Info("the replay ", replayFile_, " ended after ", replay_->Frames().size(),
                              " frames; the pointer holds still");
        }
        frame = replay_->TakeFrame();
    }
    // Writes the frame finally chosen, so a recording made during a replay holds the replayed
    // input.
    if (recording_) recording_->Write(frame);
    return frame;
}

void InputFeed::Feed(engine::Scene& scene, engine::InputSource* live) {
    engine::Input::For(scene).Submit(Take(live));
}

void InputFeed::Finish() {
    if (recording_) recording_->Finish();
}

}  // namespace app
