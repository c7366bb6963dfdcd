/*
 * Runs a timer while the element is enabled and deactivates its object when the time is up.
 */
#include "audio/AudioPoolObject.h"

#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"

namespace game {

void AudioPoolObject::DeclareFields(engine::Fields& f) {
    f("Source", Source).Required();
    f("lifeTime", lifeTime).Min(0);
}

void AudioPoolObject::OnEnabled() {
    StartRoutine(Life());
}

void AudioPoolObject::OnDisabled() {
    // Drops a timer still waiting after an early disable, so it cannot cut the next use short.
    StopAllRoutines();
}

engine::Routine AudioPoolObject::Life() {
    co_await engine::Wait::Seconds(lifeTime);
    object().SetActive(false);
}

}  // namespace game
