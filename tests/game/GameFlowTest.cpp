// A play-through of a small game of three levels, headless: load, menu, start, live, win or
// loss, restart.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/GameContent.h"
#include "engine/Log.h"
#include "engine/camera/CameraBrain.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/Files.h"
#include "support/GameFixture.h"
#include "ui/GameScreen.h"
#include "ui/UIController.h"

using namespace game_fixture;
using game::GameConstants;
namespace fs = std::filesystem;

namespace {

using Type = GameConstants::LevelTypes;

// Two classic levels and a boss; a classic win pays 20 and 3 a kill, the boss 70.
class GameFlow : public GameFixture {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the spec is already filled in by
    // then.
    GameFlow() {
        spec.enemyKillReward = 3;
        spec.classicLevelReward = 20;
        spec.bossLevelReward = 70;
        spec.blendTime = 1.5f;
        // The last number of Island and Flagship is the character's health; Harbour leaves it out
        // and gets the default of 200 when it loads.
        spec.levels = {{"Harbour", Type::classic, 4},
                       {"Island", Type::classic, 2, 150},
                       {"Flagship", Type::boss, 1, 300}};
    }
};

}  // namespace

TEST_F(GameFlow, FirstRunShowsTheMenuWithNothingEarned) {
    Launch();
    EXPECT_TRUE(Shown("UI/Menu"));
    EXPECT_FALSE(Shown("UI/Game"));
    EXPECT_FALSE(Shown("UI/Win"));
    EXPECT_FALSE(Shown("UI/Lose"));
    EXPECT_EQ(TextOf("UI/Menu/Coins"), "0");
    EXPECT_EQ(TextOf("UI/Menu/Kills"), "0");
    // The text can be read although the game screen is hidden, because TextOf does not ask whether
    // the object is shown.
    EXPECT_EQ(TextOf("UI/Game/Counter"), "0 / 0");
    EXPECT_EQ(LevelName(), "Harbour");
    EXPECT_FALSE(hub().isGameStart);
    EXPECT_FALSE(hub().isGameEnd);
    // Defaults of an empty store.
    EXPECT_TRUE(save().IsSoundEnabled);
    EXPECT_EQ(save().SoundVolumeValue, 0.5f);
    EXPECT_TRUE(save().IsVibrationEnabled);
    EXPECT_FALSE(save().IsTutorialComplete);
}

TEST_F(GameFlow, StartShowsTheGameScreenAndGoesLiveAfterTheCameraBlend) {
    Launch();
    Press("UI/Menu/StartButton");
    EXPECT_TRUE(hub().isGameStart);
    EXPECT_FALSE(Shown("UI/Menu"));
    EXPECT_TRUE(Shown("UI/Game"));
    EXPECT_FALSE(Shown("UI/Game/Counter")) << "counters wait for the level to be live";
    EXPECT_FALSE(Shown("UI/Game/BossHp"));
    EXPECT_FALSE(level().LevelPrewievCamera->ActiveSelf());
    EXPECT_TRUE(level().isLevelStarted);

    // The hub resets the counter text when the level goes live; mark it to see when.
    Object("UI/Game/Counter").GetComponent<engine::Text>()->SetText("waiting");
    const float blend = hub().MainCameraBrain->DefaultBlendTime();
    // The next step runs for the blend time less 0.2 s, so a very short blend would leave nothing
    // to test.
    ASSERT_GT(blend, 0.5f);
    // With a blend of 1.5 s the text is checked at 1.3 s, before the level is live, and again at
    // 1.6 s, after it.
    RunSeconds(blend - 0.2f);
    EXPECT_EQ(TextOf("UI/Game/Counter"), "waiting");
    RunSeconds(0.3f);
    EXPECT_EQ(TextOf("UI/Game/Counter"), "0 / 0");
}

TEST_F(GameFlow, KillGoalWinsPaysAndSavesTheNextLevel) {
    Launch();
    PlayUntilLive();
    // Two counts are kept apart: KillTransports moves the level toward its goal, while this one is
    // what the reward is paid for. It is set by hand because KillTransports does not raise it.
    level().tempKilledEnemies = 7;  // kills the level's target rules counted
    engine::LogCapture log;
    // Stops one short of the goal, so that the next kill alone must bring the win.
    KillTransports(level().WinKilledEnemiesCount - 1);
    EXPECT_FALSE(hub().isGameEnd);
    KillTransports(1);

    EXPECT_TRUE(hub().isGameEnd);
    EXPECT_FALSE(hub().isGameStart);
    EXPECT_TRUE(log.Contains("info: Win\n")) << log.Text();
    EXPECT_TRUE(Shown("UI/Win/LevelPanel"));
    EXPECT_FALSE(Shown("UI/Win/BossPanel"));
    EXPECT_EQ(TextOf("UI/Win/LevelPanel/Kills"), "7");
    EXPECT_EQ(TextOf("UI/Win/LevelPanel/Coins"), "41");  // 20 + 7 x 3
    EXPECT_EQ(levels().CompleteLevelsCount, 1);

    // What was saved, read back from the store itself.
    EXPECT_EQ(store->GetInt("LEVEL_NUMBER", -1), 1);
    EXPECT_EQ(store->GetInt("COINS", -1), 41);
    EXPECT_EQ(store->GetInt("KILLS", -1), 7);
    ASSERT_EQ(haptics->Requests().size(), 1u);
    EXPECT_EQ(haptics->Requests()[0].pattern, engine::HapticPattern::Success);

    // Kills reported after the win change nothing.
    KillTransports(1);
    EXPECT_EQ(store->GetInt("COINS", -1), 41);
    EXPECT_EQ(haptics->Requests().size(), 1u);
}

TEST_F(GameFlow, RestartAfterAWinLoadsTheNextLevelAndShowsTheMenu) {
    Launch();
    PlayUntilLive();
    KillTransports(level().WinKilledEnemiesCount);
    // A handle, not a reference, because the restart destroys this level and the handle can then
    // be tested for it.
    engine::Handle<game::Level> won(level());

    Press("UI/Win/RestartButton");
    EXPECT_EQ(LevelName(), "Island");
    EXPECT_TRUE(Shown("UI/Menu"));
    EXPECT_FALSE(Shown("UI/Win"));
    EXPECT_FALSE(hub().isGameEnd);
    // The flat reward alone, 20 + 0 x 3, since no paid kills were counted.
    EXPECT_EQ(TextOf("UI/Menu/Coins"), "20");
    // The new level is in place at once, but the old one stays until a frame has ended.
    scene.Frame(1.0f / 60);
    EXPECT_FALSE(won) << "the old level is gone at the end of the frame";
    EXPECT_EQ(level().CharacterHealth, 150);
}

TEST_F(GameFlow, LossKeepsTheLevelAndSavesNothing) {
    Launch();
    PlayUntilLive();
    engine::LogCapture log;
    level().OnLevelLose();
    EXPECT_TRUE(Shown("UI/Lose"));
    EXPECT_TRUE(log.Contains("info: Lose\n"));
    // Asks whether the key exists at all: a stored 0 would mean that the loss had been saved.
    EXPECT_FALSE(store->HasKey("LEVEL_NUMBER"));
    EXPECT_EQ(levels().CompleteLevelsCount, 0);
    ASSERT_EQ(haptics->Requests().size(), 1u);
    EXPECT_EQ(haptics->Requests()[0].pattern, engine::HapticPattern::Failure);

    Press("UI/Lose/RestartButton");
    // The index did not move, so the same level is loaded again.
    EXPECT_EQ(LevelName(), "Harbour");
}

// The first round wins and then reports a loss; the second loses and then reports a win. In both
// the later result must be ignored.
TEST_F(GameFlow, TheFirstResultStands) {
    Launch();
    for (bool winFirst : {true, false}) {
        hub().LoadGame();
        // Read after LoadGame, so it is the index of the level about to be played: 0 in the first
        // round and 1 in the second.
        const int levelBefore = save().CurrentLevel;
        const size_t requestsBefore = haptics->Requests().size();
        PlayUntilLive();
        if (winFirst) {
            KillTransports(level().WinKilledEnemiesCount);
            level().OnLevelLose();
        } else {
            level().OnLevelLose();
            // Goes straight to the hub, so it is the hub itself that must turn the late win down.
            hub().GameWin();
        }
        // One more request than before, not two: the ignored result must not be felt either.
        EXPECT_EQ(haptics->Requests().size(), requestsBefore + 1) << "win first: " << winFirst;
        EXPECT_EQ(Shown("UI/Win"), winFirst);
        EXPECT_EQ(Shown("UI/Lose"), !winFirst);
        EXPECT_EQ(save().CurrentLevel, levelBefore + (winFirst ? 1 : 0));
    }
}

// With three levels the valid indices are 0 to 2. Anything else loads the first level, and the
// store is corrected to 0 as well.
TEST_F(GameFlow, LevelIndexWrapsAndOutOfRangeIndicesLoadTheFirst) {
    struct Case {
        int saved;
        const char* loaded;
        int stored;  // what the store holds afterwards
    };
    const Case cases[] = {
        {0, "Harbour", 0},  {2, "Flagship", 2}, {3, "Harbour", 0},
        {-1, "Harbour", 0}, {99, "Harbour", 0},
    };
    Launch();
    for (const Case& c : cases) {
        // Written to the store and not to the save object, which shows that LoadGame reads the
        // store again.
        store->SetInt("LEVEL_NUMBER", c.saved);
        hub().LoadGame();
        EXPECT_EQ(LevelName(), c.loaded) << "saved " << c.saved;
        // The fallback is -9 because -1 is one of the saved values and could not be told from a
        // missing key.
        EXPECT_EQ(store->GetInt("LEVEL_NUMBER", -9), c.stored) << "saved " << c.saved;
    }
}

TEST_F(GameFlow, WinningTheLastLevelPlaysTheFirstNext) {
    store->SetInt("LEVEL_NUMBER", 2);
    Launch();
    EXPECT_EQ(LevelName(), "Flagship");
    PlayUntilLive();
    level().OnLevelWin();  // the boss's last stage wins directly
    EXPECT_TRUE(Shown("UI/Win/BossPanel"));
    EXPECT_FALSE(Shown("UI/Win/LevelPanel"));
    EXPECT_EQ(TextOf("UI/Win/BossPanel/Coins"), "70");
    EXPECT_EQ(store->GetInt("COINS", -1), 70);
    // The win stores 3, one past the last index. The wrap happens only on the next load, which
    // writes 0 back.
    EXPECT_EQ(store->GetInt("LEVEL_NUMBER", -1), 3);

    Press("UI/Win/RestartButton");
    EXPECT_EQ(LevelName(), "Harbour");
    EXPECT_EQ(store->GetInt("LEVEL_NUMBER", -1), 0);
}

TEST_F(GameFlow, RestartDuringTheBlendCancelsGoingLive) {
    Launch();
    Press("UI/Menu/StartButton");
    RunSeconds(0.5f);
    // A reload 0.5 s into the 1.5 s blend, while going live is still pending.
    hub().LoadGame();
    // Marked after the reload, so any change to the text from here on must come from the cancelled
    // start.
    Object("UI/Game/Counter").GetComponent<engine::Text>()->SetText("cancelled");
    // About 1 s of the old blend was left, and this waits for 2 s, so a start that had survived
    // would have replaced the mark.
    RunSeconds(hub().MainCameraBrain->DefaultBlendTime() + 0.5f);
    EXPECT_EQ(TextOf("UI/Game/Counter"), "cancelled");
    EXPECT_FALSE(hub().isGameStart);
}

TEST_F(GameFlow, LevelTimeCountsWholeSecondsRoundingHalvesToEven) {
    Launch();
    hub().StartGame();
    const float frame = 1.0f / 16;  // exact in binary, so the halves are exact
    // 40 frames of 1/16 s are 2.5 s, which rounds to the even 2, where rounding halves up would
    // give 3. Sixteen more make 3.5 s, which rounds to the even 4, where cutting off the fraction
    // would give 3.
    for (int i = 0; i < 40; ++i)
        scene.Frame(frame);
    EXPECT_EQ(levels().OnLevelTime, 2.0f);  // 2.5 s
    for (int i = 0; i < 16; ++i)
        scene.Frame(frame);
    EXPECT_EQ(levels().OnLevelTime, 4.0f);  // 3.5 s

    // Time stands still while the settings are open.
    hub().UIController->SettingsButton(true);
    EXPECT_EQ(scene.time().TimeScale(), 0.0f);
    // These frames would bring the level time to 6 s if the clock were running.
    for (int i = 0; i < 40; ++i)
        scene.Frame(frame);
    EXPECT_EQ(levels().OnLevelTime, 4.0f);
    hub().UIController->SettingsButton(false);
    EXPECT_EQ(scene.time().TimeScale(), 1.0f);
}

TEST_F(GameFlow, LevelRulesOfHealthAndGoal) {
    Launch();
    EXPECT_EQ(level().CharacterHealth, 200) << "a template's 0 becomes 200";
    PlayUntilLive();
    // Changed once the level is live. The first kill makes the count 1, already above the goal, so
    // the goal must be tested as reached or passed and not as equal.
    level().WinKilledEnemiesCount = 0;
    KillTransports(1);
    EXPECT_TRUE(hub().isGameEnd) << "a goal of 0 is met by the first kill";
}

// The three rounds play Harbour, Island and Flagship in turn, because each restart after a win
// loads the next level.
TEST_F(GameFlow, WinsInARowAreCountedAndALossKeepsTheCount) {
    Launch();
    for (int round = 0; round < 3; ++round) {
        PlayUntilLive();
        // The boss level is won by a direct call, the others through their kill goal.
        if (level().LevelType == GameConstants::LevelTypes::boss) {
            level().OnLevelWin();
        } else {
            KillTransports(level().WinKilledEnemiesCount);
        }
        Press("UI/Win/RestartButton");
    }
    EXPECT_EQ(levels().CompleteLevelsCount, 3);
    // The index has wrapped, so this fourth round is Harbour again; losing it neither raises the
    // count nor sets it back to 0.
    PlayUntilLive();
    level().OnLevelLose();
    EXPECT_EQ(levels().CompleteLevelsCount, 3);
}

TEST_F(GameFlow, VibrationOffAsksForNothingToBeFelt) {
    // Stored before Launch, because the settings are read when the game loads.
    store->SetInt("IS_VIBRATION_ENABLED", 0);
    Launch();
    PlayUntilLive();
    level().OnLevelLose();
    // The request is still made but carries the switched-off setting, so the recorder lists one
    // request and counts none as felt.
    ASSERT_EQ(haptics->Requests().size(), 1u);
    EXPECT_FALSE(haptics->Requests()[0].enabled);
    EXPECT_EQ(haptics->FeltCount(), 0u);
}

TEST_F(GameFlow, ProgressIsReadBackWithBooleansAsAnyNonZero) {
    store->SetInt("COINS", 321);
    store->SetInt("KILLS", 12);
    // Booleans are stored as integers: 7 here and -1 below must both read as true, and only 0 as
    // false.
    store->SetInt("IS_SOUND_ENABLED", 7);
    store->SetInt("IS_MUSIC_ENABLED", 0);
    store->SetInt("IS_TUTORIAL_END", -1);
    store->SetFloat("MUSIC_VOLUME", 0.25f);
    Launch();
    EXPECT_EQ(TextOf("UI/Menu/Coins"), "321");
    EXPECT_EQ(TextOf("UI/Menu/Kills"), "12");
    EXPECT_TRUE(save().IsSoundEnabled);
    EXPECT_FALSE(save().IsMusicEnabled);
    EXPECT_TRUE(save().IsTutorialComplete);
    EXPECT_EQ(save().MusicVolumeValue, 0.25f);

    // This empties the store alone. The values in memory change only when LoadAll finds no keys
    // and falls back to the defaults.
    save().DeleteAllSaves();
    EXPECT_EQ(save().CoinsCount, 321) << "memory keeps its values until the next load";
    save().LoadAll();
    EXPECT_EQ(save().CoinsCount, 0);
    EXPECT_FALSE(save().IsTutorialComplete);
}

TEST_F(GameFlow, AnInterruptedSaveLeavesTheLastSaveWhole) {
    Launch();
    save().CoinsCount = 50;
    save().KillsCount = 5;
    // A complete save to fall back on: 50 coins, 5 kills and level 0.
    save().SaveAll();

    // Make the store refuse the third write of the next save, as a full disk would.
    store->ExecuteForTesting(
        "CREATE TRIGGER fail_kills BEFORE INSERT ON prefs WHEN NEW.key = 'KILLS' "
        "BEGIN SELECT RAISE(ABORT, 'simulated failure'); END;");
    save().CoinsCount = 999;
    save().CurrentLevel = 2;
    save().KillsCount = 99;
    // The writes ahead of KILLS succeed and are then undone with it. If each key were committed
    // separately, the store would end up with some new values next to the old 5 kills.
    save().SaveAll();
    // The failure does not come out of SaveAll as an exception; this flag is how it shows, and the
    // new values are still in memory.
    EXPECT_TRUE(save().HasUnsavedChanges());
    EXPECT_EQ(store->GetInt("COINS", -1), 50);
    EXPECT_EQ(store->GetInt("LEVEL_NUMBER", -1), 0);
    EXPECT_EQ(store->GetInt("KILLS", -1), 5);
}

// Does not use the fixture, because the damaged file has to be in the folder before the store is
// opened.
TEST(GameStart, CorruptProgressIsMovedAsideAndPlayGoesOn) {
    support::TempFolder folder;
    support::WriteFile(folder / "prefs.sqlite", "this is not a database, it is a shopping list");
    engine::LogCapture log;
    engine::LoadedContent loaded;  // outlives the scene: components point at its assets
    engine::Scene scene;
    scene.AddSystem(engine::PreferenceStore::Open(folder.Path()));
    scene.AddSystem(std::make_unique<engine::RecordingHaptics>());
    loaded = game::LoadGameContent(small_game::SmallGameContent({}), scene);
    ASSERT_TRUE(loaded.content) << loaded.problems.Text();
    loaded.content->InstantiateScene(scene);

    EXPECT_TRUE(log.Contains("prefs.sqlite.corrupt-")) << log.Text();
    int movedAside = 0;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        // Only the start of the name is checked, since the rest is not fixed by this test. Exactly
        // one such file means the damaged store was kept, not deleted.
        if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-")) ++movedAside;
    }
    EXPECT_EQ(movedAside, 1);
    auto& hub = *game::GameStateController::GameStateControllerInstance;
    EXPECT_EQ(hub.SaveLoadContorller->CoinsCount, 0);
    // Progress starts from zero, and the game can still be started from the menu as usual.
    hub.UIController->StartGameButton();
    EXPECT_TRUE(hub.isGameStart);
}

TEST_F(GameFlow, QuittingEndsTheGameBeforeTeardown) {
    Launch();
    PlayUntilLive();
    scene.NotifyQuit();
    EXPECT_TRUE(hub().isGameEnd);
    // Enough kills for a win, but the game has already ended, so nothing is paid and no coins are
    // written.
    KillTransports(level().WinKilledEnemiesCount);
    EXPECT_FALSE(store->HasKey("COINS"));
}

TEST_F(GameFlow, ASecondHubRemovesItself) {
    Launch();
    // Handles are used for both hubs because one of them is about to be destroyed, and each can be
    // asked afterwards whether its object still exists.
    engine::Handle<game::GameStateController> first(hub());
    engine::Handle<engine::SceneObject> second(scene.Instantiate(Object("Hub")));
    // Checked before the frame ends, while both hubs exist: the copy must not take over the shared
    // instance even for that long.
    EXPECT_EQ(game::GameStateController::GameStateControllerInstance, first);
    scene.Frame(1.0f / 60);
    EXPECT_FALSE(second) << "gone at the end of the frame";
    EXPECT_TRUE(first);
}

TEST_F(GameFlow, BossSliderEasesToItsTargetOverFiveSeconds) {
    Launch();
    PlayUntilLive();
    game::GameScreen& screen = *hub().UIController->GameScreen;
    engine::Slider& slider = *screen.BossHpSlider;
    slider.SetValue(1);
    screen.UpdateBossState(0.5f);
    RunSeconds(0.25f);  // each step closes a growing share of the gap, so it is quick
    // Strictly between the start at 1 and the target of 0.5, so the slider has moved but has not
    // jumped.
    float midway = slider.Value();
    EXPECT_LT(midway, 1.0f);
    EXPECT_GT(midway, 0.5f);
    screen.UpdateBossState(0.0f);  // a new change starts from where the slider is
    // A single frame is enough to show that the slider moves on down from midway without jumping
    // straight to 0.
    scene.Frame(1.0f / 60);
    EXPECT_LT(slider.Value(), midway);
    EXPECT_GT(slider.Value(), 0.0f);
    // Just over the full five seconds, after which the slider must rest on its target and not
    // merely near it.
    RunSeconds(5.1f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.0f);
}
