#include "core/TimeController.h"

#include "engine/Scene.h"
#include "engine/Time.h"

namespace game {

void TimeController::TimeDilation(float _time, float _seconds) {
    if (isTimerAlreadyActive) return;
    isTimerAlreadyActive = true;
    SetTime(_time);
    StartRoutine(TimeDilationTimer(_seconds));
}

void TimeController::SetTime(float _time) {
    scene().time().SetTimeScale(_time);
}

engine::Routine TimeController::TimeDilationTimer(float _seconds) {
    // Scaled time: at half speed the moment lasts twice as long, and a pause holds it.
    co_await engine::Wait::Seconds(_seconds);
    SetTime(1);
    isTimerAlreadyActive = false;
}

}  // namespace game
