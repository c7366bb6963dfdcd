/*
 * Builds analytics events for weapons and for the start and finish of levels. Each report empties
 * the shared parameter list, fills it in order and passes it to the analytics service, which is
 * then told to send. The level reports read the current level and the saved progress through the
 * game state controller, so both must be in place when they are called.
 */
#include "analytics/AM_Analytics.h"

#include <chrono>
#include <cmath>

#include "core/GameConstants.h"
#include "core/GameStateController.h"
#include "core/SaveLoadContorller.h"
#include "engine/Scene.h"
#include "levels/Level.h"
#include "levels/LevelController.h"

namespace game {

void AM_Analytics::OnCreated() {
    // Returning before the assignment below keeps the first instance registered while the
    // newcomer's whole object is destroyed.
    if (Instance) {
        scene().Destroy(object());
        return;
    }
    Instance = this;
    data.clear();
}

int64_t AM_Analytics::GetTime() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void AM_Analytics::Put(std::string key, engine::GameEvent::Value value) {
    data.push_back({std::move(key), std::move(value)});
}

void AM_Analytics::Report(const std::string& eventName) {
    // Without a service the event is dropped; its parameters stay in the list until the next event
    // clears it.
    if (auto* service = scene().GetSystem<engine::Analytics>()) {
        service->ReportEvent(eventName, data);
        service->SendBufferedEvents();
    }
}

void AM_Analytics::WeaponUpdate(const std::string& weaponName, const std::string& actionType,
                                const std::string& weponLevel) {
    data.clear();
    Put("weapon_name", weaponName);
    Put("weapon_name_and_level", weaponName + " to level " + weponLevel);
    Report(actionType);
}

void AM_Analytics::GameStartLevelReport() {
    const GameStateController& hub = gameStateController();
    data.clear();
    Put("game_mode", std::string(LevelTypeName(hub.LevelController->CurrentLevel->LevelType)));
    Put("levels_in_a_row", int64_t{hub.LevelController->CompleteLevelsCount});
    // The saved index counts from 0, so index 4 is reported as level 5.
    Put("level_number", int64_t{hub.SaveLoadContorller->CurrentLevel} + 1);
    Report("level_start");
}

void AM_Analytics::GameCompleteLevelReport(const std::string& result) {
    const GameStateController& hub = gameStateController();
    // If the level began at index 4 and was reported as 5, a win finds 5 here and sends it
    // unchanged, while a loss finds 4 and adds 1.
    const int savedLevel = hub.SaveLoadContorller->CurrentLevel;
    data.clear();
    Put("result", result);
    Put("game_mode", std::string(LevelTypeName(hub.LevelController->CurrentLevel->LevelType)));
    Put("levels_in_a_row", int64_t{hub.LevelController->CompleteLevelsCount});
    Put("time_spent_on_lvl", std::round(double{hub.LevelController->OnLevelTime}));
    // A win has already moved the saved index on, so it is the number of the level won; a
    // loss has not, and the level played is the next one counted from 1. Both then carry the
    // number their "level_start" carried.
    Put("level_number", int64_t{result == "win" ? savedLevel : savedLevel + 1});
    Report("level_finish");
}

}  // namespace game
