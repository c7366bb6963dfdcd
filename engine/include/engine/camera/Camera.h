#pragma once
// The lens the player looks through. Its node places it; a CameraBrain on the same object,
// when there is one, moves that node after the frame hooks to follow the virtual cameras.

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Camera : public Component {
    GUNWALE_COMPONENT(Camera)

    float fieldOfView = 60;  // vertical, in degrees; the screen's aspect widens it sideways
    float nearClip = 0.3f;
    float farClip = 1000;

    void DeclareFields(Fields& f) override;

    // Where a world point lands on a screen of `screenSize` pixels, counted from the bottom-left
    // corner, seen from where the camera is drawn (Node::DrawnToWorld); z is its distance along
    // the view axis. A point behind the camera has z < 0 and
    // its x and y come out mirrored, as the perspective divide leaves them.
    Vec3 WorldToScreenPoint(Vec3 world, Vec2 screenSize) const;
    // Between the clip planes and inside the screen's edges.
    bool IsInView(Vec3 world, Vec2 screenSize) const;
};

}  // namespace engine
