#pragma once
// One pooled effect: an explosion or a bullet impact. Activated, it plays its particles (and a
// haptic pulse if asked) and switches itself off after its life time, which frees it for the
// next use. A life time of 0 or less plays only on an explicit PlayFX and stays on until its
// pool is cleared.

#include "engine/Component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class FXPoolObject : public engine::Component {
    GUNWALE_COMPONENT(FXPoolObject)

    engine::Handle<engine::ParticleSystem> pSystem;
    float lifeTime = 5;  // seconds of scaled game time
    bool isHaptic = false;
    float MaxSoundVolume = 1;  // the loudest the effect's sound may be, 0..1

    void DeclareFields(engine::Fields& f) override;
    void DeclareOperations(engine::Operations& ops) override;

    void PlayFX();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::Routine LifeRoutine();
};

}  // namespace game
