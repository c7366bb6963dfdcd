#pragma once
// What a boss turret and a torpedo do alike when they are hit or die: a hit sound drawn from
// their list at the player's volume, capped, and their aim target leaving the level's list.

#include <string>
#include <vector>

#include "engine/Handle.h"

namespace engine {
class AudioSource;
class Random;
}  // namespace engine

namespace game {

class TargetToShoot;

// Nothing at a sound volume of 0; otherwise one of `clips` at the smaller of the volume and
// `maxVolume`.
void PlayHitSound(engine::AudioSource* source, const std::vector<std::string>& clips,
                  float maxVolume, engine::Random& random);
// One registration of `target` leaves the current level's TargetsToShoot.
void RemoveTarget(const engine::Handle<TargetToShoot>& target);

}  // namespace game
