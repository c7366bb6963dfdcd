#pragma once
// A scene object's placement: local position, rotation and scale under a parent node. World
// values are derived from the parents and cached until something above changes.
//
// What is drawn can differ from where a node is. Physics steps come at a fixed rate of game
// time, so in slow motion, or when frames come faster than steps, a node moved only by
// physics steps would stand still for some frames and then jump. An interpolated node is drawn
// between the poses its last step started and ended with, as far along as the frame is
// towards the next step (Time::physicsAlpha), which trails the simulation by less than one
// step. Everything under it is drawn with it. Only drawing, the cameras and what they see read
// drawn poses; the simulation never does. Inside a physics step no frame is being drawn, and
// drawn poses are where the nodes are.

#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

class SceneObject;
namespace detail {
class StepPoses;
}

enum class Space { Self, World };

class Node {
public:
    explicit Node(SceneObject& object) : object_(&object) {}
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    SceneObject& object() const { return *object_; }

    // Hierarchy.
    Node* Parent() const { return parent_; }
    const std::vector<Node*>& Children() const { return children_; }
    size_t ChildCount() const { return children_.size(); }
    Node* Child(size_t index) const {
        return index < children_.size() ? children_[index] : nullptr;
    }
    int SiblingIndex() const;
    bool IsChildOf(const Node& ancestor) const;
    // Moves this node under `parent` (nullptr: the scene root). With `keepWorld` the node
    // stays where it is in the world; otherwise its local values are kept.
    void SetParent(Node* parent, bool keepWorld = true);

    // Local values.
    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    Vec3 LocalEulerAngles() const { return engine::EulerAngles(localRotation_); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(EulerRotation(degrees)); }

    // World values.
    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 LossyScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPositionAndRotation(Vec3 position, Quat rotation);
    Vec3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(EulerRotation(degrees)); }

    // World-space axes of this node.
    Vec3 Forward() const { return Rotation() * axis::Forward; }
    Vec3 Right() const { return Rotation() * axis::Right; }
    Vec3 Up() const { return Rotation() * axis::Up; }

    // Moves by `offset`, given in this node's axes (Self) or the world's (World).
    void Translate(Vec3 offset, Space space = Space::Self);
    // Turns by Euler angles about this node's axes (Self) or the world's (World).
    void Rotate(Vec3 degrees, Space space = Space::Self);
    void Rotate(Vec3 axisVector, float degrees, Space space = Space::Self);
    // Turns the forward axis toward a world point, the up axis leaning toward `up`.
    void LookAt(Vec3 worldPoint, Vec3 up = axis::Up);

    const Mat4& LocalToWorld() const;
    const Mat4& WorldToLocal() const;
    Vec3 TransformPoint(Vec3 localPoint) const {
        return Vec3(LocalToWorld() * Vec4(localPoint, 1));
    }
    Vec3 InverseTransformPoint(Vec3 worldPoint) const {
        return Vec3(WorldToLocal() * Vec4(worldPoint, 1));
    }
    Vec3 TransformDirection(Vec3 localDirection) const { return Rotation() * localDirection; }
    Vec3 InverseTransformDirection(Vec3 worldDirection) const {
        return glm::inverse(Rotation()) * worldDirection;
    }

    // Drawing between physics steps. For nodes that physics steps move; a node moved by a
    // frame hook or a routine outside the steps is drawn where it is until the next step, so
    // a teleport never smears. Copies of an interpolated node are interpolated.
    void SetInterpolated(bool interpolated);
    bool IsInterpolated() const { return interpolated_; }
    // Drawn where it is now until the next physics step has moved it: for a teleport inside a
    // physics step, which looks like motion otherwise.
    void ResetInterpolation();

    // Where the node is drawn this frame. With no interpolated node at or above it, exactly
    // the world values above. Worked out once for a frame's blends and kept until this node
    // or one above it moves.
    Mat4 DrawnToWorld() const;
    Vec3 DrawnPosition() const { return Vec3(DrawnToWorld()[3]); }
    Quat DrawnRotation() const;

private:
    friend class Scene;
    friend class detail::StepPoses;

    void MarkWorldDirty();
    void UpdateWorld() const;
    void AttachTo(Node* parent);
    void Detach();
    void MoveUnder(Node* parent, bool keepWorld);
    // This node or the closest one above it that is blended between steps, or nullptr.
    const Node* NearestBlended() const;
    void UpdateDrawn(const detail::StepPoses& poses, uint32_t generation) const;

    SceneObject* object_;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;

    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_ = IdentityRotation();
    Vec3 localScale_{1, 1, 1};

    // Derived; valid while !worldDirty_. A dirty node's descendants are always dirty too, so
    // marking can stop at the first node already marked.
    mutable Mat4 localToWorld_{1};
    mutable Quat worldRotation_ = IdentityRotation();
    mutable bool worldDirty_ = true;
    // Worked out from the two above when first asked for: colliders need it, the many nodes
    // that are only moved and drawn do not.
    mutable Vec3 lossyScale_{1, 1, 1};
    mutable bool scaleValid_ = false;
    // The inverse of localToWorld_, worked out when first asked for: a pool's shots are placed
    // in world space under a parent that never moves.
    mutable Mat4 worldToLocal_{1};
    mutable bool inverseValid_ = false;

    // The drawn matrix, valid while drawnStamp_ is the scene's step poses' generation: any
    // change to the blends starts a new one, and marking the world dirty zeroes the stamp, so
    // a node and everything under it are worked out again once anything at or above moved.
    // Only kept for nodes drawn blended (drawnBlended_): the others are drawn at LocalToWorld.
    mutable Mat4 drawnToWorld_{1};
    mutable uint32_t drawnStamp_ = 0;
    mutable bool drawnBlended_ = false;

    bool interpolated_ = false;
    // This node's entry in the scene's StepPoses; -1 for none (not interpolated, or a template).
    int32_t poseSlot_ = -1;
};

}  // namespace engine
