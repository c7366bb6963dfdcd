#include "ui/GameScreen.h"

#include <algorithm>
#include <string>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
constexpr float kBossSliderSeconds = 5;
}

void GameScreen::DeclareFields(engine::Fields& f) {
    f("EnemiesCountText", EnemiesCountText).Required();
    f("BossHpSlider", BossHpSlider).Required();
}

void GameScreen::DisableAllCounters() {
    EnemiesCountText->object().SetActive(false);
    BossHpSlider->object().SetActive(false);
}

void GameScreen::UpdateEnemiesCount(int _killedCount, int _maxCount) {
    EnemiesCountText->SetText(std::to_string(_killedCount) + " / " + std::to_string(_maxCount));
}

void GameScreen::UpdateBossState(float _value) {
    StopAllRoutines();  // a running animation ends where it is
    StartRoutine(MoveSlider(BossHpSlider, _value, kBossSliderSeconds));
}

void GameScreen::ResetBossState() {
    StopAllRoutines();
    if (!bossStartValue) bossStartValue = BossHpSlider->Value();
    BossHpSlider->SetValue(*bossStartValue);
}

engine::Routine GameScreen::MoveSlider(engine::Handle<engine::Slider> slider, float target,
                                       float seconds) {
    float elapsed = 0;
    while (elapsed < seconds) {
        elapsed += time().deltaTime;
        float t = std::clamp(elapsed / seconds, 0.0f, 1.0f);
        // Each step starts from where the slider is, so the motion eases out and lands on
        // the target exactly when t reaches 1.
        float current = slider->Value();
        slider->SetValue(current + t * (target - current));
        co_await engine::Wait::NextFrame();
    }
}

}  // namespace game
