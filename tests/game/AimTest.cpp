// Targets and the aim: registration, picking the nearest visible target inside the
// rectangle, the rectangle's two sizes, and how the icon and the detector glide.

#include <gtest/gtest.h>

#include "ArmedGame.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "player/AimMovement.h"
#include "player/ColourSafeAim.h"

using namespace armed_game;
using engine::Vec2;
using engine::Vec3;

namespace {

// With the default camera (60 degrees, 1280 pixels tall), one world unit at depth z spans
// this many pixels on the canvas.
float PixelsPerUnit(float depth) {
    // Half the height, 640 pixels, covers tan(30°) times the depth in world units. At depth 10
    // that is 640 / 5.77, about 110.9 pixels to a unit; at depth 20 it is half as many.
    return 640 / (std::tan(glm::radians(30.0f)) * depth);
}

class AimFixture : public ArmedGame {
protected:
    engine::Rect& rect() const {
        return *Object("Hub/Armed/Aim/Detector").GetComponent<engine::Rect>();
    }
    engine::Color IconColor() const {
        return Object("Hub/Armed/Aim/Icon").GetComponent<engine::Image>()->color;
    }
    // Live, with the targets given a frame to be seen.
    void Live() {
        PlayUntilLive();
        Steps(2);
    }
    // One step with the finger down, and the pass that follows it.
    const engine::Node* PickHeld() {
        Hold();
        return aim().AimTarget.Get();
    }
};

TEST_F(AimFixture, OfTwoTargetsAtOneDistanceTheEarlierRegisteredWins) {
    LaunchArmed();
    game::TargetToShoot& left = AddTarget({-1, 0, 20}, "left");
    game::TargetToShoot& right = AddTarget({1, 0, 20}, "right");
    Live();
    // Both targets lie 20 units deep and one unit to either side, so distance cannot separate them
    // and the list order decides.
    EXPECT_EQ(PickHeld(), &left.node());
    // Registering again puts an entry behind: the order of first registration still decides.
    level().TargetsToShoot.erase(level().TargetsToShoot.begin());
    // The list goes from left, right to right, left, and the next pick changes with it.
    level().TargetsToShoot.emplace_back(&left);
    EXPECT_EQ(PickHeld(), &right.node());
}

TEST_F(AimFixture, ANearerTargetThatIsNotSeenIsPassedOver) {
    LaunchArmed();
    game::TargetToShoot& far = AddTarget({0, 0, 30}, "far");
    game::TargetToShoot& near = AddTarget({0.5f, 0, 10}, "near");
    // Switched off before any frame runs, so the target is never drawn and isVisible is false by
    // the time the finger goes down.
    near.GetComponent<engine::ShapeRenderer>()->SetEnabled(false);
    Live();
    // These guard the setup: without them a pick of the far target could have some other cause
    // than the near one being unseen.
    ASSERT_FALSE(near.isVisible);
    ASSERT_TRUE(far.isVisible);
    EXPECT_EQ(PickHeld(), &far.node());
}

TEST_F(AimFixture, WithTheFingerUpNothingIsPicked) {
    LaunchArmed();
    AddTarget({0, 0, 20});
    Live();
    EXPECT_EQ(aim().AimTarget, nullptr);
    EXPECT_EQ(rect().size, Vec2(200, 200));
}

TEST_F(AimFixture, APassTestsWithTheSizeThePreviousPassSet) {
    LaunchArmed();
    // Inside the aiming size (400) but not the default one (200), and nearer than the other.
    const float offset = 150 / PixelsPerUnit(10);
    game::TargetToShoot& centre = AddTarget({0, 0, 20}, "centre");
    game::TargetToShoot& aside = AddTarget({offset, 0, 10}, "aside");
    Live();
    EXPECT_EQ(PickHeld(), &centre.node()) << "the default size leaves the nearer one out";
    EXPECT_EQ(rect().size, Vec2(400, 400));
    EXPECT_EQ(PickHeld(), &aside.node()) << "the aiming size set by the last pass takes it in";
    // Lifting drops the target, and that same pass puts the default size back for the next one to
    // test with.
    Lift();
    EXPECT_EQ(aim().AimTarget, nullptr);
    EXPECT_EQ(rect().size, Vec2(200, 200)) << "the first pass without a target";
}

TEST_F(AimFixture, ATargetBehindTheCameraIsNeverPicked) {
    LaunchArmed();
    // Straight behind the camera, a perspective divide still lands on the centre of the screen, so
    // the rectangle test by itself would accept this point.
    AddTarget({0, 0, -20});
    Live();
    EXPECT_EQ(PickHeld(), nullptr);
}

TEST_F(AimFixture, TheIconCoversTheGlideShareOfTheWayEachStep) {
    ArmedSpec armed;
    // Equal sizes take the resizing out of this test: a target 150 pixels aside is inside the 200
    // pixel reach from the very first pass.
    armed.aimFields = R"("detectorSizeDefault": [400, 400], "detectorSizeAiming": [400, 400],
                         "isAutoAnim": true)";
    LaunchArmed(armed, R"("AimIconSpeed": 0.25, "AimSpeed": 1)");
    game::TargetToShoot& target = AddTarget({150 / PixelsPerUnit(10), 0, 10});
    Live();
    ASSERT_EQ(PickHeld(), &target.node());
    // The canvas centre at x 360 plus the target's 150 pixels.
    const float goal = 510;
    for (int i = 0; i < 4; ++i) {
        const float before = icon().Position().x;
        Hold();
        // A speed of 0.25 covers a quarter of the remaining way each step and leaves three
        // quarters: 100 pixels short becomes 75, then 56.25. The gap shrinks but is not closed, so
        // the check compares neighbouring steps instead of a final position.
        EXPECT_NEAR(goal - icon().Position().x, 0.75f * (goal - before), 0.05f) << "step " << i;
        EXPECT_NEAR(icon().Position().y, 640, 0.05f);
    }
    EXPECT_EQ(IconColor(), (engine::Color{1, 0, 0, 1})) << "the target colour while one is held";
}

TEST_F(AimFixture, TheDetectorFollowsTheDragAndGlidesHomeFromTheIconWhenLifted) {
    LaunchArmed({}, R"("AimIconSpeed": 0.5, "AimSpeed": 2)");
    Live();
    Drag({50, -20});  // axes (5, -2), twice that in pixels
    // From the centre (360, 640) the move is (5, -2) times the AimSpeed of 2, which is (10, -4),
    // giving (370, 636).
    EXPECT_NEAR(detector().Position().x, 370, 1e-3f);
    EXPECT_NEAR(detector().Position().y, 636, 1e-3f);
    // Read before the lift, because the glide home is measured from where the icon stood ahead of
    // that step.
    const Vec3 iconBefore = icon().Position();
    Lift();
    const Vec3 home{360, 640, 0};
    // At 0.5 the first step goes half the way. Starting from the detector's own x of 370 would
    // give 365 instead, so the result tells the two starting points apart.
    const Vec3 expected = iconBefore + 0.5f * (home - iconBefore);
    EXPECT_NEAR(detector().Position().x, expected.x, 1e-3f) << "starts from the icon";
    EXPECT_NEAR(detector().Position().y, expected.y, 1e-3f);
    EXPECT_EQ(IconColor(), (engine::Color{1, 1, 1, 1}));
}

TEST_F(AimFixture, TheAimMovesNothingBeforeTheLevelStartsOrAfterItEnds) {
    ArmedSpec armed;
    armed.aimMovementFields = R"("basicColor": "#00ff00")";
    // At these speeds a single step would already show: a drag of 40 gives an axis of 4, which
    // would take the detector to (364, 644).
    LaunchArmed(armed, R"("AimIconSpeed": 1, "AimSpeed": 1)");
    Drag({40, 40});
    EXPECT_EQ(detector().Position(), Vec3(360, 640, 0)) << "in the menu";
    EXPECT_EQ(IconColor(), (engine::Color{1, 1, 1, 1}));
    Lift();
    Live();
    EXPECT_EQ(IconColor(), (engine::Color{0, 1, 0, 1}));
    KillTransports(level().WinKilledEnemiesCount);
    // Blue is neither the level's green nor the default white, so an aim still colouring the icon
    // after the win would overwrite it and be noticed.
    Object("Hub/Armed/Aim/Icon").GetComponent<engine::Image>()->color = {0, 0, 1, 1};
    Drag({40, 40});
    EXPECT_EQ(detector().Position(), Vec3(360, 640, 0)) << "after the win";
    EXPECT_EQ(IconColor(), (engine::Color{0, 0, 1, 1}));
}

TEST_F(AimFixture, TheColourSafeAimTakesItsPaletteOverTheLevelsColours) {
    ArmedSpec armed;
    armed.aimMovementFields = R"("basicColor": "#00ff00")";
    LaunchArmed(armed);
    save().IsColourSafeAim = true;
    Live();
    EXPECT_EQ(IconColor(), game::colour_safe_aim::kNoTarget);
    // The setting is read while playing, so one step after the change is enough for the colour to
    // follow.
    save().IsColourSafeAim = false;
    Steps(1);
    EXPECT_EQ(IconColor(), (engine::Color{0, 1, 0, 1})) << "the level's own colour again";
}

// A level that writes down, when told of a removal, whether the target was still listed.
class ListingLevel : public game::Level {
    GUNWALE_COMPONENT(ListingLevel)
    int removals = 0;
    bool listedWhenTold = false;
    // Replaces the base handling with a record. The flag keeps the answer of the latest call, so
    // it is read together with the count of removals.
    void OnTargetRemove(game::TargetToShoot& _target) override {
        ++removals;
        listedWhenTold =
            std::find(TargetsToShoot.begin(), TargetsToShoot.end(),
                      engine::Handle<game::TargetToShoot>(&_target)) != TargetsToShoot.end();
    }
};

TEST_F(AimFixture, ADestroyedTargetIsStillListedWhileItsRemovalIsAnnounced) {
    LaunchArmed();
    auto& listing = scene.CreateObject("listing").AddComponent<ListingLevel>();
    // Targets added from here on register with this level, so it has to be current before the
    // first AddTarget.
    levels().CurrentLevel = &listing;
    game::TargetToShoot& first = AddTarget({0, 0, 20}, "first");
    game::TargetToShoot& second = AddTarget({1, 0, 20}, "second");
    Steps(1);
    listing.TargetsToShoot.emplace_back(&first);  // a second entry, as transports add theirs
    // Two registrations made during the step, plus the entry added by hand: first, second, first.
    ASSERT_EQ(listing.TargetsToShoot.size(), 3u);
    scene.Destroy(first.object());
    Steps(1);
    EXPECT_EQ(listing.removals, 1);
    EXPECT_TRUE(listing.listedWhenTold);
    // Removing the first match turns first, second, first into second, first. Erasing every match
    // would leave one entry.
    ASSERT_EQ(listing.TargetsToShoot.size(), 2u) << "one occurrence, the first, leaves";
    EXPECT_EQ(listing.TargetsToShoot[0], engine::Handle<game::TargetToShoot>(&second));
    // Undone before the fixture is torn down, so the level made here is no longer the current one
    // by then.
    levels().CurrentLevel = nullptr;
}

}  // namespace
