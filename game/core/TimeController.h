#pragma once
// The game's short slow-motion moments. It owns the time scale only for the length of one
// dilation and refuses a second one while the first runs; a level load does not cancel it.

#include "engine/Component.h"

namespace game {

class TimeController : public engine::Component {
    GUNWALE_COMPONENT(TimeController)

    // The time scale becomes `_time` for `_seconds` of scaled game time, then 1 again.
    void TimeDilation(float _time, float _seconds);
    // At once, with no timer; a running dilation still ends with scale 1.
    void SetTime(float _time);

    bool IsDilating() const { return isTimerAlreadyActive; }

private:
    engine::Routine TimeDilationTimer(float _seconds);

    bool isTimerAlreadyActive = false;
};

}  // namespace game
