#pragma once
// Steers an object from waypoint to waypoint of a path, one step per physics step. The base
// of enemy transports, the boss ship and its torpedoes; used as is for the player's boat on
// island levels. Speeds are per physics step, not per second. What it moves is drawn
// interpolated between physics steps.

#include "engine/Component.h"

namespace game {

class Path;

class ObjectPathMovement : public engine::Component {
    GUNWALE_COMPONENT(ObjectPathMovement)

    // Within this distance of its target waypoint an object has reached it.
    static constexpr float kReachDistance = 10.0f;

    engine::Handle<engine::Node> ObjectTR;  // what moves
    engine::Handle<engine::Node> MeshTR;    // what turns; its forward is the heading
    engine::Handle<game::Path> Path;
    float moveSpeed = 0;
    float rotationSpeed = 0;
    bool isRotate = true;
    bool isPathRounded = false;
    int indexTargetWaypoint = 0;
    bool isPathEnd = false;

    void DeclareFields(engine::Fields& f) override;

    // Follows `_path` from its waypoint 0, from wherever the object is now.
    virtual void InitMovement(game::Path& _path);
    virtual void Move();
    virtual void Rotate();
    virtual void OnPathEnd();

private:
    static void DrawBetweenSteps(engine::Node& node);
    engine::Routine MoveState();
    void CheckWeypoint();
};

}  // namespace game
