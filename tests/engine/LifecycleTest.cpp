// The order of lifecycle hooks across trees, activation and destruction.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/TestComponents.h"

using namespace engine;
using namespace testing_components;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Pins the order in which lifecycle hooks run when objects are copied, activated, reparented,
// disabled and destroyed. Recorder components write "label:Hook" lines to a Journal, and the tests
// compare those lines with an exact sequence. Where a Journal is constructed matters: hooks that
// ran before it are not in its lines, so many tests set up the scene first. Creation and
// activation hooks run inside the call that causes them, while destruction waits for the end of
// scene.Frame.
constexpr float kStepFrame = Time::kFixedDeltaTime;  // one physics step per frame

// root (a1, a2)
//   b (b)
//   c (c)
//     d (d)
struct TreeTemplate {
    // Members are initialised in declaration order, and b and c need root while d needs c, so this
    // order must stay as it is.
    SceneObject& root;
    SceneObject& b;
    SceneObject& c;
    SceneObject& d;

    explicit TreeTemplate(Scene& scene)
        : root(scene.CreateTemplate("root")),
          b(scene.CreateTemplate("b", &root)),
          c(scene.CreateTemplate("c", &root)),
          d(scene.CreateTemplate("d", &c)) {
        // The root gets two recorders so that the tests can tell order within one object from
        // order between objects.
        AddRecorder(root, "a1");
        AddRecorder(root, "a2");
        AddRecorder(b, "b");
        AddRecorder(c, "c");
        AddRecorder(d, "d");
    }
};

class Thrower : public Component {
    GUNWALE_COMPONENT(Thrower)

protected:
    void OnFrame() override { throw std::runtime_error("the gun jammed"); }
};

// Requests another destruction while its own is being carried out. The handle is tested first
// because dereferencing one without a target throws.
class Chain : public Component {
    GUNWALE_COMPONENT(Chain)
    Handle<SceneObject> next;

protected:
    void OnDestroyed() override {
        if (next) scene().Destroy(*next);
    }
};

}  // namespace

TEST(Lifecycle, CopiedTreeRunsHooksParentsFirstInsideTheCopy) {
    Scene scene;
    TreeTemplate tree(scene);
    Journal journal;

    scene.Instantiate(tree.root);
    // Created and Enabled run as a pair for each component before the next component gets either,
    // so a1 is already enabled when a2 is created.
    EXPECT_THAT(journal.lines,
                ElementsAre("a1:Created", "a1:Enabled", "a2:Created", "a2:Enabled", "b:Created",
                            "b:Enabled", "c:Created", "c:Enabled", "d:Created", "d:Enabled"));

    journal.lines.clear();
    scene.Frame(kStepFrame);
    // Within a frame each phase finishes for the whole tree before the next begins: all five Start
    // hooks, then all five PhysicsStep hooks, and so on.
    EXPECT_THAT(
        journal.lines,
        ElementsAre("a1:Start", "a2:Start", "b:Start", "c:Start", "d:Start", "a1:PhysicsStep",
                    "a2:PhysicsStep", "b:PhysicsStep", "c:PhysicsStep", "d:PhysicsStep", "a1:Frame",
                    "a2:Frame", "b:Frame", "c:Frame", "d:Frame", "a1:AfterFrame", "a2:AfterFrame",
                    "b:AfterFrame", "c:AfterFrame", "d:AfterFrame"));
}

TEST(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndGoesChildrenFirst) {
    Scene scene;
    TreeTemplate tree(scene);
    SceneObject& copy = scene.Instantiate(tree.root);
    scene.Frame(kStepFrame);
    Journal journal;

    scene.Destroy(copy);
    EXPECT_THAT(journal.lines, IsEmpty());
    scene.Frame(kStepFrame);
    // Five components with two teardown hooks each give the last 10 lines; the frame's ordinary
    // hooks come before them.
    std::vector<std::string> teardown(journal.lines.end() - 10, journal.lines.end());
    // Children go before their parent, siblings in order: b, then d before c, then the root.
    // Within one object all components are disabled before the first is destroyed, as a1 and a2
    // show.
    EXPECT_THAT(teardown, ElementsAre("b:Disabled", "b:Destroyed", "d:Disabled", "d:Destroyed",
                                      "c:Disabled", "c:Destroyed", "a1:Disabled", "a2:Disabled",
                                      "a1:Destroyed", "a2:Destroyed"));
    // The doomed objects still took their last frame.
    EXPECT_EQ(journal.lines.front(), "a1:PhysicsStep");
}

TEST(Lifecycle, TemplatesNeverRunHooks) {
    Scene scene;
    // Made before the tree, unlike in the tests above, so a hook run while the templates are being
    // built would be caught as well.
    Journal journal;
    TreeTemplate tree(scene);
    scene.Frame(kStepFrame);
    EXPECT_THAT(journal.lines, IsEmpty());
    EXPECT_FALSE(tree.d.ActiveInHierarchy());
}

TEST(Lifecycle, ObjectInactiveAtCopyIsCreatedOnFirstActivation) {
    Scene scene;
    TreeTemplate tree(scene);
    // The inactive flag is copied with the template, and it holds back d too, since d sits below
    // c.
    tree.c.SetActive(false);
    Journal journal;

    SceneObject& copy = scene.Instantiate(tree.root);
    EXPECT_THAT(journal.lines, ElementsAre("a1:Created", "a1:Enabled", "a2:Created", "a2:Enabled",
                                           "b:Created", "b:Enabled"));
    scene.Frame(kStepFrame);

    journal.lines.clear();
    SceneObject& c = *copy.FindChild("c");
    EXPECT_FALSE(c.ActiveInHierarchy());
    c.SetActive(true);
    // The hooks ran inside SetActive, with no frame in between, and reached the child d in the
    // same call.
    EXPECT_THAT(journal.lines, ElementsAre("c:Created", "c:Enabled", "d:Created", "d:Enabled"));
    EXPECT_TRUE(copy.FindChild("c/d")->ActiveInHierarchy());
}

TEST(Lifecycle, ReactivationEnablesAgainWithoutCreatingOrStartingAgain) {
    Scene scene;
    TreeTemplate tree(scene);
    SceneObject& copy = scene.Instantiate(tree.root);
    scene.Frame(kStepFrame);
    Journal journal;

    SceneObject& c = *copy.FindChild("c");
    c.SetActive(false);
    EXPECT_THAT(journal.lines, ElementsAre("c:Disabled", "d:Disabled"));
    scene.Frame(kStepFrame);
    // The frame above ran with c inactive, so it must have left no Frame line.
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "c:Frame"), 0);

    journal.lines.clear();
    c.SetActive(true);
    scene.Frame(kStepFrame);
    // These two lines come from SetActive itself, before the frame adds its own. Start is not
    // repeated because it already ran in the first frame.
    EXPECT_EQ(journal.lines[0], "c:Enabled");
    EXPECT_EQ(journal.lines[1], "d:Enabled");
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "c:Start"), 0);
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "c:Frame"), 1);
}

TEST(Lifecycle, ChildOfInactiveParentStaysInactiveWhenActivatedItself) {
    Scene scene;
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& child = scene.CreateObject("child", &parent);
    parent.SetActive(false);
    child.SetActive(false);
    child.SetActive(true);
    EXPECT_TRUE(child.ActiveSelf());
    // An object is active in the hierarchy only if its ancestors are too; its own flag is kept
    // separately.
    EXPECT_FALSE(child.ActiveInHierarchy());

    // Moving it under an active parent brings it to life.
    SceneObject& other = scene.CreateObject("other");
    Journal journal;
    AddRecorder(child, "child");  // added while inactive: nothing runs yet
    EXPECT_THAT(journal.lines, IsEmpty());
    // Reparenting re-evaluates activity at once, so the delayed Created and Enabled run inside
    // this call.
    child.node().SetParent(&other.node());
    EXPECT_TRUE(child.ActiveInHierarchy());
    EXPECT_THAT(journal.lines, ElementsAre("child:Created", "child:Enabled"));
}

TEST(Lifecycle, ComponentDisabledBeforeItsFirstFrameStartsWhenEnabled) {
    Scene scene;
    SceneObject& templ = scene.CreateTemplate("t");
    AddRecorder(templ, "x").SetEnabled(false);
    Journal journal;

    SceneObject& copy = scene.Instantiate(templ);
    auto& recorder = *copy.GetComponent<HookRecorder>();
    scene.Frame(kStepFrame);
    // Created depends on the object being active, not on the component being enabled; Enabled and
    // Start wait for SetEnabled.
    EXPECT_THAT(journal.lines, ElementsAre("x:Created"));

    recorder.SetEnabled(true);
    scene.Frame(kStepFrame);
    EXPECT_THAT(journal.lines, ElementsAre("x:Created", "x:Enabled", "x:Start", "x:PhysicsStep",
                                           "x:Frame", "x:AfterFrame"));
    EXPECT_TRUE(recorder.IsActiveAndEnabled());
}

TEST(Lifecycle, ComponentAddedToLiveObjectIsCreatedAtOnce) {
    Scene scene;
    SceneObject& object = scene.CreateObject("o");
    Journal journal;
    object.AddComponent<HookRecorder>();
    // Both hooks have run by the time AddComponent returns, so they cannot see anything the caller
    // sets on the component afterwards.
    EXPECT_THAT(journal.lines, ElementsAre(":Created", ":Enabled"));
}

TEST(Lifecycle, DestroyedTargetReadsEmptyOnceDestructionTookEffect) {
    Scene scene;
    SceneObject& object = scene.CreateObject("boat");
    SceneObject& child = scene.CreateObject("gun", &object);
    auto& recorder = child.AddComponent<HookRecorder>();
    Handle<SceneObject> objectHandle(object);
    Handle<Node> childNode(child.node());
    Handle<HookRecorder> recorderHandle(recorder);

    scene.Destroy(object);
    EXPECT_EQ(objectHandle.Get(), &object) << "still there until the end of the frame";
    EXPECT_TRUE(object.IsDestroyPending());
    scene.Frame(kStepFrame);

    EXPECT_FALSE(objectHandle);
    EXPECT_FALSE(childNode);
    EXPECT_FALSE(recorderHandle);
    // The child went with its parent, so nothing is left although only the parent was passed to
    // Destroy.
    EXPECT_EQ(scene.ObjectCount(), 0u);

    // A new object that takes the freed slot is not mistaken for the old one.
    SceneObject& newcomer = scene.CreateObject("newcomer");
    EXPECT_FALSE(objectHandle);
    EXPECT_EQ(Handle<SceneObject>(newcomer).Get(), &newcomer);
}

TEST(Lifecycle, ADestroyedComponentLeavesAloneAtTheEndOfTheFrame) {
    Scene scene;
    SceneObject& building = scene.CreateObject("building");
    AddRecorder(building, "walls");
    HookRecorder& target = AddRecorder(building, "target");
    AddRecorder(building, "roof");
    scene.Frame(kStepFrame);
    Handle<HookRecorder> targetHandle(target);
    Journal journal;

    scene.Destroy(target);
    scene.Destroy(target);  // twice is once
    EXPECT_EQ(targetHandle.Get(), &target) << "still there until the end of the frame";
    scene.Frame(kStepFrame);
    // Only the tail is compared, because all three recorders, the doomed one included, still ran
    // their hooks earlier in this frame.
    EXPECT_THAT(std::vector<std::string>(journal.lines.end() - 2, journal.lines.end()),
                ElementsAre("target:Disabled", "target:Destroyed"));
    EXPECT_FALSE(targetHandle);
    ASSERT_EQ(building.ComponentCount(), 2u);
    // The roof moved from index 2 to 1: removing a component closes the gap and keeps the order of
    // the rest.
    EXPECT_EQ(static_cast<HookRecorder&>(building.ComponentAt(1)).label, "roof");

    journal.lines.clear();
    scene.Frame(kStepFrame);
    EXPECT_THAT(journal.lines, ElementsAre("walls:PhysicsStep", "roof:PhysicsStep", "walls:Frame",
                                           "roof:Frame", "walls:AfterFrame", "roof:AfterFrame"));
}

TEST(Lifecycle, AComponentOfAnInactiveOrDoomedObjectGoesOnce) {
    Scene scene;
    SceneObject& hidden = scene.CreateObject("hidden");
    HookRecorder& sleeper = AddRecorder(hidden, "sleeper");
    scene.Frame(kStepFrame);
    // This disables the sleeper before the journal exists, so its teardown below shows Destroyed
    // without a second Disabled.
    hidden.SetActive(false);
    SceneObject& doomed = scene.CreateObject("doomed");
    HookRecorder& last = AddRecorder(doomed, "last");
    Journal journal;

    scene.Destroy(sleeper);
    scene.Destroy(last);
    // The component was already marked on its own; destroying its object as well must not run its
    // teardown hooks twice.
    scene.Destroy(doomed);
    scene.Frame(kStepFrame);
    EXPECT_THAT(journal.lines,
                ElementsAre("last:Start", "last:PhysicsStep", "last:Frame", "last:AfterFrame",
                            "sleeper:Destroyed", "last:Disabled", "last:Destroyed"));
    EXPECT_EQ(hidden.ComponentCount(), 0u);
    EXPECT_EQ(scene.ObjectCount(), 1u);
}

TEST(Lifecycle, HandlesFromAnEndedSceneReadEmpty) {
    Handle<SceneObject> handle;
    {
        Scene scene;
        handle = scene.CreateObject("o");
        EXPECT_TRUE(handle);
    }
    Scene next;
    next.CreateObject("o");
    // The new scene holds an object made the same way, yet a handle from the ended scene must not
    // resolve to it.
    EXPECT_FALSE(handle);
}

TEST(Lifecycle, DestroyFromADestroyedHookHappensInTheSameFrame) {
    Scene scene;
    SceneObject& first = scene.CreateObject("first");
    SceneObject& second = scene.CreateObject("second");
    // Destroying the first object runs the hook that requests the second, so one Frame call must
    // clear both.
    first.AddComponent<Chain>().next = second;
    scene.Destroy(first);
    scene.Frame(kStepFrame);
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST(Lifecycle, ExceptionInAHookIsLoggedAndOthersGoOn) {
    Scene scene;
    SceneObject& object = scene.CreateObject("turret");
    // Added before the recorder, so if an exception cut short the object's remaining hooks, the
    // recorder's count would fall behind the two frames.
    object.AddComponent<Thrower>();
    auto& recorder = object.AddComponent<HookRecorder>();
    LogCapture log;
    scene.Frame(kStepFrame);
    scene.Frame(kStepFrame);
    EXPECT_EQ(recorder.frames, 2);
    EXPECT_TRUE(log.Contains("OnFrame of Thrower on 'turret' threw: the gun jammed")) << log.Text();
}

TEST(Lifecycle, FindsComponentsOnItselfChildrenAndParents) {
    Scene scene;
    SceneObject& boat = scene.CreateObject("boat");
    SceneObject& deck = scene.CreateObject("deck", &boat);
    SceneObject& gun = scene.CreateObject("gun", &deck);
    auto& recorder = gun.AddComponent<HookRecorder>();
    auto& linker = boat.AddComponent<Linker>();

    // GetComponent looks at the object itself only; the recorder sits two levels down.
    EXPECT_EQ(boat.GetComponent<HookRecorder>(), nullptr);
    EXPECT_EQ(boat.GetComponentInChildren<HookRecorder>(), &recorder);
    EXPECT_EQ(gun.GetComponentInParent<Linker>(), &linker);
    EXPECT_EQ(gun.GetComponent<Component>(), &recorder) << "found through its base";
    EXPECT_EQ(scene.Find("boat/deck/gun"), &gun);
    EXPECT_EQ(scene.Find("boat/hull"), nullptr);

    deck.SetActive(false);
    // With the deck inactive the gun below it is inactive too, and the search skips it unless true
    // is passed to include inactive objects.
    EXPECT_EQ(boat.GetComponentInChildren<HookRecorder>(), nullptr);
    EXPECT_EQ(boat.GetComponentInChildren<HookRecorder>(true), &recorder);
}
