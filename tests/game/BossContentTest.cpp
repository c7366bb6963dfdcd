// The boss content the game refuses to start with, each fault named with its file and place.

#include <gtest/gtest.h>

#include "game/BossGame.h"

using namespace boss_game;

namespace {

// Runs the boss fixture's content through the game's loader and checks the text of the problems it
// reports, without instantiating a scene. Each test sets the fixture's fields, then calls
// Problems(), which rebuilds the whole content from them, so the fields must be set first. An
// empty string means the content was accepted.
class BossContent : public BossGame {
protected:
    std::string Problems() {
        engine::LoadedContent loaded = game::LoadGameContent(BossSource(), scene);
        return loaded.content ? "" : loaded.problems.Text();
    }
};

TEST_F(BossContent, TheTestGameIsSound) {
    turrets = 1;
    launchers = {{}};
    // A transit stage may wait for something that never dies: its path's end ends it.
    stages = {{{"Ship/Hull/Turret0", "Ship/Launcher0"}}, {{"Flag"}, true}};
    // The text starts with a comma because it is appended straight after the ship's JSON. Flag
    // starts inactive, as a stage's enemies must.
    bossChildren = R"(, {"name": "Flag", "active": false})";
    EXPECT_EQ(Problems(), "");
}

TEST_F(BossContent, EachFaultIsNamedAtItsStage) {
    // The middle members mirror the fixture's own settings, and `expected` starts at /fields
    // because the child's index in the template is not pinned.
    struct Case {
        const char* fault;
        std::vector<StageSpec> stages;
        int turrets;
        std::vector<LauncherSpec> launchers;
        std::string bossChildren;
        std::string expected;
    };
    const Case cases[] = {
        {"an enemy awake in the template",
         {{{"Awake"}}},
         0,
         {},
         R"(, {"instance": "TestSoldier", "name": "Awake"})",
         "/fields/BossMovementStates/0/stateEnemies/0: stage enemy 'Sea/Awake' of stage 0 of "
         "the boss ship 'Sea/Ship/Hull' is active in the template; it must start inactive, "
         "woken by its stage"},
        {"a fighting stage waiting for something that cannot die",
         {{{"Flag"}}},
         0,
         {},
         R"(, {"name": "Flag", "active": false})",
         "/fields/BossMovementStates/0/stateEnemies/0: stage enemy 'Sea/Flag' of stage 0 of "
         "the boss ship 'Sea/Ship/Hull' is no soldier, transport, turret or launcher, so its "
         "death is never reported and the stage, not a transit stage, cannot end"},
        {"a turret listed by an object under it",
         {{{}}, {{"Ship/Hull/Turret0/Bar"}, true}},
         1,
         {},
         "",
         "/fields/bossPathMovement: the turret 'Sea/Ship/Hull/Turret0' is listed in no stage "
         "of its ship by its own object"},
        {"a launcher in no stage",
         {{{}}},
         0,
         {{}},
         "",
         "/fields/BossPathMovement: the torpedo launcher 'Sea/Ship/Launcher0' is listed in no "
         "stage of its ship by its own object"},
        {"a launcher with nothing to launch on",
         {{{"Ship/Launcher0"}}},
         0,
         {{1, 5, "[]"}},
         "",
         "/fields/pathes: the torpedo launcher 'Sea/Ship/Launcher0' has no torpedo path"},
    };
    // All four settings are assigned in every round, so nothing from the previous case leaks into
    // the next.
    for (const Case& c : cases) {
        stages = c.stages;
        turrets = c.turrets;
        launchers = c.launchers;
        bossChildren = c.bossChildren;
        const std::string problems = Problems();
        EXPECT_NE(problems.find("templates/Sea.json: /root/children/"), std::string::npos)
            << c.fault << "\n"
            << problems;
        // This is a substring search, so a case still passes if the loader reports further
        // problems beside the expected one.
        EXPECT_NE(problems.find(c.expected), std::string::npos) << c.fault << "\n" << problems;
    }
}

TEST_F(BossContent, AHitSoundMustBeOneTheGameCanPlay) {
    turrets = 1;
    // Listing the turret in a stage keeps the unlisted-turret fault out, leaving the sound at
    // index 1 as the fault under test.
    stages = {{{"Ship/Hull/Turret0"}}};
    turretSounds = R"(["hit", "bang"])";
    const std::string problems = Problems();
    EXPECT_NE(problems.find("/fields/TrannsportCollisionSounds/1: 'bang' is not a built-in clip"),
              std::string::npos)
        << problems;
}

}  // namespace
