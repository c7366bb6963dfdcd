// What the content check refuses in the player's gun, targets and aim, with the file and the
// object named.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArmedGame.h"
#include "core/GameContent.h"

using namespace armed_game;

namespace {

// Each case spoils one thing in an otherwise default ArmedSpec, so the line it expects can come
// from that change alone. Paths in the messages index into the template: a case that adds or
// reorders children shifts those numbers.
TEST(AimContent, GunsTargetsAndAimsThatCannotWorkAreRefused) {
    struct Case {
        const char* name;
        ArmedSpec armed;
        std::string problem;
    };
    ArmedSpec cannon;
    cannon.playerGun = "Cannon";
    ArmedSpec minigun;
    minigun.playerGun = "Minigun";
    minigun.minigunModel = false;
    ArmedSpec unseen;
    // Added children follow the four already in the template, the aim being number 3, so the ghost
    // is reported at /root/children/4.
    unseen.moreChildren = R"({"name": "Ghost", "components": [{"type": "TargetToShoot"}]})";
    ArmedSpec noCanvas;
    noCanvas.aimCanvas = false;
    const Case cases[] = {
        {"a gun no model carries", cannon,
         "templates/Armed.json: /root/components/0/CharacterGunMovement: Level on 'Armed': no "
         "weapon model in characterGuns of 'Armed/Boat/Mount' carries GunData 'Cannon', which "
         "level 0 of ShopWeapon 'Main/Showcase/Armed' sells"},
        {"a minigun with no model", minigun,
         "templates/Armed.json: /root/components/0/CharacterGunMovement: Level on 'Armed': no "
         "weapon model in characterGuns of 'Armed/Boat/Mount' carries GunData 'Minigun', which "
         "level 0 of ShopWeapon 'Main/Showcase/Armed' sells"},
        {"a target nothing draws", unseen,
         "templates/Armed.json: /root/children/4/components/0: TargetToShoot on 'Armed/Ghost' "
         "needs a ShapeRenderer on the "
         "same object to be seen"},
        {"an aim rectangle off every canvas", noCanvas,
         "templates/Armed.json: /root/children/3/components/0/AimDetectRect: Aim on 'Armed/Aim': "
         "its AimDetectRect 'Armed/Aim/Detector' is "
         "under no Canvas"},
    };
    for (const Case& c : cases) {
        // A new scene for each case keeps objects from an earlier load out of the next one.
        engine::Scene scene;
        const engine::LoadedContent loaded =
            game::LoadGameContent(small_game::SmallGameContent(ArmedGameSpec(c.armed)), scene);
        EXPECT_EQ(loaded.content, nullptr) << c.name;
        // Comparing the whole list also fails on a second problem, so one mistake must yield
        // exactly one line.
        EXPECT_EQ(loaded.problems.Lines(), std::vector<std::string>{c.problem}) << c.name;
    }
}

// The counterpart of the refusals: the default spec has to load without problems, or the cases
// above would prove nothing about their own change.
TEST(AimContent, TheArmedGameAndTheShippedContentPass) {
    engine::Scene scene;
    EXPECT_TRUE(game::LoadGameContent(small_game::SmallGameContent(ArmedGameSpec({})), scene)
                    .problems.Empty());
    EXPECT_TRUE(game::LoadGameContent(GUNWALE_CONTENT_DIR, scene).problems.Empty());
}

}  // namespace
