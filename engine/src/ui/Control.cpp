/*
 * Decides whether a control can take a press, which needs a Rect to hit.
 */
#include "engine/ui/Control.h"

#include "engine/ui/Rect.h"

namespace engine {

Rect* Control::HitArea() const {
    return GetComponent<Rect>();
}

bool Control::CanBePressed() const {
    return interactable && IsActiveAndEnabled() && HitArea() != nullptr;
}

}  // namespace engine
