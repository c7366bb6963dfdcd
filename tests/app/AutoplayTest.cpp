// The built-in bot plays the shipped game headless from a fresh store: it wins the first
// level, prints the same line for the same seed, and the store holds what it won.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Run.h"
#include "engine/prefs/PreferenceStore.h"
#include "support/TempFolder.h"

namespace {

// Drops whatever else the run printed, so the tests can count and match the results of the levels
// alone.
std::vector<std::string> LevelLines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("level ")) lines.push_back(line);
    return lines;
}

// Runs the bot in this process with seed 5 and returns its level lines. `more` goes after the
// fixed arguments. The status is checked with EXPECT because gtest's ASSERT macros return without
// a value, which a function that returns one cannot do.
std::vector<std::string> Autoplay(const std::filesystem::path& data,
                                  std::vector<std::string> more = {}, size_t levels = 1) {
    std::vector<std::string> arguments = {"--headless", "--autoplay", std::to_string(levels),
                                          "--seed",     "5",          "--data-dir",
                                          data.string()};
    arguments.insert(arguments.end(), more.begin(), more.end());
    testing::internal::CaptureStdout();
    const int status = app::Run(arguments);
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 0) << output;
    return LevelLines(output);
}

// How many levels the shipped list holds, as its scene file says.
size_t ShippedLevelCount() {
    std::ifstream file(GUNWALE_CONTENT_DIR "/scene.json");
    const nlohmann::json scene = nlohmann::json::parse(file);
    size_t count = 0;
    // The lambda takes itself as `self`, since it cannot name itself to recurse. Objects without
    // components or children count as having empty lists. With no LevelController the count stays
    // 0, which the caller's ASSERT_GT turns into a failure.
    auto visit = [&count](const nlohmann::json& object, auto& self) -> void {
        for (const auto& component : object.value("components", nlohmann::json::array()))
            if (component["type"] == "LevelController")
                count = component["fields"]["Levels"].size();
        for (const auto& child : object.value("children", nlohmann::json::array()))
            self(child, self);
    };
    visit(scene["root"], visit);
    return count;
}

TEST(Autoplay, TheBotWinsTheFirstLevelTheSameWayEveryTimeAndTheWinIsSaved) {
    support::TempFolder folder;
    const std::vector<std::string> first = Autoplay(folder / "first");
    ASSERT_EQ(first.size(), 1u);
    // Group 1 is the kills and group 2 the coins. The whole line, time included, has to repeat in
    // the second run, which starts from a folder of its own.
    const std::regex line(R"(level 1 classic win \d+\.\d s, (\d+) kills, (\d+) coins)");
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(first[0], parts, line)) << first[0];
    EXPECT_EQ(Autoplay(folder / "second"), first) << "the same seed plays the same game";

    auto store = engine::PreferenceStore::Open(folder / "first");
    // Without this, a win that paid 0 coins would equal the default GetInt is given for a missing
    // key, and the next check could pass with nothing saved.
    EXPECT_GT(std::stoi(parts[2]), 0);
    EXPECT_EQ(store->GetInt("COINS", 0), std::stoi(parts[2]));
    EXPECT_EQ(store->GetInt("LEVEL_NUMBER", 0), 1) << "the next level is the second";
}

TEST(Autoplay, AShoppingBotBuysTheNextWeaponItCanPayForAndWinsWithIt) {
    support::TempFolder folder;
    // The store is a temporary, gone at the end of this statement and so before the game opens the
    // same folder.
    engine::PreferenceStore::Open(folder.Path())->SetInt("COINS", 300);
    const std::vector<std::string> lines = Autoplay(folder.Path(), {"--autoplay-shop"});
    ASSERT_EQ(lines.size(), 1u);
    const std::regex line(R"(level 1 classic win \d+\.\d s, \d+ kills, (\d+) coins)");
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(lines[0], parts, line)) << lines[0];

    auto store = engine::PreferenceStore::Open(folder.Path());
    EXPECT_EQ(store->GetInt("Twin Gun_isBuyed", 0), 1);
    EXPECT_EQ(store->GetInt("PlayerTwin1_isOpen", 0), 1);
    // The starting 300 less the 250 spent, plus the level's reward: with 40 coins won the store
    // holds 90.
    EXPECT_EQ(store->GetInt("COINS", 0), 300 - 250 + std::stoi(parts[1]));
}

// The whole level list, each level played to its end, the way a player goes through it: a
// lost level is played again.
TEST(Autoplay, TheBotPlaysTheWholeListLevelByLevelToItsEnd) {
    support::TempFolder folder;
    const size_t levels = ShippedLevelCount();
    ASSERT_GT(levels, 0u);
    const std::vector<std::string> lines = Autoplay(folder.Path(), {}, levels);
    ASSERT_EQ(lines.size(), levels);
    int next = 1;
    for (const std::string& played : lines) {
        const std::regex line("level " + std::to_string(next) + R"( \w+ (win|lose) .*)");
        std::smatch result;
        ASSERT_TRUE(std::regex_match(played, result, line)) << played;
        // A lost level is expected again under the same number: win, lose, win reads level 1, 2,
        // 2. A loss still uses up one of the plays asked for.
        if (result[1] == "win") ++next;
    }
}

}  // namespace
