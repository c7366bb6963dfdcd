// The ragdoll pool: the earliest free ragdoll, growth that never refuses, a soldier's ragdoll
// taking the dying pose bone by bone, and a vehicle ragdoll taking its pool's reference pose.

#include <gtest/gtest.h>

#include <cmath>

#include "effects/RagdollPool.h"
#include "effects/RagdollPoolObject.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/physics/Rigidbody.h"

using namespace game;

namespace {

// A frame lasts 0.02 s, so step counts below are times: 60 steps are 1.2 s, and the ragdolls'
// delay of 2 s is about 100 steps.
constexpr float kStep = 0.02f;
constexpr int kBones = 3;

// A quaternion and its negation are the same rotation, so the sign of the dot product is dropped.
// For unit quaternions the limit lets through a difference of about 0.16 degrees.
bool SameRotation(engine::Quat a, engine::Quat b) {
    return std::abs(glm::dot(a, b)) > 1 - 1e-6f;
}

// A ragdoll whose protected settings a test may set.
class TestRagdoll : public RagdollPoolObject {
    GUNWALE_COMPONENT(TestRagdoll)

public:
    void Configure(bool poolObject, engine::Vec3 push) {
        isPoolObject = poolObject;
        force = push;
    }
};

// SetUp gives the pool an inactive template to copy and an inactive row of reference bones; the
// pool itself starts with no elements. Tests take ragdolls from GetFreeElement, or build one with
// Placed when they need a vehicle, a force or a ragdoll that is no pool object.
struct RagdollFixture : ::testing::Test {
    engine::Scene scene;
    RagdollPool* pool = nullptr;
    std::vector<engine::Node*> reference;

    // A ragdoll of three bones in a row, each a body.
    RagdollPoolObject& Ragdoll(engine::SceneObject& root, bool isTemplate, RagdollType type,
                               bool poolObject, engine::Vec3 force = {0, 0, 0}) {
        // Both callers pass a root that is already switched off, so the type, delay, force and
        // bodies are set before the ragdoll is first enabled.
        auto& ragdoll = root.AddComponent<TestRagdoll>();
        ragdoll.Configure(poolObject, force);
        ragdoll.ragdollType = type;
        ragdoll.destroyDelay = 2;
        for (int i = 0; i < kBones; ++i) {
            const std::string name = "Bone" + std::to_string(i);
            engine::SceneObject& bone =
                isTemplate ? scene.CreateTemplate(name, &root) : scene.CreateObject(name, &root);
            // Bone i starts at (0, i, 0), which matches no reference bone at (i, 10, 0), so a pose
            // that was not copied shows up. The order of the push gives a body its index, and
            // poses are matched by index.
            bone.node().SetLocalPosition({0, float(i), 0});
            ragdoll.ragdollBodies.push_back(bone.AddComponent<engine::Rigidbody>());
        }
        return ragdoll;
    }
    void SetUp() override {
        engine::SceneObject& holder = scene.CreateObject("Ragdolls");
        pool = &holder.AddComponent<RagdollPool>();
        engine::SceneObject& prefab = scene.CreateTemplate("Ragdoll");
        prefab.SetActive(false);
        pool->Prefab = Ragdoll(prefab, true, RagdollType::Human, true);
        engine::SceneObject& rest = scene.CreateObject("Reference", &holder);
        rest.SetActive(false);
        for (int i = 0; i < kBones; ++i) {
            engine::SceneObject& bone = scene.CreateObject("Ref" + std::to_string(i), &rest);
            bone.node().SetLocalPosition({float(i), 10, 0});
            bone.node().SetLocalEulerAngles({0, 30.0f * i, 0});
            bone.AddComponent<engine::Rigidbody>().centerOfMass = {0, 0.1f * (i + 1), 0};
            pool->ragdollReference.push_back(bone.node());
            reference.push_back(&bone.node());
        }
    }
    // Returns a ragdoll that is still switched off. It did not come from GetFreeElement, which
    // links an element to its pool, so the link is set here by hand; the test calls
    // SetActive(true) once its own preparations are done.
    RagdollPoolObject& Placed(engine::SceneObject& parent, RagdollType type, bool poolObject,
                              engine::Vec3 force = {0, 0, 0}) {
        engine::SceneObject& root = scene.CreateObject("Placed", &parent);
        root.SetActive(false);
        RagdollPoolObject& ragdoll = Ragdoll(root, false, type, poolObject, force);
        ragdoll.RagdollPool = *pool;
        return ragdoll;
    }
    static bool Busy(const RagdollPoolObject& r) { return r.object().ActiveInHierarchy(); }
    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            scene.Frame(kStep);
    }
};

}  // namespace

TEST_F(RagdollFixture, AFullPoolAddsOneActiveElementAndTheEarliestFreeOneWins) {
    RagdollPoolObject& first = pool->GetFreeElement();
    RagdollPoolObject& second = pool->GetFreeElement();
    EXPECT_EQ(pool->Pool.size(), 2u);
    EXPECT_TRUE(Busy(first));
    EXPECT_TRUE(Busy(second));
    EXPECT_EQ(first.RagdollPool.Get(), pool);
    EXPECT_EQ(first.node().Parent(), &pool->node());

    // With both elements busy, this call appends a third. Once two are freed, the next two calls
    // reuse them in list order, so the size stays 3.
    RagdollPoolObject& third = pool->GetFreeElement();
    second.object().SetActive(false);
    first.object().SetActive(false);
    EXPECT_EQ(&pool->GetFreeElement(), &first) << "first in list order, not last freed";
    EXPECT_EQ(&pool->GetFreeElement(), &second);
    EXPECT_EQ(pool->Pool.size(), 3u);
    EXPECT_TRUE(Busy(third));

    pool->DisableRagdollPool();
    for (const auto& element : pool->Pool)
        EXPECT_FALSE(Busy(*element));
}

TEST_F(RagdollFixture, ARagdollSwitchesItselfOffAfterItsDelayFromEachEnabling) {
    RagdollPoolObject& ragdoll = pool->GetFreeElement();
    // The ragdoll is switched off and taken again 1.2 s into its 2 s delay. After 75 more steps
    // 2.7 s have passed since the first enabling but 1.5 s since the second, so it must still be
    // on; 30 more make 2.1 s, and it must be off.
    Steps(60);
    ragdoll.object().SetActive(false);
    EXPECT_EQ(&pool->GetFreeElement(), &ragdoll);
    Steps(75);
    EXPECT_TRUE(Busy(ragdoll)) << "the first enabling's delay was dropped";
    Steps(30);
    EXPECT_FALSE(Busy(ragdoll));
}

TEST_F(RagdollFixture, AHumanRagdollWithoutForceStopsAndTakesTheDyingPoseBoneByBone) {
    engine::SceneObject& soldier = scene.CreateObject("Soldier");
    std::vector<engine::Handle<engine::Node>> pose;
    for (int i = 0; i < kBones; ++i) {
        engine::SceneObject& bone = scene.CreateObject("B" + std::to_string(i), &soldier);
        bone.node().SetLocalPosition({0.5f * i, 1 + 0.25f * i, -0.1f * i});
        bone.node().SetLocalEulerAngles({10.0f * i, 0, 20.0f * i});
        pose.push_back(bone.node());
    }
    RagdollPoolObject& ragdoll = pool->GetFreeElement();
    // Without these speeds the zero checks after InitHumanRagdoll would pass even if it stopped
    // nothing.
    for (const auto& body : ragdoll.ragdollBodies) {
        body->SetVelocity({4, 5, 6});
        body->SetAngularVelocity({1, 2, 3});
    }
    ragdoll.node().SetPosition({10, 0, 30});
    ragdoll.InitHumanRagdoll(pose);

    for (int i = 0; i < kBones; ++i) {
        const engine::Rigidbody& body = *ragdoll.ragdollBodies[size_t(i)];
        EXPECT_EQ(body.Velocity(), engine::Vec3(0, 0, 0));
        EXPECT_EQ(body.AngularVelocity(), engine::Vec3(0, 0, 0));
        EXPECT_EQ(body.node().LocalPosition(), pose[size_t(i)]->LocalPosition());
        EXPECT_TRUE(SameRotation(body.node().LocalRotation(), pose[size_t(i)]->LocalRotation()));
        // The soldier's bones were given no Rigidbody, so the centres of mass are expected from
        // the pool's reference bones, not from the pose.
        EXPECT_EQ(body.centerOfMass, engine::Vec3(0, 0.1f * (i + 1), 0));
    }
    // No push: the first step moves each bone by gravity alone.
    Steps(1);
    for (const auto& body : ragdoll.ragdollBodies) {
        EXPECT_EQ(body->Velocity().x, 0);
        EXPECT_LT(body->Velocity().y, 0);
    }
}

TEST_F(RagdollFixture, AForceComesBeforeTheStopAndSurvivesIt) {
    RagdollPoolObject& ragdoll = Placed(pool->object(), RagdollType::Human, true, {0, 0, 50});
    ragdoll.object().SetActive(true);
    // The pose list is empty, so this call matters here for its stop. A force changes the velocity
    // during the next physics step, so zeroing the velocity now must not cancel it.
    ragdoll.InitHumanRagdoll({});
    Steps(1);
    for (const auto& body : ragdoll.ragdollBodies)
        EXPECT_GT(body->Velocity().z, 0) << "pushed along z during the step";
}

TEST_F(RagdollFixture, AVehicleRagdollTakesItsPoolsReferencePoseWhenEnabled) {
    RagdollPoolObject& wreck = Placed(pool->object(), RagdollType::Vehicle, true);
    for (const auto& body : wreck.ragdollBodies)
        body->node().SetLocalPosition({7, 7, 7});
    // No Init call follows: enabling alone must apply the reference. Bone 2, for example, goes
    // from (7, 7, 7) to (2, 10, 0), turned by 60 degrees about y.
    wreck.object().SetActive(true);
    for (int i = 0; i < kBones; ++i) {
        const engine::Rigidbody& body = *wreck.ragdollBodies[size_t(i)];
        EXPECT_EQ(body.node().LocalPosition(), reference[size_t(i)]->LocalPosition());
        EXPECT_TRUE(
            SameRotation(body.node().LocalRotation(), reference[size_t(i)]->LocalRotation()));
        EXPECT_EQ(body.centerOfMass, engine::Vec3(0, 0.1f * (i + 1), 0));
    }
}

TEST_F(RagdollFixture, ARagdollThatIsNoPoolObjectKeepsWhereItsBonesAre) {
    RagdollPoolObject& wreck = Placed(pool->object(), RagdollType::Vehicle, false);
    wreck.ragdollBodies[1]->node().SetLocalPosition({7, 7, 7});
    wreck.object().SetActive(true);
    // Had the reference been applied, bone 1 would be at (1, 10, 0).
    EXPECT_EQ(wreck.ragdollBodies[1]->node().LocalPosition(), engine::Vec3(7, 7, 7));
}
