// The island levels: the goal counts the soldiers on the island when the level goes live, the
// counter counts every soldier that goes, buildings fall only to their barrels and take the
// soldiers inside with them, and soldiers behind a wall hold fire until it is gone.

#include <gtest/gtest.h>

#include <string>

#include "IslandGame.h"
#include "enemies/Enemy.h"
#include "engine/Node.h"
#include "engine/camera/CameraBrain.h"
#include "levels/EnemyBuilding.h"

using game::GameConstants;

namespace {

using island_game::IslandLevels;

// The template's goal is added to the soldiers standing when the level goes live, twelve here, so
// 0 is shown as 12 and 3 as 15.
struct GoalCase {
    int templateGoal;
    int shownGoal;
};

class IslandGoals : public IslandLevels, public ::testing::WithParamInterface<GoalCase> {};

TEST_P(IslandGoals, EverySoldierOnTheIslandJoinsTheGoalAndTheLastToGoWins) {
    // The goal has to be in place before LaunchIsland, as it is part of the level being launched.
    goal = GetParam().templateGoal;
    LaunchIsland();
    PlayUntilLive();
    const int shown = GetParam().shownGoal;
    EXPECT_EQ(level().WinKilledEnemiesCount, shown);
    EXPECT_EQ(Counter(), "0 / " + std::to_string(shown));
    // Twelve soldiers stand on the island; a goal above that is won by nothing here.
    RemoveOpenSoldiers(openSoldiers);
    // Nine soldiers stand in the open, so with the one behind the wall and the first inside the
    // count is 11, and a single soldier is left to decide the win.
    Remove("Island/Behind");
    Remove("Island/InsideA");
    EXPECT_EQ(Counter(), "11 / " + std::to_string(shown));
    EXPECT_FALSE(hub().isGameEnd);
    Remove("Island/InsideB");
    // One expectation covers both cases: at a goal of 12 this removal ends the game, at 15 the
    // count stops at 12 and play goes on.
    EXPECT_EQ(hub().isGameEnd, shown == 12) << "the twelfth soldier wins a goal of twelve";
    EXPECT_EQ(level().tempKilledEnemies, 12);
}

INSTANTIATE_TEST_SUITE_P(TemplateGoals, IslandGoals,
                         ::testing::Values(GoalCase{0, 12}, GoalCase{3, 15}), [](const auto& info) {
                             return "Goal" + std::to_string(info.param.templateGoal);
                         });

TEST_F(IslandLevels, TheWinPaysForEverySoldier) {
    LaunchIsland();
    PlayUntilLive();
    // Coins are read before the first removal, so the last check compares only what the win added:
    // 100 for the level and 12 * 10 for the soldiers, 220 in all.
    const int coins = save().CoinsCount;
    RemoveOpenSoldiers(openSoldiers);
    Remove("Island/Behind");
    Remove("Island/InsideA");
    Remove("Island/InsideB");
    EXPECT_TRUE(Shown("UI/Win"));
    EXPECT_EQ(save().KillsCount, 12);
    EXPECT_EQ(save().CoinsCount, coins + 100 + 12 * 10);
}

TEST_F(IslandLevels, BuildingsGunsAndBarrelsRefreshTheCounterWithoutRaisingIt) {
    LaunchIsland();
    PlayUntilLive();
    Remove("Island/Open0");
    for (const char* path : {"Island/House/Mesh", "Island/Gun", "Island/Barrel"}) {
        // The expected text is the same on each pass, so the counter is made stale first.
        // Otherwise a removal that refreshed nothing would still find the "1 / 12" left by Open0.
        MarkCounterStale();
        Remove(path);
        EXPECT_EQ(Counter(), "1 / 12") << path;
    }
}

TEST_F(IslandLevels, SoldiersWhoCameAfterTheLevelWentLiveAreCountedButNeverJoinedTheGoal) {
    LaunchIsland();
    PlayUntilLive();
    const engine::SceneObject& soldier = *content.content->FindTemplate("TestSoldier");
    // The late soldier is made from the same template and put under the island like the others, so
    // only the time of arrival sets him apart. Losing him raises the count to 1 while the goal
    // stays at 12, not 13.
    engine::SceneObject& late = scene.Instantiate(soldier, &InLevel("Island"));
    late.GetComponent<game::Enemy>()->InitEnemy(nullptr);
    scene.Frame(armed_game::kStep);
    scene.Destroy(late);
    scene.Frame(armed_game::kStep);
    EXPECT_EQ(Counter(), "1 / 12");
}

TEST_F(IslandLevels, SoldiersGoneBeforeTheLevelWentLiveAreNeitherCountedNorInTheGoal) {
    LaunchIsland();
    // Order matters here: this soldier goes before PlayUntilLive, so the goal is taken from the
    // eleven left and the count still starts at 0.
    Remove("Island/Open0");
    PlayUntilLive();
    EXPECT_EQ(Counter(), "0 / 11");
}

class IslandKinds : public IslandLevels,
                    public ::testing::WithParamInterface<GameConstants::LevelTypes> {};

TEST_P(IslandKinds, NothingThatGoesDuringTheCamerasGlideWinsTheLevel) {
    LaunchIsland(GetParam());
    // The button is pressed directly instead of calling PlayUntilLive, because the losses below
    // must fall while the camera is still blending from the menu to the game.
    Press("UI/Menu/StartButton");
    Shoot("Island/Barrel", 5);  // and with it the house and the two inside
    Remove("Island/Open0");
    EXPECT_FALSE(hub().isGameEnd);
    // The extra 0.1 s carries the run past the end of the blend. Of twelve soldiers two went with
    // the house and one in the open, so the goal taken at that point is 12 - 3 = 9, with none
    // counted.
    RunSeconds(hub().MainCameraBrain->DefaultBlendTime() + 0.1f);
    EXPECT_EQ(Counter(), "0 / 9");
    EXPECT_FALSE(hub().isGameEnd);
}

INSTANTIATE_TEST_SUITE_P(GroundAndRaid, IslandKinds,
                         ::testing::Values(GameConstants::LevelTypes::ground,
                                           GameConstants::LevelTypes::groundRaid),
                         [](const auto& info) {
                             return std::string(game::LevelTypeName(info.param));
                         });

TEST_F(IslandLevels, TheBoatSetsOffAlongItsRouteAtTheStartAndItsWakeShowsOnceLive) {
    LaunchIsland();
    EXPECT_FALSE(Shown("Hub/Armed/Wake"));
    RunSeconds(1);
    EXPECT_EQ(InLevel("Boat").node().Position().z, 0) << "the boat waits behind the menu";
    Press("UI/Menu/StartButton");
    // Half a second is long enough for the boat to move but still inside the camera's blend, which
    // separates the two events: the route starts with the button, the wake waits for the level to
    // be live.
    RunSeconds(0.5f);
    EXPECT_GT(InLevel("Boat").node().Position().z, 0);
    EXPECT_FALSE(Shown("Hub/Armed/Wake"));
    RunSeconds(hub().MainCameraBrain->DefaultBlendTime());
    EXPECT_TRUE(Shown("Hub/Armed/Wake"));
}

TEST_F(IslandLevels, TheIslandLevelArmsTheShopsWeaponOnceLive) {
    LaunchIsland();
    EXPECT_EQ(FiredGun(), "none");
    PlayUntilLive();
    EXPECT_EQ(FiredGun(), "Rifle");
}

TEST_F(IslandLevels, TheRaidIslandFiresTheMinigunFromLoadToTheEnd) {
    LaunchIsland(GameConstants::LevelTypes::groundRaid);
    EXPECT_EQ(FiredGun(), "Minigun") << "armed at load, behind the menu";
    PlayUntilLive();
    EXPECT_EQ(FiredGun(), "Minigun") << "not re-armed with the shop's rifle";
    EXPECT_EQ(Counter(), "0 / 12");
    // Bullets are compared with the number already out, not with zero, so only shots fired during
    // the twenty holds can satisfy the check.
    const int before = BulletsOut();
    for (int i = 0; i < 20; ++i)
        Hold();
    EXPECT_GT(BulletsOut(), before) << "the minigun fires while the finger is down";
}

TEST_F(IslandLevels, ABarrelShotToDeathBringsItsBuildingDownOnceWithTheSoldiersInside) {
    LaunchIsland();
    PlayUntilLive();
    // The barrel starts with 5 hit points, so three shots of 2 take it to 3, then 1, then past
    // zero. The third shot is the one that brings the house down.
    Shoot("Island/Barrel", 2);
    Shoot("Island/Barrel", 2);
    EXPECT_TRUE(Shown("Hub/Armed/Island/House/Mesh")) << "the barrel holds at 1 hit point";
    // The soldier's place is read before the fatal shot, since he is gone from the scene a frame
    // later and his ragdoll has to appear exactly where he stood.
    const engine::Vec3 inside = InLevel("Island/InsideA").node().Position();
    Shoot("Island/Barrel", 2);
    EXPECT_TRUE(house().IsDead());
    EXPECT_EQ(Explosions(), (std::vector<engine::Vec3>{{0, 1, 25}, {5, 1, 22}}))
        << "the building's blast, then the barrel's";
    const std::vector<engine::Vec3> ragdolls = Ragdolls();
    ASSERT_EQ(ragdolls.size(), 2u) << "one for each soldier inside";
    EXPECT_EQ(ragdolls[0], inside);
    EXPECT_FALSE(Shown("Hub/Armed/Island/House/Mesh"));
    EXPECT_TRUE(Shown("Hub/Armed/Island/House/Ruins"));
    // Blasts, ragdolls and the swap to ruins are visible within the shot itself, while the removed
    // objects are looked up only after a frame has run.
    scene.Frame(armed_game::kStep);
    EXPECT_EQ(scene.Find("Main/Hub/Armed/Island/Barrel"), nullptr);
    EXPECT_EQ(scene.Find("Main/Hub/Armed/Island/InsideA"), nullptr);
    EXPECT_EQ(scene.Find("Main/Hub/Armed/Island/InsideB"), nullptr);
    EXPECT_FALSE(InLevel("Island/House").GetComponent<game::EnemyBuilding>()->TargetToShoot)
        << "the building's target went, alone";
    // The mesh is hidden but not destroyed, and it keeps its collision component. A later blast
    // can therefore still find the building.
    EXPECT_NE(InLevel("Island/House/Mesh").GetComponent<game::BuildingCollision>(), nullptr);
    EXPECT_EQ(Counter(), "2 / 12") << "the two inside were counted";
    EXPECT_EQ(Audio().PlayCount("hit"), 3u) << "each hit on the barrel";
    EXPECT_EQ(Audio().PlayCount("collapse"), 1u);
    // Only 2.1 s of play are needed for the ruins to be hidden again, which the next scenario
    // relies on to start from an empty site.
    RunSeconds(2.1f);
    EXPECT_FALSE(Shown("Hub/Armed/Island/House/Ruins")) << "the ruins go after their time";
}

TEST_F(IslandLevels, BulletsOnlyKnockOnABuilding) {
    LaunchIsland();
    PlayUntilLive();
    // The damage is far above the house's health of 1, so a building that took bullet damage at
    // all would fall here.
    Shoot("Island/House/Mesh", 1000);
    scene.Frame(armed_game::kStep);
    EXPECT_EQ(Audio().PlayCount("hit"), 1u) << "the knock";
    EXPECT_EQ(Audio().PlayCount("collapse"), 0u);
    EXPECT_FALSE(house().IsDead());
    EXPECT_EQ(house().health, 1);
    EXPECT_TRUE(Shown("Hub/Armed/Island/House/Mesh"));
}

TEST_F(IslandLevels, ASecondBarrelBringsTheWreckBackAndOnlyDropsTheSoldiersAlreadyGone) {
    LaunchIsland();
    PlayUntilLive();
    Shoot("Island/Barrel", 5);
    RunSeconds(2.1f);
    ASSERT_FALSE(Shown("Hub/Armed/Island/House/Ruins"));
    Shoot("Island/SecondBarrel", 1);
    EXPECT_TRUE(Shown("Hub/Armed/Island/House/Ruins"));
    // The list of soldiers inside is emptied without counting them again: the counter stays at 2,
    // not 4.
    EXPECT_TRUE(house().enemiesInTransport.empty());
    scene.Frame(armed_game::kStep);
    EXPECT_EQ(Counter(), "2 / 12");
}

TEST_F(IslandLevels, ASoldierBehindAStandingWallHoldsFireUntilItFalls) {
    LaunchIsland();
    PlayUntilLive();
    // Everyone else is gone, so every shot out is the sheltering soldier's.
    RemoveOpenSoldiers(openSoldiers);
    Remove("Island/InsideA");
    Remove("Island/InsideB");
    RunSeconds(5.1f, armed_game::kStep);  // their shots come back to the pool
    // This is an assertion because the rest depends on it: a bullet still out from another soldier
    // would be taken for a shot by the one behind the wall.
    ASSERT_EQ(BulletsOut(), 0);
    RunSeconds(3, armed_game::kStep);
    EXPECT_EQ(BulletsOut(), 0) << "the wall stands between him and the boat";
    Shoot("Island/Barrel", 5);
    // The wait is the same 3 s as with the wall standing, so the silence before cannot be put down
    // to too short a wait.
    RunSeconds(3, armed_game::kStep);
    EXPECT_GT(BulletsOut(), 0) << "with the wall gone he has a clear line";
}

TEST_F(IslandLevels, SoldiersInTheOpenFireOnceTheLevelIsLive) {
    // With one soldier in the open and the other three removed below, any new bullet must come
    // from him. The number has to be set before the launch.
    openSoldiers = 1;
    LaunchIsland();
    PlayUntilLive();
    Remove("Island/Behind");
    Remove("Island/InsideA");
    Remove("Island/InsideB");
    const int before = BulletsOut();
    RunSeconds(3, armed_game::kStep);
    EXPECT_GT(BulletsOut(), before);
}

TEST_F(IslandLevels, SoldiersTornDownWhenTheGameClosesNeverWinIt) {
    // Without soldiers in the open the goal is 3, so InsideB would be the winning removal.
    // NotifyQuit comes just before it, and neither the win screen nor the saved kills may follow.
    openSoldiers = 0;
    LaunchIsland();
    PlayUntilLive();
    Remove("Island/Behind");
    Remove("Island/InsideA");
    scene.NotifyQuit();
    Remove("Island/InsideB");
    EXPECT_FALSE(Shown("UI/Win"));
    EXPECT_EQ(save().KillsCount, 0);
}

}  // namespace
