/*
 * Fires from a routine that waits a random delay and then calls the virtual OnShoot, so a derived
 * gun can replace the shot or the whole rhythm. isAlreadyShooting keeps a second routine from
 * starting beside the first. Each shot takes a bullet from the hub's pool, gives it the gun's
 * data, then places and turns it.
 */
#include "shooting/GunShooting.h"

#include "core/GameStateController.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "shooting/Bullet.h"
#include "shooting/BulletPool.h"

namespace game {

void GunShooting::DeclareFields(engine::Fields& f) {
    f("GunData", GunData).Required();
    f("BulletSpawnPos", BulletSpawnPos).Required();
    f("isAlreadyShooting", isAlreadyShooting);
    f("target", target);
}

BulletPool& GunShooting::bulletPool() const {
    return *gameStateController().BulletPool;
}

void GunShooting::StartShooting(engine::Vec3 _target) {
    // Stored even while the gun is firing, so the running routine aims its next shot at the new
    // point.
    target = _target;
    if (!isAlreadyShooting) StartRoutine(Shooting());
}

void GunShooting::StopShooting() {
    // Without this reset a later StartShooting would only change the target and start no routine.
    isAlreadyShooting = false;
    StopAllRoutines();
}

float GunShooting::NextDelay() {
    return random().Range(GunData->ShootingDelayMin, GunData->ShootingDelayMax);
}

engine::Routine GunShooting::Shooting() {
    for (;;) {
        isAlreadyShooting = true;
        co_await engine::Wait::Seconds(NextDelay());
        // An empty pool throws "No Free Elements", which ends this routine while
        // isAlreadyShooting stays set: the gun fires again only after a stop and a start.
        OnShoot();
    }
}

void GunShooting::OnShoot() {
    if (gameStateController().isGameEnd) return;
    Bullet& bullet = bulletPool().GetFreeElement();
    const float spread = GunData->dispersionStrength;
    const float dx = random().Range(-spread, spread);
    const float dy = random().Range(-spread, spread);
    bullet.OnBulletEnable(*GunData);
    bullet.node().SetPosition(BulletSpawnPos->Position());
    if (GunData->EntityType != GameConstants::EntityTypes::enemy) {
        bullet.node().SetRotation(BulletSpawnPos->Rotation());
    } else {
        // The bullet must already stand at the muzzle, since the direction is taken from its
        // position. With a spread of 0.5, a target at x = 10 is aimed at between 9.5 and 10.5; z
        // is not scattered.
        bullet.node().LookAt({target.x + dx, target.y + dy, target.z});
    }
}

}  // namespace game
