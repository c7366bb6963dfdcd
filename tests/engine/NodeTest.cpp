// Node placement: local and world values, their cache, re-parenting and moving about.

#include "engine/Node.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/Scene.h"
#include "engine/SceneObject.h"

using namespace engine;

namespace {

constexpr float kTolerance = 1e-4f;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

void ExpectSameRotation(Quat actual, Quat expected) {
    ExpectNear(actual * axis::Right, expected * axis::Right);
    ExpectNear(actual * axis::Up, expected * axis::Up);
    ExpectNear(actual * axis::Forward, expected * axis::Forward);
}

Quat Yaw(float degrees) {
    return EulerRotation({0, degrees, 0});
}

// A boat turned a quarter right and doubled in size, with a turret on deck and a barrel on
// the turret. Most placement faults only show one or two levels down a turned, scaled tree.
struct NodeTree : ::testing::Test {
    Scene scene;
    SceneObject& boat = scene.CreateObject("boat");
    SceneObject& turret = scene.CreateObject("turret", &boat);
    SceneObject& barrel = scene.CreateObject("barrel", &turret);
    Node& boatNode = boat.node();
    Node& turretNode = turret.node();
    Node& barrelNode = barrel.node();

    NodeTree() {
        boatNode.SetLocalPosition({10, 0, 0});
        boatNode.SetLocalRotation(Yaw(90));
        boatNode.SetLocalScale({2, 2, 2});
        turretNode.SetLocalPosition({0, 1, 1});
        barrelNode.SetLocalPosition({0, 0, 3});
    }
};

}  // namespace

// ---- world values ---------------------------------------------------------------------------

TEST_F(NodeTree, WorldValuesComposeDownTheTree) {
    // The boat's forward is world +x and its units are two long.
    ExpectNear(turretNode.Position(), {12, 2, 0});
    ExpectNear(barrelNode.Position(), {18, 2, 0});
    ExpectSameRotation(barrelNode.Rotation(), Yaw(90));
    ExpectNear(barrelNode.LossyScale(), {2, 2, 2});

    turretNode.SetLocalRotation(Yaw(90));
    turretNode.SetLocalScale({1, 0.5f, 1});
    ExpectSameRotation(barrelNode.Rotation(), Yaw(180));
    // Turned half round, the barrel now points back along -z from the turret.
    ExpectNear(barrelNode.Position(), {12, 2, -6});
    ExpectNear(barrelNode.LossyScale(), {2, 1, 2});
    ExpectNear(barrelNode.EulerAngles(), {0, 180, 0}, 1e-3f);
}

TEST(NodeLossyScale, IsMeasuredAlongTheNodesOwnAxes) {
    // A hull stretched along its length, with a gun mounted across it: the gun's own x axis
    // runs along the hull, so that is the axis the stretch shows on.
    Scene scene;
    auto& hull = scene.CreateObject("hull");
    auto& gun = scene.CreateObject("gun", &hull);
    hull.node().SetLocalScale({1, 1, 3});
    gun.node().SetLocalRotation(Yaw(90));
    gun.node().SetLocalScale({1, 2, 1});
    ExpectNear(gun.node().LossyScale(), {3, 2, 1});
    // The gun's world axes carry exactly that scale.
    const Mat4& m = gun.node().LocalToWorld();
    EXPECT_NEAR(glm::length(Vec3(m[0])), 3, kTolerance);
    EXPECT_NEAR(glm::length(Vec3(m[1])), 2, kTolerance);
    EXPECT_NEAR(glm::length(Vec3(m[2])), 1, kTolerance);
}

TEST_F(NodeTree, WorldValuesFollowWhenAnAncestorChanges) {
    // Read first so every world value is cached; each change above must show below.
    ExpectNear(barrelNode.Position(), {18, 2, 0});

    boatNode.SetLocalPosition({0, 0, 0});
    ExpectNear(barrelNode.Position(), {8, 2, 0});

    boatNode.SetLocalRotation(IdentityRotation());
    ExpectNear(barrelNode.Position(), {0, 2, 8});
    ExpectNear(barrelNode.Forward(), axis::Forward);

    boatNode.SetLocalScale({1, 1, 1});
    ExpectNear(barrelNode.Position(), {0, 1, 4});
    ExpectNear(barrelNode.LossyScale(), {1, 1, 1});

    // The middle of the tree read on its own, then the top moved again: the barrel below
    // the middle was not read in between and must still see the move.
    ExpectNear(turretNode.Position(), {0, 1, 1});
    boatNode.SetLocalPosition({0, 0, 5});
    ExpectNear(turretNode.Position(), {0, 1, 6});
    boatNode.SetLocalPosition({0, 0, 7});
    ExpectNear(barrelNode.Position(), {0, 1, 11});
    ExpectNear(barrelNode.TransformPoint({0, 0, 1}), {0, 1, 12});
}

TEST_F(NodeTree, WorldValuesFollowAMoveToAnotherParent) {
    SceneObject& dock = scene.CreateObject("dock");
    dock.node().SetLocalPosition({0, 0, 100});
    ExpectNear(barrelNode.Position(), {18, 2, 0});

    turretNode.SetParent(&dock.node(), false);
    ExpectNear(barrelNode.Position(), {0, 1, 104});

    dock.node().SetLocalPosition({0, 0, 200});
    ExpectNear(barrelNode.Position(), {0, 1, 204});
}

TEST_F(NodeTree, SetPositionAndRotationPlaceInTheWorldUnderAParent) {
    barrelNode.SetPosition({20, 4, 6});
    ExpectNear(barrelNode.Position(), {20, 4, 6});
    // Local values are in the boat's turned, doubled units.
    ExpectNear(barrelNode.LocalPosition(), {-3, 1, 4});

    Quat aim = EulerRotation({-10, 30, 0});
    barrelNode.SetRotation(aim);
    ExpectSameRotation(barrelNode.Rotation(), aim);
    ExpectSameRotation(barrelNode.LocalRotation(), Yaw(-90) * aim);

    barrelNode.SetEulerAngles({0, 45, 0});
    ExpectNear(barrelNode.EulerAngles(), {0, 45, 0}, 1e-3f);
    ExpectNear(barrelNode.LocalEulerAngles(), {0, 315, 0}, 1e-3f);

    // Both at once, as a spawned bullet is placed.
    barrelNode.SetPositionAndRotation({1, 2, 3}, Yaw(10));
    ExpectNear(barrelNode.Position(), {1, 2, 3});
    ExpectSameRotation(barrelNode.Rotation(), Yaw(10));
}

TEST(NodeEulerAngles, WorldPitchOfMinusFiveReadsAs355) {
    Scene scene;
    auto& ship = scene.CreateObject("ship");
    auto& gun = scene.CreateObject("gun", &ship);
    ship.node().SetLocalEulerAngles({-2, 0, 0});
    gun.node().SetLocalEulerAngles({-3, 0, 0});
    ExpectNear(gun.node().EulerAngles(), {355, 0, 0}, 1e-3f);
    ExpectNear(gun.node().LocalEulerAngles(), {357, 0, 0}, 1e-3f);

    gun.node().SetEulerAngles({-5, 0, 0});
    ExpectNear(gun.node().EulerAngles(), {355, 0, 0}, 1e-3f);
    ExpectNear(gun.node().LocalEulerAngles(), {357, 0, 0}, 1e-3f);
}

// ---- re-parenting ---------------------------------------------------------------------------

TEST_F(NodeTree, SetParentKeepsTheWorldPlacementByDefault) {
    SceneObject& dock = scene.CreateObject("dock");
    dock.node().SetLocalPosition({0, 5, 0});
    dock.node().SetLocalRotation(Yaw(-90));
    dock.node().SetLocalScale({4, 4, 4});
    barrelNode.SetLocalRotation(EulerRotation({20, 0, 0}));
    Vec3 position = barrelNode.Position();
    Quat rotation = barrelNode.Rotation();

    barrelNode.SetParent(&dock.node());
    EXPECT_EQ(barrelNode.Parent(), &dock.node());
    ExpectNear(barrelNode.Position(), position);
    ExpectSameRotation(barrelNode.Rotation(), rotation);
    ExpectNear(barrelNode.LossyScale(), {2, 2, 2});
    ExpectNear(barrelNode.LocalScale(), {0.5f, 0.5f, 0.5f});

    // Out to the scene root, still in place.
    barrelNode.SetParent(nullptr);
    EXPECT_EQ(barrelNode.Parent(), nullptr);
    ExpectNear(barrelNode.LocalPosition(), position);
    ExpectSameRotation(barrelNode.LocalRotation(), rotation);
    ExpectNear(barrelNode.LocalScale(), {2, 2, 2});
}

TEST_F(NodeTree, SetParentCanKeepTheLocalValuesInstead) {
    SceneObject& dock = scene.CreateObject("dock");
    dock.node().SetLocalPosition({0, 5, 0});
    barrelNode.SetLocalRotation(Yaw(30));

    barrelNode.SetParent(&dock.node(), false);
    ExpectNear(barrelNode.LocalPosition(), {0, 0, 3});
    ExpectSameRotation(barrelNode.LocalRotation(), Yaw(30));
    ExpectNear(barrelNode.Position(), {0, 5, 3});
    ExpectSameRotation(barrelNode.Rotation(), Yaw(30));
    ExpectNear(barrelNode.LossyScale(), {1, 1, 1});
}

TEST_F(NodeTree, SetParentKeepsScaleAcrossATurnedStretchedParent) {
    // A parent stretched along z, with the child turned a quarter so the stretch lies along
    // the child's x: keeping the child's world size must divide on the matching axis.
    SceneObject& hull = scene.CreateObject("hull");
    hull.node().SetLocalScale({1, 1, 4});
    barrelNode.SetParent(nullptr);
    barrelNode.SetLocalRotation(Yaw(90));
    barrelNode.SetLocalScale({2, 3, 5});

    barrelNode.SetParent(&hull.node());
    ExpectNear(barrelNode.LossyScale(), {2, 3, 5});
    ExpectNear(barrelNode.LocalScale(), {0.5f, 3, 5});
}

TEST_F(NodeTree, ReparentingUnderItselfOrADescendantThrowsAndChangesNothing) {
    EXPECT_THROW(boatNode.SetParent(&barrelNode), std::invalid_argument);
    EXPECT_THROW(boatNode.SetParent(&turretNode), std::invalid_argument);
    EXPECT_THROW(turretNode.SetParent(&turretNode), std::invalid_argument);

    EXPECT_EQ(boatNode.Parent(), nullptr);
    EXPECT_EQ(turretNode.Parent(), &boatNode);
    EXPECT_EQ(barrelNode.Parent(), &turretNode);
    ASSERT_EQ(boatNode.ChildCount(), 1u);
    EXPECT_EQ(boatNode.Child(0), &turretNode);
    EXPECT_EQ(boatNode.SiblingIndex(), 0);
    ExpectNear(barrelNode.Position(), {18, 2, 0});
    EXPECT_TRUE(barrelNode.IsChildOf(boatNode));
    EXPECT_FALSE(boatNode.IsChildOf(barrelNode));
}

TEST(NodeSiblingIndex, FollowsCreationReparentingAndDestruction) {
    Scene scene;
    auto& a = scene.CreateObject("a");
    auto& b = scene.CreateObject("b");
    auto& c = scene.CreateObject("c");
    auto& x = scene.CreateObject("x", &a);
    auto& y = scene.CreateObject("y", &a);
    auto& z = scene.CreateObject("z", &a);

    auto indices = [](std::vector<SceneObject*> objects) {
        std::vector<int> found;
        for (SceneObject* o : objects)
            found.push_back(o->node().SiblingIndex());
        return found;
    };
    EXPECT_EQ(indices({&a, &b, &c}), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(indices({&x, &y, &z}), (std::vector<int>{0, 1, 2}));

    // A child leaving closes the gap; one arriving goes last.
    y.node().SetParent(&b.node());
    EXPECT_EQ(indices({&x, &z}), (std::vector<int>{0, 1}));
    EXPECT_EQ(y.node().SiblingIndex(), 0);
    a.node().SetParent(&b.node());
    EXPECT_EQ(indices({&b, &c}), (std::vector<int>{0, 1}));
    EXPECT_EQ(indices({&y, &a}), (std::vector<int>{0, 1}));
    EXPECT_EQ(b.node().Child(1), &a.node());
    EXPECT_EQ(b.node().Child(2), nullptr);

    // Back to the root: after the roots already there.
    y.node().SetParent(nullptr);
    EXPECT_EQ(indices({&b, &c, &y}), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(a.node().SiblingIndex(), 0);

    // Destruction takes effect at the end of the frame.
    scene.Destroy(x);
    EXPECT_EQ(z.node().SiblingIndex(), 1);
    scene.Frame(Time::kFixedDeltaTime);
    EXPECT_EQ(z.node().SiblingIndex(), 0);
    scene.Destroy(b);
    scene.Frame(Time::kFixedDeltaTime);
    EXPECT_EQ(indices({&c, &y}), (std::vector<int>{0, 1}));
}

// ---- moving and turning ---------------------------------------------------------------------

TEST_F(NodeTree, TranslateInSelfOrWorldSpace) {
    turretNode.SetLocalRotation(Yaw(90));  // turret faces world -z
    Vec3 start = turretNode.Position();

    // Self: along the turret's own axes, in world units (scale does not stretch the step).
    turretNode.Translate({0, 0, 1});
    ExpectNear(turretNode.Position(), start + Vec3(0, 0, -1));
    turretNode.Translate({1, 0, 0}, Space::Self);
    ExpectNear(turretNode.Position(), start + Vec3(-1, 0, -1));

    // World: along the world's axes whatever the turret faces.
    turretNode.Translate({0, 3, 1}, Space::World);
    ExpectNear(turretNode.Position(), start + Vec3(-1, 3, 0));
    ExpectSameRotation(turretNode.Rotation(), Yaw(180));
}

TEST_F(NodeTree, RotateInSelfOrWorldSpace) {
    struct Case {
        const char* name;
        Space space;
        Quat expected;  // world rotation after pitching the turret down by 90
    };
    // The boat faces +x. Pitching down about the turret's own right (world -z) points it
    // at the sea; about the world's right (+x) it rolls over onto its side instead.
    std::vector<Case> cases = {
        {"self", Space::Self, Yaw(90) * EulerRotation({90, 0, 0})},
        {"world", Space::World, EulerRotation({90, 0, 0}) * Yaw(90)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        turretNode.SetLocalRotation(IdentityRotation());
        turretNode.Rotate({90, 0, 0}, c.space);
        ExpectSameRotation(turretNode.Rotation(), c.expected);

        turretNode.SetLocalRotation(IdentityRotation());
        turretNode.Rotate(axis::Right, 90, c.space);
        ExpectSameRotation(turretNode.Rotation(), c.expected);
    }
    turretNode.SetLocalRotation(IdentityRotation());
    turretNode.Rotate({90, 0, 0}, Space::Self);
    ExpectNear(turretNode.Forward(), -axis::Up);
    turretNode.SetLocalRotation(IdentityRotation());
    turretNode.Rotate({90, 0, 0}, Space::World);
    ExpectNear(turretNode.Forward(), axis::Right);
    ExpectNear(turretNode.Up(), axis::Forward);

    // The Euler form turns as roll, then pitch, then yaw about the chosen axes.
    turretNode.SetLocalRotation(IdentityRotation());
    turretNode.Rotate({10, 20, 30});
    ExpectSameRotation(turretNode.LocalRotation(), EulerRotation({10, 20, 30}));
}

TEST(NodeAxes, ForwardRightAndUpAreTheTurnedWorldAxes) {
    struct Case {
        Vec3 degrees;
        Vec3 forward, right, up;
    };
    std::vector<Case> cases = {
        {{0, 0, 0}, axis::Forward, axis::Right, axis::Up},
        {{0, 90, 0}, axis::Right, -axis::Forward, axis::Up},
        {{0, -90, 0}, -axis::Right, axis::Forward, axis::Up},
        {{90, 0, 0}, -axis::Up, axis::Right, axis::Forward},
        {{0, 0, 90}, axis::Forward, axis::Up, -axis::Right},
        {{0, 180, 0}, -axis::Forward, -axis::Right, axis::Up},
    };
    Scene scene;
    Node& node = scene.CreateObject("node").node();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.degrees.x << "," << c.degrees.y << "," << c.degrees.z);
        node.SetEulerAngles(c.degrees);
        ExpectNear(node.Forward(), c.forward);
        ExpectNear(node.Right(), c.right);
        ExpectNear(node.Up(), c.up);
    }
}

TEST_F(NodeTree, LookAtTurnsForwardToThePointAndUpTowardUp) {
    struct Case {
        Vec3 target;
        Vec3 up;
    };
    std::vector<Case> cases = {
        {{0, 2, 0}, axis::Up},          // straight back along the boat
        {{18, 10, 5}, axis::Up},        // up and to one side
        {{12, 2, 10}, {1, 1, 0}},       // leaning up
        {{12, -20, 0}, axis::Forward},  // straight down, up toward world forward
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "target " << c.target.x << "," << c.target.y << "," << c.target.z);
        turretNode.LookAt(c.target, c.up);
        Vec3 forward = glm::normalize(c.target - turretNode.Position());
        ExpectNear(turretNode.Forward(), forward);
        Vec3 up = glm::normalize(c.up - forward * glm::dot(c.up, forward));
        ExpectNear(turretNode.Up(), up);
        // The turret stays put while it turns.
        ExpectNear(turretNode.Position(), {12, 2, 0});
    }
}

TEST_F(NodeTree, LookAtItsOwnPositionKeepsTheRotation) {
    turretNode.SetRotation(Yaw(45));
    turretNode.LookAt(turretNode.Position());
    ExpectSameRotation(turretNode.Rotation(), Yaw(45));
}

// ---- transforming points --------------------------------------------------------------------

TEST_F(NodeTree, TransformPointAndItsInverse) {
    turretNode.SetLocalRotation(EulerRotation({15, 40, 5}));
    turretNode.SetLocalScale({1, 3, 0.5f});
    // A point on the turret's own forward axis, in its own units.
    ExpectNear(barrelNode.Position(), turretNode.TransformPoint({0, 0, 3}));
    ExpectNear(turretNode.InverseTransformPoint(barrelNode.Position()), {0, 0, 3});
    ExpectNear(turretNode.TransformPoint({0, 0, 0}), turretNode.Position());

    std::vector<Vec3> points = {{0, 0, 0}, {1, 2, 3}, {-4, 0.5f, 7}, {100, -50, 25}};
    for (Vec3 p : points) {
        ExpectNear(turretNode.InverseTransformPoint(turretNode.TransformPoint(p)), p, 1e-3f);
        ExpectNear(turretNode.TransformPoint(turretNode.InverseTransformPoint(p)), p, 1e-3f);
    }
    // Directions turn but are not scaled or moved.
    Vec3 direction = turretNode.TransformDirection(axis::Forward);
    ExpectNear(direction, turretNode.Forward());
    ExpectNear(turretNode.InverseTransformDirection(direction), axis::Forward);
}

TEST(NodeTransformPoint, OnARootUsesItsOwnPlacement) {
    Scene scene;
    Node& node = scene.CreateObject("buoy").node();
    node.SetLocalPosition({1, 2, 3});
    node.SetLocalRotation(Yaw(90));
    node.SetLocalScale({2, 2, 2});
    ExpectNear(node.TransformPoint({0, 0, 1}), {3, 2, 3});
    ExpectNear(node.InverseTransformPoint({3, 2, 3}), {0, 0, 1});
    ExpectNear(node.InverseTransformPoint({1, 2, 3}), {0, 0, 0});
}
