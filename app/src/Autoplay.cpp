/*
 * Turns the game's state into one frame of finger input at a time. Each TakeFrame call first
 * finishes a tap already begun, then acts by phase: on the menu it resets the per-level state,
 * lets the shopper finish and taps start; in a live level the gunner steers; at the end it reports
 * once, waits and taps restart. The finger is lifted between phases, so a drag never runs on into
 * a button press.
 */
#include "Autoplay.h"

#include "BotScreen.h"

#include "core/GameConstants.h"
#include "core/GameStateController.h"
#include "core/SaveLoadContorller.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "levels/CurrentLevel.h"
#include "levels/Level.h"
#include "levels/LevelController.h"

namespace app {

namespace {

// The end screen is looked at for a moment before its button is tapped.
constexpr double kEndScreenSeconds = 1.5;

}  // namespace

Autoplay::Autoplay(engine::Scene& scene, int levels, BotPlay play, std::FILE* out)
    : scene_(scene),
      levels_(levels),
      out_(out),
      shops_(play.shops),
      skill_(play.skill),
      gunner_(play.skill) {
    if (shops_) shopper_.emplace();
}

engine::FrameInput Autoplay::TakeFrame() {
    // A tap takes two frames, press then release. The release comes before any look at the game's
    // state, so it lands where the press did.
    if (tapping_) {
        tapping_ = false;
        return finger_.Lift();  // over the button: it clicks
    }
    const game::GameStateController* hub =
        game::GameStateController::GameStateControllerInstance.Get();
    if (!hub || Done()) return finger_.down ? finger_.Lift() : finger_.Rest();
    if (hub->isGameEnd) {
        // The end state lasts many frames; reported_ keeps the level from being counted again
        // until the menu clears it.
        if (!reported_) Report();
        if (finger_.down) return finger_.Lift();
        if (scene_.time().time - endedAt_ < kEndScreenSeconds || Done()) return finger_.Rest();
        if (ShownOnScreen(scene_, "Main/UI/Win")) return Tap("Main/UI/Win/RestartButton");
        if (ShownOnScreen(scene_, "Main/UI/Lose")) return Tap("Main/UI/Lose/RestartButton");
        return finger_.Rest();
    }
    if (!hub->isGameStart) {
        reported_ = false;
        startedAt_ = -1;
        gunner_ = BotGunner(skill_);
        // Taken again on every menu frame, so shop spending stays out of the level's result: 500
        // coins less a 300 purchase gives 200 here, and ending on 260 reports 60.
        coinsBefore_ = hub->SaveLoadContorller->CoinsCount;
        if (finger_.down) return finger_.Lift();
        if (shopper_ && !shopper_->Finished()) {
            const auto button = shopper_->Next(scene_, coinsBefore_);
            return button ? Tap(*button) : finger_.Rest();
        }
        if (ShownOnScreen(scene_, "Main/UI/Menu/StartButton")) {
            if (shops_) shopper_.emplace();  // the next visit, after this level
            return Tap("Main/UI/Menu/StartButton");
        }
        return finger_.Rest();
    }
    if (!reported_ && startedAt_ < 0) startedAt_ = scene_.time().time;
    return Aim();
}

engine::FrameInput Autoplay::Tap(const std::string& button) {
    // The path must name an object in the scene, since the result of Find is used directly.
    const engine::Vec3 at = scene_.Find(button)->node().Position();
    tapping_ = true;
    return finger_.Press({at.x, at.y});
}

engine::FrameInput Autoplay::Aim() {
    const game::Level* level = game::CurrentLevelOrNull();
    if (!level) return finger_.down ? finger_.Lift() : finger_.Rest();
    return gunner_.Step(*level, scene_.time().time, finger_);
}

void Autoplay::Report() {
    reported_ = true;
    endedAt_ = scene_.time().time;
    const game::GameStateController& hub = *game::GameStateController::GameStateControllerInstance;
    const game::Level& level = *hub.LevelController->CurrentLevel;
    const bool won = ShownOnScreen(scene_, "Main/UI/Win");
    // Counted before the check on out_, so a silent bot still reaches Done.
    played_ += 1;
    if (!out_) return;
    // A win has already moved the saved level on; the number is the one played, from 1.
    const int number = hub.SaveLoadContorller->CurrentLevel + (won ? 0 : 1);
    std::fprintf(out_, "level %d %s %s %.1f s, %d kills, %d coins\n", number,
                 std::string(game::LevelTypeName(level.LevelType)).c_str(), won ? "win" : "lose",
                 scene_.time().time - startedAt_, level.tempKilledEnemies,
                 hub.SaveLoadContorller->CoinsCount - coinsBefore_);
    std::fflush(out_);
}

}  // namespace app
