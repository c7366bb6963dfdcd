#pragma once
// The shared vocabulary of the game: preference keys and the enumerations every subsystem
// uses. Enumeration value names are part of the interface: level type names are sent to
// analytics as they are spelled here, and content names values the same way.

#include <cstdint>
#include <string_view>

#include "engine/Fields.h"

namespace game {

struct GameConstants {
    static constexpr std::string_view SAVE_COINS_NAME = "COINS";
    static constexpr std::string_view SAVE_KILLS_NAME = "KILLS";
    static constexpr std::string_view SAVE_LEVEL_NAME = "LEVEL_NUMBER";
    static constexpr std::string_view CURRENT_WEPON_NAME = "CURRENT_WEAPON";
    static constexpr std::string_view IS_SOUND_ENABLED_NAME = "IS_SOUND_ENABLED";
    static constexpr std::string_view SOUND_VOLUME_VALUE_NAME = "SOUND_VOLUME";
    static constexpr std::string_view IS_MUSIC_ENABLED_NAME = "IS_MUSIC_ENABLED";
    static constexpr std::string_view MUSIC_VOLUME_VALUE_NAME = "MUSIC_VOLUME";
    static constexpr std::string_view IS_VIBRATION_ENABLED_NAME = "IS_VIBRATION_ENABLED";
    static constexpr std::string_view IS_TUTORIAL_END = "IS_TUTORIAL_END";
    // The comfort options of the settings panel.
    static constexpr std::string_view REDUCED_SHAKE_NAME = "REDUCED_SHAKE";
    static constexpr std::string_view COLOUR_SAFE_AIM_NAME = "COLOUR_SAFE_AIM";
    static constexpr std::string_view LARGER_TEXT_NAME = "LARGER_TEXT";

    // The kind of a route and of the transport that travels it; matched exactly, no wildcard.
    enum class PathTypes : int32_t { groundEnemy = 0, airEnemy = 1, all = 2 };

    enum class ShootTargetTypes : int32_t {
        boat = 0,
        airplane = 1,
        human = 2,
        building = 3,
        gun = 4,
        barrel = 5,
    };

    enum class LevelTypes : int32_t {
        classic = 0,
        classicRaid = 1,
        ground = 2,
        groundRaid = 3,
        boss = 4,
    };

    enum class BulletType : int32_t { basic = 0, rocket = 1 };

    // Which side an object or a gun is on; a bullet never hurts its own side.
    enum class EntityTypes : int32_t { enemy = 0, player = 1 };
};

// The value name of a level type ("classicRaid"), as analytics receives it.
std::string_view LevelTypeName(GameConstants::LevelTypes type);
// Raid levels put the player's soldier at a minigun.
bool IsRaidLevel(GameConstants::LevelTypes type);

}  // namespace game

template <>
struct engine::EnumNames<game::GameConstants::PathTypes> {
    static constexpr EnumEntry entries[] = {{0, "groundEnemy"}, {1, "airEnemy"}, {2, "all"}};
};

template <>
struct engine::EnumNames<game::GameConstants::ShootTargetTypes> {
    static constexpr EnumEntry entries[] = {{0, "boat"},     {1, "airplane"}, {2, "human"},
                                            {3, "building"}, {4, "gun"},      {5, "barrel"}};
};

template <>
struct engine::EnumNames<game::GameConstants::LevelTypes> {
    static constexpr EnumEntry entries[] = {
        {0, "classic"}, {1, "classicRaid"}, {2, "ground"}, {3, "groundRaid"}, {4, "boss"}};
};

template <>
struct engine::EnumNames<game::GameConstants::BulletType> {
    static constexpr EnumEntry entries[] = {{0, "basic"}, {1, "rocket"}};
};

template <>
struct engine::EnumNames<game::GameConstants::EntityTypes> {
    static constexpr EnumEntry entries[] = {{0, "enemy"}, {1, "player"}};
};
