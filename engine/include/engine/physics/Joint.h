#pragma once
// Holds this object's Rigidbody to another at an anchor, so bones make one body that falls
// together: a hinge turns about one axis within limits (a knee), a cone-twist swings within a
// cone about its axis and twists about it within a limit (a shoulder, a neck).
//
// The joint takes hold in the first physics step in which both bodies are in the world, with
// the bodies as they stand then: that pose is the joint's rest, and the limits count from it.
// A body that leaves the world (switched off, or changing kind) lets go of its joints; they
// take hold again, from the pose of that moment, once both are back. Jointed bodies do not
// collide with each other.

#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Rigidbody;
namespace detail {
struct JointState;
class PhysicsSimulation;
}  // namespace detail

enum class JointKind { Hinge, ConeTwist };

class Joint : public Component {
public:
    Joint();
    ~Joint() override;

    Handle<Rigidbody> connectedBody;  // the other body; this one is on the joint's own object
    Vec3 anchor{0, 0, 0};             // where they meet, in this node's local space
    Vec3 axis{1, 0, 0};               // the hinge or twist axis, in this node's local axes

    void DeclareFields(Fields& f) override;

    virtual JointKind Kind() const = 0;
    // Whether the joint holds its bodies as of the last physics step.
    bool Holding() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend struct detail::JointState;
    friend class detail::PhysicsSimulation;

    std::unique_ptr<detail::JointState> state_;
};

class HingeJoint : public Joint {
    GUNWALE_COMPONENT(HingeJoint)

    // Degrees about the axis, from the rest pose; lower above upper leaves it free.
    float lowerLimit = -90;
    float upperLimit = 0;

    void DeclareFields(Fields& f) override;
    JointKind Kind() const override { return JointKind::Hinge; }
};

class ConeTwistJoint : public Joint {
    GUNWALE_COMPONENT(ConeTwistJoint)

    // Degrees: the swing off the axis, within the cone, and the twist about it.
    float swingLimit = 45;
    float twistLimit = 20;

    void DeclareFields(Fields& f) override;
    JointKind Kind() const override { return JointKind::ConeTwist; }
};

}  // namespace engine
