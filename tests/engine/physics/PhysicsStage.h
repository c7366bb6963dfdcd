#pragma once
// A scene with helpers for placing colliders and bodies, and components that tests attach to
// watch the physics world at work. One frame of Stage::kStep is one physics step.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace physics_stage {

using namespace engine;

// Names the objects this one heard of through OnTriggerContact, in order.
class ContactLog : public Component {
    GUNWALE_COMPONENT(ContactLog)
    std::vector<std::string> heard;

protected:
    void OnTriggerContact(SceneObject& other) override { heard.push_back(other.Name()); }
};

// Moves its node at a fixed velocity in every frame, as the game moves its shots.
class Mover : public Component {
    GUNWALE_COMPONENT(Mover)
    Vec3 velocity{0, 0, 0};

protected:
    void OnFrame() override { node().SetPosition(node().Position() + velocity * time().deltaTime); }
};

struct Stage {
    static constexpr float kStep = 0.02f;

    Scene scene;

    SceneObject& Object(std::string name, Vec3 position, SceneObject* parent = nullptr) {
        SceneObject& object = scene.CreateObject(std::move(name), parent);
        object.node().SetPosition(position);
        return object;
    }
    BoxCollider& Box(SceneObject& object, Vec3 size, bool trigger = false) {
        auto& box = object.AddComponent<BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        return box;
    }
    SphereCollider& Ball(SceneObject& object, float radius, bool trigger = false) {
        auto& ball = object.AddComponent<SphereCollider>();
        ball.radius = radius;
        ball.isTrigger = trigger;
        return ball;
    }
    Rigidbody& Body(SceneObject& object, bool kinematic = false, bool gravity = true) {
        auto& body = object.AddComponent<Rigidbody>();
        body.isKinematic = kinematic;
        body.useGravity = gravity;
        return body;
    }
    ContactLog& Log(SceneObject& object) { return object.AddComponent<ContactLog>(); }

    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            scene.Frame(kStep);
    }
};

}  // namespace physics_stage
