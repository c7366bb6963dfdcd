#pragma once
// Which trigger pairs touch in this step and which of them began touching.
//
// A pair touches when the two shapes overlap at their poses after the world advanced, or when
// one of them, moving under a body, crossed the other on its way from its pose in the previous
// step: a bullet that covers ten units in a step must not skip a target half a unit thick. A
// pair that touched in the previous step does not begin again; one that missed a step does.

#include <cstdint>
#include <vector>

class btCollisionObject;
class btCollisionWorld;

namespace engine::detail {

struct ColliderState;

class TriggerContacts {
public:
    struct Contact {
        uint64_t key;
        ColliderState* a;
        ColliderState* b;
    };

    // One step's update: Begin, what touches (Collect, Touch), then Finish.
    void Begin() { touching_.clear(); }
    // The pairs the query world holds, and the colliders swept through it.
    void Collect(btCollisionWorld& world, const std::vector<ColliderState*>& colliders);
    void Touch(ColliderState& a, ColliderState& b) { Add(a, b); }
    void Finish() { FindBegun(); }
    // The contacts that began in the last update, in a fixed order.
    const std::vector<Contact>& Began() const { return began_; }

private:
    void CollectOverlaps(btCollisionWorld& world);
    void CollectCrossings(btCollisionWorld& world, ColliderState& mover);
    void Add(ColliderState& a, ColliderState& b);
    void FindBegun();

    std::vector<Contact> touching_;
    std::vector<Contact> began_;
    std::vector<uint64_t> touchedBefore_;  // keys, sorted
    std::vector<const btCollisionObject*> crossed_;
};

}  // namespace engine::detail
