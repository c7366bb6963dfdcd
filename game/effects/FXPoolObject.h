#pragma once
// One pooled effect: an explosion or a bullet impact. Activated, it plays its particles (and a
// haptic pulse if asked) and switches itself off after its life time, which frees it for the
// next use. A life time of 0 or less plays only on an explicit PlayFX and stays on until its
// pool is cleared.

#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace game {

class FXPoolObject : public engine::Component {
    GUNWALE_COMPONENT(FXPoolObject)

    engine::Handle<engine::ParticleSystem> pSystem;
    float lifeTime = 5;  // seconds of scaled game time
    bool isHaptic = false;
    float MaxSoundVolume = 1;                     // the loudest the effect's sound may be, 0..1
    engine::Handle<engine::AudioSource> aSource;  // may be absent: a silent effect
    std::vector<std::string> clips;               // built-in clip names, one drawn per play

    void DeclareFields(engine::Fields& f) override;
    void DeclareOperations(engine::Operations& ops) override;

    void PlayFX();
    // Switches the effect on, which plays it: for effects mounted in the scene and shown by an
    // event, such as the player's death.
    void Show();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::Routine LifeRoutine();
    // At the player's sound settings of the moment: muted when sound is off, nothing at 0.
    void PlaySound();
};

}  // namespace game
