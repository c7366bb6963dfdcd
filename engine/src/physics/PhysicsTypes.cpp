/*
 * Adds the box, sphere and capsule colliders, the rigid body and the hinge and cone-twist joints
 * to the ContentTypes registry that the caller passes in.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/content/ContentTypes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void RegisterPhysicsTypes(ContentTypes& types) {
    types.AddComponent<BoxCollider>();
    types.AddComponent<SphereCollider>();
    types.AddComponent<CapsuleCollider>();
    types.AddComponent<Rigidbody>();
    types.AddComponent<HingeJoint>();
    types.AddComponent<ConeTwistJoint>();
}

}  // namespace engine
