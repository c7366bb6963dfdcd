#include "effects/BossRagdoll.h"

#include "core/GameStateController.h"
#include "effects/FXPool.h"
#include "effects/FXPoolObject.h"
#include "engine/Node.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace game {

namespace {
// The wreck backs off slowly, rolls a little and floods: it sinks stern first, still burning.
constexpr float kRollRate = 10;
constexpr float kSpeed = -0.15f;
constexpr float kFlooding = 0.03f;
}  // namespace

void BossRagdoll::DeclareFields(engine::Fields& f) {
    RagdollPoolObject::DeclareFields(f);
    f("RagdollTR", RagdollTR).Required();
    f("MeshTR", MeshTR).Required();
    f("FxPlayDelay", FxPlayDelay).Min(0);
    f("FxPoses", FxPoses).Required();
}

void BossRagdoll::OnCreated() {
    StartRoutine(ExplosionChain());
    StartRoutine(EffectDeath(0, kRollRate, 0, kSpeed, kFlooding));
}

engine::Routine BossRagdoll::ExplosionChain() {
    for (const auto& pose : FxPoses) {
        // Every explosion shakes the player's camera as the pool hands it out.
        FXPoolObject& explosion = gameStateController().FXPool->GetFreeElement();
        explosion.node().SetPosition(pose->Position());
        explosion.object().SetActive(true);
        explosion.PlayFX();
        co_await engine::Wait::Seconds(FxPlayDelay);
    }
}

engine::Routine BossRagdoll::EffectDeath(float _turnX, float _turnZ, float _turnY, float _speed,
                                         float _flooding) {
    // Without a life to end it the motion would never stop, so a wreck without one keeps still.
    if (destroyDelay <= 0) co_return;
    for (;;) {
        MoveDeath(_turnX, _turnZ, _turnY, _speed, _flooding);
        co_await engine::Wait::PhysicsStep();
    }
}

void BossRagdoll::MoveDeath(float _turnX, float _turnZ, float _turnY, float _speed,
                            float _flooding) {
    const float step = time().fixedDeltaTime;
    RagdollTR->Translate({0, 0, _speed}, engine::Space::Self);
    RagdollTR->Translate({0, -_flooding, 0}, engine::Space::Self);
    RagdollTR->Rotate({_turnX * step, _turnY * step, 0}, engine::Space::Self);
    MeshTR->Rotate({0, 0, _turnZ * step}, engine::Space::Self);
}

}  // namespace game
