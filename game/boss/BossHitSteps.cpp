#include "boss/BossHitSteps.h"

#include <algorithm>

#include "core/SaveLoadContorller.h"
#include "engine/Random.h"
#include "engine/audio/AudioSource.h"
#include "levels/CurrentLevel.h"

namespace game {

void PlayHitSound(engine::AudioSource* source, const std::vector<std::string>& clips,
                  float maxVolume, engine::Random& random) {
    const float volume = gameStateController().SaveLoadContorller->SoundVolumeValue;
    if (volume <= 0 || !source || clips.empty()) return;
    source->SetVolume(std::min(volume, maxVolume));
    source->SetClip(clips[static_cast<size_t>(random.Range(0, static_cast<int>(clips.size())))]);
    source->Play();
}

void RemoveTarget(const engine::Handle<TargetToShoot>& target) {
    Level* level = CurrentLevelOrNull();
    if (!level) return;
    auto& targets = level->TargetsToShoot;
    auto first = std::find(targets.begin(), targets.end(), target);
    if (first != targets.end()) targets.erase(first);
}

}  // namespace game
