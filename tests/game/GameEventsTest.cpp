// The game's events in the event log: level starts, kills and results, each with the
// parameters the analytics reports carry.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArmedGame.h"
#include "engine/EventLog.h"
#include "engine/Log.h"

namespace {

// Two armed classic levels: a player gun to arm is what lets a level go live.
class GameEvents : public armed_game::ArmedGame {
protected:
    void SetUp() override {
        ArmedGame::SetUp();
        spec = armed_game::ArmedGameSpec({});
        small_game::LevelSpec harbour = spec.levels[0];
        harbour.name = "Harbour";
        harbour.killGoal = 2;
        small_game::LevelSpec island = harbour;
        island.name = "Island";
        spec.levels = {harbour, island};
    }

    // The log's lines without their frame numbers.
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        for (const std::string& line : log->Lines())
            events.push_back(line.substr(line.find(": ") + 2));
        return events;
    }

    engine::EventLog* log = &engine::EventLog::For(scene);
};

}  // namespace

TEST_F(GameEvents, LevelEventsCarryTheirAnalyticsParameters) {
    engine::LogCapture quiet;
    Launch();
    levels().CompleteLevelsCount = 2;  // two wins in a row before this one
    PlayUntilLive();
    RunSeconds(3);
    KillTransports(level().WinKilledEnemiesCount);
    Press("UI/Win/RestartButton");
    PlayUntilLive();
    level().OnLevelLose();

    const std::string pools = "pools bullets=0 effects=0 impacts=0 ragdolls=0 shells=0";
    const std::vector<std::string> expected = {
        pools,
        R"(level_start game_mode="classic" levels_in_a_row=2 level_number=1)",
        R"(level_live game_mode="classic" levels_in_a_row=2 level_number=1)",
        "enemy_killed killed=1 to_win=2",
        "enemy_killed killed=2 to_win=2",
        R"(level_finish result="win" game_mode="classic" levels_in_a_row=3 )"
        R"(time_spent_on_lvl=4.0 level_number=1)",
        "level_reward coins=0 kills=0",  // this small game pays nothing and counts no targets
        pools,
        R"(level_start game_mode="classic" levels_in_a_row=3 level_number=2)",
        R"(level_live game_mode="classic" levels_in_a_row=3 level_number=2)",
        // After a loss the saved index has not moved on; the event names the level played.
        R"(level_finish result="lose" game_mode="classic" levels_in_a_row=3 )"
        R"(time_spent_on_lvl=1.0 level_number=2)",
    };
    EXPECT_EQ(Events(), expected);
    EXPECT_FALSE(quiet.Contains("error")) << quiet.Text();
}
