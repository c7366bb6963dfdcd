#pragma once
// A scene object's placement: local position, rotation and scale under a parent node. World
// values are derived from the parents and cached until something above changes.

#include <vector>

#include "engine/Math.h"

namespace engine {

class SceneObject;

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
    Mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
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

private:
    friend class Scene;

    void MarkWorldDirty();
    void UpdateWorld() const;
    void AttachTo(Node* parent);
    void Detach();
    void MoveUnder(Node* parent, bool keepWorld);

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
    mutable Vec3 lossyScale_{1, 1, 1};
    mutable bool worldDirty_ = true;
};

}  // namespace engine
