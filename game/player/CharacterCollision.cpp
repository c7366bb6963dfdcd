#include "player/CharacterCollision.h"

#include <algorithm>
#include <cstdint>

#include "core/GunData.h"
#include "effects/FXPoolObject.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Slider.h"
#include "player/CharacterInterfaceController.h"

namespace game {

void CharacterCollision::DeclareFields(engine::Fields& f) {
    ObjectCollision::DeclareFields(f);
    f("CharacterInterfaceController", CharacterInterfaceController);
    f("CollisionTrigger", CollisionTrigger).Required();
    f("OnDeadEvent", OnDeadEvent);
    f("ExplosionsParticles", ExplosionsParticles);
}

engine::Slider* CharacterCollision::HealthBar() const {
    const auto* hud = CharacterInterfaceController.Get();
    return hud ? hud->characterHealthSlider.Get() : nullptr;
}

void CharacterCollision::SetValues() {
    if (engine::Slider* bar = HealthBar()) {
        bar->maxValue = static_cast<float>(health);
        bar->SetValueWithoutNotify(static_cast<float>(health));
    }
}

void CharacterCollision::OnBulletEnter(int _damage, const GunData& _gunData) {
    // Also after death: a wreck still flares where rockets land.
    if (_gunData.BulletType == GameConstants::BulletType::rocket && !ExplosionsParticles.empty()) {
        const int pick = random().Range(0, static_cast<int>(ExplosionsParticles.size()));
        if (FXPoolObject* explosion = ExplosionsParticles[static_cast<size_t>(pick)].Get()) {
            explosion->object().SetActive(true);
            explosion->PlayFX();
        }
    }
    // The bar catches up with a hit at the next one.
    if (engine::Slider* bar = HealthBar()) bar->SetValueWithoutNotify(static_cast<float>(health));
    if (isDead) return;
    // Hit points stop at the ends of an int, whatever damage a gun carries.
    health = static_cast<int>(std::clamp<int64_t>(int64_t{health} - _damage, INT32_MIN, INT32_MAX));
    if (health <= 0) OnDead();
}

void CharacterCollision::OnDead() {
    ObjectCollision::OnDead();
    OnDeadEvent.Invoke();
}

}  // namespace game
