#pragma once
// A ragdoll or a wreck: bodies that take over from a killed model. Each time it is enabled it
// starts its life (it switches itself off `destroyDelay` seconds later), a vehicle ragdoll
// prepares its bodies from its pool's reference bones, and the content's RagdollEnableEvent
// runs. A soldier's ragdoll is prepared by the caller through InitHumanRagdoll with the dying
// model's bones, index by index with `ragdollBodies`.

#include <vector>

#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/Fields.h"
#include "engine/Math.h"

namespace engine {
class Rigidbody;
}

namespace game {

class RagdollPool;

enum class RagdollType { Vehicle = 0, Human = 1 };

class RagdollPoolObject : public engine::Component {
    GUNWALE_COMPONENT(RagdollPoolObject)

    engine::Handle<game::RagdollPool> RagdollPool;  // set by the pool that owns it
    RagdollType ragdollType = RagdollType::Vehicle;
    float destroyDelay = 0;  // seconds from each enabling to switching off
    std::vector<engine::Handle<engine::Rigidbody>> ragdollBodies;
    engine::EventList RagdollEnableEvent;

    void DeclareFields(engine::Fields& f) override;

    // Pushes every body by `force` and, for a pooled ragdoll, stops it and puts each bone in
    // the local pose of the matching entry of `origModelPose`, with the centre of mass of the
    // pool's matching reference bone.
    void InitHumanRagdoll(const std::vector<engine::Handle<engine::Node>>& origModelPose);

protected:
    void OnEnabled() override;

    bool isPoolObject = false;  // start from a pose rather than from where the bones are
    engine::Vec3 force{0, 0, 0};

private:
    engine::Routine LifeRoutine();
    // The body on the pool's reference bone `index`, if there is one.
    const engine::Rigidbody* ReferenceBody(size_t index) const;
};

}  // namespace game

template <>
struct engine::EnumNames<game::RagdollType> {
    static constexpr EnumEntry entries[] = {{0, "Vehicle"}, {1, "Human"}};
};
