// Content sets every physics setting by name.

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "support/ContentFixtures.h"

using namespace engine;

namespace {

// One object carries the body and three colliders of different shapes. The sphere leaves out
// isTrigger while the box sets it, so a value that leaked from one component to the next would be
// seen.
constexpr const char* kScene = R"({"root": {"name": "Main", "children": [
  {"name": "Ragdoll", "components": [
    {"type": "Rigidbody", "fields": {"isKinematic": true, "mass": 3, "useGravity": false,
                                     "drag": 0.5, "angularDrag": 0.25,
                                     "centerOfMass": [0, 1, 0]}},
    {"type": "BoxCollider", "fields": {"size": [1, 2, 3], "center": [0, 0.5, 0],
                                       "isTrigger": true, "layer": 2}},
    {"type": "SphereCollider", "fields": {"radius": 0.25, "center": [1, 0, 0]}},
    {"type": "CapsuleCollider", "fields": {"radius": 0.3, "height": 1.5, "layer": 4}}]}
]}})";

}  // namespace

TEST(PhysicsContent, EverySettingLoadsByName) {
    content_fixtures::Folder folder;
    folder.File("scene.json", kScene);
    ContentTypes types;
    // The types have to be registered before loading, as LoadContent is given them to resolve the
    // names in the scene.
    RegisterPhysicsTypes(types);
    Scene scene;
    LoadedContent loaded = LoadContent(folder.source, types, scene);
    // Stops the test with the list of problems, because the next line dereferences the loaded
    // content.
    ASSERT_TRUE(loaded.problems.Empty()) << loaded.problems.Text();
    SceneObject& ragdoll = *loaded.content->InstantiateScene(scene).FindChild("Ragdoll");

    const Rigidbody& body = *ragdoll.GetComponent<Rigidbody>();
    EXPECT_TRUE(body.isKinematic);
    EXPECT_EQ(body.mass, 3);
    EXPECT_FALSE(body.useGravity);
    EXPECT_EQ(body.drag, 0.5f);
    EXPECT_EQ(body.angularDrag, 0.25f);
    EXPECT_EQ(body.centerOfMass, Vec3(0, 1, 0));
    const BoxCollider& box = *ragdoll.GetComponent<BoxCollider>();
    EXPECT_EQ(box.size, Vec3(1, 2, 3));
    EXPECT_EQ(box.center, Vec3(0, 0.5f, 0));
    EXPECT_TRUE(box.isTrigger);
    // The scene says 2, so this also ties the constant to that number.
    EXPECT_EQ(box.layer, kIgnoreRaycastLayer);
    const SphereCollider& sphere = *ragdoll.GetComponent<SphereCollider>();
    EXPECT_EQ(sphere.radius, 0.25f);
    EXPECT_EQ(sphere.center, Vec3(1, 0, 0));
    EXPECT_FALSE(sphere.isTrigger);
    const CapsuleCollider& capsule = *ragdoll.GetComponent<CapsuleCollider>();
    // 0.3 has no exact binary form; the check holds only if loading yields the very float that
    // 0.3f denotes.
    EXPECT_EQ(capsule.radius, 0.3f);
    EXPECT_EQ(capsule.height, 1.5f);
    EXPECT_EQ(capsule.layer, 4);

    // The attached body is asked for only after a frame has run with the new objects in the scene.
    scene.Frame(0.02f);
    EXPECT_EQ(box.AttachedRigidbody(), &body);
}
