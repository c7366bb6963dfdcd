// The small view helpers: a node the finger turns and that springs back, and a node that
// keeps its world orientation under a turning parent.

#include <gtest/gtest.h>

#include "ArmedGame.h"
#include "engine/Node.h"

using namespace armed_game;
using engine::Vec3;

namespace {

class ViewHelpers : public ArmedGame {
protected:
    void LaunchWith(const std::string& children) {
        ArmedSpec armed;
        armed.moreChildren = children;
        LaunchArmed(armed);
    }
    // Paths are relative to the armed node, under which the children given to LaunchWith are
    // found.
    engine::Node& Node(const std::string& path) const { return Object("Hub/Armed/" + path).node(); }
};

// lerpTime is the share of the turn applied per step: 1 is all of it, 0 none. The speed of 2
// doubles each drag axis, so an axis of 3 becomes 6 degrees.
std::string Turner(float lerpTime) {
    return R"({"name": "Turner", "components": [{"type": "FingerRotation", "fields": {
      "rotationSpeed": 2, "lerpTime": )" +
           std::to_string(lerpTime) + "}}]}";
}

TEST_F(ViewHelpers, WithAFullShareTheNodeFollowsTheDragAndSnapsBackOnRelease) {
    LaunchWith(Turner(1));
    Drag({30, 20});  // axes (3, 2): yaw -6, roll -4
    const engine::Quat dragged = engine::EulerRotation({0, -6, -4});
    EXPECT_LT(engine::AngleBetween(Node("Turner").LocalRotation(), dragged), 0.01f);
    Drag({30, 0});  // from where it is: yaw -12 in all
    EXPECT_LT(
        engine::AngleBetween(Node("Turner").LocalRotation(), engine::EulerRotation({0, -12, -4})),
        0.01f);
    Lift();
    EXPECT_LT(engine::AngleBetween(Node("Turner").LocalRotation(), engine::IdentityRotation()),
              0.01f);
}

// Equality is exact here, unlike the 0.01 degree allowed elsewhere, because a zero share must
// leave the rotation untouched by both drag and release.
TEST_F(ViewHelpers, WithNoShareTheNodeNeverMoves) {
    LaunchWith(Turner(0));
    Drag({30, 20});
    Lift();
    EXPECT_EQ(Node("Turner").LocalRotation(), engine::IdentityRotation());
}

TEST_F(ViewHelpers, AFingerTurnedNodeSpringsBackByItsShareEachStep) {
    LaunchWith(Turner(0.5f));
    for (int i = 0; i < 5; ++i)
        Drag({20, 0});
    float angle = engine::AngleBetween(Node("Turner").LocalRotation(), engine::IdentityRotation());
    // Starting above 5 degrees keeps the halving measurable: after three halvings more than 0.6 is
    // left, so a fourth step that did nothing would miss by over 0.3, well beyond the 0.05
    // tolerance.
    ASSERT_GT(angle, 5);
    for (int i = 0; i < 4; ++i) {
        Lift();
        const float now =
            engine::AngleBetween(Node("Turner").LocalRotation(), engine::IdentityRotation());
        // Each step is measured against the one before, so small errors do not add up over the
        // loop.
        EXPECT_NEAR(now, angle / 2, 0.05f) << "step " << i;
        angle = now;
    }
}

TEST_F(ViewHelpers, AHeldNodeKeepsItsWorldOrientationUnderATurningParent) {
    LaunchWith(R"({"name": "Deck", "rotation": [0, 10, 0], "children": [
      {"name": "Flag", "rotation": [0, 20, 5], "components": [{"type": "RotationHolder"}]}]})");
    // World rotation, taken before the deck turns; it already includes the deck's 10 degrees of
    // yaw.
    const engine::Quat start = Node("Deck/Flag").Rotation();
    for (int i = 0; i < 10; ++i) {
        Node("Deck").SetLocalEulerAngles({3.0f * i, 10 + 15.0f * i, 2.0f * i});
        // The holder needs a step after the parent has turned to put the world rotation back. The
        // first pass sets the deck's starting angles again, the last sets {27, 145, 18}.
        Steps(1);
        EXPECT_LT(engine::AngleBetween(Node("Deck/Flag").Rotation(), start), 0.01f) << i;
    }
}

}  // namespace
