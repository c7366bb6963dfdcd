/*
 * Offers three independent steps for a hit or a death: a sound, an explosion and the removal of an
 * aim target. Each looks up the save, the effect pool or the current level when called, so nothing
 * is kept between calls.
 */
#include "boss/BossHitSteps.h"

#include <algorithm>

#include "core/SaveLoadContorller.h"
#include "effects/FXPool.h"
#include "effects/FXPoolObject.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"
#include "levels/CurrentLevel.h"

namespace game {

void PlayHitSound(engine::AudioSource* source, const std::vector<std::string>& clips,
                  float maxVolume, engine::Random& random) {
    const float volume = gameStateController().SaveLoadContorller->SoundVolumeValue;
    // The list must be known to hold something before a clip is drawn, since the index below is
    // not checked against its size.
    if (volume <= 0 || !source || clips.empty()) return;
    source->SetVolume(std::min(volume, maxVolume));
    source->SetClip(clips[static_cast<size_t>(random.Range(0, static_cast<int>(clips.size())))]);
    source->Play();
}

void Explode(engine::Vec3 position) {
    FXPoolObject& explosion = gameStateController().FXPool->GetFreeElement();
    explosion.node().SetPosition(position);
    // A pool that grew hands its new element out already live, its burst spent where it was
    // made.
    if (explosion.object().ActiveSelf()) {
        explosion.PlayFX();
    } else {
        explosion.object().SetActive(true);
    }
}

void RemoveTarget(const engine::Handle<TargetToShoot>& target) {
    Level* level = CurrentLevelOrNull();
    if (!level) return;
    auto& targets = level->TargetsToShoot;
    auto first = std::find(targets.begin(), targets.end(), target);
    // Erases the first match only: a target registered twice stays listed once, and one that is
    // not listed changes nothing.
    if (first != targets.end()) targets.erase(first);
}

}  // namespace game
