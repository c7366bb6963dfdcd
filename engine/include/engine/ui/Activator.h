#pragma once
// Shows and hides another object from a button's wiring, so a panel opens and closes
// without code of its own:
//
//     {"type": "Activator", "fields": {"target": "UI/Cheats/Panel"}}
//     ... "onClick": [{"target": "UI/Cheats", "operation": "SetActive", "argument": true}]

#include "engine/Component.h"
#include "engine/Operations.h"
#include "engine/SceneObject.h"

namespace engine {

class Activator : public Component {
    GUNWALE_COMPONENT(Activator)

    Handle<SceneObject> target;

    void DeclareFields(Fields& f) override { f("target", target).Required(); }
    void DeclareOperations(Operations& ops) override { ops("SetActive", &Activator::SetActive); }

    void SetActive(bool active) { target->SetActive(active); }
};

}  // namespace engine
