#pragma once
// The in-level counters: the kill counter and the boss's strength.

#include <optional>

#include "ui/UIScreen.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

class GameScreen : public UIScreen {
    GUNWALE_COMPONENT(GameScreen)

    engine::Handle<engine::Text> EnemiesCountText;
    engine::Handle<engine::Slider> BossHpSlider;

    void DeclareFields(engine::Fields& f) override;

    void DisableAllCounters();
    // Shows "killed / max", as "3 / 10".
    void UpdateEnemiesCount(int _killedCount, int _maxCount);
    // Eases the boss slider to `_value` over five seconds, from wherever it is now.
    void UpdateBossState(float _value);
    // Back to the value the scene gave the boss slider, with no animation running: a boss
    // level played again, after a win or a loss, starts from a full bar.
    void ResetBossState();

private:
    std::optional<float> bossStartValue;  // the slider's authored value, read before any fight
    engine::Routine MoveSlider(engine::Handle<engine::Slider> slider, float target, float seconds);
};

}  // namespace game
