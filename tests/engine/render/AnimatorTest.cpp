// Animators: triggers that kick a part and come back, an idle bob that stops and starts, and
// the rest pose they return to.

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/render/Animator.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 16.0f;
const Vec3 kRest{0, 1, 2};

// A gun whose barrel recoils on "Shoot" and bobs while idle.
struct Gun {
    Scene scene;
    SceneObject& gun = scene.CreateObject("Gun");
    SceneObject& barrel = scene.CreateObject("Barrel", &gun);
    Animator& animator = gun.AddComponent<Animator>();

    explicit Gun(bool playIdle = false) {
        barrel.node().SetLocalPosition(kRest);
        animator.target = barrel.node();
        animator.idleOffset = {0, 0.2f, 0};
        animator.idlePeriod = 1;
        animator.playIdle = playIdle;
        animator.motions = {
            {"Shoot", AnimatorAction::kick, {0, 0, -0.5f}, {0, 0, 0}, 0.5f},
            {"DisableIdleAnimation", AnimatorAction::stopIdle},
            {"EnableIdleAnimation", AnimatorAction::startIdle},
        };
    }
    Vec3 Offset() const { return barrel.node().LocalPosition() - kRest; }
};

void ExpectOffset(const Gun& g, Vec3 expected) {
    Vec3 got = g.Offset();
    EXPECT_NEAR(glm::distance(got, expected), 0, 1e-4f) << got.x << ", " << got.y << ", " << got.z;
}

}  // namespace

TEST(RenderAnimator, ShootKicksAlongMinusZThenComesBackToRest) {
    Gun g;
    g.animator.SetTrigger("Shoot");
    ExpectOffset(g, {0, 0, 0});  // a trigger waits for the next update

    g.animator.Update(0.1f);  // a fifth of the way: the peak
    EXPECT_TRUE(g.animator.IsKicking());
    ExpectOffset(g, {0, 0, -0.5f});
    g.animator.Update(0.2f);
    EXPECT_LT(g.Offset().z, 0);
    EXPECT_GT(g.Offset().z, -0.5f);
    g.animator.Update(0.2f);
    EXPECT_FALSE(g.animator.IsKicking());
    ExpectOffset(g, {0, 0, 0});

    // Once at rest the animator lets go: code may place the part.
    g.barrel.node().SetLocalPosition({3, 3, 3});
    g.animator.Update(0.1f);
    EXPECT_EQ(g.barrel.node().LocalPosition(), Vec3(3, 3, 3));
}

TEST(RenderAnimator, UnknownAndResetTriggersDoNothing) {
    Gun g;
    g.animator.SetTrigger("Jump");
    g.animator.Update(0.1f);
    EXPECT_FALSE(g.animator.IsKicking());

    g.animator.SetTrigger("Shoot");
    g.animator.ResetTrigger("Shoot");
    g.animator.Update(0.1f);
    EXPECT_FALSE(g.animator.IsKicking());
    ExpectOffset(g, {0, 0, 0});

    // A trigger is used up by the update that starts its motion.
    g.animator.SetTrigger("Shoot");
    g.animator.Update(0.6f);
    g.animator.Update(0.1f);
    EXPECT_FALSE(g.animator.IsKicking());
}

TEST(RenderAnimator, IdleBobStopsOnItsTriggerFadingToRestAndStartsAgain) {
    Gun g(true);
    g.animator.Update(0.25f);  // a quarter swing: the top of the bob
    ExpectOffset(g, {0, 0.2f, 0});

    g.animator.SetTrigger("DisableIdleAnimation");
    g.animator.Update(0.05f);
    EXPECT_FALSE(g.animator.IsIdlePlaying());
    EXPECT_GT(g.Offset().y, 0.05f);  // fading, not jumping
    g.animator.Update(Animator::kIdleFadeSeconds);
    ExpectOffset(g, {0, 0, 0});
    g.animator.Update(0.3f);
    ExpectOffset(g, {0, 0, 0});

    g.animator.SetTrigger("EnableIdleAnimation");
    g.animator.Update(Animator::kIdleFadeSeconds);
    EXPECT_TRUE(g.animator.IsIdlePlaying());
    EXPECT_GT(glm::length(g.Offset()), 0.01f);
}

TEST(RenderAnimator, RebindReturnsToRestDropsTriggersAndRestoresTheBob) {
    Gun g(true);
    g.animator.SetTrigger("DisableIdleAnimation");
    g.animator.SetTrigger("Shoot");
    g.animator.Update(0.1f);
    ASSERT_TRUE(g.animator.IsKicking());
    g.animator.SetTrigger("Shoot");

    g.animator.Rebind();
    ExpectOffset(g, {0, 0, 0});
    EXPECT_FALSE(g.animator.IsKicking());
    EXPECT_TRUE(g.animator.IsIdlePlaying());
    g.animator.Update(0);
    EXPECT_FALSE(g.animator.IsKicking());  // the pending trigger went with the rebind

    // Deactivating the object rebinds too, so a pooled gun comes back at rest.
    g.animator.SetTrigger("Shoot");
    g.animator.Update(0.1f);
    g.gun.SetActive(false);
    ExpectOffset(g, {0, 0, 0});
    EXPECT_FALSE(g.animator.IsKicking());
}

TEST(RenderAnimator, FramesAdvanceMotionsByScaledGameTime) {
    struct Case {
        float timeScale;
        int frames;
        bool kicking;
    };
    // The kick lasts half a second: eight frames at normal speed.
    for (Case c : {Case{1, 7, true}, Case{1, 8, false}, Case{2, 4, false}, Case{0, 50, true}}) {
        SCOPED_TRACE(testing::Message() << c.timeScale << " x " << c.frames);
        Gun g;
        g.scene.time().SetTimeScale(c.timeScale);
        g.scene.Frame(kFrame);
        g.animator.SetTrigger("Shoot");
        for (int i = 0; i < c.frames; ++i)
            g.scene.Frame(kFrame);
        EXPECT_EQ(g.animator.IsKicking(), c.kicking);
    }
}
