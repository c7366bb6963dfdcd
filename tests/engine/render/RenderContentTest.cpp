// Content names every render setting, shape and animator action.

#include <gtest/gtest.h>

#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SeaSurface.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SkyGradient.h"
#include "support/ContentFixtures.h"

using namespace engine;

namespace {

// Loads a small scene written as JSON and checks that its settings arrive in live components. The
// text goes through a fixture folder into LoadContent, which needs the render types registered
// first, and InstantiateScene then builds the objects the checks look up by path. The last checks
// ask the scene's render world for the same components; no frame runs in between, so they must
// sign up while being instantiated.
constexpr const char* kScene = R"({"root": {"name": "Main", "children": [
  {"name": "Air", "components": [
    {"type": "SkyGradient", "fields": {"topColor": "#102030", "fogDensity": 0.01,
                                       "lightDirection": [0, -1, 0]}},
    {"type": "SeaSurface", "fields": {"size": [100, 50], "waveHeight": 0.5}}]},
  {"name": "Boat", "components": [
    {"type": "ShapeRenderer", "fields": {"shape": "capsule", "size": [1, 2, 3],
                                         "color": [1, 0, 0]}},
    {"type": "Animator", "fields": {"target": "Boat/Gun", "idleOffset": [0, 0.1, 0],
       "motions": [{"trigger": "Shoot", "action": "kick", "offset": [0, 0, -0.3],
                    "duration": 0.2},
                   {"trigger": "DisableIdleAnimation", "action": "stopIdle"}]}},
    {"type": "ParticleSystem", "fields": {"playOnEnable": false, "burst": 12, "spread": 180,
                                          "endColor": "#ffffff00", "gravity": 9.8}}],
   "children": [{"name": "Gun"}]}
]}})";

}  // namespace

TEST(RenderContent, EverySettingLoadsByName) {
    content_fixtures::Folder folder;
    folder.File("scene.json", kScene);
    ContentTypes types;
    RegisterRenderTypes(types);
    Scene scene;
    LoadedContent loaded = LoadContent(folder.source, types, scene);
    // Loading reports its problems in a list, so this stops the test with their text before the
    // content is used.
    ASSERT_TRUE(loaded.problems.Empty()) << loaded.problems.Text();
    SceneObject& root = loaded.content->InstantiateScene(scene);
    SceneObject& boat = *root.FindChild("Boat");

    const auto& shape = *boat.GetComponent<ShapeRenderer>();
    EXPECT_EQ(shape.shape, Shape::Capsule);
    EXPECT_EQ(shape.size, Vec3(1, 2, 3));
    // Content gave three numbers for the colour, so alpha must fill in as 1.
    EXPECT_EQ(shape.color, (Color{1, 0, 0, 1}));

    const auto& animator = *boat.GetComponent<Animator>();
    // The content path starts below the scene root, which is why a component on Boat names its own
    // child as Boat/Gun. The target must be the node of this instance.
    EXPECT_EQ(animator.target.Get(), &root.FindChild("Boat/Gun")->node());
    ASSERT_EQ(animator.motions.size(), 2u);
    EXPECT_EQ(animator.motions[0].offset, Vec3(0, 0, -0.3f));
    EXPECT_EQ(animator.motions[1].action, AnimatorAction::stopIdle);

    const auto& particles = *boat.GetComponent<ParticleSystem>();
    // The object is live, so only the playOnEnable setting keeps the system still.
    EXPECT_FALSE(particles.IsPlaying());
    EXPECT_EQ(particles.burst, 12);
    // The last two hex digits of the eight-digit colour are its alpha.
    EXPECT_EQ(particles.endColor.a, 0);

    // The copies went live and signed up with the render world.
    RenderWorld& world = RenderWorld::For(scene);
    ASSERT_NE(world.Sky(), nullptr);
    EXPECT_FLOAT_EQ(world.Sky()->fogDensity, 0.01f);
    ASSERT_NE(world.Sea(), nullptr);
    EXPECT_EQ(world.Sea()->size, Vec2(100, 50));
    EXPECT_EQ(world.Renderers().size(), 1u);
    EXPECT_EQ(world.ParticleSystems().size(), 1u);
}
