/*
 * Works out a win's coins: with a base of 100 and 5 per kill, 12 kills would pay 160.
 */
#include "levels/LevelReward.h"

#include "core/GameConfig.h"
#include "core/SaturatingMath.h"

namespace game {

int LevelReward(GameConstants::LevelTypes type, int kills, const GameConfig& config) {
    if (type == GameConstants::LevelTypes::boss) return config.BossLevelReward;
    return SaturatingAdd(config.ClassicLevelReward,
                         SaturatingMultiply(kills, config.EnemyKillReward));
}

}  // namespace game
