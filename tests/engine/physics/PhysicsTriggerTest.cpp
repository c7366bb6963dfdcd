// Trigger contacts: when they are delivered, to whom, and that fast movers are not missed.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/PhysicsStage.h"

using namespace engine;
using physics_stage::ContactLog;
using physics_stage::Mover;
using physics_stage::Stage;
using Heard = std::vector<std::string>;

namespace {

// Moves triggers and solids through each other and checks which objects hear of it and how often.
// Kinematic movers are placed through their nodes, by hand or by a Mover, and each step compares
// the path since the previous step with what lies on it. Contacts arrive through OnTriggerContact,
// where ContactLog keeps the names in order. A test therefore needs a step at the starting place
// before a jump, so that the sweep has a beginning.
struct PairCase {
    const char* what;
    bool moverIsTrigger;
    bool targetIsTrigger;
};

// A kinematic ball placed by hand around a box that stays put.
struct Crossing : Stage {
    // Members are initialized in this order, so both objects exist before the logs are attached to
    // them. The constructor body adds the colliders last.
    SceneObject& target = Object("Target", {0, 0, 0});
    SceneObject& mover = Object("Mover", {-3, 0, 0});
    ContactLog& targetLog = Log(target);
    ContactLog& moverLog = Log(mover);

    Crossing(bool moverIsTrigger, bool targetIsTrigger) {
        Box(target, {1, 1, 1}, targetIsTrigger);
        Ball(mover, 0.25f, moverIsTrigger);
        Body(mover, true);
        // This step settles the mover at x = -3, clear of the box, so the first MoveTo is swept
        // from there.
        Steps(1);
    }
    // Takes exactly one step for each placement, so everything between the old and the new x
    // belongs to a single sweep.
    void MoveTo(float x) {
        mover.node().SetPosition({x, 0, 0});
        Steps(1);
    }
};

// Switches its object off at the first contact, as a spent pickup would.
class OneShot : public Component {
    GUNWALE_COMPONENT(OneShot)

protected:
    // Runs while contacts are being delivered, so the world has to cope with colliders leaving it
    // in the middle of that.
    void OnTriggerContact(SceneObject&) override { object().SetActive(false); }
};

}  // namespace

TEST(PhysicsTriggers, ContactIsDeliveredOnceToBothWhenABodyEntersAndAgainAfterItLeft) {
    for (PairCase c : {PairCase{"trigger into a solid box", true, false},
                       PairCase{"solid ball into a trigger box", false, true},
                       PairCase{"trigger into a trigger", true, true}}) {
        SCOPED_TRACE(c.what);
        Crossing s(c.moverIsTrigger, c.targetIsTrigger);
        EXPECT_TRUE(s.moverLog.heard.empty());

        s.MoveTo(0);
        EXPECT_EQ(s.moverLog.heard, Heard{"Target"});
        EXPECT_EQ(s.targetLog.heard, Heard{"Mover"});

        s.MoveTo(0.3f);
        s.Steps(5);  // still inside: nothing new
        EXPECT_EQ(s.moverLog.heard.size(), 1u);
        EXPECT_EQ(s.targetLog.heard.size(), 1u);

        // Leaving delivers nothing, but it ends the overlap. At 0.6 the ball reaches in to 0.6 -
        // 0.25 = 0.35, past the face at 0.5, and that counts as a new contact.
        s.MoveTo(3);
        s.MoveTo(0.6f);  // touching the face again
        EXPECT_EQ(s.moverLog.heard, (Heard{"Target", "Target"}));
        EXPECT_EQ(s.targetLog.heard, (Heard{"Mover", "Mover"}));
    }
}

TEST(PhysicsTriggers, NoContactWithoutATriggerOrWithoutABody) {
    struct Case {
        const char* what;
        bool moverIsTrigger;
        bool targetIsTrigger;
        bool moverHasBody;
    };
    // A contact needs a trigger on at least one side and a body on at least one side. The first
    // row lacks the trigger and the other three lack the body.
    for (Case c : {Case{"two solids, one on a body", false, false, true},
                   Case{"a trigger moved by its node alone", true, false, false},
                   Case{"into a trigger, moved by its node alone", false, true, false},
                   Case{"two static triggers", true, true, false}}) {
        SCOPED_TRACE(c.what);
        Stage s;
        SceneObject& target = s.Object("Target", {0, 0, 0});
        s.Box(target, {1, 1, 1}, c.targetIsTrigger);
        SceneObject& mover = s.Object("Mover", {-3, 0, 0});
        s.Ball(mover, 0.25f, c.moverIsTrigger);
        if (c.moverHasBody) s.Body(mover, true);
        ContactLog& targetLog = s.Log(target);
        ContactLog& moverLog = s.Log(mover);
        // The path goes from clear of the box, through two places inside it, to clear again, so
        // entering, staying and leaving are all tried.
        for (float x : {-3.0f, -1.0f, 0.0f, 0.4f, 1.0f, 3.0f}) {
            mover.node().SetPosition({x, 0, 0});
            s.Steps(1);
        }
        EXPECT_TRUE(targetLog.heard.empty());
        EXPECT_TRUE(moverLog.heard.empty());
    }
}

TEST(PhysicsTriggers, PartsOfOneBodyNeverTouchEachOther) {
    Stage s;
    SceneObject& boat = s.Object("Boat", {0, 0, 0});
    s.Body(boat, true);
    s.Box(boat, {4, 1, 2});
    // The deck's trigger spans y from 0 to 1 and the hull's box from -0.5 to 0.5, so the two
    // overlap the whole time. Only their common body keeps them from being reported.
    SceneObject& deck = s.Object("Deck", {0, 0.5f, 0}, &boat);
    s.Box(deck, {3, 1, 1}, true);
    ContactLog& log = s.Log(deck);
    boat.AddComponent<Mover>().velocity = {0, 0, 3};
    s.Steps(10);
    EXPECT_TRUE(log.heard.empty());
}

TEST(PhysicsTriggers, ABulletCrossingAThinTargetWithinOneStepIsStillReported) {
    struct Case {
        const char* what;
        bool kinematic;
        bool bulletIsTrigger;
    };
    // 500 units a second is ten units a step: the bullet is five units short of the half-unit
    // target in one step and five units past it in the next.
    for (Case c : {Case{"kinematic trigger moved by its node", true, true},
                   Case{"dynamic trigger flying on its own", false, true},
                   Case{"kinematic solid into a trigger target", true, false}}) {
        SCOPED_TRACE(c.what);
        Stage s;
        SceneObject& target = s.Object("Target", {0, 0, 0});
        // The target takes the opposite kind from the bullet, so exactly one of the pair is a
        // trigger.
        s.Box(target, {2, 2, 0.5f}, !c.bulletIsTrigger);
        ContactLog& targetLog = s.Log(target);
        SceneObject& bullet = s.Object("Bullet", {0, 0, -25});
        s.Ball(bullet, 0.05f, c.bulletIsTrigger);
        Rigidbody& body = s.Body(bullet, c.kinematic, false);
        ContactLog& bulletLog = s.Log(bullet);
        // A kinematic bullet is carried by its node and a dynamic one by its own velocity, so the
        // sweep is tried for both ways of moving.
        if (c.kinematic) {
            bullet.AddComponent<Mover>().velocity = {0, 0, 500};
        } else {
            body.SetVelocity({0, 0, 500});
        }

        s.Steps(6);
        // Shows that the bullet really flew through. Counting in tens from -25 it stands at -5 and
        // then at 5, so no step ends inside the target.
        EXPECT_GT(bullet.node().Position().z, 20);
        EXPECT_EQ(targetLog.heard, Heard{"Bullet"});
        EXPECT_EQ(bulletLog.heard, Heard{"Target"});
    }
}

TEST(PhysicsTriggers, ABulletCrossingTwoTargetsInOneStepTouchesBoth) {
    Stage s;
    SceneObject& near = s.Object("Near", {0, 0, 1});
    SceneObject& far = s.Object("Far", {0, 0, 3});
    s.Box(near, {2, 2, 0.5f});
    s.Box(far, {2, 2, 0.5f});
    SceneObject& bullet = s.Object("Bullet", {0, 0, -4});
    s.Ball(bullet, 0.05f, true);
    s.Body(bullet, true);
    ContactLog& log = s.Log(bullet);
    // Settles the bullet at z = -4. The next step then sweeps from -4 to 6, across both boxes,
    // which lie around 1 and 3.
    s.Steps(1);
    bullet.node().SetPosition({0, 0, 6});
    s.Steps(1);
    // Both contacts fall in the same step and their order is not part of this test, so the names
    // are sorted before comparing.
    std::sort(log.heard.begin(), log.heard.end());
    EXPECT_EQ(log.heard, (Heard{"Far", "Near"}));
}

TEST(PhysicsTriggers, AVolumeOnAChildReportsToItsBodysObjectToo) {
    Stage s;
    SceneObject& target = s.Object("Target", {0, 0, 0});
    s.Box(target, {1, 1, 1});
    ContactLog& targetLog = s.Log(target);
    SceneObject& shot = s.Object("Shot", {0, 0, -3});
    s.Body(shot, true);
    ContactLog& shotLog = s.Log(shot);
    // The trigger sits on this child while the body sits on the shot, so the collider's object and
    // the body's object differ.
    SceneObject& look = s.Object("Look", {0, 0, -3}, &shot);
    s.Ball(look, 0.1f, true);
    ContactLog& lookLog = s.Log(look);
    shot.AddComponent<Mover>().velocity = {0, 0, 100};

    s.Steps(4);
    EXPECT_EQ(shotLog.heard, Heard{"Target"});
    EXPECT_EQ(lookLog.heard, Heard{"Target"});
    // The target hears once, and by the name of the object with the collider; the shot above it is
    // not named as well.
    EXPECT_EQ(targetLog.heard, Heard{"Look"});

    // A spent shot hides its look and flies on through the next target without a contact.
    look.SetActive(false);
    SceneObject& second = s.Object("Second", {0, 0, 6});
    s.Box(second, {1, 1, 1});
    s.Steps(6);
    // The second box ends at z = 6.5, so beyond 7 the shot has passed it. With its look off, the
    // body has no collider left to touch anything.
    EXPECT_GT(shot.node().Position().z, 7);
    EXPECT_EQ(shotLog.heard, Heard{"Target"});
}

TEST(PhysicsTriggers, AHandlerSwitchingItsObjectOffStopsFurtherContactsOfIt) {
    Stage s;
    SceneObject& first = s.Object("First", {0, 0, 0});
    SceneObject& second = s.Object("Second", {0, 0, 0});
    s.Box(first, {1, 1, 1});
    s.Box(second, {1, 1, 1});
    ContactLog& firstLog = s.Log(first);
    ContactLog& secondLog = s.Log(second);
    SceneObject& pickup = s.Object("Pickup", {0, 0, 0});
    s.Body(pickup, true);
    s.Ball(pickup, 0.25f, true);
    pickup.AddComponent<OneShot>();

    s.Steps(1);
    EXPECT_FALSE(pickup.ActiveSelf());
    // The pickup went off while hearing of the first box; the second never heard of it.
    EXPECT_EQ(firstLog.heard.size() + secondLog.heard.size(), 1u);
}

TEST(PhysicsTriggers, LayersThatDoNotMeetNeverTouchEvenWhenSweptThrough) {
    constexpr int kShots = 8;
    // The round with meeting layers is the control: it shows that this flight does produce a
    // contact, so silence in the other round comes from the layer setting.
    for (bool meet : {true, false}) {
        SCOPED_TRACE(meet ? "layers meet" : "layers kept apart");
        Stage s;
        PhysicsWorld::For(s.scene).SetLayersMeet(kShots, kShots, meet);
        EXPECT_EQ(PhysicsWorld::For(s.scene).LayersMeet(kShots, kShots), meet);
        // Keeping a layer from meeting itself must not change how it meets layer 0.
        EXPECT_TRUE(PhysicsWorld::For(s.scene).LayersMeet(kShots, 0)) << "others still meet";

        // A fast shot crosses a slow one: both overlap at rest first, then sweep through.
        SceneObject& slow = s.Object("Slow", {0, 0, 0});
        s.Ball(slow, 0.3f, true).layer = kShots;
        s.Body(slow, true, false);
        ContactLog& slowLog = s.Log(slow);
        SceneObject& fast = s.Object("Fast", {0, 0, -25});
        s.Ball(fast, 0.05f, true).layer = kShots;
        s.Body(fast, true, false);
        fast.AddComponent<Mover>().velocity = {0, 0, 500};
        s.Steps(6);
        // The fast shot steps from -5 to 5 over a ball of radius 0.3, so the contact can only come
        // from the sweep, which has to respect the layers too.
        EXPECT_EQ(slowLog.heard.size(), meet ? 1u : 0u);
    }
}
