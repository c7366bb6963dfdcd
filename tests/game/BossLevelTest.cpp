// The boss level: the ship's stages, the boss bar they drive, and the win past the last stage.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/SaveLoadContorller.h"
#include "effects/BossRagdoll.h"
#include "effects/FXPool.h"
#include "effects/FXPoolObject.h"
#include "effects/SpawnedObjectHolder.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "game/BossGame.h"
#include "ui/GameScreen.h"
#include "ui/UIController.h"

using namespace boss_game;

namespace {

// Plays whole boss fights through the game and checks how the stages, the boss bar, the wreck, the
// reward and the win screen follow from kills. Each test first fills in the fixture's settings,
// such as turrets, stages and bossReward, and only then calls StartBoss(), because the level is
// built from them. From there a test kills parts of the level and lets time pass, and it reads the
// outcome from the ship's currentPathNumber, the hub, the save and the screens. The helpers look
// up the pooled explosions and the wreck afresh at each call, so they show the state at that
// moment.
class BossLevel : public BossGame {
protected:
    // Where the effect pool's explosions burn now.
    std::vector<engine::Vec3> Explosions() const {
        std::vector<engine::Vec3> found;
        // Pool slots can be empty or hold an explosion that is switched off, so only active ones
        // count as burning.
        for (const auto& explosion : hub().FXPool->Pool) {
            if (explosion && explosion->object().ActiveInHierarchy())
                found.push_back(explosion->node().Position());
        }
        return found;
    }
    static bool Near(const std::vector<engine::Vec3>& points, engine::Vec3 point) {
        // Near enough for a burst placed a motion step before the wreck moved on.
        return std::any_of(points.begin(), points.end(),
                           [&](engine::Vec3 p) { return glm::distance(p, point) < 0.5f; });
    }
    // Null until a wreck exists under the holder, so a test has to kill the ship before it follows
    // the pointer.
    game::BossRagdoll* Wreck() const {
        return hub().SpawnedObjectsHolder->object().GetComponentInChildren<game::BossRagdoll>(true);
    }
};

TEST_F(BossLevel, FightTransitFightMovesTheBarInHalvesAndWinsAtTheLastClear) {
    turrets = 2;
    // Three stages, of which two are fights: Turret0, the transit run, then Turret1. The bar has
    // to divide by the fights alone.
    shipSpeed = 1;
    // The transit stage is a short run to (0, 0, 160).
    stages = {{{"Ship/Hull/Turret0"}},
              {{}, true, false, {"[0, 0, 100]", "[0, 0, 160]"}},
              {{"Ship/Hull/Turret1"}}};
    bossReward = 300;
    StartBoss();
    EXPECT_EQ(ship().currentPathNumber, 0);
    EXPECT_TRUE(InLevel("Ship/Hull/Turret0").ActiveSelf());
    EXPECT_FALSE(InLevel("Ship/Hull/Turret1").ActiveSelf()) << "asleep until its stage";
    EXPECT_TRUE(Shown("UI/Game/BossHp")) << "the bar is on the game screen once live";

    // Turret0 is all that the first stage waits for, so its death changes the stage within the
    // same call.
    Kill(turret(0));
    EXPECT_EQ(ship().currentPathNumber, 1);
    RunSeconds(1);
    // The bar glides to its new value. After one second it is still between 1 and 0.5, so a test
    // for the final value has to wait longer.
    EXPECT_LT(bossBar(), 1.0f);
    EXPECT_GT(bossBar(), 0.5f) << "on its way";
    // The transit run ends at its path's end without a step of the bar.
    RunSeconds(4.5f);
    EXPECT_EQ(ship().currentPathNumber, 2);
    EXPECT_TRUE(InLevel("Ship/Hull/Turret1").ActiveSelf());
    // One of two fights is cleared, which gives 0.5. Were the transit counted as a stage of the
    // bar, two of three would be done and the bar would head for a third.
    EXPECT_FLOAT_EQ(bossBar(), 0.5f);

    // Read before the kill, because the reward is paid inside it and the test checks the
    // difference of 300.
    const int coins = save().CoinsCount;
    Kill(turret(1));
    // The bar set off toward 0, and the win screen took the game screen's place at once.
    EXPECT_LT(bossBar(), 0.5f);
    EXPECT_TRUE(hub().isGameEnd);
    EXPECT_TRUE(Shown("UI/Win/BossPanel"));
    EXPECT_FALSE(Shown("UI/Win/LevelPanel"));
    EXPECT_EQ(save().CoinsCount, coins + 300);
    // The ship is looked for only after a few frames, not straight after the kill.
    RunSeconds(0.1f);
    EXPECT_EQ(level().object().FindChild("Ship/Hull"), nullptr) << "the ship is gone";
}

TEST_F(BossLevel, TheBeatenShipGivesWayToAWreckThatBurnsPointByPointAndSinks) {
    turrets = 1;
    wreckLife = 3;
    stages = {{{"Ship/Hull/Turret0"}}};
    StartBoss();
    Steps(10);
    const engine::Node& hull = ship().node();
    // Positions and heading are copied by value before the kill, since the win takes the ship away
    // and the wreck has to be compared with where it was.
    const engine::Vec3 shipAt = hull.Position(), turretAt = turret(0).node().Position();
    const engine::Quat heading = hull.Rotation();
    Kill(turret(0));
    ASSERT_NE(Wreck(), nullptr);
    game::BossRagdoll& wreck = *Wreck();
    EXPECT_LT(glm::distance(wreck.node().Position(), shipAt), 0.2f) << "one motion step on";
    EXPECT_LT(glm::distance(wreck.node().Forward(), heading * engine::axis::Forward), 1e-4f);
    // Looks the fire point up at each call, so the answer moves along with the sinking wreck.
    const auto fire = [&](int i) {
        return wreck.MeshTR->object().FindChild("Fire" + std::to_string(i))->node().Position();
    };
    EXPECT_TRUE(Near(Explosions(), turretAt)) << "the turret's own explosion";
    EXPECT_TRUE(Near(Explosions(), fire(0))) << "the first point bursts at once";
    // Exactly two: the turret's explosion and the wreck's first point. A third would mean that the
    // chain started more than one point at once.
    EXPECT_EQ(Explosions().size(), 2u);

    // The chain goes on while the wreck sinks, each burst placed where its point is then.
    RunSeconds(0.5f);
    // Half a second on, the next point has joined the two that still burn.
    EXPECT_EQ(Explosions().size(), 3u);
    EXPECT_LT(wreck.node().Position().y, shipAt.y - 0.5f) << "flooding";
    RunSeconds(0.5f);
    // Three were burning and the two oldest went out, so a count of two also proves that one more
    // point burst in this half second.
    EXPECT_EQ(Explosions().size(), 2u) << "the first two burnt out after their second";
    // 0.5 + 0.5 + 2.1 makes 3.1 seconds since the kill, just past the wreckLife of 3.
    RunSeconds(2.1f);
    EXPECT_FALSE(wreck.object().ActiveSelf()) << "gone after its life";
}

TEST_F(BossLevel, AWreckWithoutALifeKeepsStill) {
    turrets = 1;
    // A life of zero means no sinking at all, rather than a wreck that vanishes at once.
    wreckLife = 0;
    stages = {{{"Ship/Hull/Turret0"}}};
    StartBoss();
    Kill(turret(0));
    const engine::Vec3 at = Wreck()->node().Position();
    RunSeconds(1);
    EXPECT_EQ(Wreck()->node().Position(), at);
}

TEST_F(BossLevel, AnEmptyFightingStageEndsAtTheNextDeathAnywhere) {
    turrets = 1;
    // The first stage lists nothing to kill and is no transit, so neither a listed target nor the
    // end of a path can finish it.
    stages = {{{}}, {{"Ship/Hull/Turret0"}}};
    // The text starts with a comma because it continues a JSON list of children. The gunner
    // belongs to no stage.
    bossChildren = R"(, {"instance": "TestSoldier", "name": "Gunner", "position": [5, 0, 40],
      "overrides": {"": {"components": {"Enemy": {"fields": {"isAutoInit": true}}}}}})";
    StartBoss();
    // Three idle seconds show that an empty stage does not end by itself. It takes a death, even
    // that of a soldier no stage lists.
    RunSeconds(3);
    EXPECT_EQ(ship().currentPathNumber, 0) << "nothing died yet";
    Kill(*InLevel("Gunner").GetComponent<game::ObjectCollision>());
    EXPECT_EQ(ship().currentPathNumber, 1);
    EXPECT_FALSE(hub().isGameEnd);
}

TEST_F(BossLevel, AStageSternFirstBacksAwayAndItsFirstStepKeepsThePreviousDirection) {
    turrets = 1;
    // Half a unit per motion step, which the distances below are worked out from.
    shipSpeed = 0.5f;
    // The hull faces +x; the second stage backs toward -x.
    stages = {{{"Ship/Hull/Turret0"}}, {{}, false, true, {"[0, 0, 100]", "[-2000, 0, 100]"}}};
    StartBoss();
    const float before = InLevel("Ship").node().Position().x;
    Kill(turret(0));
    const float entry = InLevel("Ship").node().Position().x;
    // The kill itself moves the ship one step of 0.5, still along +x, before the reversed
    // direction takes hold.
    EXPECT_NEAR(entry - before, 0.5f, 1e-3f) << "the step inside the stage change goes forward";
    Steps(50);
    const float later = InLevel("Ship").node().Position().x;
    // 50 steps of 0.5 make about 25 units toward -x, so the limit of 20 leaves some slack.
    EXPECT_LT(later, entry - 20) << "then it backs away";
    EXPECT_GT(ship().MeshTR->Forward().x, 0.99f) << "bow still toward +x";
}

TEST_F(BossLevel, TransportKillsCountForNoWin) {
    // With a goal of one, a single counted kill would be enough to win, so the sunk boat would
    // show up at once if it were counted.
    killGoal = 1;
    turrets = 1;
    stages = {{{"Ship/Hull/Turret0"}}};
    bossChildren = R"(, {"instance": "TestBoat", "name": "Boat1", "position": [0, 0, 50],
      "overrides": {"": {"components": {"BoatEnemyTransport": {"fields": {
        "isAutoInit": true, "path": "Stage0"}}}}}})";
    StartBoss();
    Kill(*InLevel("Boat1/Mesh").GetComponent<game::ObjectCollision>());
    // Gives a win that comes with a delay the time to appear before its absence is checked.
    RunSeconds(0.5f);
    EXPECT_FALSE(hub().isGameEnd);
    EXPECT_EQ(level().tempKilledEnemies, 0);
    EXPECT_EQ(ship().currentPathNumber, 0);
}

TEST_F(BossLevel, StageTransportsAndSoldiersEndTheirStageByDying) {
    // A crew of one, so that the death of Soldier0 is enough to sink the boat.
    boatCrew = 1;
    turrets = 1;
    stages = {{{"Boat1", "Gunner"}}, {{"Ship/Hull/Turret0"}}};
    // Both start inactive, and it is their stage that wakes them.
    bossChildren = R"(, {"instance": "TestBoat", "name": "Boat1", "active": false,
      "position": [0, 0, 50], "overrides": {"": {"components": {"BoatEnemyTransport": {"fields": {
        "isAutoInit": true, "path": "Stage0"}}}}}},
      {"instance": "TestSoldier", "name": "Gunner", "active": false, "position": [5, 0, 40],
      "overrides": {"": {"components": {"Enemy": {"fields": {"isAutoInit": true}}}}}})";
    StartBoss();
    EXPECT_TRUE(InLevel("Boat1").ActiveSelf());
    Kill(*InLevel("Gunner").GetComponent<game::ObjectCollision>());
    // The stage waits for everything on its list, so one death out of two leaves the ship on path
    // 0.
    EXPECT_EQ(ship().currentPathNumber, 0) << "the boat is still afloat";
    // The boat's last soldier takes it with him.
    Kill(*InLevel("Boat1/Mesh/Soldier0").GetComponent<game::ObjectCollision>());
    EXPECT_EQ(ship().currentPathNumber, 1);
}

TEST_F(BossLevel, TheRewardIsPaidOnceSavedAndTheNextFightStartsFull) {
    turrets = 1;
    bossReward = 250;
    stages = {{{"Ship/Hull/Turret0"}}};
    // A soldier of no stage, to die after the win.
    bossChildren = R"(, {"instance": "TestSoldier", "name": "Gunner", "position": [5, 0, 40],
      "overrides": {"": {"components": {"Enemy": {"fields": {"isAutoInit": true}}}}}})";
    StartBoss();
    Kill(turret(0));
    EXPECT_EQ(save().CoinsCount, 250);
    // The stored value is checked as well as the one in memory, so the reward is known to be
    // written out without a further save.
    EXPECT_EQ(store->GetInt(game::GameConstants::SAVE_COINS_NAME, 0), 250);
    // A death after the win goes through the kill handling once more and must not pay a second
    // 250.
    Kill(*InLevel("Gunner").GetComponent<game::ObjectCollision>());
    RunSeconds(0.5f);
    EXPECT_EQ(save().CoinsCount, 250);

    // The list holds this one level, so the next fight is this one again, from a full bar.
    RunSeconds(5);
    Press("UI/Win/RestartButton");
    PlayUntilLive();
    EXPECT_FLOAT_EQ(bossBar(), 1.0f);
    EXPECT_EQ(ship().currentPathNumber, 0);
}

TEST_F(BossLevel, ABoatThatSinksLosesWhileTheShipFightsOn) {
    turrets = 1;
    stages = {{{"Ship/Hull/Turret0"}}};
    StartBoss();
    // The shell carries the enemy's side, and its 1000 damage is meant to sink the boat in one
    // hit.
    game::GunData shell;
    shell.EntityType = game::GameConstants::EntityTypes::enemy;
    boat().OnBulletEnter(1000, shell);
    EXPECT_TRUE(hub().isGameEnd);
    EXPECT_TRUE(Shown("UI/Lose"));
    // The turret is still alive, so the fight is lost and no reward is paid.
    EXPECT_EQ(save().CoinsCount, 0);
}

}  // namespace
