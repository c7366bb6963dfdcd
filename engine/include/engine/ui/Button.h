#pragma once
// A control that calls its onClick list when tapped: pressed and released over itself.

#include "engine/EventList.h"
#include "engine/ui/Control.h"

namespace engine {

class Button : public Control {
    GUNWALE_COMPONENT(Button)

    EventList onClick;

    void DeclareFields(Fields& f) override;
    void DeclareOperations(Operations& ops) override;

    // What a tap does; nothing on a button that is not interactable or not live.
    void Click();

protected:
    void OnPointerRelease(Vec2 point, bool over) override;
};

}  // namespace engine
