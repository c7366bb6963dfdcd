#pragma once
// One object of a decor variant, turned at random about its own vertical axis each time its
// sea piece is placed, so recycled pieces do not look alike.

#include "engine/Component.h"

namespace game {

class DecorationElement : public engine::Component {
    GUNWALE_COMPONENT(DecorationElement)

    // Adds a whole number of degrees in [-360, 360) to the element's turn.
    void InitDecorElement();
};

}  // namespace game
