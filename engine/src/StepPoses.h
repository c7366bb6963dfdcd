#pragma once
// The local poses of interpolated nodes on either side of the last physics step, which their
// drawn poses blend between. The scene records them around every step; a node reads its own
// to be drawn.

#include <cstdint>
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
// Scale, then rotation, then position.
Mat4 PoseMatrix(Vec3 position, Quat rotation, Vec3 scale);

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
    // Once a frame, after its steps: the blends for this frame's drawing, so that every node
    // drawn under an interpolated one shares a single blend.
    void BlendFor(float alpha);

    // The local matrix and rotation `node` is drawn with: the blend of this frame between
    // before and after the last step, or where the node stands if anything moved it since
    // that step ended.
    Mat4 DrawnMatrix(const Node& node) const;
    Quat DrawnRotation(const Node& node) const;

    size_t Count() const { return entries_.size(); }
    // Changes whenever any drawn pose may have: nodes joining, leaving or reset, steps, and
    // each frame's blends. Never zero.
    uint32_t Generation() const { return generation_; }

private:
    struct Entry {
        Node* node;
        LocalPose before;
        LocalPose after;
        bool standing;  // the step under way ends with no motion to blend
        Mat4 blendedMatrix{1};
        Quat blendedRotation = IdentityRotation();
    };
    // The entry of a node that is drawn blended now, or nullptr: one that stands still or
    // moved since the step is drawn where it is.
    const Entry* Blending(const Node& node) const;

    void NextGeneration() { generation_ = generation_ == UINT32_MAX ? 1 : generation_ + 1; }

    std::vector<Entry> entries_;
    uint32_t generation_ = 1;
};

}  // namespace detail
}  // namespace engine
