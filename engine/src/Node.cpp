#include "engine/Node.h"

#include <algorithm>

#include "StepPoses.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace engine {

namespace {
Vec3 SafeDivide(Vec3 value, Vec3 by) {
    // A zero divisor gives 0 on that axis, so a flattened parent cannot put infinities into the
    // local scale.
    auto part = [](float v, float d) { return d == 0 ? 0.0f : v / d; };
    return {part(value.x, by.x), part(value.y, by.y), part(value.z, by.z)};
}
}  // namespace

using detail::PoseMatrix;

int Node::SiblingIndex() const {
    // A root has no parent list to search, so the scene looks it up among its roots.
    if (!parent_) return object_->scene().RootIndex(*object_);
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

bool Node::IsChildOf(const Node& ancestor) const {
    // The walk starts at this node, so a node counts as a child of itself.
    for (const Node* n = this; n; n = n->parent_) {
        if (n == &ancestor) return true;
    }
    return false;
}

void Node::SetParent(Node* parent, bool keepWorld) {
    if (parent == parent_) return;
    object_->scene().Reparent(*object_, parent ? &parent->object() : nullptr, keepWorld);
}

void Node::AttachTo(Node* parent) {
    // The old parent's list is not touched here, so a node that has a parent must be detached
    // first.
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    MarkWorldDirty();
}

void Node::Detach() {
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
        parent_ = nullptr;
    }
    MarkWorldDirty();
}

void Node::MarkWorldDirty() {
    // A node that is dirty with no drawn matrix has everything under it so too: working either
    // out for a node works it out for its parent first.
    if (worldDirty_ && drawnStamp_ == 0) return;
    worldDirty_ = true;
    drawnStamp_ = 0;
    for (Node* child : children_)
        child->MarkWorldDirty();
}

void Node::SetLocalPosition(Vec3 position) {
    localPosition_ = position;
    MarkWorldDirty();
}

void Node::SetLocalRotation(Quat rotation) {
    // Renormalizing stops rounding errors from building up over many small turns.
    localRotation_ = glm::normalize(rotation);
    MarkWorldDirty();
}

void Node::SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    MarkWorldDirty();
}

void Node::UpdateWorld() const {
    if (!worldDirty_) return;
    Mat4 local = PoseMatrix(localPosition_, localRotation_, localScale_);
    if (parent_) {
        localToWorld_ = parent_->LocalToWorld() * local;
        worldRotation_ = glm::normalize(parent_->Rotation() * localRotation_);
        scaleValid_ = false;
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
        lossyScale_ = localScale_;
        scaleValid_ = true;
    }
    worldDirty_ = false;
    inverseValid_ = false;
}

const Mat4& Node::LocalToWorld() const {
    UpdateWorld();
    return localToWorld_;
}

const Mat4& Node::WorldToLocal() const {
    UpdateWorld();
    if (!inverseValid_) {
        worldToLocal_ = glm::inverse(localToWorld_);
        inverseValid_ = true;
    }
    return worldToLocal_;
}

Vec3 Node::Position() const {
    return Vec3(LocalToWorld()[3]);
}

Quat Node::Rotation() const {
    UpdateWorld();
    return worldRotation_;
}

Vec3 Node::LossyScale() const {
    UpdateWorld();
    if (!scaleValid_) {
        // The scale along this node's own axes: turn the world matrix back by the world
        // rotation and read the diagonal. A stretched parent's scale lands on whichever of a
        // turned child's axes it falls along, so multiplying scales axis by axis is wrong.
        Mat3 scaleAndSkew = glm::mat3_cast(glm::conjugate(worldRotation_)) * Mat3(localToWorld_);
        lossyScale_ = {scaleAndSkew[0][0], scaleAndSkew[1][1], scaleAndSkew[2][2]};
        scaleValid_ = true;
    }
    return lossyScale_;
}

void Node::SetPosition(Vec3 position) {
    if (parent_) {
        SetLocalPosition(parent_->InverseTransformPoint(position));
    } else {
        SetLocalPosition(position);
    }
}

void Node::SetRotation(Quat rotation) {
    if (parent_) {
        SetLocalRotation(glm::inverse(parent_->Rotation()) * rotation);
    } else {
        SetLocalRotation(rotation);
    }
}

void Node::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Node::Translate(Vec3 offset, Space space) {
    // The offset is turned but not scaled, so its length is in world units in both spaces.
    Vec3 worldOffset = space == Space::Self ? Rotation() * offset : offset;
    SetPosition(Position() + worldOffset);
}

void Node::Rotate(Vec3 degrees, Space space) {
    Quat turn = EulerRotation(degrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the node's own axes; the other branch multiplies on
        // the left to turn about the world's.
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Node::Rotate(Vec3 axisVector, float degrees, Space space) {
    Quat turn = AngleAxis(degrees, axisVector);
    if (space == Space::Self) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Node::LookAt(Vec3 worldPoint, Vec3 up) {
    Vec3 direction = worldPoint - Position();
    // A target this close gives no usable direction, so the rotation stays as it is.
    if (glm::length(direction) < 1e-6f) return;
    SetRotation(LookRotation(direction, up));
}

void Node::MoveUnder(Node* parent, bool keepWorld) {
    Vec3 position = Position();
    Quat rotation = Rotation();
    Vec3 scale = LossyScale();
    Detach();
    AttachTo(parent);
    // Local values under two parents do not blend into anything that was ever there.
    if (poseSlot_ >= 0) ResetInterpolation();
    if (!keepWorld) return;
    SetPositionAndRotation(position, rotation);
    if (!parent) {
        SetLocalScale(scale);
        return;
    }
    // Divide by the new parent's scale as it falls on our own axes, which is our lossy scale
    // at a local scale of one; the parent's own lossy scale is on the parent's axes.
    SetLocalScale({1, 1, 1});
    SetLocalScale(SafeDivide(scale, LossyScale()));
}

// ---- drawing between physics steps ----------------------------------------------------------

void Node::SetInterpolated(bool interpolated) {
    if (interpolated == interpolated_) return;
    interpolated_ = interpolated;
    if (object_->IsTemplate()) return;  // templates never step; their copies take the flag
    Scene& scene = object_->scene();
    if (interpolated) {
        scene.stepPoses_->Add(*this, scene.time().inPhysicsStep);
    } else {
        scene.stepPoses_->Remove(*this);
    }
}

void Node::ResetInterpolation() {
    if (poseSlot_ < 0) return;
    Scene& scene = object_->scene();
    scene.stepPoses_->Reset(*this, scene.time().inPhysicsStep);
}

const Node* Node::NearestBlended() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (node->poseSlot_ >= 0) return node;
    }
    return nullptr;
}

Mat4 Node::DrawnToWorld() const {
    const detail::StepPoses& poses = *object_->scene().stepPoses_;
    const uint32_t generation = poses.Generation();
    if (drawnStamp_ != generation) UpdateDrawn(poses, generation);
    return drawnBlended_ ? drawnToWorld_ : LocalToWorld();
}

// Parents first, so that each node of a blended model is worked out once however many of its
// parts are drawn.
void Node::UpdateDrawn(const detail::StepPoses& poses, uint32_t generation) const {
    bool parentBlended = false;
    if (parent_) {
        if (parent_->drawnStamp_ != generation) parent_->UpdateDrawn(poses, generation);
        parentBlended = parent_->drawnBlended_;
    }
    drawnStamp_ = generation;
    drawnBlended_ = poseSlot_ >= 0 || parentBlended;
    if (!drawnBlended_) return;
    // Below the blended node the tree is drawn as it stands: its local matrices down to here.
    const Mat4 local = poseSlot_ >= 0 ? poses.DrawnMatrix(*this)
                                      : PoseMatrix(localPosition_, localRotation_, localScale_);
    if (!parent_) {
        drawnToWorld_ = local;
    } else {
        drawnToWorld_ = (parentBlended ? parent_->drawnToWorld_ : parent_->LocalToWorld()) * local;
    }
}

Quat Node::DrawnRotation() const {
    const Node* blended = NearestBlended();
    if (!blended) return Rotation();
    Quat below = IdentityRotation();
    for (const Node* node = this; node != blended; node = node->parent_)
        below = node->localRotation_ * below;
    Quat drawn = object_->scene().stepPoses_->DrawnRotation(*blended);
    Quat above = blended->parent_ ? blended->parent_->DrawnRotation() : IdentityRotation();
    return glm::normalize(above * drawn * below);
}

}  // namespace engine
