#include "player/CharacterCollision.h"

#include <algorithm>
#include <cstdint>

#include "engine/physics/Collider.h"
#include "engine/ui/Slider.h"
#include "player/CharacterInterfaceController.h"

namespace game {

void CharacterCollision::DeclareFields(engine::Fields& f) {
    ObjectCollision::DeclareFields(f);
    f("CharacterInterfaceController", CharacterInterfaceController);
    f("CollisionTrigger", CollisionTrigger).Required();
    f("OnDeadEvent", OnDeadEvent);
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

void CharacterCollision::OnBulletEnter(int _damage, const GunData&) {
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
