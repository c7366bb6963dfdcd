// The content the enemies refuse to start with, each fault named with its file and place.

#include <gtest/gtest.h>

#include "EnemiesGame.h"

using namespace game;

namespace {

class EnemyContent : public enemies_game::EnemiesGame {
protected:
    // Loads without instantiating anything and returns the loader's text, or an empty string if
    // the content was accepted. It reads the fixture's fields, so they must be set before the
    // call.
    std::string Problems() {
        engine::LoadedContent loaded = LoadGameContent(Source(), scene);
        return loaded.content ? "" : loaded.problems.Text();
    }
};

}  // namespace

// The baseline for the refusals below: with one path of each kind and the default catalogue
// nothing is reported, so the problems in the other tests come from what each of them changes.
TEST_F(EnemyContent, TheTestGameIsSound) {
    paths = {{"Sea1"}, {"Air1", "airEnemy", 20}};
    EXPECT_EQ(Problems(), "");
}

TEST_F(EnemyContent, ASpawnPathNeedsTwoWaypoints) {
    // The last field leaves the second waypoint out of Sea2's list, while Sea1 stays whole and
    // must not be mentioned.
    paths = {{"Sea1"}, {"Sea2", "groundEnemy", 40, true}};
    const std::string problems = Problems();
    // File and message are looked for separately, so the test does not depend on Sea2's index
    // among the level's children.
    EXPECT_NE(problems.find("templates/Sea.json: /root/children/"), std::string::npos) << problems;
    EXPECT_NE(problems.find("/fields/ListWaypoints: Path on 'Sea/Sea2' is a spawn path of "
                            "'Sea/Enemies' and holds 1 waypoint; a spawn path needs at least two"),
              std::string::npos)
        << problems;
    EXPECT_EQ(problems.find("Sea1"), std::string::npos) << "the sound path is not named";
}

TEST_F(EnemyContent, TheCatalogueNeedsATransportForEveryKindOfSpawnPath) {
    catalogue = R"([{"template": "TestBoat"}])";
    paths = {{"Sea1"}, {"Air1", "airEnemy", 20}};
    const std::string problems = Problems();
    // The fault is placed in the config that holds the catalogue, not in the level, though the
    // message names the path that lacks a transport. The ground path has its boat, so groundEnemy
    // must not appear.
    EXPECT_NE(problems.find("assets/GameConfig.json: /fields/AllEnemiesPrefabs: GameConfig "
                            "'GameConfig' has no transport of pathType airEnemy for the spawn "
                            "path of 'Sea/Enemies' 'Sea/Air1'"),
              std::string::npos)
        << problems;
    EXPECT_EQ(problems.find("groundEnemy"), std::string::npos) << problems;
}

TEST_F(EnemyContent, ASoldierNeedsAWeaponForEveryKindOfLevelItFightsIn) {
    struct Case {
        GameConstants::LevelTypes type;
        std::string emptied;
    };
    // Pairs each level kind with the weapon list it draws on: ground levels use the ground list,
    // boss levels the default one. Only that list is emptied, so the rifle left in the other one
    // must not count.
    const Case cases[] = {{GameConstants::LevelTypes::ground, "EnemyGroundWeaponSettings"},
                          {GameConstants::LevelTypes::boss, "EnemyDefaultWeaponSettings"}};
    for (const Case& c : cases) {
        levelType = c.type;
        // The guard is placed directly in the level, so the check has to reach soldiers that no
        // spawner brings.
        spawning = false;
        moreChildren = R"(, {"instance": "TestSoldier", "name": "Guard", "overrides": {"":
            {"components": {"EnemyWeapon": {"fields": {")" +
                       c.emptied + R"(": []}}}}}})";
        const std::string problems = Problems();
        EXPECT_NE(problems.find("/fields/" + c.emptied +
                                ": EnemyWeapon on 'Sea/Guard' fights in "
                                "the " +
                                std::string(LevelTypeName(c.type)) +
                                " level 'Sea' and needs at least one weapon for it"),
                  std::string::npos)
            << problems;
    }
}

TEST_F(EnemyContent, SpawnedCrewsNeedAWeaponForTheLevelsThatSpawnThem) {
    // The test boat's soldiers have a rifle for every kind; a plane crewed by a soldier with no
    // default weapon cannot fight in a classic level.
    catalogue = R"([{"template": "TestBoat"}, {"template": "UnarmedPlane"}])";
    // Source is called directly, because one more template has to go in before the load, which
    // Problems leaves no room for.
    engine::ContentSource source = Source();
    // The airplane gains a pilot under Mesh whose default weapon list is empty. Both default paths
    // are ground paths, so no path here suits an airplane; standing in the catalogue of a spawning
    // level is enough for its crew to be checked.
    source.Add("templates/UnarmedPlane.json", R"({"base": "TestPlane", "overrides": {"Mesh": {
        "addChildren": [{"instance": "TestSoldier", "name": "Pilot", "overrides": {"":
          {"components": {"EnemyWeapon": {"fields": {"EnemyDefaultWeaponSettings": []}}}}}}]}}})");
    engine::LoadedContent loaded = LoadGameContent(source, scene);
    // Stops here if the content was accepted, as there would be no problem text worth searching.
    ASSERT_FALSE(loaded.content);
    EXPECT_NE(loaded.problems.Text().find("EnemyWeapon on 'UnarmedPlane/Mesh/Pilot' fights in the "
                                          "classic level 'Sea'"),
              std::string::npos)
        << loaded.problems.Text();
}
