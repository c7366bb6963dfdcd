/*
 * Turns a pointer release over the button, or the named operation "Click", into an onClick event,
 * provided the button is interactable and active at that moment.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::DeclareFields(Fields& f) {
    Control::DeclareFields(f);
    f("onClick", onClick);
}

void Button::DeclareOperations(Operations& ops) {
    Control::DeclareOperations(ops);
    ops("Click", &Button::Click);
}

void Button::Click() {
    if (interactable && IsActiveAndEnabled()) onClick.Invoke();
}

void Button::OnPointerRelease(Vec2, bool over) {
    if (over) Click();
}

}  // namespace engine
