/*
 * Looks up a level type's name in its EnumNames table and tells the raid types from the rest.
 */
#include "core/GameConstants.h"

namespace game {

std::string_view LevelTypeName(GameConstants::LevelTypes type) {
    for (const engine::EnumEntry& entry : engine::EnumNames<GameConstants::LevelTypes>::entries) {
        if (entry.value == static_cast<int>(type)) return entry.name;
    }
    // A value with no entry in the table gives an empty name.
    return {};
}

bool IsRaidLevel(GameConstants::LevelTypes type) {
    return type == GameConstants::LevelTypes::classicRaid ||
           type == GameConstants::LevelTypes::groundRaid;
}

}  // namespace game
