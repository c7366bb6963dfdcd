/*
 * Hands out ragdolls and makes sure each one knows this pool, since a ragdoll reads the reference
 * bones through that link. Elements listed in content are linked at creation, and later copies are
 * linked as they are made.
 */
#include "effects/RagdollPool.h"

#include "effects/RagdollPoolObject.h"
#include "engine/SceneObject.h"

namespace game {

void RagdollPool::DeclareFields(engine::Fields& f) {
    f("Prefab", Prefab).Required();
    f("ragdollReference", ragdollReference);
    f("Pool", Pool);
}

void RagdollPool::OnCreated() {
    for (const auto& element : Pool) {
        if (element) element->RagdollPool = this;
    }
}

RagdollPoolObject& RagdollPool::GetFreeElement() {
    // The callback runs the pool's own factory, so a copy made on demand is linked before it
    // becomes active.
    return pool_.Take(AutoExpand,
                      [this]() -> RagdollPoolObject& { return CreatePoolElement(true); });
}

RagdollPoolObject* RagdollPool::HasFreeElement() {
    // Passes no factory, so this call cannot grow the pool.
    return pool_.TakeFree();
}

RagdollPoolObject& RagdollPool::CreatePoolElement(bool _isActiveByDefault) {
    // Owned before it is enabled: its enabling may already need the reference bones.
    RagdollPoolObject& element = pool_.AddCopy(*Prefab, object(), false);
    element.RagdollPool = this;
    element.object().SetActive(_isActiveByDefault);
    return element;
}

void RagdollPool::DisableRagdollPool() {
    pool_.DisableAll();
}

}  // namespace game
