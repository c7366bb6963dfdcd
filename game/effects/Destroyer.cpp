/*
 * Each enabling starts one timed routine, chosen by dType, that ends in either a switch-off or a
 * destruction.
 */
#include "effects/Destroyer.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace game {

void Destroyer::DeclareFields(engine::Fields& f) {
    f("lifetime", lifetime);
    f("dType", dType);
}

void Destroyer::OnEnabled() {
    switch (dType) {
        case TypeOfDestruction::Disable:
            StartRoutine(DisableAfterTime());
            break;
        case TypeOfDestruction::Destroy:
            // With no lifetime the object is destroyed within the enabling itself, without a
            // routine; the Disable case goes through its wait even at zero.
            if (lifetime <= 0) {
                scene().Destroy(object());
            } else {
                StartRoutine(DestroyAfterTime());
            }
            break;
    }
}

engine::Routine Destroyer::DisableAfterTime() {
    co_await engine::Wait::Seconds(lifetime);
    object().SetActive(false);
}

engine::Routine Destroyer::DestroyAfterTime() {
    co_await engine::Wait::Seconds(lifetime);
    scene().Destroy(object());
}

}  // namespace game
