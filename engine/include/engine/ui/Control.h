#pragma once
// The base of every control a finger can work. A control's hit area is the Rect on its
// object; the pointer dispatcher (UiInput.h) hands the press that lands on it to its pointer
// hooks, from press to release.

#include <string_view>

#include "engine/Component.h"

namespace engine {

class Rect;

class Control : public Component {
public:
    static constexpr std::string_view TypeName = "Control";

    // A control that is not interactable is passed over by presses, as if it were not there.
    bool interactable = true;

    void DeclareFields(Fields& f) override { f("interactable", interactable); }
    void DeclareOperations(Operations& ops) override {
        ops("SetInteractable", &Control::SetInteractable);
    }

    void SetInteractable(bool value) { interactable = value; }
    // The Rect on the same object, or nullptr: a control without one cannot be pressed.
    Rect* HitArea() const;
    // Live, interactable and with a hit area: a press may land on it now.
    bool CanBePressed() const;

protected:
    friend class UiPointer;

    // `point` is in screen pixels. Press and drag arrive only while the control can be pressed.
    virtual void OnPointerPress(Vec2 point) {}
    virtual void OnPointerDrag(Vec2 point) {}
    // `over`: the release landed on this control, not beside it nor on one drawn above it.
    virtual void OnPointerRelease(Vec2 point, bool over) {}
};

}  // namespace engine
