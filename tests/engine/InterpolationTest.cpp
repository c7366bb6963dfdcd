// Drawing between physics steps: an interpolated node is drawn between the poses its last
// physics step began and ended with, as far along as the frame is towards the next step.

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

using namespace engine;

namespace {

constexpr float kTolerance = 1e-4f;
// At time scale 0.5, frames of 10 ms are 5 ms of game time: a physics step every fourth frame.
constexpr float kTimeScale = 0.5f;
constexpr float kFrame = 0.01f;
constexpr int kFramesPerStep = 4;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

void ExpectSameRotation(Quat actual, Quat expected) {
    ExpectNear(actual * axis::Right, expected * axis::Right);
    ExpectNear(actual * axis::Forward, expected * axis::Forward);
}

Quat Yaw(float degrees) {
    return EulerRotation({0, degrees, 0});
}

// Each physics step: one unit along its parent's z, a quarter turn to the right and a tenth
// bigger.
class StepMover : public Component {
    GUNWALE_COMPONENT(StepMover)

    Vec3 stride{0, 0, 1};
    float turn = 90;
    float grow = 0.1f;

protected:
    void OnPhysicsStep() override {
        node().SetLocalPosition(node().LocalPosition() + stride);
        node().SetLocalRotation(Yaw(turn) * node().LocalRotation());
        node().SetLocalScale(node().LocalScale() + Vec3(grow));
    }
};

// Calls `act` once, in the first physics step (or frame hook) of a frame from `frame` on.
class OneShot : public Component {
    GUNWALE_COMPONENT(OneShot)

    std::function<void()> act;
    uint64_t frame = 0;
    bool inPhysicsStep = false;

protected:
    void OnPhysicsStep() override {
        if (inPhysicsStep) Fire();
    }
    void OnFrame() override {
        if (!inPhysicsStep) Fire();
    }

private:
    void Fire() {
        if (act && scene().time().frameCount >= frame) std::exchange(act, nullptr)();
    }
};

// In slow motion: a boat moved by its physics steps on a carrier that is turned a quarter to
// the right and twice as big, so the boat's local +z is the world's +x doubled; on the boat a
// mast one unit ahead that moves only with it.
struct SlowBoat {
    Scene scene;
    SceneObject& carrier = scene.CreateObject("carrier");
    SceneObject& boat = scene.CreateObject("boat", &carrier);
    SceneObject& mast = scene.CreateObject("mast", &boat);
    StepMover& mover = boat.AddComponent<StepMover>();

    SlowBoat() {
        scene.time().SetTimeScale(kTimeScale);
        carrier.node().SetLocalRotation(Yaw(90));
        carrier.node().SetLocalScale({2, 2, 2});
        mast.node().SetLocalPosition({0, 0, 1});
        boat.node().SetInterpolated(true);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            scene.Frame(kFrame);
    }
    // Frames up to the middle between the next two physics steps.
    void ToMidStep() {
        while (scene.time().physicsStepCount == 0 || scene.time().physicsAlpha < 0.4f ||
               scene.time().physicsAlpha > 0.6f)
            scene.Frame(kFrame);
    }
    // The boat's local z, drawn.
    float DrawnStride() const {
        Vec4 local =
            glm::inverse(carrier.node().LocalToWorld()) * Vec4(boat.node().DrawnPosition(), 1);
        return local.z;
    }
};

struct SlowMotion : ::testing::Test, SlowBoat {};

}  // namespace

TEST_F(SlowMotion, FramesBetweenTwoStepsDrawTheBoatTheRightFractionBetweenThem) {
    // `progress` is how many steps' worth of motion is drawn: the steps before the last one,
    // and the fraction of the last that the frame has reached.
    struct Case {
        int frame;
        int steps;
        float alpha;
        float progress;
    };
    const Case cases[] = {
        {1, 0, 0.25f, 0},     {3, 0, 0.75f, 0},  // nothing to blend before the first step
        {4, 1, 0, 0},         {5, 1, 0.25f, 0.25f}, {6, 1, 0.5f, 0.5f},
        {7, 1, 0.75f, 0.75f}, {8, 2, 0, 1},         {10, 2, 0.5f, 1.5f},
    };
    int frame = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        Frames(c.frame - frame);
        frame = c.frame;
        ASSERT_EQ(scene.time().physicsStepCount, uint64_t(c.steps));
        EXPECT_NEAR(scene.time().physicsAlpha, c.alpha, kTolerance);

        const float p = c.progress;
        const float scale = 2 * (1 + 0.1f * p);
        const Quat boatTurn = Yaw(90 + 90 * p);
        ExpectNear(boat.node().DrawnPosition(), {2 * p, 0, 0});
        ExpectSameRotation(boat.node().DrawnRotation(), boatTurn);
        // The mast rides the drawn boat: turned with it, and as far ahead as the boat is big.
        ExpectNear(mast.node().DrawnPosition(), Vec3(2 * p, 0, 0) + boatTurn * Vec3(0, 0, scale));
        ExpectSameRotation(mast.node().DrawnRotation(), boatTurn);
        Vec3 column = Vec3(mast.node().DrawnToWorld()[0]);
        EXPECT_NEAR(glm::length(column), scale, kTolerance) << "the mast grows with the boat";

        // Where things are is untouched: the simulation sees whole steps only.
        ExpectNear(boat.node().Position(), {2.0f * float(c.steps), 0, 0});
    }
}

TEST(Interpolation, ANodeTeleportedOutsideAStepIsDrawnWhereItIsNotSmeared) {
    for (bool byRoutine : {false, true}) {
        SCOPED_TRACE(byRoutine ? "by a routine" : "by a frame hook");
        SlowBoat stage;
        stage.ToMidStep();
        const Vec3 far{0, 0, 100};
        if (byRoutine) {
            auto& teleporter = stage.scene.CreateObject("teleporter").AddComponent<OneShot>();
            teleporter.StartRoutine([](Node& boat, Vec3 to) -> Routine {
                co_await Wait::NextFrame();
                boat.SetLocalPosition(to);
            }(stage.boat.node(), far));
        } else {
            auto& teleporter = stage.boat.AddComponent<OneShot>();
            teleporter.frame = stage.scene.time().frameCount + 1;
            teleporter.act = [&] { stage.boat.node().SetLocalPosition(far); };
        }
        stage.scene.Frame(kFrame);
        ASSERT_EQ(stage.boat.node().LocalPosition(), far);
        // Until the next step it stands where it was put; then it moves on from there.
        for (int i = 0; i < 2 * kFramesPerStep; ++i) {
            const float drawn = stage.DrawnStride();
            EXPECT_GE(drawn, far.z - kTolerance) << "frame " << i;
            EXPECT_LE(drawn, stage.boat.node().LocalPosition().z + kTolerance) << "frame " << i;
            stage.scene.Frame(kFrame);
        }
        EXPECT_GT(stage.DrawnStride(), far.z) << "blending again after the next step";
    }
}

TEST(Interpolation, TeleportsInsideAStepAreNotSmearedWhenTheyAreKnown) {
    // Each moves the boat 200 away in a physics step, which then moves it on by a stride. What
    // is drawn at the frames after it must never lie between the old place and the new one.
    const Vec3 oldPlace{0, 0, 0};
    const Vec3 farPlace{200, 0, 0};  // the carrier's local z 100
    struct Case {
        const char* what;
        std::function<void(SlowBoat&)> teleport;
        Vec3 endsNear;
    };
    const Case cases[] = {
        {"reset after the teleport",
         [](SlowBoat& s) {
             s.boat.node().SetLocalPosition({0, 0, 100});
             s.boat.node().ResetInterpolation();
         },
         farPlace},
        {"opted in after the teleport",
         [](SlowBoat& s) {
             s.boat.node().SetInterpolated(false);
             s.boat.node().SetLocalPosition({0, 0, 100});
             s.boat.node().SetInterpolated(true);
         },
         farPlace},
        // Its local values jump while it stays where it is.
        {"moved under another parent",
         [&](SlowBoat& s) {
             SceneObject& far = s.scene.CreateObject("far carrier");
             far.node().SetLocalPosition(farPlace);
             far.node().SetLocalRotation(Yaw(90));
             far.node().SetLocalScale({2, 2, 2});
             s.boat.node().SetParent(&far.node());
         },
         oldPlace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SlowBoat stage;
        stage.ToMidStep();
        auto& teleporter = stage.boat.AddComponent<OneShot>();
        teleporter.inPhysicsStep = true;
        Node& boat = stage.boat.node();
        teleporter.act = [&] {
            c.teleport(stage);
            boat.SetLocalPosition(boat.LocalPosition() + Vec3(0, 0, 1));
        };
        // A step moves the boat 2 in the world; a smear lands a hundred away from both places.
        for (int i = 0; i < 2 * kFramesPerStep; ++i) {
            stage.scene.Frame(kFrame);
            const float toFar = glm::distance(boat.DrawnPosition(), farPlace);
            const float toOld = glm::distance(boat.DrawnPosition(), oldPlace);
            EXPECT_TRUE(toFar < 20 || toOld < 20) << "frame " << i << " drew it in between";
        }
        ASSERT_FALSE(teleporter.act) << "the teleport happened";
        EXPECT_LT(glm::distance(boat.DrawnPosition(), c.endsNear), 20);
    }
}

TEST(Interpolation, CopiesOfAnInterpolatedTemplateAreInterpolatedAndNotSmearedIntoPlace) {
    Scene scene;
    scene.time().SetTimeScale(kTimeScale);
    SceneObject& shape = scene.CreateTemplate("torpedo");
    shape.AddComponent<StepMover>().turn = 0;
    shape.node().SetInterpolated(true);
    EXPECT_TRUE(shape.node().IsInterpolated());

    // Launched from a physics step far from where the template stands.
    SceneObject* torpedo = nullptr;
    auto& launcher = scene.CreateObject("launcher").AddComponent<OneShot>();
    launcher.inPhysicsStep = true;
    launcher.frame = kFramesPerStep;
    launcher.act = [&] {
        torpedo = &scene.Instantiate(shape, nullptr, {50, 0, 0}, IdentityRotation());
    };
    for (int i = 0; i < 3 * kFramesPerStep; ++i) {
        scene.Frame(kFrame);
        if (!torpedo) continue;
        EXPECT_TRUE(torpedo->node().IsInterpolated());
        EXPECT_GT(torpedo->node().DrawnPosition().x, 49) << "frame " << i;
    }
    ASSERT_NE(torpedo, nullptr);
    EXPECT_GT(torpedo->node().DrawnPosition().z, 0) << "its own motion is blended";
    EXPECT_LT(torpedo->node().DrawnPosition().z, torpedo->node().Position().z);
}

TEST_F(SlowMotion, NothingIsInterpolatedUnlessOptedIn) {
    boat.node().SetInterpolated(false);
    SceneObject& other = scene.CreateObject("other");
    other.AddComponent<StepMover>();
    for (int i = 0; i < 3 * kFramesPerStep; ++i) {
        scene.Frame(kFrame);
        for (const Node* node : {&boat.node(), &mast.node(), &other.node(), &carrier.node()}) {
            // Exactly, to the bit: with nothing interpolated every pixel is what it always was.
            EXPECT_EQ(node->DrawnToWorld(), node->LocalToWorld());
            EXPECT_EQ(node->DrawnPosition(), node->Position());
            EXPECT_EQ(node->DrawnRotation(), node->Rotation());
        }
    }
}

TEST(Interpolation, DestroyingOneInterpolatedNodeLeavesTheOthersBlendingTheirOwnMotion) {
    Scene scene;
    scene.time().SetTimeScale(kTimeScale);
    std::vector<SceneObject*> boats;
    for (int i = 0; i < 4; ++i) {
        SceneObject& boat = scene.CreateObject("boat");
        StepMover& mover = boat.AddComponent<StepMover>();
        mover.stride = {0, 0, float(i + 1)};
        mover.turn = 0;
        mover.grow = 0;
        boat.node().SetLocalPosition({float(10 * i), 0, 0});
        boat.node().SetInterpolated(true);
        boats.push_back(&boat);
    }
    scene.Destroy(*boats[0]);
    boats[2]->node().SetInterpolated(false);
    for (int i = 0; i < kFramesPerStep + 2; ++i)
        scene.Frame(kFrame);  // the first step, and half of the next

    ASSERT_NEAR(scene.time().physicsAlpha, 0.5f, kTolerance);
    ExpectNear(boats[1]->node().DrawnPosition(), {10, 0, 1});
    ExpectNear(boats[2]->node().DrawnPosition(), {20, 0, 3});  // opted out: where it is
    ExpectNear(boats[3]->node().DrawnPosition(), {30, 0, 2});
}

TEST(Interpolation, ADrawnPoseReadThisFrameFollowsWhatMovesAfterTheRead) {
    // Each moves something at or above the mast after its drawn pose was read in a frame; read
    // again, the drawn pose is where the move puts it.
    struct Case {
        const char* what;
        std::function<void(SlowBoat&)> move;
        std::function<Vec3(SlowBoat&, Vec3 before)> expected;
    };
    const Case cases[] = {
        {"the carrier above the blended boat moves",
         [](SlowBoat& s) {
             s.carrier.node().Translate({0, 5, 0}, Space::World);
         },
         [](SlowBoat&, Vec3 before) { return before + Vec3(0, 5, 0); }},
        {"the blended boat is teleported: drawn where it is",
         [](SlowBoat& s) {
             s.boat.node().SetLocalPosition({0, 0, 30});
         },
         [](SlowBoat& s, Vec3) { return s.mast.node().Position(); }},
        {"the boat stops being interpolated",
         [](SlowBoat& s) { s.boat.node().SetInterpolated(false); },
         [](SlowBoat& s, Vec3) { return s.mast.node().Position(); }},
        {"the mast itself moves along the drawn boat",
         [](SlowBoat& s) {
             s.mast.node().SetLocalPosition({0, 0, 2});
         },
         [](SlowBoat& s, Vec3 before) {
             return before + s.boat.node().DrawnRotation() * Vec3(0, 0, 1) *
                                 glm::length(Vec3(s.boat.node().DrawnToWorld()[2]));
         }},
        {"the mast moves under the carrier",
         [](SlowBoat& s) { s.mast.node().SetParent(&s.carrier.node(), true); },
         [](SlowBoat& s, Vec3) { return s.mast.node().Position(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SlowBoat stage;
        stage.ToMidStep();
        const Vec3 before = stage.mast.node().DrawnPosition();
        ASSERT_GT(glm::distance(before, stage.mast.node().Position()), 0.1f) << "blending";
        c.move(stage);
        ExpectNear(stage.mast.node().DrawnPosition(), c.expected(stage, before));
        ExpectNear(Vec3(stage.mast.node().DrawnToWorld()[3]), stage.mast.node().DrawnPosition());
    }
}
