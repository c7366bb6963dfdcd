/*
 * Prepares a ragdoll's bodies and limits how long it stays on. Enabling starts the timer, poses a
 * vehicle from the pool's reference bones, then raises the content event; a human ragdoll waits
 * for its caller to supply the pose. Bodies, pose bones and reference bones are matched purely by
 * index, so the three lists must keep the same order.
 */
#include "effects/RagdollPoolObject.h"

#include <glm/gtx/norm.hpp>

#include "effects/RagdollPool.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/SceneObject.h"
#include "engine/physics/Rigidbody.h"

namespace game {

namespace {
// Below this squared length a vector counts as zero.
constexpr float kZeroSquared = 9.9999994e-11f;
}  // namespace

void RagdollPoolObject::DeclareFields(engine::Fields& f) {
    f("RagdollPool", RagdollPool);
    f("ragdollType", ragdollType);
    f("destroyDelay", destroyDelay);
    f("isPoolObject", isPoolObject);
    f("force", force);
    f("ragdollBodies", ragdollBodies);
    f("RagdollEnableEvent", RagdollEnableEvent);
}

void RagdollPoolObject::OnEnabled() {
    StartRoutine(LifeRoutine());
    if (ragdollType == RagdollType::Vehicle) {
        // An empty pose fails the index check for every body, so without a pool the bones stay
        // where they are. It is static so the reference passed on has a lasting object behind it.
        static const std::vector<engine::Handle<engine::Node>> kNoPose;
        InitHumanRagdoll(RagdollPool ? RagdollPool->ragdollReference : kNoPose);
    }
    RagdollEnableEvent.Invoke();
}

void RagdollPoolObject::InitHumanRagdoll(
    const std::vector<engine::Handle<engine::Node>>& origModelPose) {
    // Comparing squared lengths avoids a square root; the limit corresponds to a length of about
    // 0.00001, so a zero force pushes nothing.
    const bool push = glm::length2(force) >= kZeroSquared;
    if (isPoolObject && !RagdollPool) {
        engine::Log::Error("RagdollPoolObject on '", object().Path(),
                           "' starts from a pose but belongs to no RagdollPool");
    }
    for (size_t i = 0; i < ragdollBodies.size(); ++i) {
        engine::Rigidbody* body = ragdollBodies[i].Get();
        // An empty slot is skipped but still uses up its index, which keeps later bodies matched
        // to their own bones.
        if (!body) continue;
        if (push) body->AddForce(force);
        if (!isPoolObject) continue;
        body->SetVelocity({0, 0, 0});
        body->SetAngularVelocity({0, 0, 0});
        // A pose shorter than the body list is accepted: with 10 bones and 12 bodies, the last two
        // are stopped but not moved.
        if (i < origModelPose.size() && origModelPose[i]) {
            const engine::Node& bone = *origModelPose[i];
            body->node().SetLocalPosition(bone.LocalPosition());
            body->node().SetLocalRotation(bone.LocalRotation());
        }
        // The centre of mass comes from the pool's reference even when the pose came from a dying
        // model.
        if (const engine::Rigidbody* reference = ReferenceBody(i))
            body->SetCenterOfMass(reference->centerOfMass);
    }
}

const engine::Rigidbody* RagdollPoolObject::ReferenceBody(size_t index) const {
    if (!RagdollPool) return nullptr;
    const auto& bones = RagdollPool->ragdollReference;
    if (index >= bones.size() || !bones[index]) return nullptr;
    return bones[index]->object().GetComponent<engine::Rigidbody>();
}

engine::Routine RagdollPoolObject::LifeRoutine() {
    co_await engine::Wait::Seconds(destroyDelay);
    object().SetActive(false);
}

}  // namespace game
