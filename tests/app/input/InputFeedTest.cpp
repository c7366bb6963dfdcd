// Where a run's input comes from: the seed a replay or a recording settles on, the replay
// outlasted, and the headless command line recording and replaying.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameSession.h"
#include "Run.h"
#include "engine/Log.h"
#include "engine/input/ScriptedInput.h"
#include "input/InputFeed.h"
#include "support/Files.h"
#include "support/TempFolder.h"

using engine::FrameInput;
using engine::PointerAction;
using support::ReadFile;
using support::WriteFile;
using ::testing::HasSubstr;

// The seed is settled as soon as the feed is built, before any frame is taken. A replay's own seed
// comes first, then the one in the options, then a fixed one if the run is recorded; otherwise
// there is none. With 77 in the replay and 5 in the options, the feed answers 77.
TEST(ReplayFeed, SettlesOnTheSeedTheGameMustUse) {
    support::TempFolder folder;
    const auto replay = folder / "seeded.replay";
    WriteFile(replay, "gunwale-replay 1\nseed 77\n");
    struct Case {
        const char* name;
        app::Options options;
        std::optional<uint64_t> seed;
    };
    app::Options plain, seeded, replaying, replayingSeeded, recording, recordingSeeded;
    seeded.seed = 5;
    replaying.replay = replay.string();
    replayingSeeded.replay = replay.string();
    replayingSeeded.seed = 5;
    recording.record = (folder / "a.replay").string();
    recordingSeeded.record = (folder / "b.replay").string();
    recordingSeeded.seed = 9;
    const Case cases[] = {
        {"a plain run keeps the generator as it is", plain, std::nullopt},
        {"a seeded run", seeded, 5},
        {"a replay", replaying, 77},
        {"a replay wins over the command line", replayingSeeded, 77},
        {"a recording states the seed even when none was given", recording, app::kUnseededRunSeed},
        {"a seeded recording", recordingSeeded, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture quiet;
        app::InputFeed feed(c.options);
        EXPECT_EQ(feed.Seed(), c.seed);
        // The recording is read back only once the feed has finished with it.
        feed.Finish();
        // Both recording cases expect a seed, so reading the optional below is valid; a case that
        // records but expects none would break it.
        if (!c.options.record.empty()) {
            EXPECT_THAT(ReadFile(c.options.record),
                        HasSubstr("\nseed " + std::to_string(*c.seed) + "\n"));
        }
    }
}

TEST(ReplayFeed, PlaysTheReplayOverTheLiveInputThenHoldsStill) {
    support::TempFolder folder;
    const auto replay = folder / "short.replay";
    WriteFile(replay, "gunwale-replay 1\nseed 1\ndown 5 6 press 5 6\n");
    app::Options options;
    options.replay = replay.string();
    app::InputFeed feed(options);
    engine::ScriptedInput live;
    live.Tap({100, 100}).Tap({200, 200});

    // The replay's one frame is returned whole, with no trace of the live taps.
    EXPECT_EQ(feed.Take(&live), (FrameInput{true, {5, 6}, {{PointerAction::Press, {5, 6}}}}));
    // Capturing starts after the first frame, so the message checked below has to come from the
    // take that finds the replay used up.
    engine::LogCapture capture;
    // The pointer stays down at (5, 6), but the press is not repeated: holding still means keeping
    // the state without new events.
    EXPECT_EQ(feed.Take(&live), (FrameInput{true, {5, 6}, {}}));
    EXPECT_THAT(capture.Text(), HasSubstr("short.replay ended after 1 frames"));
    EXPECT_TRUE(live.Finished()) << "the live input is drained all the same";
}

TEST(ReplayCommandLine, AHeadlessRecordingReplaysToItsEnd) {
    support::TempFolder folder;
    const auto recording = folder / "run.replay";
    engine::LogCapture capture;
    ASSERT_EQ(app::Run({"--headless", "--frames", "30", "--seed", "9", "--record",
                        recording.string(), "--data-dir", (folder / "first").string()}),
              0);
    std::string text = ReadFile(recording);
    EXPECT_THAT(text, ::testing::StartsWith("gunwale-replay 1\nseed 9\nup 0 0\n"));
    // Two header lines, then one line for each of the 30 frames, idle ones included.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 + 30);

    // Drops the first run's log, which could otherwise satisfy the check on the second.
    capture.Clear();
    // No frame count is given here, so the 30 must come from the recording's length. The separate
    // data folder keeps the first run's saved state out of the second.
    ASSERT_EQ(app::Run({"--headless", "--replay", recording.string(), "--data-dir",
                        (folder / "second").string()}),
              0);
    EXPECT_THAT(capture.Text(), HasSubstr("ran 30 headless frames"));
}

TEST(ReplayCommandLine, ADamagedReplayStopsTheRunWithItsLine) {
    support::TempFolder folder;
    const auto replay = folder / "damaged.replay";
    // The last line gives "down" one number where a point takes two. It is the fourth line of the
    // file counting the header from 1, hence the ":4:" expected below.
    WriteFile(replay, "gunwale-replay 1\nseed 1\nup 0 0\ndown 1\n");
    ::testing::internal::CaptureStderr();
    int status = app::Run(
        {"--headless", "--replay", replay.string(), "--data-dir", (folder / "data").string()});
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, app::kExitBadInputFile);
    // The whole of stderr is compared, so a second message would fail this too.
    EXPECT_EQ(said, "gunwale: " + replay.string() + ":4: 'down' needs a point: two numbers\n");
}
