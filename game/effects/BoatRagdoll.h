#pragma once
// A boat's wreck: made at the dead boat's place, it drifts off in one of four scripted ways,
// some sinking as they go, until its own life ends. The motion runs only while the gate, the
// `destroyDelay` of the RagdollPoolObject field, is above zero.

#include "effects/RagdollPoolObject.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class BoatRagdoll : public game::RagdollPoolObject {
    GUNWALE_COMPONENT(BoatRagdoll)

    engine::Handle<game::RagdollPoolObject> RagdollPoolObject;  // gates the motion
    engine::Handle<engine::ParticleSystem> particles;           // the wreck's own smoke
    engine::Handle<engine::Node> RagdollTR;                     // what the motion moves and turns
    engine::Handle<engine::Node> MeshTR;  // the hull, rolled about its own z axis

    void DeclareFields(engine::Fields& f) override;

    // True: shot to pieces, drifting back and maybe sinking; false: running out of control.
    void InitBoatRagdoll(bool isBoatDestroyed);

    // Rates in degrees per second, speeds in world units per physics step.
    engine::Routine EffectDeath(float _turnX, float _turnZ, float _turnY, float _speed,
                                float _flooding);

private:
    void OnBoatDestroyed();
    void OnBoatUncontrollable();
    void MoveDeath(float _turnX, float _turnZ, float _turnY, float _speed, float _flooding);
};

}  // namespace game
