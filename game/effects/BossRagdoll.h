#pragma once
// The boss ship's wreck: made where the beaten ship was, it bursts into a chain of explosions
// along its hull, one point after another, while it backs away, rolls and sinks, until its
// life ends.

#include <vector>

#include "effects/RagdollPoolObject.h"

namespace game {

class BossRagdoll : public RagdollPoolObject {
    GUNWALE_COMPONENT(BossRagdoll)

    engine::Handle<engine::Node> RagdollTR;             // moves and sinks
    engine::Handle<engine::Node> MeshTR;                // the hull, rolled about its own z axis
    float FxPlayDelay = 0;                              // seconds between two explosions
    std::vector<engine::Handle<engine::Node>> FxPoses;  // the explosion points, in firing order

    void DeclareFields(engine::Fields& f) override;

protected:
    void OnCreated() override;

private:
    engine::Routine ExplosionChain();
    // Rates in degrees per second, speed and flooding in units per physics step.
    engine::Routine EffectDeath(float _turnX, float _turnZ, float _turnY, float _speed,
                                float _flooding);
    void MoveDeath(float _turnX, float _turnZ, float _turnY, float _speed, float _flooding);
};

}  // namespace game
