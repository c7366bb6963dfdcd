// The replay file: what is written reads back as the very same input, and a damaged file is
// refused with the line at fault.

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <sstream>
#include <string>

#include "engine/input/ReplayFile.h"
#include "support/Files.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

// Reads a replay from memory instead of from disk. The name handed to ReadReplay stands where a
// file path would, so the errors expected further down begin with "game.replay:" and the line
// number.
Replay Parse(const std::string& text) {
    std::istringstream in(text);
    return ReadReplay(in, "game.replay");
}

}  // namespace

TEST(ReplayFile, ARecordingReadsBackAsTheSameInput) {
    Replay written;
    // The largest 64-bit seed, 18446744073709551615. A reader that went through a double or a
    // signed number would not return it unchanged.
    written.seed = std::numeric_limits<uint64_t>::max();
    // Values that a decimal text with a fixed number of digits would round.
    const Vec2 awkward{0.1f, 1.0f / 3}, tiny{1e-7f, -0.0f}, large{16383.999f, -250.125f};
    // The frames carry zero, one, two and three events, and some events lie at another point than
    // their frame, so a reader that mixed up the two points or lost the order of events would show
    // here.
    written.frames = {
        {false, {0, 0}, {}},
        {true, awkward, {{PointerAction::Press, awkward}}},
        {true, tiny, {{PointerAction::Drag, large}, {PointerAction::Drag, tiny}}},
        {false,
         large,
         {{PointerAction::Release, large},
          {PointerAction::Press, awkward},
          {PointerAction::Release, tiny}}},
    };
    support::TempFolder folder;
    const fs::path file = folder / "round-trip.replay";
    ReplayWriter writer(file, written.seed);
    for (const FrameInput& frame : written.frames)
        writer.Write(frame);
    // The writer is still alive when the file is read below, so the test relies on Finish, not on
    // the destructor, to have everything in the file.
    writer.Finish();

    Replay read = ReadReplayFile(file);
    EXPECT_EQ(read.seed, written.seed);
    EXPECT_EQ(read.frames, written.frames);
}

TEST(ReplayFile, IsTheTextItSaysItIs) {
    support::TempFolder folder;
    const fs::path file = folder / "text.replay";
    ReplayWriter writer(file, 42);
    writer.Write({false, {0, 0}, {}});
    writer.Write({true,
                  {371.5f, 262},
                  {{PointerAction::Press, {360, 260}}, {PointerAction::Drag, {371.5f, 262}}}});
    writer.Write({false, {371.5f, 262}, {{PointerAction::Release, {371.5f, 262}}}});
    writer.Finish();
    // Compares the whole text, which the round trip cannot do: a change made to writer and reader
    // alike would still pass there, yet leave older recordings unreadable. Whole numbers appear
    // without a decimal point, and each event follows its frame's point on the same line.
    EXPECT_EQ(support::ReadFile(file),
              "gunwale-replay 1\n"
              "seed 42\n"
              "up 0 0\n"
              "down 371.5 262 press 360 260 drag 371.5 262\n"
              "up 371.5 262 release 371.5 262\n");
}

TEST(ReplayFile, ReadsWhatAnEditorMayHaveLeft) {
    // Windows line ends, doubled blanks, a blank at the end of a line and a tab between words must
    // all read as plain separators.
    Replay replay = Parse(
        "gunwale-replay 1\r\n"
        "seed  7 \r\n"
        "down\t10  20 press 10 20\r\n");
    EXPECT_EQ(replay.seed, 7u);
    // An assertion that ends the test, because the next check indexes frames[0].
    ASSERT_EQ(replay.frames.size(), 1u);
    // The outer parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_EQ(replay.frames[0], (FrameInput{true, {10, 20}, {{PointerAction::Press, {10, 20}}}}));
}

TEST(ReplayFile, ARunWithoutInputIsAValidRecording) {
    // The two header lines are enough. A file that stops before the seed is refused instead, as
    // the cases of the next test show.
    Replay replay = Parse("gunwale-replay 1\nseed 0\n");
    EXPECT_EQ(replay.seed, 0u);
    EXPECT_TRUE(replay.frames.empty());
}

TEST(ReplayFile, ADamagedFileIsRefusedWithItsLine) {
    struct Case {
        const char* name;
        std::string text;
        std::string error;
    };
    const std::string head = "gunwale-replay 1\nseed 5\n";
    const Case cases[] = {
        {"empty", "", "game.replay:1: the file is empty; a replay begins with 'gunwale-replay 1'"},
        {"another kind of file", "{\"seed\": 5}\n",
         "game.replay:1: not a replay: the first line should be 'gunwale-replay 1'"},
        {"a later version", "gunwale-replay 2\nseed 5\n",
         "game.replay:1: replay version '2' is not supported; this build reads version 1"},
        {"no seed", "gunwale-replay 1\n",
         "game.replay:2: the file ends before its seed: expected 'seed N' with N a whole number "
         ">= 0"},
        {"a negative seed", "gunwale-replay 1\nseed -1\n",
         "game.replay:2: expected 'seed N' with N a whole number >= 0, found '-1'"},
        {"a seed too large", "gunwale-replay 1\nseed 18446744073709551616\n",
         "game.replay:2: expected 'seed N' with N a whole number >= 0, found "
         "'18446744073709551616'"},
        {"a frame before the seed", "gunwale-replay 1\nup 0 0\n",
         "game.replay:2: expected 'seed N' with N a whole number >= 0"},
        {"an unknown held state", head + "up 0 0\nheld 1 2\n",
         "game.replay:4: a frame begins with 'down' or 'up', not 'held'"},
        {"a frame without its point", head + "down\n",
         "game.replay:3: 'down' needs a point: two numbers"},
        {"a word for a number", head + "up 1 x\n", "game.replay:3: 'x' is not a finite number"},
        {"a number with a tail", head + "up 1 2px\n",
         "game.replay:3: '2px' is not a finite number"},
        {"not a number", head + "up nan 2\n", "game.replay:3: 'nan' is not a finite number"},
        {"infinite", head + "up 1 inf\n", "game.replay:3: 'inf' is not a finite number"},
        {"beyond a float", head + "up 1 1e39\n", "game.replay:3: '1e39' is not a finite number"},
        {"an unknown event", head + "down 1 2 tap 1 2\n",
         "game.replay:3: unknown event 'tap'; expected press, drag or release"},
        {"an event cut short", head + "down 1 2 press 1\n",
         "game.replay:3: 'press' needs a point: two numbers"},
        {"an empty line between frames", head + "up 0 0\n\nup 0 0\n",
         "game.replay:4: an empty line; every line after the seed is one frame"},
        {"a line of megabytes", head + std::string(10'000'000, 'w') + "\n",
         "game.replay:3: a frame begins with 'down' or 'up', not '" + std::string(80, 'w') + "…'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            Parse(c.text);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "read without an error";
        } catch (const ReplayError& error) {
            // The expected side is a std::string, so the texts are compared and not the pointers.
            EXPECT_EQ(error.what(), c.error);
        }
    }
}

TEST(ReplayFile, AMissingFileIsNamed) {
    support::TempFolder folder;
    const fs::path file = folder / "never-written.replay";
    try {
        ReadReplayFile(file);
        ADD_FAILURE() << "read without an error";
    } catch (const ReplayError& error) {
        // No line number follows the path here, since no line was ever read. The ending is the
        // system's own wording for a missing file.
        EXPECT_EQ(error.what(),
                  file.string() + ": cannot open the replay: No such file or directory");
    }
}

TEST(ReplayFile, AFolderThatCannotHoldTheRecordingIsNamed) {
    support::TempFolder folder;
    const fs::path file = folder / "no-such-folder" / "game.replay";
    try {
        // The constructor itself has to throw: nothing is written and Finish is not called, so a
        // recording that cannot be kept is noticed before the first frame.
        ReplayWriter writer(file, 1);
        ADD_FAILURE() << "created without an error";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(error.what(),
                  "cannot create the recording " + file.string() + ": No such file or directory");
    }
}
