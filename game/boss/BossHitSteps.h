#pragma once
// What a boss turret and a torpedo do alike when they are hit or die: a hit sound drawn from
// their list at the player's volume, capped, and their aim target leaving the level's list.

#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"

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
// An explosion from the hub's effect pool at `position`. Placed before it goes live, so its
// burst leaves from there and not from wherever the pool kept it. Throws "No Free Elements"
// when the pool has none and may not grow, which ends the caller's steps there.
void Explode(engine::Vec3 position);
// One registration of `target` leaves the current level's TargetsToShoot.
void RemoveTarget(const engine::Handle<TargetToShoot>& target);

}  // namespace game
