#include "Autoplay.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/GameConstants.h"
#include "core/GameStateController.h"
#include "core/SaveLoadContorller.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "levels/CurrentLevel.h"
#include "levels/Level.h"
#include "levels/LevelController.h"
#include "player/Aim.h"
#include "player/AimMovement.h"
#include "player/CharacterGunMovement.h"
#include "player/TargetToShoot.h"
#include "shooting/CharacterGunShooting.h"

namespace app {

namespace {

// How far a finger moves in one frame at most, in canvas pixels.
constexpr float kMaxDragPerFrame = 30;
// The aim's detector moves this many pixels per pixel of drag (the drag axis's scale times
// the shipped aim speed); the bot drags a little less so it does not overshoot.
constexpr float kDragGain = 0.5f;
// A finger that wandered this far from the middle lifts and comes down there again.
constexpr float kReach = 300;
const engine::Vec2 kMiddle{360, 640};
// The end screen is looked at for a moment before its button is tapped.
constexpr double kEndScreenSeconds = 1.5;

bool Shown(const engine::Scene& scene, const std::string& path) {
    const engine::SceneObject* object = scene.Find(path);
    return object && object->ActiveInHierarchy();
}

}  // namespace

Autoplay::Autoplay(engine::Scene& scene, int levels, std::FILE* out)
    : scene_(scene), levels_(levels), out_(out) {}

engine::FrameInput Autoplay::TakeFrame() {
    if (tapping_) {
        tapping_ = false;
        return Lift();  // over the button: it clicks
    }
    const game::GameStateController* hub =
        game::GameStateController::GameStateControllerInstance.Get();
    if (!hub || Done()) return down_ ? Lift() : Still();
    if (hub->isGameEnd) {
        if (!reported_) Report();
        if (down_) return Lift();
        if (scene_.time().time - endedAt_ < kEndScreenSeconds || Done()) return Still();
        if (Shown(scene_, "Main/UI/Win")) return Tap("Main/UI/Win/RestartButton");
        if (Shown(scene_, "Main/UI/Lose")) return Tap("Main/UI/Lose/RestartButton");
        return Still();
    }
    if (!hub->isGameStart) {
        reported_ = false;
        startedAt_ = -1;
        coinsBefore_ = hub->SaveLoadContorller->CoinsCount;
        if (down_) return Lift();
        if (Shown(scene_, "Main/UI/Menu/StartButton")) return Tap("Main/UI/Menu/StartButton");
        return Still();
    }
    if (!reported_ && startedAt_ < 0) startedAt_ = scene_.time().time;
    return Aim();
}

engine::FrameInput Autoplay::Still() const {
    return {false, pointer_, {}};
}

engine::FrameInput Autoplay::Tap(const std::string& button) {
    const engine::Vec3 at = scene_.Find(button)->node().Position();
    pointer_ = {at.x, at.y};
    down_ = true;
    tapping_ = true;
    return {true, pointer_, {{engine::PointerAction::Press, pointer_}}};
}

engine::FrameInput Autoplay::Lift() {
    down_ = false;
    return {false, pointer_, {{engine::PointerAction::Release, pointer_}}};
}

engine::FrameInput Autoplay::Aim() {
    const game::Level* level = game::CurrentLevelOrNull();
    const game::Aim* aim = level ? level->object().GetComponentInChildren<game::Aim>() : nullptr;
    const auto projection = aim ? aim->Projection() : std::nullopt;
    if (!aim || !projection || !aim->AimMovement) return down_ ? Lift() : Still();
    const engine::Vec3 icon = aim->AimMovement->AimIconPosition();
    // The nearest target in view, on the screen.
    float best = std::numeric_limits<float>::max();
    engine::Vec2 goal{icon.x, icon.y};
    float depth = 100;
    for (const auto& handle : level->TargetsToShoot) {
        const game::TargetToShoot* target = handle.Get();
        if (!target || !target->isVisible) continue;
        const engine::Vec3 seen = projection->WorldToCanvasPoint(target->node().Position());
        if (seen.z <= 0) continue;
        const float gap = std::hypot(seen.x - icon.x, seen.y - icon.y);
        if (gap < best) {
            best = gap;
            goal = {seen.x, seen.y};
            depth = seen.z;
        }
    }
    engine::FrameInput frame;
    if (!down_ || glm::distance(pointer_, kMiddle) > kReach) {
        if (down_) return Lift();
        pointer_ = kMiddle;
        down_ = true;
        frame.events.push_back({engine::PointerAction::Press, pointer_});
    }
    // Where the gun points, as its barrel and its shots show it; the icon when unarmed.
    engine::Vec2 aimed{icon.x, icon.y};
    const game::CharacterGunShooting* gun =
        level->CharacterGunMovement ? level->CharacterGunMovement->CurrentGun() : nullptr;
    if (gun && gun->BulletSpawnPos) {
        const engine::Node& muzzle = *gun->BulletSpawnPos;
        const engine::Vec3 seen =
            projection->WorldToCanvasPoint(muzzle.Position() + muzzle.Forward() * depth);
        if (seen.z > 0) aimed = {seen.x, seen.y};
    }
    // Which way the gun answers a drag is learned from how it answered the last one.
    const engine::Vec2 moved = aimed - lastAimed_;
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(lastDrag_[axis]) > 2 && std::abs(moved[axis]) > 1)
            answer_[axis] = (moved[axis] > 0) == (lastDrag_[axis] > 0) ? 1.0f : -1.0f;
    }
    engine::Vec2 drag = (goal - aimed) * kDragGain * answer_;
    const float length = glm::length(drag);
    if (length > kMaxDragPerFrame) drag *= kMaxDragPerFrame / length;
    pointer_ += drag;
    lastDrag_ = drag;
    lastAimed_ = aimed;
    frame.pointerDown = true;
    frame.pointer = pointer_;
    frame.events.push_back({engine::PointerAction::Drag, pointer_});
    return frame;
}

void Autoplay::Report() {
    reported_ = true;
    endedAt_ = scene_.time().time;
    const game::GameStateController& hub = *game::GameStateController::GameStateControllerInstance;
    const game::Level& level = *hub.LevelController->CurrentLevel;
    const bool won = Shown(scene_, "Main/UI/Win");
    played_ += 1;
    // A win has already moved the saved level on; the number is the one played, from 1.
    const int number = hub.SaveLoadContorller->CurrentLevel + (won ? 0 : 1);
    std::fprintf(out_, "level %d %s %s %.1f s, %d kills, %d coins\n", number,
                 std::string(game::LevelTypeName(level.LevelType)).c_str(), won ? "win" : "lose",
                 scene_.time().time - startedAt_, level.tempKilledEnemies,
                 hub.SaveLoadContorller->CoinsCount - coinsBefore_);
    std::fflush(out_);
}

}  // namespace app
