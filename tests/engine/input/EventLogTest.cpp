// The event log: one line per event under its frame number, a hash that two equal runs share,
// and the file it may keep.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/EventLog.h"
#include "engine/Scene.h"
#include "support/Files.h"
#include "support/TempFolder.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

namespace fs = std::filesystem;

uint64_t HashOf(const std::vector<std::string>& names) {
    Scene scene;
    EventLog& log = EventLog::For(scene);
    for (const std::string& name : names)
        log.Record(GameEvent(name));
    return log.Hash();
}

}  // namespace

TEST(EventLog, PrefixesEachLineWithItsFrame) {
    Scene scene;
    EventLog& log = EventLog::For(scene);
    EXPECT_EQ(&EventLog::For(scene), &log);
    log.Record(GameEvent("level_start").Add("level_number", 1));
    scene.Frame(0.02f);
    scene.Frame(0.02f);
    log.Record(GameEvent("kill\nBoat").Add("note", "with a\nline break"));
    EXPECT_THAT(log.Lines(), ElementsAre("0: level_start level_number=1",
                                         "2: kill Boat note=\"with a\\nline break\""));
}

TEST(EventLog, HashIsStableAndTellsLogsApart) {
    // Pinned: a log hashed on another machine or by a later build must give the same number.
    EXPECT_EQ(HashOf({}), 0xcbf29ce484222325ull);
    EXPECT_EQ(HashOf({"level_start", "level_finish"}), 0xc0186d6d0d141374ull);

    EXPECT_EQ(HashOf({"a", "b"}), HashOf({"a", "b"}));
    EXPECT_NE(HashOf({"a", "b"}), HashOf({"b", "a"}));
    EXPECT_NE(HashOf({"ab", "c"}), HashOf({"a", "bc"})) << "where lines break counts";
}

TEST(EventLog, WritesEveryLineToItsFile) {
    support::TempFolder folder;
    const fs::path path = folder / "events.log";
    {
        Scene scene;
        EventLog& log = EventLog::For(scene);
        log.Record(GameEvent("before_the_file"));
        log.ToFile(path);
        scene.Frame(0.02f);
        log.Record(GameEvent("after_it"));
    }  // the scene goes, and with it the log, flushing
    EXPECT_EQ(support::ReadFile(path), "0: before_the_file\n1: after_it\n");
}

// A long session keeps only its latest lines in memory; the file and the hash have them all.
TEST(EventLog, KeepsItsLatestLinesInMemoryAndEveryLineInItsFileAndHash) {
    support::TempFolder folder;
    const fs::path path = folder / "events.log";
    const size_t recorded = EventLog::kKeptLines * 3 + 5;
    std::vector<std::string> names;
    {
        Scene scene;
        EventLog& log = EventLog::For(scene);
        log.ToFile(path);
        for (size_t i = 0; i < recorded; ++i) {
            names.push_back("event_" + std::to_string(i));
            log.Record(GameEvent(names.back()));
        }
        EXPECT_LE(log.Lines().size(), EventLog::kKeptLines);
        EXPECT_GE(log.Lines().size(), EventLog::kKeptLines / 2);
        EXPECT_EQ(log.Lines().back(), "0: " + names.back());
        EXPECT_EQ(log.Hash(), HashOf(names));
    }
    const std::string file = support::ReadFile(path);
    EXPECT_EQ(static_cast<size_t>(std::count(file.begin(), file.end(), '\n')), recorded);
    EXPECT_TRUE(file.starts_with("0: event_0\n"));
}

TEST(EventLog, AFileThatCannotBeCreatedIsNamed) {
    Scene scene;
    support::TempFolder folder;
    const fs::path path = folder / "no-such-folder" / "events.log";
    try {
        EventLog::For(scene).ToFile(path);
        ADD_FAILURE() << "created without an error";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(error.what(),
                  "cannot create the event log " + path.string() + ": No such file or directory");
    }
}
