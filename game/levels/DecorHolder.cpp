/*
 * Turns one decor variant by passing a single call on to each listed element, which picks its own
 * random angle.
 */
#include "levels/DecorHolder.h"

#include "levels/DecorationElement.h"

namespace game {

void DecorHolder::DeclareFields(engine::Fields& f) {
    f("decorationElements", decorationElements).Required();
}

void DecorHolder::InitDecorHolder() {
    for (const auto& element : decorationElements)
        element->InitDecorElement();
}

}  // namespace game
