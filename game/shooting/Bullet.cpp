/*
 * Carries one shot from activation to its return. Activation starts the lifetime routine,
 * OnBulletEnable supplies the gun data that decides look, speed, damage and side, and each frame
 * then moves the bullet. A contact hands the damage to the other object's ObjectCollision.
 * Switching the object off hides the looks and resets the pose.
 */
#include "shooting/Bullet.h"

#include "core/GameConstants.h"
#include "core/GameStateController.h"
#include "effects/FXPool.h"
#include "effects/FXPoolObject.h"
#include "enemies/ObjectCollision.h"
#include "engine/Node.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void Bullet::DeclareFields(engine::Fields& f) {
    f("impactPrefab", impactPrefab);
    f("basicBullet", basicBullet);
    f("rocketBullet", rocketBullet);
    f("rocketTrail", rocketTrail);
}

void Bullet::OnBulletEnable(const GunData& _gunData) {
    gunData = &_gunData;
    switch (_gunData.BulletType) {
        case GameConstants::BulletType::rocket:
            if (rocketBullet) rocketBullet->SetActive(true);
            if (rocketTrail) rocketTrail->SetActive(true);
            break;
        case GameConstants::BulletType::basic:
            if (basicBullet) basicBullet->SetActive(true);
            break;
    }
}

void Bullet::OnEnabled() {
    // A shot is small and fast: its body's volumes are swept along its path, not paired.
    if (auto* body = GetComponent<engine::Rigidbody>()) body->sweptMover = true;
    StartRoutine(LifeRoutine());
}

void Bullet::OnDisabled() {
    // The next shot may be of another type, and OnBulletEnable only switches looks on, so the old
    // ones have to be hidden here.
    HideLooks();
    node().SetPositionAndRotation({0, 0, 0}, engine::IdentityRotation());
    StopAllRoutines();
}

void Bullet::HideLooks() {
    if (basicBullet) basicBullet->SetActive(false);
    if (rocketBullet) rocketBullet->SetActive(false);
    if (rocketTrail) rocketTrail->SetActive(false);
}

engine::Routine Bullet::LifeRoutine() {
    co_await engine::Wait::Seconds(lifeTime);
    // Deactivating the object triggers OnDisabled and ends the flight. At a speed of 40 the bullet
    // has covered about 5 * 40 = 200 units by then.
    object().SetActive(false);
}

void Bullet::OnFrame() {
    if (!gunData) return;  // taken but not fired yet
    // Scaling by the frame time keeps the speed independent of the frame rate: at speed 40, a
    // frame of 0.02 s moves the bullet 0.8 units.
    node().SetPosition(node().Position() +
                       node().Forward() * time().deltaTime * gunData->BulletSpeed);
}

void Bullet::OnTriggerContact(engine::SceneObject& other) {
    if (!gunData) return;
    ObjectCollision* target = other.GetComponent<ObjectCollision>();
    // Objects without an ObjectCollision and objects of the shooter's own side do not react to the
    // bullet.
    if (!target || target->EntityType == gunData->EntityType) return;
    target->OnBulletEnter(gunData->BulletDamage, *gunData);
    if (gunData->EntityType != GameConstants::EntityTypes::enemy) ShowImpact();
    // Only the body is hidden. The object stays active, so LifeRoutine runs to its end, and a
    // rocket's trail remains in view until then.
    if (basicBullet) basicBullet->SetActive(false);
    if (rocketBullet) rocketBullet->SetActive(false);
}

void Bullet::ShowImpact() {
    GameStateController* hub = GameStateController::GameStateControllerInstance.Get();
    if (!hub) return;  // a bullet tried out on its own
    FXPoolObject& impact = hub->FXPool->GetImpactEffect();
    impact.node().SetPosition(node().Position());
    impact.object().SetActive(true);
    impact.pSystem->Play();
}

}  // namespace game
