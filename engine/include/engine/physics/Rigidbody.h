#pragma once
// Puts an object under the physics world's control. A dynamic body moves by gravity, forces
// and collisions, and after every physics step its node takes the body's pose; moving the node
// by hand teleports the body. A kinematic body is the other way round: it follows its node and
// pushes dynamic bodies out of its way.
//
// The body's colliders are those on its object and on descendants without a body of their own.
// Switching the object off takes the body out of the world and forgets its motion; switching it
// on puts it back at its node's pose, at rest unless something set its velocity meanwhile.

#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

namespace detail {
struct BodyState;
struct JointState;
class PhysicsSimulation;
}  // namespace detail

enum class ForceMode {
    Force,           // continuous, in newtons: spread over the next physics step, divided by mass
    Impulse,         // instant, in newton seconds: divided by mass
    VelocityChange,  // instant, added to the velocity whatever the mass
};

class Rigidbody : public Component {
    GUNWALE_COMPONENT(Rigidbody)

public:
    Rigidbody();
    ~Rigidbody() override;

    bool isKinematic = false;
    float mass = 1;
    bool useGravity = true;
    float drag = 0;              // share of the velocity lost per second
    float angularDrag = 0;       // share of the spin lost per second
    Vec3 centerOfMass{0, 0, 0};  // a point in the node's local space; the body turns about it
    // A kinematic body that carries small trigger spheres and moves fast, as a shot does, may
    // be a swept mover: in every step each of its trigger spheres is swept along the path it
    // moved, as a segment fattened by its radius, against the colliders near that path,
    // outside Bullet's pair bookkeeping. It hears every contact an overlap or a sweep would
    // find (box corners count as sharp), but swept movers never touch each other and ray casts
    // do not see them.
    bool sweptMover = false;

    void DeclareFields(Fields& f) override;

    // World units per second.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    // Radians per second about world axes, through the center of mass.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);

    // Through the center of mass, in world axes. Kinematic bodies ignore both.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    void SetCenterOfMass(Vec3 local) { centerOfMass = local; }
    Vec3 WorldCenterOfMass() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend struct detail::BodyState;
    friend struct detail::JointState;
    friend class detail::PhysicsSimulation;

    bool InWorld() const;
    // Motion set while the body is out of the world; it takes this along when it goes in.
    struct PendingMotion {
        Vec3 velocity{0, 0, 0};
        Vec3 angularVelocity{0, 0, 0};
        Vec3 force{0, 0, 0};
        Vec3 torque{0, 0, 0};
        Vec3 angularImpulse{0, 0, 0};
    };

    PendingMotion pending_;
    std::unique_ptr<detail::BodyState> state_;
};

}  // namespace engine
