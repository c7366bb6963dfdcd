// Joints: bones held together so they fall as one body, within their limits, letting go when
// a body leaves the world and taking hold again when it is back.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsStage.h"

using namespace engine;
using physics_stage::Stage;

namespace {

// Two boxes one above the other, the lower hanging from the upper by a joint at their seam.
struct Pair {
    SceneObject* upper;
    SceneObject* lower;
    Rigidbody* upperBody;
    Rigidbody* lowerBody;
};

template <class J>
Pair Jointed(Stage& s, Vec3 at) {
    Pair p{};
    p.upper = &s.Object("Upper", at);
    s.Box(*p.upper, {0.4f, 1, 0.4f});
    p.upperBody = &s.Body(*p.upper);
    p.lower = &s.Object("Lower", at + Vec3(0, -1, 0));
    s.Box(*p.lower, {0.4f, 1, 0.4f});
    p.lowerBody = &s.Body(*p.lower);
    auto& joint = p.lower->AddComponent<J>();
    joint.connectedBody = *p.upperBody;
    joint.anchor = {0, 0.5f, 0};
    return p;
}

}  // namespace

TEST(PhysicsJoints, JointedBonesFallAsOneWhileLooseOnesComeApart) {
    for (bool jointed : {true, false}) {
        SCOPED_TRACE(jointed);
        Stage s;
        Pair p = Jointed<ConeTwistJoint>(s, {0, 0, 0});
        if (!jointed) p.lower->GetComponent<ConeTwistJoint>()->SetEnabled(false);
        // A kick to the upper bone alone: held, it drags the lower one along.
        p.upperBody->AddForce({6, 0, 0}, ForceMode::VelocityChange);
        s.Steps(30);
        const float gap = glm::distance(p.upper->node().TransformPoint({0, -0.5f, 0}),
                                        p.lower->node().TransformPoint({0, 0.5f, 0}));
        if (jointed) {
            EXPECT_TRUE(p.lower->GetComponent<ConeTwistJoint>()->Holding());
            EXPECT_LT(gap, 0.05f) << "the seam holds";
        } else {
            EXPECT_GT(gap, 1.0f) << "nothing holds them";
        }
    }
}

TEST(PhysicsJoints, AHingeTurnsOnlyAboutItsAxisAndWithinItsLimits) {
    struct Case {
        float lower, upper;
        bool limited;
    };
    for (const Case c : {Case{-30, 30, true}, Case{1, -1, false}}) {
        SCOPED_TRACE(c.limited);
        Stage s;
        Pair p = Jointed<HingeJoint>(s, {0, 0, 0});
        auto& hinge = *p.lower->GetComponent<HingeJoint>();
        hinge.axis = {1, 0, 0};
        hinge.lowerLimit = c.lower;
        hinge.upperLimit = c.upper;
        p.upperBody->isKinematic = true;  // a fixed thigh, a free shin
        p.lowerBody->AddTorque({12, 6, 6}, ForceMode::VelocityChange);
        float widest = 0;
        for (int i = 0; i < 30; ++i) {
            s.Steps(1);
            const Vec3 down = p.lower->node().Rotation() * Vec3(0, -1, 0);
            EXPECT_NEAR(down.x, 0, 0.05f) << "no turn about other axes";
            widest = std::max(widest, glm::degrees(std::atan2(std::abs(down.z), -down.y)));
        }
        if (c.limited) {
            EXPECT_LT(widest, 36) << "within the limit";
        } else {
            EXPECT_GT(widest, 45) << "free, the same spin swings it far";
        }
    }
}

TEST(PhysicsJoints, ABodyThatLeavesLetsGoAndTheJointHoldsAgainOnItsReturn) {
    Stage s;
    Pair p = Jointed<ConeTwistJoint>(s, {0, 0, 0});
    auto& joint = *p.lower->GetComponent<ConeTwistJoint>();
    s.Steps(1);
    EXPECT_TRUE(joint.Holding());
    p.upper->SetActive(false);
    s.Steps(1);
    EXPECT_FALSE(joint.Holding());
    p.upper->SetActive(true);
    p.upper->node().SetPosition(p.lower->node().Position() + Vec3(0, 1, 0));
    s.Steps(1);
    EXPECT_TRUE(joint.Holding());
    // Either side may go for good, in either order, with the joint still live.
    s.scene.Destroy(*p.upper);
    s.Steps(2);
    EXPECT_FALSE(joint.Holding());
    s.scene.Destroy(*p.lower);
    s.Steps(1);
}
