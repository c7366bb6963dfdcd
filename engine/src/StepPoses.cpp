#include "StepPoses.h"

#include "engine/Node.h"

namespace engine::detail {

LocalPose LocalPoseOf(const Node& node) {
    return {node.LocalPosition(), node.LocalRotation(), node.LocalScale()};
}

LocalPose Blend(const LocalPose& from, const LocalPose& to, float t) {
    return {glm::mix(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
            glm::mix(from.scale, to.scale, t)};
}

void StepPoses::Add(Node& node, bool inPhysicsStep) {
    node.poseSlot_ = static_cast<int>(entries_.size());
    LocalPose now = LocalPoseOf(node);
    entries_.push_back({&node, now, now, inPhysicsStep});
}

void StepPoses::Remove(Node& node) {
    // The last entry fills the hole, so removal is constant time and the list stays dense.
    auto slot = static_cast<size_t>(node.poseSlot_);
    entries_[slot] = entries_.back();
    entries_[slot].node->poseSlot_ = static_cast<int>(slot);
    entries_.pop_back();
    node.poseSlot_ = -1;
}

void StepPoses::Reset(const Node& node, bool inPhysicsStep) {
    Entry& entry = entries_[static_cast<size_t>(node.poseSlot_)];
    entry.before = entry.after = LocalPoseOf(node);
    entry.standing = inPhysicsStep;
}

void StepPoses::BeforeStep() {
    for (Entry& entry : entries_)
        entry.before = LocalPoseOf(*entry.node);
}

void StepPoses::AfterStep() {
    for (Entry& entry : entries_) {
        entry.after = LocalPoseOf(*entry.node);
        if (entry.standing) entry.before = entry.after;
        entry.standing = false;
    }
}

LocalPose StepPoses::Drawn(const Node& node, float alpha) const {
    const Entry& entry = entries_[static_cast<size_t>(node.poseSlot_)];
    LocalPose now = LocalPoseOf(node);
    // Moved by a frame hook or a routine since the step: a teleport, not motion to smooth.
    if (now != entry.after || entry.before == entry.after) return now;
    return Blend(entry.before, entry.after, alpha);
}

}  // namespace engine::detail
