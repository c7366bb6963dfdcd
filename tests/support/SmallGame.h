#pragma once
// A small game of a test's own: a hub with every controller, the main camera, the pools,
// the four screens and the levels and tuning the test asks for, written as content in memory
// for the real loader. Behaviour tests play it so that they depend on neither the shipped
// levels nor their tuning.

#include <string>
#include <vector>

#include "core/GameConstants.h"
#include "engine/content/ContentSource.h"

namespace small_game {

// One level template: a Level with a preview and a game camera.
struct LevelSpec {
    std::string name;
    game::GameConstants::LevelTypes type = game::GameConstants::LevelTypes::classic;
    int killGoal = 3;
    int characterHealth = 0;          // 0 leaves the game's default
    std::string component = "Level";  // the level's class
    // More of the level, as JSON written into its template: members of the Level's fields
    // ("\"Aim\": \"Aim\"") and objects appended to its children.
    std::string levelFields;
    std::string children;
};

// One weapon of the shop, with the names of its levels' gun data, lowest first.
struct WeaponSpec {
    std::string name;
    int buyPrice = 0;
    int upgradePrice = 0;
    std::vector<std::string> levels;
    std::string shownName;  // the weaponName, when it is not the object's name
};

// The tuning and the levels, in play order.
struct GameSpec {
    int enemyKillReward = 0;
    int classicLevelReward = 0;
    int bossLevelReward = 0;
    float blendTime = 1;  // the main camera's blend to the game camera
    // The music's share while a level is live, and how long it takes to fall to it.
    float musicJamming = 0.5f;
    float musicFadeSeconds = 2;
    // The sources the audio pool starts with, and whether it may add more.
    int audioPoolSize = 4;
    bool audioPoolGrows = true;
    std::vector<LevelSpec> levels = {{"First"}};
    // The shop's weapons in browsing order. Each level's gun data is written as an asset of
    // its own unless the test names its guns itself in `assets`.
    std::vector<WeaponSpec> weapons = {{"Starter", 0, 100, {"Starter1", "Starter2"}}};
    bool weaponGunAssets = true;
    std::string shopFields;  // more ShopScreen fields as JSON members
    // More GameConfig fields as JSON members, and more assets as JSON objects.
    std::string configFields;
    std::vector<std::string> assets;
};

// The content folder of `spec`, in memory.
engine::ContentSource SmallGameContent(const GameSpec& spec);

}  // namespace small_game
