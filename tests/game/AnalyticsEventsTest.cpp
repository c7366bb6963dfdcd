// What the game reports and when: the level and weapon events with their parameters, the
// single reporter, and the social SDK's start-up, hide callback and ping.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/AM_Analytics.h"
#include "analytics/MyFB.h"
#include "engine/Log.h"
#include "engine/analytics/Analytics.h"
#include "engine/analytics/SocialSdk.h"
#include "support/GameFixture.h"
#include "ui/ShopScreen.h"

namespace {

using engine::GameEvent;

class AnalyticsEvents : public game_fixture::GameFixture {
protected:
    // Owned by the scene once added; this pointer is for looking at the record and is good for as
    // long as the scene lives.
    engine::RecordingAnalytics* analytics = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        auto recorder = std::make_unique<engine::RecordingAnalytics>();
        // Taken before the move, which leaves the unique_ptr empty. The recorder and the changes
        // to spec are in place before a test calls Launch, so the first event is caught too.
        analytics = recorder.get();
        scene.AddSystem(std::move(recorder));
        // Two classic levels, so two wins bring the saved index back round to the first.
        spec.levels = {{"First"}, {"Second"}};
        spec.weapons = {{"Starter", 0, 100, {"Starter1", "Starter2"}},
                        {"Cannon", 300, 200, {"Cannon1", "Cannon2", "Cannon3"}}};
    }

    // Needs a launched game. It plays the current level to its win and restarts, leaving the next
    // PlayUntilLive to begin the following level.
    void WinAndRestart() {
        PlayUntilLive();
        KillTransports(level().WinKilledEnemiesCount);
        Press("UI/Win/RestartButton");
    }

    // Needs at least one event on record. Call it again after each new report, since an earlier
    // result does not move on to the newer event.
    const GameEvent& Last() const { return analytics->Events().back(); }
};

GameEvent Event(std::string name) {
    return GameEvent(std::move(name));
}

// The event less its play time, which depends on the frames run.
GameEvent WithoutTime(const GameEvent& event) {
    // Rebuilds the event in its original order. The visitor hands each value to Add with the type
    // it was stored as, so an int64_t stays one and the comparison remains exact.
    GameEvent rest(event.Name());
    for (const GameEvent::Parameter& parameter : event.Parameters()) {
        if (parameter.key == "time_spent_on_lvl") continue;
        std::visit([&](const auto& value) { rest.Add(parameter.key, value); }, parameter.value);
    }
    return rest;
}

TEST_F(AnalyticsEvents, LevelStartAndFinishCarryTheModeTheWinsInARowAndTheLevelNumber) {
    Launch();
    WinAndRestart();
    WinAndRestart();
    // Two wins over two levels go 0, 1 and back to 0, which is why the start below has two wins in
    // a row but level number 1.
    ASSERT_EQ(save().CurrentLevel, 0);

    PlayUntilLive();
    EXPECT_EQ(Last(), Event("level_start")
                          .Add("game_mode", "classic")
                          .Add("levels_in_a_row", 2)
                          .Add("level_number", 1));
    // Guarantees a play time of at least two seconds for the check on the finish event.
    RunSeconds(2);
    KillTransports(level().WinKilledEnemiesCount);
    const GameEvent& finish = Last();
    EXPECT_EQ(finish.Name(), "level_finish");
    ASSERT_EQ(finish.Parameters().size(), 5u);
    EXPECT_EQ(finish.Parameters()[0], (GameEvent::Parameter{"result", std::string("win")}));
    EXPECT_EQ(finish.Parameters()[1], (GameEvent::Parameter{"game_mode", std::string("classic")}));
    // The win being reported is already counted, so the 2 of the start becomes 3, while
    // level_number still names the level just played.
    EXPECT_EQ(finish.Parameters()[2], (GameEvent::Parameter{"levels_in_a_row", int64_t{3}}));
    EXPECT_EQ(finish.Parameters()[3].key, "time_spent_on_lvl");
    // The time is a whole number of seconds held as a double; std::get throws if it is stored as
    // another type.
    const double seconds = std::get<double>(finish.Parameters()[3].value);
    EXPECT_EQ(seconds, std::round(seconds));
    EXPECT_GE(seconds, 2);
    EXPECT_EQ(finish.Parameters()[4], (GameEvent::Parameter{"level_number", int64_t{1}}));
    // Every report is sent at once.
    EXPECT_EQ(analytics->SentCount(), analytics->Events().size());
}

TEST_F(AnalyticsEvents, ALossReportsTheSameLevelNumberAsItsStart) {
    Launch();
    WinAndRestart();
    WinAndRestart();
    PlayUntilLive();
    level().OnLevelLose();
    // A loss adds nothing to the row: the two earlier wins still stand in this report, and the
    // number is the one sent at the start.
    EXPECT_EQ(WithoutTime(Last()), Event("level_finish")
                                       .Add("result", "lose")
                                       .Add("game_mode", "classic")
                                       .Add("levels_in_a_row", 2)
                                       .Add("level_number", 1));
    // The second level's loss reports 2, as its start did.
    Press("UI/Lose/RestartButton");
    // The loss left the saved level where it was, so this wins the first level, moving the index
    // from 0 to 1, and the next start reports 2.
    WinAndRestart();
    PlayUntilLive();
    EXPECT_EQ(std::get<int64_t>(*Last().Find("level_number")), 2);
    level().OnLevelLose();
    EXPECT_EQ(std::get<int64_t>(*Last().Find("level_number")), 2);
}

TEST_F(AnalyticsEvents, PurchasesAndUpgradesReportTheWeaponAndItsLevel) {
    Launch();
    PlayUntilLive();  // a level_start first: the next event must not carry its keys
    level().OnLevelLose();
    Press("UI/Lose/RestartButton");
    // Enough for both the purchase and the upgrade that follow.
    save().CoinsCount = 1000;
    Press("UI/Menu/ShopButton");
    Press("UI/Shop/Next");
    Press("UI/Shop/Buy");
    // Weapon levels count from 0, so buying reports level 0 and the first upgrade level 1.
    // Comparing whole events would also expose keys left over from level_start.
    EXPECT_EQ(Last(), Event("Buy")
                          .Add("weapon_name", "Cannon")
                          .Add("weapon_name_and_level", "Cannon to level 0"));
    Press("UI/Shop/Upgrade");
    EXPECT_EQ(Last(), Event("Upgrade")
                          .Add("weapon_name", "Cannon")
                          .Add("weapon_name_and_level", "Cannon to level 1"));
    EXPECT_EQ(analytics->SentCount(), analytics->Events().size());
}

TEST_F(AnalyticsEvents, ASecondReporterRemovesItselfAndTheFirstStaysInCharge) {
    Launch();
    game::AM_Analytics* first = game::AM_Analytics::Instance.Get();
    ASSERT_NE(first, nullptr);
    engine::SceneObject& later = scene.CreateObject("LaterAnalytics");
    later.AddComponent<game::AM_Analytics>();
    // A handle turns false once its object is gone, whereas the reference above must not be used
    // after the next frame.
    const engine::Handle<engine::SceneObject> laterHandle = &later;
    RunSeconds(1.0f / 60);
    EXPECT_FALSE(laterHandle);
    EXPECT_EQ(game::AM_Analytics::Instance.Get(), first);
}

// The SDK's part: a scene with the stand-in SDK and one MyFB.
class SocialStartUp : public ::testing::Test {
protected:
    engine::Scene scene;
    engine::SocialSdk* sdk = nullptr;
    engine::RecordingAnalytics* analytics = nullptr;
    engine::LogCapture log;

    void SetUp() override {
        auto recorder = std::make_unique<engine::RecordingAnalytics>();
        analytics = recorder.get();
        scene.AddSystem(std::move(recorder));
        // The SDK reports through the same recorder, so its activations appear among the recorded
        // events. Both objects belong to the scene.
        auto made = std::make_unique<engine::SocialSdk>(analytics);
        sdk = made.get();
        scene.AddSystem(std::move(made));
    }
    game::MyFB& AddFB(const char* name) {
        return scene.CreateObject(name).AddComponent<game::MyFB>();
    }
};

TEST_F(SocialStartUp, InitialisesTheSdkAndSignalsAnActivationOnceItIsUp) {
    AddFB("FB");
    // Adding the component does not finish the start-up; the activation comes with the first
    // frame.
    EXPECT_EQ(sdk->ActivationCount(), 0);
    scene.Frame(1.0f / 60);
    EXPECT_EQ(sdk->ActivationCount(), 1);
    ASSERT_EQ(analytics->Events().size(), 1u);
    EXPECT_EQ(analytics->Events()[0].Name(), "app_activation");

    // A later scene's copy finds the SDK up and only signals the activation.
    AddFB("LaterFB");
    EXPECT_TRUE(log.Contains("Already initialized, signal an app activation App Event"));
    // No frame has run since the second copy was added: with the SDK already up, the signal is
    // sent straight away.
    EXPECT_EQ(sdk->ActivationCount(), 2);
}

TEST_F(SocialStartUp, HidingTheGameStopsTimeAndShowingItRunsItAtFullSpeed) {
    AddFB("FB");
    scene.Frame(1.0f / 60);
    // A slowed scale shows that returning sets the speed to 1 and does not bring back the 0.1 from
    // before hiding.
    scene.time().SetTimeScale(0.1f);
    sdk->SetGameShown(false);
    EXPECT_EQ(scene.time().TimeScale(), 0);
    EXPECT_TRUE(log.Contains("False"));
    sdk->SetGameShown(true);
    EXPECT_EQ(scene.time().TimeScale(), 1);
    EXPECT_TRUE(log.Contains("True"));
}

TEST_F(SocialStartUp, ThePingLogsAFailureEveryTwentiethOfASecondUntilItFinishes) {
    game::MyFB& fb = AddFB("FB");
    // Drops the start-up lines, so the text searched below begins with the ping.
    log.Clear();
    fb.CheckPing("not an address");  // never finishes
    for (int i = 0; i < 10; ++i)
        scene.Frame(0.05f);
    size_t failures = 0;
    // Each search resumes one character past the last hit, so every occurrence is counted once.
    // Ten frames of 0.05 seconds make ten waits, and with the immediate check that is 11.
    for (size_t at = log.Text().find("ping failed"); at != std::string::npos;
         at = log.Text().find("ping failed", at + 1))
        ++failures;
    // The first check runs inside CheckPing, then one after each wait.
    EXPECT_EQ(failures, 11u);
    EXPECT_FALSE(log.Contains("ping is successfully done"));

    // The first ping would go on failing and fill the log, so its routine is stopped before the
    // log is cleared for the second address.
    fb.StopAllRoutines();
    log.Clear();
    fb.CheckPing("127.0.0.1");
    // Gives the echo up to 40 frames, two seconds of scene time, and leaves early once it
    // succeeds.
    for (int i = 0; i < 40 && !log.Contains("ping is successfully done"); ++i)
        scene.Frame(0.05f);
    // Where the system allows no ICMP socket the echo never finishes and keeps failing.
    EXPECT_TRUE(log.Contains("ping is successfully done") || log.Contains("ping failed"));
}

}  // namespace
