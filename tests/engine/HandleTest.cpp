// Dereferencing a handle or an asset reference that has no target: a clear error that ends
// only the hook or routine that made it.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/Asset.h"
#include "support/TestComponents.h"

using namespace engine;
using namespace testing_components;

namespace {

// Checks what happens when an empty or stale handle is dereferenced, first directly, then from a
// frame hook, then from a routine. In each case a target is destroyed and a frame is run so that
// the destruction takes effect, and the next dereference must throw. The two scene tests then read
// the captured log and count frames to show that everything else kept running.
constexpr float kFrame = Time::kFixedDeltaTime;

class Powder : public Asset {
    GUNWALE_ASSET(Powder)
};

// Counts the frames of a recorder it points to, from a hook and from a routine.
class Spotter : public Component {
    GUNWALE_COMPONENT(Spotter)

    Handle<HookRecorder> target;
    int frames = 0;

    // Touches the target after each resume, so the first resume once the target is gone throws out
    // of the loop and ends the routine.
    Routine WatchEveryFrame() {
        for (;;) {
            co_await Wait::NextFrame();
            target->label = "watched";
        }
    }
    // Never touches the target, so it must survive when the other routine ends; its count shows
    // that it did.
    Routine CountEveryFrame() {
        for (;;) {
            co_await Wait::NextFrame();
            ++frames;
        }
    }

protected:
    void OnFrame() override { target->label = "spotted"; }
};

// Catches only std::logic_error, so another kind of exception escapes and fails the test. The
// fallback text matches no expected message, so a dereference that does not throw shows up as a
// mismatch.
std::string MessageOf(const std::function<void()>& dereference) {
    try {
        dereference();
    } catch (const std::logic_error& error) {
        return error.what();
    }
    return "(nothing thrown)";
}

}  // namespace

TEST(Handle, DereferenceWithoutATargetNamesTheTargetType) {
    Scene scene;
    SceneObject& gone = scene.CreateObject("gone");
    Handle<HookRecorder> destroyedRecorder(AddRecorder(gone, "r"));
    Handle<SceneObject> destroyedObject(gone);
    Handle<Node> destroyedNode(gone.node());
    scene.Destroy(gone);
    // Destroy only takes effect at the end of a frame; without this call the three handles would
    // still have their targets.
    scene.Frame(kFrame);

    struct Case {
        const char* what;
        std::function<void()> dereference;
        std::string message;
    };
    const Case cases[] = {
        {"empty component handle", [] { (void)Handle<HookRecorder>()->label; },
         "empty handle to HookRecorder"},
        {"stale component handle", [&] { (void)(*destroyedRecorder).label; },
         "empty handle to HookRecorder (its target was destroyed)"},
        {"stale object handle", [&] { (void)destroyedObject->Name(); },
         "empty handle to SceneObject (its target was destroyed)"},
        {"stale node handle", [&] { (void)*destroyedNode; },
         "empty handle to Node (its target was destroyed)"},
        {"empty asset reference", [] { (void)*AssetRef<Powder>(); },
         "empty asset reference to Powder"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MessageOf(c.dereference), c.message) << c.what;
    }
    EXPECT_EQ(destroyedRecorder.Get(), nullptr) << "Get() still answers without throwing";
    EXPECT_FALSE(destroyedRecorder);
}

TEST(Handle, AStaleHandleInAHookIsLoggedWithItsObjectAndTheSceneGoesOn) {
    Scene scene;
    SceneObject& boat = scene.CreateObject("boat");
    SceneObject& lookout = scene.CreateObject("lookout", &boat);
    auto& spotter = lookout.AddComponent<Spotter>();
    auto& bystander = AddRecorder(lookout, "bystander");
    SceneObject& target = scene.CreateObject("target");
    spotter.target = AddRecorder(target, "target");
    scene.Frame(kFrame);
    scene.Destroy(target);
    // The target still exists while this frame's hooks run and goes at its end, so the first throw
    // comes in the next frame, after the log capture has begun.
    scene.Frame(kFrame);

    LogCapture log;
    scene.Frame(kFrame);
    scene.Frame(kFrame);
    EXPECT_TRUE(
        log.Contains("OnFrame of Spotter on 'boat/lookout' threw: empty handle to "
                     "HookRecorder (its target was destroyed)"))
        << log.Text();
    // Two frames before the capture and two after it make 4.
    EXPECT_EQ(bystander.frames, 4) << "the other components of the object go on";
    EXPECT_TRUE(spotter.IsActiveAndEnabled()) << "the hook runs again next frame";
}

TEST(Handle, AStaleHandleInARoutineEndsOnlyThatRoutine) {
    Scene scene;
    SceneObject& boat = scene.CreateObject("boat");
    SceneObject& lookout = scene.CreateObject("lookout", &boat);
    auto& spotter = lookout.AddComponent<Spotter>();
    spotter.SetEnabled(false);  // only the routines dereference here
    SceneObject& target = scene.CreateObject("target");
    spotter.target = AddRecorder(target, "target");
    spotter.StartRoutine(spotter.WatchEveryFrame());
    spotter.StartRoutine(spotter.CountEveryFrame());
    // The target lives through the first frame below, so both routines resume once normally before
    // the watcher fails in the second.
    scene.Destroy(target);
    scene.Frame(kFrame);

    LogCapture log;
    for (int i = 0; i < 3; ++i)
        scene.Frame(kFrame);
    EXPECT_TRUE(
        log.Contains("routine of Spotter on 'boat/lookout' ended by an exception: "
                     "empty handle to HookRecorder (its target was destroyed)"))
        << log.Text();
    // Only the counting routine is left. It counted one frame before the capture and three during
    // it, which makes 4.
    EXPECT_EQ(scene.routines().RunningCount(), 1u);
    EXPECT_EQ(spotter.frames, 4);
}
