// Copies of object trees: structure, placement, field values and reference remapping.

#include <gtest/gtest.h>

#include "support/TestComponents.h"

using namespace engine;
using namespace testing_components;

namespace {

// boat (Linker) -> hull (HookRecorder "hull"), gun; `outside` stays in the live scene.
struct BoatFixture : ::testing::Test {
    // Declared first because the initialisers below run in this order and create their objects in
    // it. The boat must likewise come before the hull and gun, which take it as their parent.
    Scene scene;
    SceneObject& outside = scene.CreateObject("harbour");
    SceneObject& boat = scene.CreateTemplate("boat");
    SceneObject& hull = scene.CreateTemplate("hull", &boat);
    SceneObject& gun = scene.CreateTemplate("gun", &boat);
    Linker& linker = boat.AddComponent<Linker>();
    HookRecorder& hullRecorder = AddRecorder(hull, "hull");

    BoatFixture() {
        // Two up and one ahead of the boat. The pose test works out the copied gun's world
        // position from these numbers.
        gun.node().SetLocalPosition({0, 2, 1});
        gun.node().SetLocalScale({2, 2, 2});
        linker.object = gun;
        linker.node = hull.node();
        linker.recorder = hullRecorder;
        // One entry for each case of remapping: a child, an object outside the tree, the root
        // itself and an empty handle.
        linker.objects = {hull, outside, boat, {}};
        linker.number = 7;
        linker.amount = 2.5f;
        linker.text = "Gunwale";
        linker.offset = {1, 2, 3};
        linker.numbers = {3, 1, 4};
    }
};

}  // namespace

TEST_F(BoatFixture, InnerReferencesPointIntoTheCopyAndOuterOnesKeepTheirTarget) {
    SceneObject& copy = scene.Instantiate(boat);
    auto& copied = *copy.GetComponent<Linker>();
    SceneObject& copiedHull = *copy.FindChild("hull");
    SceneObject& copiedGun = *copy.FindChild("gun");

    EXPECT_EQ(copied.object.Get(), &copiedGun);
    EXPECT_EQ(copied.node.Get(), &copiedHull.node());
    // A handle to a component must lead to the matching component on the copied hull, not just to
    // the copied object.
    EXPECT_EQ(copied.recorder.Get(), copiedHull.GetComponent<HookRecorder>());
    ASSERT_EQ(copied.objects.size(), 4u);
    EXPECT_EQ(copied.objects[0].Get(), &copiedHull);
    EXPECT_EQ(copied.objects[1].Get(), &outside);
    EXPECT_EQ(copied.objects[2].Get(), &copy) << "a reference to the root itself";
    EXPECT_FALSE(copied.objects[3]);

    // The template is untouched.
    EXPECT_EQ(linker.object.Get(), &gun);
    EXPECT_EQ(linker.recorder.Get(), &hullRecorder);
}

TEST_F(BoatFixture, ValuesAreCopiedAndIndependent) {
    SceneObject& copy = scene.Instantiate(boat);
    auto& copied = *copy.GetComponent<Linker>();
    EXPECT_EQ(copied.number, 7);
    EXPECT_EQ(copied.amount, 2.5f);
    EXPECT_EQ(copied.text, "Gunwale");
    EXPECT_EQ(copied.offset, Vec3(1, 2, 3));
    EXPECT_EQ(copied.numbers, (std::vector<int>{3, 1, 4}));
    EXPECT_EQ(copy.FindChild("hull")->GetComponent<HookRecorder>()->label, "hull");

    // Growing the copy's list must leave the template's at three entries, which shows that the two
    // share no storage.
    copied.numbers.push_back(1);
    EXPECT_EQ(linker.numbers.size(), 3u);
}

TEST_F(BoatFixture, CopyIsPlacedAtTheGivenWorldPoseUnderItsParent) {
    // Moves the parent off the origin so that world and local placement differ: taken as local,
    // {5, 0, 5} would end up at (15, 0, 5).
    outside.node().SetPosition({10, 0, 0});
    Quat heading = EulerRotation({0, 90, 0});
    SceneObject& copy = scene.Instantiate(boat, &outside, {5, 0, 5}, heading);

    EXPECT_EQ(copy.node().Parent(), &outside.node());
    EXPECT_NEAR(glm::distance(copy.node().Position(), Vec3(5, 0, 5)), 0, 1e-5f);
    EXPECT_LT(AngleBetween(copy.node().Rotation(), heading), 1e-3f);
    // Children keep their local placement: the gun sits 1 ahead along the boat's heading.
    SceneObject& copiedGun = *copy.FindChild("gun");
    // The 90 degree heading turns the gun's local offset (0, 2, 1) into (1, 2, 0), and adding the
    // boat's (5, 0, 5) gives (6, 2, 5).
    EXPECT_NEAR(glm::distance(copiedGun.node().Position(), Vec3(6, 2, 5)), 0, 1e-5f);
    EXPECT_EQ(copiedGun.node().LocalScale(), Vec3(2, 2, 2));
    EXPECT_TRUE(copy.ActiveInHierarchy());
    EXPECT_FALSE(copy.IsTemplate());
}

TEST_F(BoatFixture, DisabledComponentsAndInactiveChildrenStaySo) {
    // Both flags are changed on the template before it is copied. One belongs to a component and
    // the other to an object, so each has to be carried over separately.
    hullRecorder.SetEnabled(false);
    gun.SetActive(false);
    SceneObject& copy = scene.Instantiate(boat);
    EXPECT_FALSE(copy.FindChild("hull")->GetComponent<HookRecorder>()->Enabled());
    EXPECT_FALSE(copy.FindChild("gun")->ActiveSelf());
}

TEST_F(BoatFixture, ATemplateBuiltFromAnotherRemapsToItsOwnParts) {
    // Copies twice in a row. The derived template must refer to its own gun, or the copy made from
    // it below would find the handle pointing outside its tree and keep the first boat's gun.
    SceneObject& derived = scene.CopyAsTemplate(boat);
    EXPECT_TRUE(derived.IsTemplate());
    EXPECT_EQ(derived.GetComponent<Linker>()->object.Get(), derived.FindChild("gun"));

    SceneObject& copy = scene.Instantiate(derived);
    EXPECT_EQ(copy.GetComponent<Linker>()->object.Get(), copy.FindChild("gun"));
    EXPECT_EQ(copy.GetComponent<Linker>()->objects[1].Get(), &outside);
}

TEST_F(BoatFixture, CopyingALiveObjectWorksTheSame) {
    SceneObject& first = scene.Instantiate(boat);
    SceneObject& second = scene.Instantiate(first);
    EXPECT_EQ(second.GetComponent<Linker>()->object.Get(), second.FindChild("gun"));
    // Checked again after the second copy, since remapping must change the new object's handles
    // and not those of its source.
    EXPECT_EQ(first.GetComponent<Linker>()->object.Get(), first.FindChild("gun"));
}

TEST_F(BoatFixture, DestroyingTheCopyLeavesTheTemplate) {
    SceneObject& copy = scene.Instantiate(boat);
    scene.Destroy(copy);
    // Runs a frame so that destruction put off until then is also over before the template is
    // checked.
    scene.Frame(Time::kFixedDeltaTime);
    EXPECT_EQ(boat.FindChild("gun"), &gun);
    EXPECT_EQ(linker.object.Get(), &gun);
    // A further copy shows that the template can still be used, not merely that its handles are
    // intact.
    SceneObject& again = scene.Instantiate(boat);
    EXPECT_EQ(again.GetComponent<Linker>()->object.Get(), again.FindChild("gun"));
}
