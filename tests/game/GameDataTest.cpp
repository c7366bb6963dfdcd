// The shared vocabulary, the tuning records, and the content the game refuses to start with.

#include <gtest/gtest.h>

#include "core/GameConfig.h"
#include "core/GameConstants.h"
#include "core/GameContent.h"
#include "core/GunData.h"
#include "engine/Scene.h"
#include "engine/content/Content.h"

using namespace game;
using LevelTypes = GameConstants::LevelTypes;

TEST(GameData, RecordsStartFromTheirDeclaredDefaults) {
    GunData gun;
    // The default is an enemy's gun, so a gun meant for the player has to say so, as the helpers
    // in the enemy tests do.
    EXPECT_EQ(gun.EntityType, GameConstants::EntityTypes::enemy);
    EXPECT_EQ(gun.BulletType, GameConstants::BulletType::basic);
    EXPECT_EQ(gun.dispersionStrength, 1.0f);
    // Fields whose default is zero are checked together through their sum; the same is done for
    // the config below.
    EXPECT_EQ(gun.ShootingDelayMin + gun.ShootingDelayMax + gun.BulletSpeed, 0.0f);
    EXPECT_EQ(gun.BulletDamage, 0);

    GameConfig config;
    EXPECT_EQ(config.GunSpeed, 1.0f);
    EXPECT_EQ(config.yRotationLimit, 30.0f);
    EXPECT_EQ(config.xRotationLimit, 10.0f);
    EXPECT_EQ(config.EnemyKillReward + config.ClassicLevelReward + config.BossLevelReward +
                  config.bossTorpedoDamage,
              0);
    EXPECT_EQ(
        config.AimIconSpeed + config.AimSpeed + config.DistanceToShoot + config.ContractionTime,
        0.0f);
}

// Raid levels are told apart by IsRaidLevel and not by their name, so each row pins the two
// independently.
TEST(GameData, LevelTypesHaveTheirNamesAndRaidKinds) {
    struct Case {
        LevelTypes type;
        const char* name;
        bool raid;
    };
    const Case cases[] = {
        {LevelTypes::classic, "classic", false}, {LevelTypes::classicRaid, "classicRaid", true},
        {LevelTypes::ground, "ground", false},   {LevelTypes::groundRaid, "groundRaid", true},
        {LevelTypes::boss, "boss", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LevelTypeName(c.type), c.name);
        EXPECT_EQ(IsRaidLevel(c.type), c.raid) << c.name;
    }
    // Pins the number behind the enumerator, which would shift if a new type were put in ahead of
    // it.
    EXPECT_EQ(static_cast<int>(LevelTypes::classicRaid), 1);
}

// The lists are compared whole, so a missing, extra or reordered problem fails the test.
TEST(GameData, ContentWithoutWhatTheGameNeedsIsRefused) {
    struct Case {
        const char* scene;
        std::vector<std::string> problems;
    };
    // The hub is the root's first child, so adding a component's index and a field gives the full
    // location, such as scene.json: /root/children/0/components/0/Levels.
    const std::string hub = "scene.json: /root/children/0/components/";
    // The first scene has no hub at all. In the second the hub's LevelController field is set, so
    // that one is not listed as required. The third has no GameStateController either, yet only
    // its null level is reported, so an unreadable field keeps the later checks from adding their
    // own lines.
    const Case cases[] = {
        {R"({"root": {"name": "Main"}})",
         {"scene.json: /root: the scene needs exactly one GameStateController, found none"}},
        {R"({"root": {"name": "Main", "children": [
            {"name": "Hub", "components": [{"type": "LevelController"},
                                           {"type": "GameStateController",
                                            "fields": {"LevelController": "Hub"}}]}]}})",
         {hub + "0/Levels: needs at least 1 entry, found none", hub + "1/MainCameraBrain: required",
          hub + "1/SaveLoadContorller: required", hub + "1/TutorialController: required",
          hub + "1/TimeController: required", hub + "1/UIController: required",
          hub + "1/SoundController: required", hub + "1/FXPool: required",
          hub + "1/BulletPool: required", hub + "1/RagdollPool: required",
          hub + "1/ShellPool: required", hub + "1/AudioPool: required",
          hub + "1/GameConfig: required", hub + "1/SpawnedObjectsHolder: required"}},
        {R"({"root": {"name": "Main", "children": [
            {"name": "Hub", "components": [{"type": "LevelController",
                                            "fields": {"Levels": [null]}}]}]}})",
         {hub + "0/fields/Levels/0: required"}},
    };
    for (const Case& c : cases) {
        engine::ContentSource source;
        // The name given here is what each problem line starts with.
        source.Add("scene.json", c.scene);
        // A fresh scene for each case, so nothing loaded for one can affect the next.
        engine::Scene scene;
        engine::LoadedContent loaded = LoadGameContent(source, scene);
        EXPECT_EQ(loaded.problems.Lines(), c.problems);
    }
}
