#include "enemies/BarrelCollision.h"

#include "engine/Scene.h"

namespace game {

void BarrelCollision::DeclareFields(engine::Fields& f) {
    ObjectCollision::DeclareFields(f);
    f("TargetObjectCollision", TargetObjectCollision).Required();
}

void BarrelCollision::OnDead() {
    isDead = true;
    TargetObjectCollision->OnDead();
    scene().Destroy(object());
}

}  // namespace game
