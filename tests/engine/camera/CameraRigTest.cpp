// The brain choosing among virtual cameras, blending between them and shaking.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"

using namespace engine;

namespace {

// A stage holds one main camera with a brain and several virtual cameras, and the tests switch
// those on and off, run frames and compare the pose the main camera shows with the poses of the
// shots. The brain acts only during a frame, so a change made between frames has no effect until
// the next one. A blend's first frame still shows the starting pose, which is why a test runs one
// frame to start a blend and then counts the blend's own frames from there.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerBlend = 120;  // the default two seconds

// A main camera with a brain and three shots that differ in place, heading and lens; only the
// wide one is live at first.
struct Stage {
    // Declaration order matters: the scene must exist before the objects made in it, and the
    // camera and brain need the main object.
    Scene scene;
    SceneObject& main = scene.CreateObject("Main Camera");
    Camera& camera = main.AddComponent<Camera>();
    CameraBrain& brain = main.AddComponent<CameraBrain>();

    // Priorities run 10, 20, 30, so switching on close beats wide, and switching on boss beats
    // both.
    VirtualCamera& wide = AddShot("Wide", {0, 10, -20}, 0, 60, 10);
    VirtualCamera& close = AddShot("Close", {5, 2, 0}, 90, 30, 20, false);
    VirtualCamera& boss = AddShot("Boss", {-10, 4, 10}, 180, 90, 30, false);

    VirtualCamera& AddShot(std::string name, Vec3 position, float yaw, float fov, int priority,
                           bool live = true) {
        SceneObject& object = scene.CreateObject(std::move(name));
        object.node().SetPositionAndRotation(position, EulerRotation({0, yaw, 0}));
        auto& shot = object.AddComponent<VirtualCamera>();
        shot.fieldOfView = fov;
        shot.priority = priority;
        // The shot is live for a moment before this, but no frame runs in between, so the brain
        // never sees it.
        object.SetActive(live);
        return shot;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            scene.Frame(kFrame);
    }
    // Reads what the brain wrote to the main camera, not what a shot asks for, so shake and
    // blending are included.
    CameraPose Shown() const {
        return {main.node().Position(), main.node().Rotation(), camera.fieldOfView};
    }
    // Cuts to `wide`, then puts `close` on; the blend starts in the next frame.
    void BlendingToClose() {
        // The brain needs this frame to take up `wide`. Without it `close` would be the first
        // camera it saw, and it would cut there with nothing to blend from.
        Frames(1);
        close.object().SetActive(true);
        Frames(1);
    }
};

// TEST_F gets a stage of its own this way. The tests that loop over cases use plain TEST and build
// a new stage on each pass, so no blend carries over.
struct CameraRigTest : ::testing::Test, Stage {};

// Positions are compared by distance and rotations by the angle between them in degrees, as summed
// frame times leave small errors.
void ExpectPose(const CameraPose& shown, const CameraPose& expected) {
    EXPECT_NEAR(glm::distance(shown.position, expected.position), 0, 1e-3f)
        << shown.position.x << ", " << shown.position.y << ", " << shown.position.z;
    EXPECT_LT(AngleBetween(shown.rotation, expected.rotation), 0.05f);
    EXPECT_NEAR(shown.fieldOfView, expected.fieldOfView, 1e-3f);
}

}  // namespace

TEST_F(CameraRigTest, CameraBrainLeavesTheCameraAloneUntilOneIsLiveThenCutsToIt) {
    wide.object().SetActive(false);
    main.node().SetPosition({1, 2, 3});
    Frames(3);
    EXPECT_EQ(brain.ActiveVirtualCamera(), nullptr);
    // Equality is exact because nothing may have written to the camera while no shot was live.
    EXPECT_EQ(main.node().Position(), Vec3(1, 2, 3));

    wide.object().SetActive(true);
    Frames(1);
    EXPECT_EQ(brain.ActiveVirtualCamera(), &wide);
    EXPECT_FALSE(brain.IsBlending());
    ExpectPose(Shown(), wide.Pose());

    // Once cut, the brain keeps following the shot as it moves and changes lens.
    wide.node().Translate({0, 0, 5});
    wide.fieldOfView = 45;
    Frames(1);
    ExpectPose(Shown(), wide.Pose());
}

TEST(CameraRig, CameraBrainBlendsOverTheDefaultTimeOfScaledGameTime) {
    for (float timeScale : {1.0f, 0.5f, 2.0f}) {
        SCOPED_TRACE(timeScale);
        Stage s;
        s.scene.time().SetTimeScale(timeScale);
        const CameraPose from = s.wide.Pose(), to = s.close.Pose();
        // Half speed takes 240 frames and double speed 60, while the blend lasts two seconds of
        // game time in each case.
        const int blendFrames = static_cast<int>(kFramesPerBlend / timeScale);

        s.BlendingToClose();
        EXPECT_EQ(s.brain.ActiveVirtualCamera(), &s.close);
        EXPECT_TRUE(s.brain.IsBlending());
        ExpectPose(s.Shown(), from);

        // Eased: a quarter of the time in is well short of a quarter of the way.
        s.Frames(blendFrames / 4);
        // The easing is 3t² - 2t³. At t = 0.25 that is 0.1875 - 0.03125 = 0.15625.
        ExpectPose(s.Shown(), BlendPoses(from, to, 0.15625f));
        s.Frames(blendFrames / 4);
        const CameraPose middle = s.Shown();
        EXPECT_NEAR(glm::distance(middle.position, (from.position + to.position) / 2.0f), 0, 1e-3f);
        // The easing passes through one half at half time. The headings are 0 and 90 degrees, so
        // the camera is 45 from both, and the lens is midway between 60 and 30.
        EXPECT_NEAR(AngleBetween(middle.rotation, from.rotation), 45, 0.05f);
        EXPECT_NEAR(AngleBetween(middle.rotation, to.rotation), 45, 0.05f);
        EXPECT_NEAR(middle.fieldOfView, 45, 1e-3f);

        // At normal speed 30 + 30 + 59 = 119 frames have run and the blend is still on; the 120th
        // ends it exactly.
        s.Frames(blendFrames / 2 - 1);
        EXPECT_TRUE(s.brain.IsBlending());
        s.Frames(1);
        EXPECT_FALSE(s.brain.IsBlending());
        ExpectPose(s.Shown(), to);
    }
}

TEST_F(CameraRigTest, CameraBlendStandsStillWhileGameTimeIsStopped) {
    BlendingToClose();
    scene.time().SetTimeScale(0);
    // Five seconds of real time, more than twice the blend, must not move it off its starting
    // pose.
    Frames(300);
    EXPECT_TRUE(brain.IsBlending());
    ExpectPose(Shown(), wide.Pose());

    scene.time().SetTimeScale(1);
    // The full 120 frames are still needed, so the stop used up none of the blend.
    Frames(kFramesPerBlend);
    EXPECT_FALSE(brain.IsBlending());
    ExpectPose(Shown(), close.Pose());
}

TEST_F(CameraRigTest, CameraBrainHonoursAChangedBlendTimeAndCutsAtZero) {
    brain.defaultBlendTime = 0.5f;
    BlendingToClose();
    // Half a second is 30 frames, so the blend is still running at 29 and over at the next.
    Frames(29);
    EXPECT_TRUE(brain.IsBlending());
    Frames(1);
    EXPECT_FALSE(brain.IsBlending());

    brain.defaultBlendTime = 0;
    // With a time of zero the return to `wide` is complete within a single frame and never reads
    // as blending.
    close.object().SetActive(false);
    Frames(1);
    EXPECT_FALSE(brain.IsBlending());
    ExpectPose(Shown(), wide.Pose());
}

TEST(CameraRig, CameraBrainReturnsWhenTheWinnerIsSwitchedOff) {
    struct Way {
        const char* what;
        void (*switchOff)(VirtualCamera&);
    };
    const Way ways[] = {
        {"object deactivated", [](VirtualCamera& c) { c.object().SetActive(false); }},
        {"component disabled", [](VirtualCamera& c) { c.SetEnabled(false); }},
        {"object destroyed", [](VirtualCamera& c) { c.scene().Destroy(c.object()); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        Stage s;
        s.BlendingToClose();
        s.Frames(kFramesPerBlend);
        ASSERT_FALSE(s.brain.IsBlending());

        way.switchOff(s.close);
        // A destroyed camera is still there for the brain in the first frame, so only the second
        // starts the way back. The other two ways start it a frame sooner and are just one step
        // in, so all three are still blending here.
        s.Frames(2);  // a destruction lands at the end of the first
        EXPECT_EQ(s.brain.ActiveVirtualCamera(), &s.wide);
        EXPECT_TRUE(s.brain.IsBlending());
        s.Frames(kFramesPerBlend);
        EXPECT_FALSE(s.brain.IsBlending());
        ExpectPose(s.Shown(), s.wide.Pose());
    }
}

TEST_F(CameraRigTest, CameraTieGoesToTheMostRecentlyActivated) {
    // The same priority as `wide`, but it went live later, so it wins the tie.
    VirtualCamera& other = AddShot("Other", {0, 0, 0}, 0, 60, wide.priority);
    Frames(1);
    EXPECT_EQ(brain.ActiveVirtualCamera(), &other);

    // Off and on again with no frame between. The brain never saw it go, yet the switch alone
    // makes it the most recent.
    wide.object().SetActive(false);
    wide.object().SetActive(true);
    Frames(1);
    EXPECT_EQ(brain.ActiveVirtualCamera(), &wide);

    // Priority still comes first, and is read every frame.
    other.priority = wide.priority + 1;
    Frames(1);
    EXPECT_EQ(brain.ActiveVirtualCamera(), &other);
}

TEST(CameraRig, CameraBlendInterruptedStartsFromWhereTheCameraIs) {
    struct Interruption {
        const char* what;
        bool bossComesOn;  // otherwise the blend's target goes off
    };
    for (Interruption interruption : {Interruption{"a higher camera comes on", true},
                                      Interruption{"the target goes off", false}}) {
        SCOPED_TRACE(interruption.what);
        Stage s;
        s.BlendingToClose();
        s.Frames(kFramesPerBlend / 2);
        const CameraPose middle = s.Shown();

        // Boss wins by its higher priority. When the target goes off, `wide` is the only one left,
        // so the camera turns back the way it came.
        VirtualCamera& next = interruption.bossComesOn ? s.boss : s.wide;
        if (interruption.bossComesOn) {
            s.boss.object().SetActive(true);
        } else {
            s.close.object().SetActive(false);
        }
        s.Frames(1);
        EXPECT_EQ(s.brain.ActiveVirtualCamera(), &next);
        // The new blend starts from the half-blended pose the camera was showing. Starting from
        // either shot's own pose would make the picture jump.
        ExpectPose(s.Shown(), middle);  // no jump
        // The interrupted blend's leftover time is not reused: the new one runs its full 120
        // frames, and is eased to one half after 60.
        s.Frames(kFramesPerBlend / 2);
        ExpectPose(s.Shown(), BlendPoses(middle, next.Pose(), 0.5f));
        s.Frames(kFramesPerBlend / 2);
        ExpectPose(s.Shown(), next.Pose());
        EXPECT_FALSE(s.brain.IsBlending());
    }
}

namespace {

// The main camera's path over a second of the wide shot shaking at `gain`.
std::vector<CameraPose> ShakenSecond(float gain) {
    // A new stage starts its game time from zero, so two calls sample the noise at the same
    // moments. The stage is gone on return, which is why poses are copied out.
    Stage s;
    s.wide.noiseAmplitudeGain = gain;
    std::vector<CameraPose> path;
    for (int i = 0; i < 60; ++i) {
        s.Frames(1);
        path.push_back(s.Shown());
    }
    return path;
}

}  // namespace

TEST(CameraRig, CameraNoiseAtZeroGainHoldsTheShotExactly) {
    // Only supplies the pose to compare with. The path starts with a cut to `wide`, so all 60
    // poses should be this one.
    Stage s;
    for (const CameraPose& shown : ShakenSecond(0)) {
        // Exact, with no tolerance: at zero gain the shake must add nothing, not even a rounding
        // error.
        EXPECT_EQ(shown.position, s.wide.Pose().position);
        EXPECT_EQ(shown.rotation, s.wide.Pose().rotation);
    }
}

TEST_F(CameraRigTest, CameraNoiseShakesTheOutputButNotTheShot) {
    // Taken before any shaking, so it serves both as the centre to measure from and as proof that
    // the shot did not move.
    const CameraPose shot = wide.Pose();
    wide.noiseAmplitudeGain = 1;
    float largestSway = 0, largestTurn = 0;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        largestSway = std::max(largestSway, glm::distance(Shown().position, shot.position));
        largestTurn = std::max(largestTurn, AngleBetween(Shown().rotation, shot.rotation));
    }
    // A shake to feel, not one that throws the view off the action.
    EXPECT_GT(largestSway, 0.005f);
    // The largest offset over the second counts, not each frame, since a shake passes close to its
    // centre on the way. The turn is in degrees.
    EXPECT_LT(largestSway, 0.5f);
    EXPECT_GT(largestTurn, 0.2f);
    EXPECT_LT(largestTurn, 5.0f);
    // If the shake were written into the shot, it would build up from frame to frame and the shot
    // would drift.
    EXPECT_EQ(wide.node().Position(), shot.position);
    EXPECT_EQ(wide.node().Rotation(), shot.rotation);

    // Shake sits on top of the shown pose: with the gain back at zero the shot holds again.
    wide.noiseAmplitudeGain = 0;
    // One frame is enough, as no trace of the earlier offset is kept.
    Frames(1);
    ExpectPose(Shown(), shot);
}

TEST(CameraRig, CameraNoiseRepeatsForTheSameGameTime) {
    std::vector<CameraPose> first = ShakenSecond(1), second = ShakenSecond(1);
    for (size_t i = 0; i < first.size(); ++i) {
        // Equality is exact, so the noise may depend on game time and settings but not on a random
        // seed or the real clock.
        EXPECT_EQ(first[i].position, second[i].position) << "frame " << i;
        EXPECT_EQ(first[i].rotation, second[i].rotation) << "frame " << i;
    }
}
