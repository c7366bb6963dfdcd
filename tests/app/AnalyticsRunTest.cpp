// The analytics pipeline as a run of the game uses it: a headless run that taps PLAY leaves
// its events in analytics.jsonl, `--analytics-dump` shows them, and the testers' panel is
// there exactly when asked for.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "GameSession.h"
#include "Run.h"
#include "engine/SceneObject.h"
#include "support/Files.h"
#include "support/TempFolder.h"

namespace {

using Json = nlohmann::json;

// Builds the replay as text: the header and seed, five lines with the pointer up, a press and a
// release at the same point, then thirty more lines with the pointer up so the run goes on after
// the tap.
std::string TapPlayReplay() {
    std::string replay = "gunwale-replay 1\nseed 7\n";
    for (int i = 0; i < 5; ++i)
        replay += "up 0 0\n";
    replay += "down 360 260 press 360 260\nup 360 260 release 360 260\n";
    for (int i = 0; i < 30; ++i)
        replay += "up 360 260\n";
    return replay;
}

// Parses each line as a JSON document of its own. Json::parse throws on a line that is not
// complete JSON, so a half-written event fails the test that reads it.
std::vector<Json> LinesOf(const std::filesystem::path& file) {
    std::vector<Json> lines;
    std::istringstream in(support::ReadFile(file));
    for (std::string line; std::getline(in, line);)
        lines.push_back(Json::parse(line));
    return lines;
}

// Two runs share one data folder: the first plays the replay and leaves the events, the second
// prints what it finds there.
TEST(AnalyticsRun, AStartedLevelIsInTheFileAndTheDumpShowsIt) {
    support::TempFolder folder;
    const auto data = folder / "data";
    support::WriteFile(folder / "play.replay", TapPlayReplay());
    ASSERT_EQ(app::Run({"--headless", "--replay", (folder / "play.replay").string(), "--data-dir",
                        data.string()}),
              0);
    const std::vector<Json> lines = LinesOf(data / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "app_activation");
    EXPECT_EQ(lines[1]["event"], "level_start");
    // Compared as parsed JSON, so the order of the keys and the spacing in the file do not matter.
    EXPECT_EQ(lines[1]["params"],
              Json::parse(R"({"game_mode":"classic","levels_in_a_row":0,"level_number":1})"));
    // One run reported both events, so they carry the same run value. The second is numbered 2,
    // and the dump's "last seq 2" below has to agree.
    EXPECT_EQ(lines[1]["run"], lines[0]["run"]);
    EXPECT_EQ(lines[1]["seq"], 2);

    testing::internal::CaptureStdout();
    EXPECT_EQ(app::Run({"--analytics-dump", "--data-dir", data.string()}), 0);
    const std::string dump = testing::internal::GetCapturedStdout();
    // The first run was given no collector URL, so both events count as not uploaded although both
    // are in the file.
    EXPECT_NE(dump.find("2 events kept, 0 not yet in the file, 2 not yet uploaded"),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find(R"("event":"level_start")"), std::string::npos) << dump;
    EXPECT_NE(dump.find("analytics.jsonl: "), std::string::npos) << dump;
    EXPECT_NE(dump.find("2 lines, last seq 2"), std::string::npos) << dump;
}

TEST(AnalyticsRun, TheDumpOfAFolderWithNothingReportedSaysSo) {
    support::TempFolder data;
    testing::internal::CaptureStdout();
    EXPECT_EQ(app::Run({"--analytics-dump", "--data-dir", data.Path().string()}), 0);
    const std::string dump = testing::internal::GetCapturedStdout();
    EXPECT_NE(dump.find("nothing has been reported"), std::string::npos) << dump;
    EXPECT_FALSE(std::filesystem::exists(data / "analytics.sqlite"));  // looking changes nothing
}

// Each pass gets its own folder and session. The panel's object has to be in the scene both times,
// since the test calls ActiveSelf on what Find returns; the option decides whether it is active.
TEST(AnalyticsRun, TheTestersPanelIsThereOnlyWhenAskedFor) {
    for (bool asked : {false, true}) {
        support::TempFolder data;
        app::Options options;
        options.headless = true;
        options.dataDir = data.Path().string();
        options.debugPanel = asked;
        app::GameSession session;
        ASSERT_EQ(session.Open(options), 0);
        session.Start();
        EXPECT_EQ(session.scene.Find("Main/UI/Cheats")->ActiveSelf(), asked);
        session.End();
    }
}

// A URL with a port and a query has to come through unchanged. A file URL is refused with a
// message that names the option and the two schemes it takes, and the option with no value after
// it is an error too.
TEST(AnalyticsRun, TheCommandLineTakesOnlyACollectorItCanSafelyPostTo) {
    auto good = app::ParseCommandLine(
        {"--analytics-url", "http://127.0.0.1:8123/?query=INSERT", "--debug-panel"});
    ASSERT_EQ(good.error, "");
    EXPECT_EQ(good.options.analyticsUrl, "http://127.0.0.1:8123/?query=INSERT");
    EXPECT_TRUE(good.options.debugPanel);
    EXPECT_TRUE(app::ParseCommandLine({"--analytics-dump"}).options.analyticsDump);
    EXPECT_TRUE(app::ParseCommandLine({}).options.analyticsUrl.empty());  // off by default

    auto bad = app::ParseCommandLine({"--analytics-url", "file:///home/player/secrets"});
    EXPECT_NE(bad.error.find("--analytics-url: "), std::string::npos) << bad.error;
    EXPECT_NE(bad.error.find("http:// or https://"), std::string::npos) << bad.error;
    EXPECT_NE(app::ParseCommandLine({"--analytics-url"}).error, "");
}

}  // namespace
