/*
 * Runs one activation of a pooled effect from start to end. Enabling it leads through PlayFX to
 * the particles, the optional haptic pulse and sound, and a timer that deactivates the object; the
 * disable hook then resets it for reuse. Haptics and sound both read the player's settings through
 * the hub at each play, and both are skipped when there is no hub.
 */
#include "effects/FXPoolObject.h"

#include <algorithm>

#include "core/GameStateController.h"
#include "core/SaveLoadContorller.h"
#include "engine/Haptics.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void FXPoolObject::DeclareFields(engine::Fields& f) {
    f("pSystem", pSystem).Required();
    f("lifeTime", lifeTime);
    f("isHaptic", isHaptic);
    f("MaxSoundVolume", MaxSoundVolume).Range(0, 1);
    f("aSource", aSource);
    f("clips", clips);
}

void FXPoolObject::DeclareOperations(engine::Operations& ops) {
    ops("PlayFX", &FXPoolObject::PlayFX);
    ops("Show", &FXPoolObject::Show);
}

void FXPoolObject::OnEnabled() {
    if (lifeTime > 0) PlayFX();
}

void FXPoolObject::OnDisabled() {
    node().SetPositionAndRotation({0, 0, 0}, engine::IdentityRotation());
    // Switched off from outside 2 seconds into a 5 second life, the old timer must not survive to
    // cut the next activation short after 3.
    StopAllRoutines();
}

void FXPoolObject::PlayFX() {
    pSystem->Play();
    if (isHaptic) {
        const GameStateController* hub = GameStateController::GameStateControllerInstance.Get();
        auto* haptics = scene().GetSystem<engine::Haptics>();
        if (hub && haptics) {
            haptics->Play(engine::HapticPattern::Warning,
                          hub->SaveLoadContorller->IsVibrationEnabled);
        }
    }
    if (aSource && !clips.empty()) PlaySound();
    if (lifeTime > 0) StartRoutine(LifeRoutine());
}

void FXPoolObject::PlaySound() {
    const GameStateController* hub = GameStateController::GameStateControllerInstance.Get();
    if (!hub) return;
    const SaveLoadContorller& settings = *hub->SaveLoadContorller;
    aSource->SetMute(!settings.IsSoundEnabled);
    // The mute state above is updated even when this returns. The negated test also catches a
    // volume that is not a number.
    if (!(settings.SoundVolumeValue > 0)) return;
    // MaxSoundVolume is a ceiling, not a factor: with a ceiling of 0.5, a setting of 0.8 plays at
    // 0.5 and one of 0.3 stays at 0.3.
    aSource->SetVolume(std::min(settings.SoundVolumeValue, MaxSoundVolume));
    aSource->SetClip(clips[random().Range(0, static_cast<int>(clips.size()))]);
    aSource->Play();
}

void FXPoolObject::Show() {
    object().SetActive(true);
}

engine::Routine FXPoolObject::LifeRoutine() {
    co_await engine::Wait::Seconds(lifeTime);
    object().SetActive(false);
}

}  // namespace game
