#include "StepPoses.h"

#include "engine/Node.h"

namespace engine::detail {

LocalPose LocalPoseOf(const Node& node) {
    return {node.LocalPosition(), node.LocalRotation(), node.LocalScale()};
}

namespace {
// Position and scale mix linearly, the rotation turns the short way round at an even rate.
LocalPose Blend(const LocalPose& from, const LocalPose& to, float t) {
    return {glm::mix(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
            glm::mix(from.scale, to.scale, t)};
}
}  // namespace

Mat4 PoseMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    // Translation * rotation * scale, written out: the same values without two full products.
    Mat4 pose = glm::mat4_cast(rotation);
    pose[0] *= scale.x;
    pose[1] *= scale.y;
    pose[2] *= scale.z;
    pose[3] = Vec4(position, 1);
    return pose;
}

void StepPoses::Add(Node& node, bool inPhysicsStep) {
    NextGeneration();
    node.poseSlot_ = static_cast<int>(entries_.size());
    LocalPose now = LocalPoseOf(node);
    entries_.push_back({&node, now, now, inPhysicsStep, {}, {}});
}

void StepPoses::Remove(Node& node) {
    NextGeneration();
    // The last entry fills the hole, so removal is constant time and the list stays dense.
    auto slot = static_cast<size_t>(node.poseSlot_);
    entries_[slot] = entries_.back();
    entries_[slot].node->poseSlot_ = static_cast<int>(slot);
    entries_.pop_back();
    node.poseSlot_ = -1;
}

void StepPoses::Reset(const Node& node, bool inPhysicsStep) {
    NextGeneration();
    Entry& entry = entries_[static_cast<size_t>(node.poseSlot_)];
    entry.before = entry.after = LocalPoseOf(node);
    entry.standing = inPhysicsStep;
}

void StepPoses::BeforeStep() {
    NextGeneration();
    for (Entry& entry : entries_)
        entry.before = LocalPoseOf(*entry.node);
}

void StepPoses::AfterStep() {
    NextGeneration();
    for (Entry& entry : entries_) {
        entry.after = LocalPoseOf(*entry.node);
        if (entry.standing) entry.before = entry.after;
        entry.standing = false;
    }
}

void StepPoses::BlendFor(float alpha) {
    NextGeneration();
    for (Entry& entry : entries_) {
        if (entry.before == entry.after) continue;
        LocalPose pose = Blend(entry.before, entry.after, alpha);
        entry.blendedMatrix = PoseMatrix(pose.position, pose.rotation, pose.scale);
        entry.blendedRotation = pose.rotation;
    }
}

const StepPoses::Entry* StepPoses::Blending(const Node& node) const {
    const Entry& entry = entries_[static_cast<size_t>(node.poseSlot_)];
    // Moved by a frame hook or a routine since the step: a teleport, not motion to smooth.
    // Inside a step every entry's `before` is where it stands, so nothing blends there either.
    if (entry.before == entry.after || LocalPoseOf(node) != entry.after) return nullptr;
    return &entry;
}

Mat4 StepPoses::DrawnMatrix(const Node& node) const {
    if (const Entry* entry = Blending(node)) return entry->blendedMatrix;
    return PoseMatrix(node.LocalPosition(), node.LocalRotation(), node.LocalScale());
}

Quat StepPoses::DrawnRotation(const Node& node) const {
    if (const Entry* entry = Blending(node)) return entry->blendedRotation;
    return node.LocalRotation();
}

}  // namespace engine::detail
