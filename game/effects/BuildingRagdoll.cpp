/*
 * Waits out the configured contraction time once, from the first showing, then switches the wreck
 * off instead of destroying it.
 */
#include "effects/BuildingRagdoll.h"

#include "core/GameStateController.h"
#include "engine/SceneObject.h"

namespace game {

float BuildingRagdoll::contractionTime() const {
    return gameStateController().GameConfig->ContractionTime;
}

void BuildingRagdoll::OnCreated() {
    StartRoutine(Life());
}

engine::Routine BuildingRagdoll::Life() {
    co_await engine::Wait::Seconds(contractionTime());
    object().SetActive(false);
}

}  // namespace game
