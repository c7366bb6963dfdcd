#pragma once
// The player's target picker. While the finger is down, once after every physics step, it
// chooses the nearest visible registered target whose screen point lies inside the aim
// rectangle; with a target held the rectangle takes its aiming size for the next pass.

#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/camera/CanvasProjection.h"

namespace engine {
class Rect;
}

namespace game {

class AimMovement;

class Aim : public engine::Component {
    GUNWALE_COMPONENT(Aim)

    engine::Handle<engine::Rect> AimDetectRect;
    engine::Handle<game::AimMovement> AimMovement;
    engine::Handle<engine::Node> AimTarget;  // the chosen target's node, rewritten every pass
    bool isAutoAnim = false;

    void DeclareFields(engine::Fields& f) override;

    // Readies the mover and starts the search, whose first pass runs at once.
    void InitAim();
    // One search over the current level's targets.
    void CheckTargetPass();

    // How the main camera shows world points on the aim's canvas; nothing without a main
    // camera or a rectangle on a canvas.
    std::optional<engine::CanvasProjection> Projection() const;

private:
    engine::Routine CheckTarget();

    engine::Handle<engine::Node> characterTransform;  // distances are measured from here
    engine::Vec2 detectorSizeDefault{0, 0};
    engine::Vec2 detectorSizeAiming{0, 0};
};

}  // namespace game
