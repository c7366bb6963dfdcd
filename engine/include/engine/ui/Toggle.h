#pragma once
// An on/off control that flips when tapped and tells its onValueChanged list the new state.

#include "engine/EventList.h"
#include "engine/ui/Control.h"

namespace engine {

class Toggle : public Control {
    GUNWALE_COMPONENT(Toggle)

    // Writing it directly skips the notification; SetIsOn does not.
    bool isOn = false;
    // Called with the new state (a bool).
    EventList onValueChanged;

    void DeclareFields(Fields& f) override;
    void DeclareOperations(Operations& ops) override;

    bool IsOn() const { return isOn; }
    // Notifies only when the state changes.
    void SetIsOn(bool value);
    // For code that restores a saved state and must not be answered by its own listeners.
    void SetIsOnWithoutNotify(bool value) { isOn = value; }

protected:
    void OnPointerRelease(Vec2 point, bool over) override;
};

}  // namespace engine
