// The island content the game refuses to start with, each fault named with its file and place.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IslandGame.h"

using game::GameConstants;

namespace {

// Loads variants of the island level and checks the problem text that the loader returns. A test
// either asks for the sound island or has ProblemsWith swap one piece of its JSON for a faulty
// one. The scene is never instantiated, so everything here concerns loading alone.
class IslandContent : public island_game::IslandLevels {
protected:
    // An empty result means that the content was accepted.
    std::string Problems(engine::ContentSource source) {
        engine::LoadedContent loaded = game::LoadGameContent(source, scene);
        return loaded.content ? "" : loaded.problems.Text();
    }
    // The island level with one text of its template replaced.
    std::string ProblemsWith(const std::string& from, const std::string& to,
                             GameConstants::LevelTypes type = GameConstants::LevelTypes::ground) {
        // Replaces the first match in each of the two texts. A text that matches nowhere leaves
        // the island sound, and the caller's search for the expected problem then fails.
        return Problems(IslandSource(type, [&](small_game::LevelSpec& level) {
            for (std::string* text : {&level.children, &level.levelFields}) {
                const size_t at = text->find(from);
                if (at != std::string::npos) text->replace(at, from.size(), to);
            }
        }));
    }
};

}  // namespace

// The baseline for the other tests: a reported fault must come from the replacement.
TEST_F(IslandContent, TheTestIslandIsSound) {
    EXPECT_EQ(Problems(IslandSource()), "");
    EXPECT_EQ(Problems(IslandSource(GameConstants::LevelTypes::groundRaid)), "");
}

TEST_F(IslandContent, EachFaultIsNamedWhereItIs) {
    struct Case {
        std::string fault, from, to, expected;
    };
    // Each text to replace must match the island's JSON exactly, line breaks and indentation
    // included. The soldiers share the same override text, so removing its first occurrence hits
    // Open0, the first one written.
    const std::vector<Case> cases = {
        {"a soldier of another template", R"("Enemies": ["Island/Behind")",
         R"("Enemies": [{"template": "TestSoldier"})",
         "/fields/Enemies: IslandController on 'Armed/Island' lists 'TestSoldier', which is not "
         "part of the level 'Armed'"},
        {"a soldier who does not start by himself",
         R"(, "overrides": {"": {
             "components": {"Enemy": {"fields": {"isAutoInit": true}}}}}})",
         "}",
         "/fields/Enemies: IslandController on 'Armed/Island' lists the soldier "
         "'Armed/Island/Open0', who has no transport to start him and needs isAutoInit"},
        {"a barrel linked to nothing",
         R"("TargetObjectCollision": "Island/House/Mesh", "SoundPlayer": "Island/Barrel")",
         R"("TargetObjectCollision": null, "SoundPlayer": "Island/Barrel")",
         "/fields/TargetObjectCollision: BarrelCollision on 'Armed/Island/Barrel' is linked to "
         "no building; set its TargetObjectCollision"},
        {"a route of one waypoint", R"(["Route/W0", "Route/W1"])", R"(["Route/W0"])",
         "/fields/CharacterPath: LevelGround on 'Armed': the route 'Armed/Route' holds 1 "
         "waypoint; the player's boat needs at least two"},
    };
    for (const Case& c : cases) {
        const std::string problems = ProblemsWith(c.from, c.to);
        // File and root are checked apart from the message, so the part of the path between them
        // is left open.
        EXPECT_NE(problems.find("templates/Armed.json: /root"), std::string::npos)
            << c.fault << "\n"
            << problems;
        EXPECT_NE(problems.find(c.expected), std::string::npos) << c.fault << "\n" << problems;
    }
}

TEST_F(IslandContent, TheRaidIslandsMinigunNeedsAWeaponModel) {
    // The last argument leaves out the minigun model, while the raid level still names 'Minigun'
    // as its gun data.
    const std::string problems =
        Problems(IslandSource(GameConstants::LevelTypes::groundRaid, {}, false));
    EXPECT_NE(problems.find("/MinigunGunData: LevelGroundRaid on 'Armed' arms the gun "
                            "with GunData 'Minigun', which no weapon model in characterGuns of "
                            "'Armed/Boat/Mount' carries"),
              std::string::npos)
        << problems;
}
