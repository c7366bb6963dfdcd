/*
 * Searches the current level's registered targets after each physics step and leaves the result in
 * AimTarget, which other components read. Each pass starts from no target, filters the candidates
 * by screen position and visibility, and keeps the nearest in world space. The rectangle's size
 * closes the loop: a pass sets it from its own result, and the next pass tests against it.
 */
#include "player/Aim.h"

#include <limits>

#include "core/GameStateController.h"
#include "engine/Node.h"
#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "levels/Level.h"
#include "levels/LevelController.h"
#include "player/AimMovement.h"
#include "player/TargetToShoot.h"

namespace game {

void Aim::DeclareFields(engine::Fields& f) {
    f("AimDetectRect", AimDetectRect).Required();
    f("AimMovement", AimMovement).Required();
    f("AimTarget", AimTarget);
    f("characterTransform", characterTransform).Required();
    f("detectorSizeDefault", detectorSizeDefault);
    f("detectorSizeAiming", detectorSizeAiming);
    f("isAutoAnim", isAutoAnim);
}

void Aim::InitAim() {
    // The mover gets its reference to this aim before the first search pass can run.
    AimMovement->InitAimMovement(*this);
    StartRoutine(CheckTarget());
}

engine::Routine Aim::CheckTarget() {
    for (;;) {
        CheckTargetPass();
        co_await engine::Wait::PhysicsStep();
    }
}

std::optional<engine::CanvasProjection> Aim::Projection() const {
    const engine::Camera* camera = gameStateController().MainCamera.Get();
    const engine::Rect* rect = AimDetectRect.Get();
    if (!camera || !rect) return std::nullopt;
    const engine::Canvas* canvas = engine::NearestCanvas(rect->object());
    if (!canvas) return std::nullopt;
    const engine::RenderWorld& screen = engine::RenderWorld::For(scene());
    return engine::CanvasProjection(*camera, screen.ScreenSize(), canvas->size, screen.Insets());
}

void Aim::CheckTargetPass() {
    // Cleared before any check, so a lifted finger, a missing level or a missing projection each
    // end the pass with no target held.
    AimTarget = nullptr;
    engine::Rect& rect = *AimDetectRect;
    const Level* level = gameStateController().LevelController->CurrentLevel.Get();
    const auto projection = Projection();
    if (level && projection && engine::Input::For(scene()).GetMouseButton(0)) {
        // The rectangle as the previous pass sized it.
        const engine::PixelRect area = rect.ScreenRect();
        const engine::Vec3 from = characterTransform->Position();
        float best = std::numeric_limits<float>::infinity();
        for (const auto& handle : level->TargetsToShoot) {
            const TargetToShoot* target = handle.Get();
            // A registered handle may have gone empty since it was added; such entries are
            // skipped, not removed.
            if (!target) continue;
            const engine::Vec3 position = target->node().Position();
            const engine::Vec3 screen = projection->WorldToCanvasPoint(position);
            // A point behind the camera comes out mirrored and is no screen point at all.
            if (screen.z <= 0 || !area.Contains({screen.x, screen.y})) continue;
            const engine::Vec3 offset = position - from;
            // Squared length is enough for comparing: an offset of (3, 0, 4) gives 25 and loses to
            // one of (0, 0, 4) with 16. The first candidate that passes always beats the infinite
            // start value.
            const float distance = glm::dot(offset, offset);
            // Strictly nearer only: of two at one distance the earlier registered stays.
            if (distance < best && target->isVisible) {
                AimTarget = target->node();
                best = distance;
            }
        }
    }
    rect.size = AimTarget ? detectorSizeAiming : detectorSizeDefault;
}

}  // namespace game
