#include "boss/HealthBar.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Slider.h"
#include "levels/CurrentLevel.h"

namespace game {

namespace {
constexpr float kDamageSeconds = 1.0f;
}

void HealthBar::DeclareFields(engine::Fields& f) {
    f("hpSlider", hpSlider).Required();
    f("fill", fill);
}

void HealthBar::Init(float hpValue) {
    if (Level* level = CurrentLevelOrNull()) characterTarget = level->CharacterTarget;
    hpSlider->maxValue = hpValue;
    hpSlider->SetValueWithoutNotify(hpValue);
    if (fill) fillWidth = fill->LocalScale().x;
    StartRoutine(MoveState());
}

void HealthBar::SetDamage(float hpValue) {
    if (hpValue <= 0) return;
    // The facing ends too: from the first hit on the bar keeps the way it looked.
    StopAllRoutines();
    StartRoutine(OnChangeSliderValue(hpSlider, hpValue, kDamageSeconds));
}

engine::Routine HealthBar::OnChangeSliderValue(engine::Handle<engine::Slider> slider, float hpValue,
                                               float seconds) {
    float elapsed = 0;
    while (elapsed < seconds) {
        elapsed += time().deltaTime;
        float t = std::clamp(elapsed / seconds, 0.0f, 1.0f);
        // From where the bar is at each step: it eases out and lands on hpValue at t = 1.
        float current = slider->Value();
        slider->SetValue(current + t * (hpValue - current));
        co_await engine::Wait::NextFrame();
    }
}

engine::Routine HealthBar::MoveState() {
    for (;;) {
        EnemyMove();
        co_await engine::Wait::PhysicsStep();
    }
}

void HealthBar::EnemyMove() {
    if (!characterTarget) return;
    engine::Vec3 toTarget = characterTarget->Position() - node().Position();
    if (glm::length(toTarget) < 1e-6f) return;
    node().SetRotation(engine::LookRotation(toTarget, engine::axis::Up));
}

void HealthBar::OnAfterFrame() {
    if (!fill || !hpSlider) return;
    // The bar faces the viewer, so its own +x end is on the viewer's left: the fill keeps that
    // end, and the bar reads full from the left as any bar does.
    const float share = hpSlider->NormalizedValue();
    engine::Vec3 scale = fill->LocalScale();
    engine::Vec3 position = fill->LocalPosition();
    scale.x = fillWidth * share;
    position.x = fillWidth * (1 - share) / 2;
    fill->SetLocalScale(scale);
    fill->SetLocalPosition(position);
}

}  // namespace game
