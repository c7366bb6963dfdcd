// Saves the store refuses, as a full disk or a read-only folder would: the store keeps its
// last whole save, the game plays on from what it holds in memory, and the next save or load
// tries again. A trigger in the store stands in for the disk.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/GameConfig.h"
#include "engine/Log.h"
#include "levels/LevelReward.h"
#include "support/GameFixture.h"

using namespace game_fixture;
using game::GameConstants;

namespace {

constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr int kMinInt = std::numeric_limits<int>::min();

size_t Occurrences(const std::string& text, const std::string& needle) {
    size_t count = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
        ++count;
    return count;
}

// Two classic levels; a win pays 100 and 10 a kill.
class SaveFailure : public GameFixture {
protected:
    SaveFailure() {
        spec.enemyKillReward = 10;
        spec.classicLevelReward = 100;
        spec.levels = {{"Harbour"}, {"Island"}};
    }
    void RefuseWrites(const std::string& when) {
        store->ExecuteForTesting("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN " + when +
                                 " BEGIN SELECT RAISE(ABORT, 'simulated full disk'); END;");
    }
    void AcceptWrites() { store->ExecuteForTesting("DROP TRIGGER refuse"); }
    void WinWithKills(int kills) {
        PlayUntilLive();
        level().tempKilledEnemies = kills;
        KillTransports(level().WinKilledEnemiesCount);
    }
};

}  // namespace

// The win used to save twice: the next level, then the reward. A refusal of the reward's
// write then kept the win and lost its coins. It is one save now, whole or not at all.
TEST_F(SaveFailure, AnInterruptedWinLeavesTheOldSaveWholeAndPlaysOn) {
    store->SetInt("COINS", 50);
    RefuseWrites("NEW.key = 'COINS' AND NEW.value <> 50");  // only the reward's write fails
    Launch();
    engine::LogCapture log;
    WinWithKills(7);

    EXPECT_TRUE(hub().isGameEnd);
    EXPECT_TRUE(Shown("UI/Win/LevelPanel"));
    EXPECT_EQ(TextOf("UI/Win/LevelPanel/Coins"), "170");
    EXPECT_EQ(save().CoinsCount, 220) << "the coins in memory agree with the win screen";
    EXPECT_EQ(Occurrences(log.Text(), "progress not saved: "), 1u) << log.Text();
    EXPECT_TRUE(log.Contains("simulated full disk")) << log.Text();
    EXPECT_EQ(store->GetInt("COINS", -1), 50);
    EXPECT_FALSE(store->HasKey("LEVEL_NUMBER")) << "the win is not saved without its coins";
    EXPECT_FALSE(store->HasKey("KILLS"));
    const float timeAtWin = levels().OnLevelTime;
    RunSeconds(2);
    EXPECT_EQ(levels().OnLevelTime, timeAtWin) << "the level timer stopped at the win";

    // While the store still refuses, the restart plays on from memory: the next level.
    Press("UI/Win/RestartButton");
    EXPECT_EQ(LevelName(), "Island");
    EXPECT_EQ(TextOf("UI/Menu/Coins"), "220");
    EXPECT_EQ(Occurrences(log.Text(), "progress not saved: "), 1u) << "logged once, not per try";

    // Once the store takes writes again, the next load saves what memory held.
    AcceptWrites();
    Press("UI/Menu/StartButton");
    level().OnLevelLose();
    Press("UI/Lose/RestartButton");
    EXPECT_FALSE(save().HasUnsavedChanges());
    EXPECT_EQ(store->GetInt("COINS", -1), 220);
    EXPECT_EQ(store->GetInt("LEVEL_NUMBER", -1), 1);
    EXPECT_EQ(store->GetInt("KILLS", -1), 7);
}

TEST_F(SaveFailure, AStartWhoseFirstSaveFailsStillLoadsALevelAndPlays) {
    store->SetInt("LEVEL_NUMBER", 99);  // past the last level: the load corrects and saves it
    RefuseWrites("1");
    engine::LogCapture log;
    Launch();
    EXPECT_EQ(LevelName(), "Harbour");
    EXPECT_EQ(save().CurrentLevel, 0);
    EXPECT_TRUE(save().HasUnsavedChanges());
    EXPECT_TRUE(log.Contains("progress not saved: ")) << log.Text();
    EXPECT_EQ(store->GetInt("LEVEL_NUMBER", -1), 99);

    Press("UI/Menu/StartButton");
    EXPECT_TRUE(hub().isGameStart);
    WinWithKills(0);
    EXPECT_TRUE(Shown("UI/Win"));
    EXPECT_EQ(save().CurrentLevel, 1);
    EXPECT_EQ(Occurrences(log.Text(), "progress not saved: "), 1u) << log.Text();
}

TEST_F(SaveFailure, ASaveGroupWritesOnceAtItsEndAndNothingWhenAnExceptionLeavesIt) {
    Launch();
    {
        game::SaveLoadContorller::SaveGroup outer(save());
        {
            game::SaveLoadContorller::SaveGroup inner(save());
            save().CoinsCount = 5;
            save().SaveAll();
        }
        EXPECT_FALSE(store->HasKey("COINS")) << "an inner group leaves the write to the outer";
        save().KillsCount = 3;
        save().SaveAll();
    }
    EXPECT_EQ(store->GetInt("COINS", -1), 5);
    EXPECT_EQ(store->GetInt("KILLS", -1), 3);

    try {
        game::SaveLoadContorller::SaveGroup outer(save());
        try {
            game::SaveLoadContorller::SaveGroup inner(save());
            save().CoinsCount = 900;
            save().SaveAll();
            throw std::runtime_error("half a step");
        } catch (const std::runtime_error&) {
        }
        save().SaveAll();
    } catch (...) {
    }
    EXPECT_EQ(store->GetInt("COINS", -1), 5) << "a step left half done is not saved";
}

TEST_F(SaveFailure, ARefusedSaveIsRolledBackAndTheNextOneWritesEverything) {
    Launch();
    save().CoinsCount = 50;
    save().KillsCount = 5;
    save().SaveAll();
    RefuseWrites("NEW.key = 'KILLS'");  // the third write of a save
    save().CoinsCount = 999;
    save().CurrentLevel = 2;
    save().KillsCount = 99;
    engine::LogCapture log;
    save().SaveAll();
    save().SaveAll();
    EXPECT_EQ(Occurrences(log.Text(), "progress not saved: "), 1u) << log.Text();
    EXPECT_TRUE(save().HasUnsavedChanges());
    EXPECT_EQ(store->GetInt("COINS", -1), 50);
    EXPECT_EQ(store->GetInt("LEVEL_NUMBER", -1), 0);
    EXPECT_EQ(store->GetInt("KILLS", -1), 5);

    AcceptWrites();
    save().SaveAll();
    EXPECT_FALSE(save().HasUnsavedChanges());
    EXPECT_EQ(store->GetInt("COINS", -1), 999);
    EXPECT_EQ(store->GetInt("KILLS", -1), 99);
}

TEST_F(SaveFailure, TotalsSaturateInsteadOfWrappingAround) {
    store->SetInt("COINS", 2147483600);
    store->SetInt("KILLS", kMaxInt - 2);
    Launch();
    WinWithKills(7);
    EXPECT_EQ(save().CoinsCount, kMaxInt);
    EXPECT_EQ(save().KillsCount, kMaxInt);
    EXPECT_EQ(store->GetInt("COINS", -1), kMaxInt);
    Press("UI/Win/RestartButton");
    EXPECT_EQ(TextOf("UI/Menu/Coins"), "2147483647");
    EXPECT_EQ(TextOf("UI/Menu/Kills"), "2147483647");
}

TEST(LevelReward, PaysTheBossRewardOrTheClassicOnePlusKillsAndSaturates) {
    struct Case {
        GameConstants::LevelTypes type;
        int kills, classic, perKill, boss;
        int reward;
    };
    const Case cases[] = {
        {GameConstants::LevelTypes::classic, 7, 100, 10, 500, 170},
        {GameConstants::LevelTypes::groundRaid, 4, 100, 10, 500, 140},
        {GameConstants::LevelTypes::boss, 9, 100, 10, 500, 500},
        {GameConstants::LevelTypes::classic, kMaxInt, 100, 10, 0, kMaxInt},
        {GameConstants::LevelTypes::classic, 3, kMaxInt - 5, 10, 0, kMaxInt},
        {GameConstants::LevelTypes::classic, kMaxInt, 0, -2, 0, kMinInt},
        {GameConstants::LevelTypes::classic, 2, kMinInt + 1, -1, 0, kMinInt},
    };
    for (const Case& c : cases) {
        game::GameConfig config;
        config.ClassicLevelReward = c.classic;
        config.EnemyKillReward = c.perKill;
        config.BossLevelReward = c.boss;
        EXPECT_EQ(game::LevelReward(c.type, c.kills, config), c.reward)
            << c.kills << " kills, " << c.classic << " + " << c.perKill << " per kill";
    }
}
