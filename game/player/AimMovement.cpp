/*
 * Runs the sight's look and motion from the physics step, reading the target that the aim's search
 * last stored. Colour and camera zoom follow the target whenever a started level is running; the
 * motion part also needs the aim's isAutoAnim. Icon and rectangle share one easing helper, and the
 * aim must hand itself over through InitAimMovement before any of this happens.
 */
#include "player/AimMovement.h"

#include <algorithm>

#include "core/GameConfig.h"
#include "core/GameStateController.h"
#include "core/SaveLoadContorller.h"
#include "engine/Node.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "levels/Level.h"
#include "levels/LevelController.h"
#include "player/Aim.h"
#include "player/CharacterTransport.h"
#include "player/ColourSafeAim.h"
#include "player/GameCamera.h"

namespace game {

void AimMovement::DeclareFields(engine::Fields& f) {
    f("basicColor", basicColor);
    f("targetColor", targetColor);
    f("aimIconImage", aimIconImage).Required();
    f("aimIcon", aimIcon).Required();
    f("moveOnlyIcon", moveOnlyIcon);
    f("startPos", startPos);
    f("aim", aim);
}

game::GameStateController& AimMovement::GameStateController() const {
    return gameStateController();
}

const GameConfig& AimMovement::config() const {
    return *GameStateController().GameConfig;
}

engine::Vec3 AimMovement::AimIconPosition() const {
    return aimIcon->Position();
}

void AimMovement::InitAimMovement(Aim& _aim) {
    aim = _aim;
    // The place held at this moment becomes the rest position, replacing any value loaded into the
    // field.
    startPos = node().Position();
}

void AimMovement::OnPhysicsStep() {
    const Aim* owner = aim.Get();
    if (!owner) return;  // inert until the aim starts
    game::GameStateController& hub = GameStateController();
    const Level* level = hub.LevelController->CurrentLevel.Get();
    if (!level || !level->isLevelStarted || hub.isGameEnd) return;
    const bool holdsTarget = static_cast<bool>(owner->AimTarget);
    // Read anew on every step, so switching the setting shows during play without starting the aim
    // again.
    if (hub.SaveLoadContorller->IsColourSafeAim) {
        aimIconImage->color = holdsTarget ? colour_safe_aim::kTarget : colour_safe_aim::kNoTarget;
    } else {
        aimIconImage->color = holdsTarget ? targetColor : basicColor;
    }
    if (level->CharacterTransport) level->CharacterTransport->GameCamera->Zoom(holdsTarget);
    // Colour and zoom are already done here, so turning isAutoAnim off freezes only the motion.
    if (!owner->isAutoAnim) return;
    if (!moveOnlyIcon) AimDetecterMovement();
    AimIconMovement();
}

void AimMovement::AimDetecterMovement() {
    const engine::Input& input = engine::Input::For(scene());
    if (input.GetMouseButton(0)) {
        const float speed = config().AimSpeed;
        const float dragX = input.GetAxis("Mouse X") * speed;
        const float dragY = input.GetAxis("Mouse Y") * speed;
        // The drag is added to the position as it comes, with no bound here on how far it can go.
        node().SetPosition(node().Position() + engine::Vec3{dragX, dragY, 0});
    } else {
        ChangeSightFrame(node(), startPos, config().AimIconSpeed);
    }
}

void AimMovement::AimIconMovement() {
    const Aim& owner = *aim;
    // The rectangle's position is the fallback goal, used with no target and also when a target is
    // held but no projection can be made.
    engine::Vec3 goal = owner.AimDetectRect->node().Position();
    if (const engine::Node* target = owner.AimTarget.Get()) {
        if (const auto projection = owner.Projection()) {
            goal = projection->WorldToCanvasPoint(target->Position());
        }
    }
    ChangeSightFrame(*aimIcon, goal, config().AimIconSpeed);
}

void AimMovement::ChangeSightFrame(engine::Node& _moveObject, engine::Vec3 _pos, float _speed) {
    // With the icon at x 100, a goal of 200 and a speed of 0.25, the object lands at 125. A speed
    // of 1 or more lands on the goal at once, and the clamp keeps it from overshooting.
    const float share = std::clamp(_speed, 0.0f, 1.0f);
    const engine::Vec3 from = aimIcon->Position();
    _moveObject.SetPosition(from + share * (_pos - from));
}

}  // namespace game
