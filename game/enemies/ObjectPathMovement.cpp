#include "enemies/ObjectPathMovement.h"

#include <algorithm>

#include "enemies/Path.h"
#include "engine/Node.h"

namespace game {

void ObjectPathMovement::DeclareFields(engine::Fields& f) {
    f("ObjectTR", ObjectTR).Required();
    f("MeshTR", MeshTR).Required();
    f("Path", Path);
    f("moveSpeed", moveSpeed);
    f("rotationSpeed", rotationSpeed);
    f("isRotate", isRotate);
    f("isPathRounded", isPathRounded);
    f("indexTargetWaypoint", indexTargetWaypoint);
    f("isPathEnd", isPathEnd);
}

void ObjectPathMovement::InitMovement(game::Path& _path) {
    StopAllRoutines();
    indexTargetWaypoint = 0;
    isPathEnd = false;
    Path = _path;
    DrawBetweenSteps(*ObjectTR);
    DrawBetweenSteps(*MeshTR);
    StartRoutine(MoveState());
}

void ObjectPathMovement::DrawBetweenSteps(engine::Node& node) {
    // It moves only in physics steps, so in slow motion it would be drawn in jumps. The journey
    // starts here: whatever placed the object just now was not motion.
    node.SetInterpolated(true);
    node.ResetInterpolation();
}

engine::Routine ObjectPathMovement::MoveState() {
    while (!isPathEnd) {
        Move();
        if (isRotate) Rotate();
        CheckWeypoint();
        co_await engine::Wait::PhysicsStep();
    }
}

void ObjectPathMovement::Move() {
    // The world heading is applied in the mover's own axes, as content has always been
    // tuned; for an unturned ObjectTR the two agree.
    ObjectTR->Translate(MeshTR->Forward() * moveSpeed, engine::Space::Self);
}

void ObjectPathMovement::Rotate() {
    engine::Vec3 toTarget = Path->WaypointPosition(indexTargetWaypoint) - MeshTR->Position();
    if (glm::length(toTarget) < 1e-6f) return;  // on the waypoint: no direction to face
    engine::Quat wanted = engine::LookRotation(toTarget, engine::axis::Up);
    // The factor is the share of the remaining turn made per step: at 0.1, a heading 90 degrees
    // off turns by 9, then by 8.1. The clamp keeps it from turning past the target.
    float factor = std::clamp(rotationSpeed, 0.0f, 1.0f);
    MeshTR->SetRotation(engine::Slerp(MeshTR->Rotation(), wanted, factor));
}

void ObjectPathMovement::CheckWeypoint() {
    float distance =
        glm::distance(ObjectTR->Position(), Path->WaypointPosition(indexTargetWaypoint));
    if (distance > kReachDistance) return;
    // With 3 waypoints, reaching index 0 or 1 moves on to the next, and reaching index 2 ends the
    // path.
    if (indexTargetWaypoint >= Path->WaypointCount() - 1) {
        OnPathEnd();
    } else {
        indexTargetWaypoint += 1;
    }
}

void ObjectPathMovement::OnPathEnd() {
    // On a rounded path isPathEnd stays false, so the routine goes on and heads for waypoint 0
    // again.
    if (isPathRounded) {
        indexTargetWaypoint = 0;
    } else {
        isPathEnd = true;
    }
}

}  // namespace game
