#pragma once
// The soldiers' ragdolls: the first free one in list order, activated as it is handed out,
// or a new copy of `Prefab` when all are busy; the pool never refuses. `ragdollReference` is
// a reference ragdoll's bones, in the order of every element's bodies: their rest pose and
// centres of mass.

#include <vector>

#include "engine/Component.h"
#include "engine/ObjectPool.h"

namespace game {

class RagdollPoolObject;

class RagdollPool : public engine::Component {
    GUNWALE_COMPONENT(RagdollPool)

    engine::Handle<RagdollPoolObject> Prefab;
    std::vector<engine::Handle<engine::Node>> ragdollReference;
    std::vector<engine::Handle<RagdollPoolObject>> Pool;

    void DeclareFields(engine::Fields& f) override;

    // A ragdoll, already active and enabled.
    RagdollPoolObject& GetFreeElement();
    // The first free ragdoll, activated; nullptr when none is free.
    RagdollPoolObject* HasFreeElement();
    void DisableRagdollPool();

protected:
    void OnCreated() override;

private:
    RagdollPoolObject& CreatePoolElement(bool _isActiveByDefault);

    const bool AutoExpand = true;
    engine::ObjectPool<RagdollPoolObject> pool_{*this, Pool, {.pick = engine::PoolPick::FirstFree}};
};

}  // namespace game
