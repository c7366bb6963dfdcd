#pragma once
// The local poses of interpolated nodes on either side of the last physics step, which their
// drawn poses blend between. The scene records them around every step; a node reads its own
// to be drawn.

#include <vector>

#include "engine/Math.h"

namespace engine {

class Node;

namespace detail {

struct LocalPose {
    Vec3 position{0, 0, 0};
    Quat rotation = IdentityRotation();
    Vec3 scale{1, 1, 1};
    bool operator==(const LocalPose&) const = default;
};

LocalPose LocalPoseOf(const Node& node);
// Position and scale mix linearly, the rotation turns the short way round at an even rate.
LocalPose Blend(const LocalPose& from, const LocalPose& to, float t);

class StepPoses {
public:
    // Starts recording a live node, standing where it is. Joined or reset inside a physics
    // step, it stands wherever that step leaves it: what happened earlier in the step may have
    // been a teleport (a copy placed after it was made, a pooled object reused).
    void Add(Node& node, bool inPhysicsStep);
    void Remove(Node& node);
    void Reset(const Node& node, bool inPhysicsStep);

    void BeforeStep();
    void AfterStep();

    // The local pose `node` is drawn at: `alpha` of the way from before the last step to after
    // it, or where the node stands if anything moved it since that step ended.
    LocalPose Drawn(const Node& node, float alpha) const;

    size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        Node* node;
        LocalPose before;
        LocalPose after;
        bool standing;  // the step under way ends with no motion to blend
    };
    std::vector<Entry> entries_;
};

}  // namespace detail
}  // namespace engine
