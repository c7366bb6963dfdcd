/*
 * Scales the object down in a straight line from whatever size it had when the routine began.
 */
#include "effects/ContractionAnimation.h"

#include <algorithm>

#include "core/GameStateController.h"
#include "engine/Node.h"
#include "engine/Time.h"

namespace game {

float ContractionAnimation::contractionTime() const {
    const GameStateController* hub = GameStateController::GameStateControllerInstance.Get();
    // Without a hub the time is 0, so the loop is skipped and the object keeps its size.
    return hub ? hub->GameConfig->ContractionTime : 0;
}

void ContractionAnimation::OnCreated() {
    StartRoutine(Contraction(contractionTime()));
}

engine::Routine ContractionAnimation::Contraction(float _seconds) {
    float elapsed = 0;
    const engine::Vec3 start = node().LocalScale();
    while (elapsed < _seconds) {
        elapsed += time().fixedDeltaTime;
        // The last step can overshoot: 0.05 s in 0.02 s steps gives 0.4, 0.8, then 1.2, cut to 1.
        const float t = std::clamp(elapsed / _seconds, 0.0f, 1.0f);
        node().SetLocalScale(start * (1 - t));
        co_await engine::Wait::PhysicsStep();
    }
}

}  // namespace game
