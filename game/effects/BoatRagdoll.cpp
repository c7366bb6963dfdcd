/*
 * Moves a wreck by one of four sets of numbers. InitBoatRagdoll picks the case, a random draw
 * picks the numbers within it, EffectDeath keeps the rhythm as a routine, and MoveDeath applies a
 * single step.
 */
#include "effects/BoatRagdoll.h"

#include <array>

#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void BoatRagdoll::DeclareFields(engine::Fields& f) {
    game::RagdollPoolObject::DeclareFields(f);
    f("RagdollPoolObject", RagdollPoolObject).Required();
    f("particles", particles);
    f("RagdollTR", RagdollTR).Required();
    f("MeshTR", MeshTR).Required();
}

void BoatRagdoll::InitBoatRagdoll(bool isBoatDestroyed) {
    if (isBoatDestroyed) {
        OnBoatDestroyed();
    } else {
        OnBoatUncontrollable();
    }
}

void BoatRagdoll::OnBoatDestroyed() {
    // The upper bound is left out, so r runs from -10 to 9. Eleven of those twenty values are at
    // most 0, so the quick retreat without sinking comes up 55% of the time.
    const int r = random().Range(-10, 10);
    if (r <= 0) {
        StartRoutine(EffectDeath(0, 0, 0, -1.5f, 0));
    } else {
        StartRoutine(EffectDeath(0, 0, 0, -0.1f, 0.15f));
    }
}

void BoatRagdoll::OnBoatUncontrollable() {
    const int r = random().Range(-10, 10);
    if (r <= 0) {
        constexpr std::array<float, 2> kTurns = {-50, 50};
        const float turn = kTurns[static_cast<size_t>(random().Range(0, 2))];
        StartRoutine(EffectDeath(0, 0, turn, 1, 0));
    } else {
        StartRoutine(EffectDeath(0, 40, 0, -0.5f, 0.03f));
    }
}

engine::Routine BoatRagdoll::EffectDeath(float _turnX, float _turnZ, float _turnY, float _speed,
                                         float _flooding) {
    if (RagdollPoolObject->destroyDelay <= 0) co_return;
    // The wreck's own life switches it off, which ends this routine.
    while (object().ActiveInHierarchy()) {
        MoveDeath(_turnX, _turnZ, _turnY, _speed, _flooding);
        co_await engine::Wait::Seconds(time().fixedDeltaTime);
    }
}

void BoatRagdoll::MoveDeath(float _turnX, float _turnZ, float _turnY, float _speed,
                            float _flooding) {
    const float step = time().fixedDeltaTime;
    engine::Node& hull = *RagdollTR;
    // Speed and flooding are distances per step and go in unscaled, while the turns are rates and
    // need the step: 50 degrees a second at a 0.02 s step is 1 degree.
    hull.Translate({0, 0, _speed});
    hull.Translate({0, -_flooding, 0});
    hull.Rotate({_turnX * step, 0, 0});
    hull.Rotate({0, _turnY * step, 0});
    MeshTR->Rotate({0, 0, _turnZ * step});
}

}  // namespace game
