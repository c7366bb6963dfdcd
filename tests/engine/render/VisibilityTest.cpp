// The render world telling objects when the main camera starts and stops seeing them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ShapeRenderer.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Writes "label:visible" / "label:invisible" to a shared journal.
class VisibilityJournal : public Component {
    GUNWALE_COMPONENT(VisibilityJournal)
    std::vector<std::string>* journal = nullptr;
    std::string label;

protected:
    void OnBecameVisible() override { journal->push_back(label + ":visible"); }
    void OnBecameInvisible() override { journal->push_back(label + ":invisible"); }
};

// A camera at the origin looking along +z and a unit box ten units ahead of it, with two
// listeners on the box.
struct Stage {
    Scene scene;
    std::vector<std::string> journal;
    SceneObject& eye = scene.CreateObject("Eye");
    Camera& camera = eye.AddComponent<Camera>();
    SceneObject& parent = scene.CreateObject("Parent");
    SceneObject& box = scene.CreateObject("Box", &parent);
    ShapeRenderer& renderer = box.AddComponent<ShapeRenderer>();

    Stage() {
        box.node().SetLocalPosition({0, 0, 10});
        Listen(box, "a");
        Listen(box, "b");
    }
    void Listen(SceneObject& object, std::string label) {
        auto& j = object.AddComponent<VisibilityJournal>();
        j.journal = &journal;
        j.label = std::move(label);
    }
    std::vector<std::string> Frame() {
        journal.clear();
        scene.Frame(kFrame);
        return journal;
    }
};

using Lines = std::vector<std::string>;
const Lines kSeen{"a:visible", "b:visible"};
const Lines kLost{"a:invisible", "b:invisible"};

}  // namespace

TEST(RenderVisibility, TurningTheCameraAwayAndBackDeliversEachChangeOnce) {
    Stage s;
    EXPECT_FALSE(s.renderer.IsVisible());  // invisible until the first pass
    EXPECT_EQ(s.Frame(), kSeen);
    EXPECT_TRUE(s.renderer.IsVisible());
    EXPECT_EQ(s.Frame(), Lines{});

    s.eye.node().SetEulerAngles({0, 180, 0});
    EXPECT_EQ(s.Frame(), kLost);
    EXPECT_EQ(s.Frame(), Lines{});
    EXPECT_FALSE(s.renderer.IsVisible());

    s.eye.node().SetEulerAngles({0, 0, 0});
    EXPECT_EQ(s.Frame(), kSeen);
}

TEST(RenderVisibility, BoundsAreTestedAgainstTheWholeViewOfTheScreen) {
    struct Case {
        const char* name;
        Vec3 eyeAngles;
        Vec3 boxPosition;
        Vec3 boxSize;
        float parentScale;
        Vec2 screen;
        bool visible;
    };
    const Vec2 portrait{720, 1280}, landscape{1280, 720};
    // Portrait: 30 degrees up and down from the axis, 18 sideways.
    const Case cases[] = {
        {"ahead", {}, {0, 0, 10}, {1, 1, 1}, 1, portrait, true},
        {"behind", {}, {0, 0, -10}, {1, 1, 1}, 1, portrait, false},
        {"overlapping the side edge", {0, 22, 0}, {0, 0, 10}, {1, 1, 1}, 1, portrait, true},
        {"past the side edge", {0, 30, 0}, {0, 0, 10}, {1, 1, 1}, 1, portrait, false},
        {"inside a wide screen's side", {0, 30, 0}, {0, 0, 10}, {1, 1, 1}, 1, landscape, true},
        {"inside the top edge", {25, 0, 0}, {0, 0, 10}, {1, 1, 1}, 1, portrait, true},
        {"past the bottom edge", {-40, 0, 0}, {0, 0, 10}, {1, 1, 1}, 1, portrait, false},
        {"past the far clip", {}, {0, 0, 1002}, {1, 1, 1}, 1, portrait, false},
        {"straddling the near clip", {}, {0, 0, 0.1f}, {1, 1, 1}, 1, portrait, true},
        {"big, centred behind", {}, {0, -2, -40}, {4, 4, 100}, 1, portrait, true},
        {"off to the side", {}, {20, 0, 10}, {1, 1, 1}, 1, portrait, false},
        {"off to the side but scaled up", {}, {20, 0, 10}, {1, 1, 1}, 30, portrait, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage s;
        RenderWorld::For(s.scene).SetScreenSize(c.screen);
        s.eye.node().SetEulerAngles(c.eyeAngles);
        s.parent.node().SetLocalScale(Vec3(c.parentScale));
        s.box.node().SetPosition(c.boxPosition);
        s.renderer.size = c.boxSize;
        s.Frame();
        EXPECT_EQ(s.renderer.IsVisible(), c.visible);
    }
}

TEST(RenderVisibility, TheMainCameraIsTheBrainsAsTheRigLeftItThisFrame) {
    Stage s;  // its bare camera comes first and looks at the box
    SceneObject& main = s.scene.CreateObject("Main Camera");
    main.node().SetEulerAngles({0, 180, 0});
    main.AddComponent<Camera>();
    main.AddComponent<CameraBrain>();
    EXPECT_EQ(s.Frame(), Lines{});
    EXPECT_EQ(RenderWorld::For(s.scene).MainCamera(), main.GetComponent<Camera>());

    // A shot of the box goes live: the rig cuts to it and the same frame's pass sees the box.
    SceneObject& shot = s.scene.CreateObject("Shot");
    shot.node().SetPosition({0, 0, 2});
    shot.AddComponent<VirtualCamera>();
    EXPECT_EQ(s.Frame(), kSeen);

    // With the brain's camera gone, the first live camera takes over.
    s.scene.Destroy(main);
    s.eye.node().SetEulerAngles({0, 180, 0});
    s.Frame();
    EXPECT_EQ(s.Frame(), kLost);
    EXPECT_EQ(RenderWorld::For(s.scene).MainCamera(), &s.camera);
}

TEST(RenderVisibility, RenderersThatStopBeingLiveTurnInvisible) {
    Stage s;
    s.Frame();
    ASSERT_TRUE(s.renderer.IsVisible());

    // Switched off alone: the object's components hear it at the next pass, once.
    s.renderer.SetEnabled(false);
    EXPECT_FALSE(s.renderer.IsVisible());
    EXPECT_EQ(s.Frame(), kLost);
    EXPECT_EQ(s.Frame(), Lines{});
    s.renderer.SetEnabled(true);
    EXPECT_EQ(s.Frame(), kSeen);

    // An inactive object hears nothing; back on, it is seen afresh.
    s.parent.SetActive(false);
    EXPECT_EQ(s.Frame(), Lines{});
    s.parent.SetActive(true);
    EXPECT_EQ(s.Frame(), kSeen);

    // No camera, nothing seen; a destroyed renderer simply leaves.
    s.eye.SetActive(false);
    EXPECT_EQ(s.Frame(), kLost);
    s.eye.SetActive(true);
    EXPECT_EQ(s.Frame(), kSeen);
    s.scene.Destroy(s.box);
    s.Frame();
    EXPECT_EQ(s.Frame(), Lines{});
    EXPECT_TRUE(RenderWorld::For(s.scene).Renderers().empty());
}
