// The sea levels: the classic level counts the boats and airplanes that go on the game
// screen, and the raid level fires its own minigun whatever the shop chose.

#include <gtest/gtest.h>

#include <string>

#include "ArmedGame.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "levels/LevelClassicRaid.h"
#include "shooting/CharacterGunShooting.h"

using game::GameConstants;

namespace {

// Builds sea levels with loose targets and checks which of them raise the kill counter, which gun
// is armed and when, and how many kills win. LaunchSea makes the same level for both types and
// swaps in the raid's own component and minigun where needed, so one test body can run for both.
// Targets are removed by destroying their objects, whereas the win is reached through
// KillTransports. PlayUntilLive separates what holds behind the menu from what holds in play.
std::string Target(const std::string& name, const std::string& kind) {
    return R"({"name": ")" + name + R"(", "position": [0, 0, 300], "components": [
      {"type": "ShapeRenderer"}, {"type": "TargetToShoot", "fields": {"shootTargetType": ")" +
           kind + R"("}}]})";
}

class ClassicLevels : public armed_game::ArmedGame {
protected:
    void LaunchSea(GameConstants::LevelTypes type) {
        armed_game::ArmedSpec armed;
        armed.type = type;
        // Four targets: two boats, an airplane and a soldier. The boat named Early is there to be
        // removed before play begins.
        armed.moreChildren = Target("Boat1", "boat") + ", " + Target("Plane1", "airplane") + ", " +
                             Target("Soldier1", "human") + ", " + Target("Early", "boat");
        spec = armed_game::ArmedGameSpec(armed);
        small_game::LevelSpec& level = spec.levels[0];
        // The counter shows this goal as its second number, and the win test reaches it with five
        // kills and then one more.
        level.killGoal = 6;
        if (type == GameConstants::LevelTypes::classicRaid) {
            level.component = "LevelClassicRaid";
            level.levelFields += R"(, "MinigunGunData": "Minigun")";
        }
        Launch();
    }
    void RemoveTarget(const std::string& name) {
        scene.Destroy(Object("Hub/Armed/" + name));
        // Destroyed objects go at the end of a frame, so one frame has to run before the counter
        // can be read.
        scene.Frame(armed_game::kStep);
    }
    std::string Counter() const { return TextOf("UI/Game/Counter"); }
    std::string FiredGun() const {
        const auto* shooting = gunControl().CurrentGun();
        // No gun armed gives "none", which lets a test compare names without handling a null.
        return shooting ? shooting->GunData->Name() : "none";
    }
};

// Runs the counter test once for the classic level and once for the raid.
class SeaKinds : public ClassicLevels,
                 public ::testing::WithParamInterface<GameConstants::LevelTypes> {};

TEST_P(SeaKinds, BoatsAndAirplanesRaiseTheCounterAndAnyTargetRefreshesIt) {
    LaunchSea(GetParam());
    RemoveTarget("Early");  // gone before the level is live: counted, then set back to 0
    EXPECT_EQ(level().tempKilledEnemies, 1);
    PlayUntilLive();
    EXPECT_TRUE(Shown("UI/Game/Counter"));
    EXPECT_EQ(level().tempKilledEnemies, 0);
    EXPECT_EQ(Counter(), "0 / 6");
    RemoveTarget("Boat1");
    EXPECT_EQ(Counter(), "1 / 6");
    // A soldier leaves the number unchanged, so only overwriting the text can show that the
    // counter was written again.
    Object("UI/Game/Counter").GetComponent<engine::Text>()->SetText("stale");
    RemoveTarget("Soldier1");
    EXPECT_EQ(Counter(), "1 / 6") << "a soldier refreshes the counter without raising it";
    RemoveTarget("Plane1");
    EXPECT_EQ(Counter(), "2 / 6");
    EXPECT_FALSE(hub().isGameEnd) << "removed targets never win";
}

INSTANTIATE_TEST_SUITE_P(ClassicAndRaid, SeaKinds,
                         ::testing::Values(GameConstants::LevelTypes::classic,
                                           GameConstants::LevelTypes::classicRaid),
                         [](const auto& info) {
                             // Names each run after its level type, so a failure tells which of
                             // the two broke.
                             return std::string(game::LevelTypeName(info.param));
                         });

TEST_F(ClassicLevels, TheClassicLevelArmsTheShopsWeaponOnceLive) {
    LaunchSea(GameConstants::LevelTypes::classic);
    // Behind the menu no gun is armed yet. The shop's rifle comes only when the level goes live.
    EXPECT_EQ(FiredGun(), "none");
    PlayUntilLive();
    EXPECT_EQ(FiredGun(), "Rifle");
}

TEST_F(ClassicLevels, TheRaidLevelFiresTheMinigunFromLoadWhateverTheShopChose) {
    LaunchSea(GameConstants::LevelTypes::classicRaid);
    EXPECT_EQ(FiredGun(), "Minigun") << "armed at load, behind the menu";
    PlayUntilLive();
    EXPECT_EQ(FiredGun(), "Minigun") << "not re-armed with the shop's rifle";
}

TEST_F(ClassicLevels, TheRaidLevelWinsByTheBaseRule) {
    LaunchSea(GameConstants::LevelTypes::classicRaid);
    PlayUntilLive();
    // Five of six kills must not win yet. The sixth does.
    KillTransports(5);
    EXPECT_FALSE(hub().isGameEnd);
    KillTransports(1);
    EXPECT_TRUE(Shown("UI/Win"));
}

}  // namespace
