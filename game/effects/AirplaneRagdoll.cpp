/*
 * Adds the same spin to each piece that still exists, once the base class has finished its own
 * enabling work.
 */
#include "effects/AirplaneRagdoll.h"

#include "engine/physics/Rigidbody.h"

namespace game {

void AirplaneRagdoll::DeclareFields(engine::Fields& f) {
    RagdollPoolObject::DeclareFields(f);
    f("torque", torque);
}

void AirplaneRagdoll::OnEnabled() {
    RagdollPoolObject::OnEnabled();
    for (const auto& piece : ragdollBodies) {
        if (piece) piece->AddTorque(torque, engine::ForceMode::VelocityChange);
    }
}

}  // namespace game
