#pragma once
// The coins a won level pays, in one place: the level pays it and the win screen shows it.

#include "core/GameConstants.h"

namespace game {

class GameConfig;

// A boss level pays BossLevelReward whatever was killed; every other level pays
// ClassicLevelReward plus EnemyKillReward per counted kill, saturating at the ends of int.
int LevelReward(GameConstants::LevelTypes type, int kills, const GameConfig& config);

}  // namespace game
