/*
 * Animates the local scale from zero to one with a routine that advances by frame time and
 * restarts at each enabling.
 */
#include "effects/ObjectScaler.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/Time.h"

namespace game {

void ObjectScaler::DeclareFields(engine::Fields& f) {
    f("seconds", seconds);
}

void ObjectScaler::OnEnabled() {
    StartRoutine(OnChangeSliderValue({0, 0, 0}, {1, 1, 1}, seconds));
}

engine::Routine ObjectScaler::OnChangeSliderValue(engine::Vec3 _startScale, engine::Vec3 _endScale,
                                                  float _seconds) {
    float elapsed = 0;
    // A duration of 0 never enters the loop, so the scale stays untouched and the division below
    // never sees zero.
    while (elapsed < _seconds) {
        node().SetLocalScale(_startScale);
        elapsed += time().deltaTime;
        // The last frame usually overshoots: 0.52 of 0.5 seconds gives 1.04, clamped to 1, so
        // growth ends exactly at the end scale.
        const float t = std::clamp(elapsed / _seconds, 0.0f, 1.0f);
        node().SetLocalScale(_startScale + (_endScale - _startScale) * t);
        co_await engine::Wait::NextFrame();
    }
}

}  // namespace game
