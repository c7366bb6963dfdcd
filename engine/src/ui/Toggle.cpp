/*
 * Flips an on/off state when a press is released over the control, and raises onValueChanged only
 * if the state really changed.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::DeclareFields(Fields& f) {
    f("isOn", isOn);
    Control::DeclareFields(f);
    f("onValueChanged", onValueChanged);
}

void Toggle::DeclareOperations(Operations& ops) {
    Control::DeclareOperations(ops);
    ops("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool value) {
    if (value == isOn) return;
    // Stored before the event, so a listener that sets the same state again returns at once.
    isOn = value;
    onValueChanged.Invoke(isOn);
}

void Toggle::OnPointerRelease(Vec2, bool over) {
    if (over) SetIsOn(!isOn);
}

}  // namespace engine
