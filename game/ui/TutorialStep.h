#pragma once
// One step of the tutorial: the panel of instructions shown while it is current, and the
// marker whose place and turn the pointing hand takes meanwhile.

#include "engine/Fields.h"
#include "engine/Handle.h"

namespace engine {
class SceneObject;
}

namespace game {

struct TutorialStep {
    GUNWALE_RECORD(TutorialStep)
    engine::Handle<engine::SceneObject> stepObject;
    engine::Handle<engine::SceneObject> armPos;

    void DeclareFields(engine::Fields& f) {
        f("stepObject", stepObject).Required();
        f("armPos", armPos).Required();
    }
};

}  // namespace game
