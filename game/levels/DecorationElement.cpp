/*
 * Turns the node relative to its present rotation, so the turns of repeated calls add up.
 */
#include "levels/DecorationElement.h"

#include "engine/Node.h"
#include "engine/Random.h"

namespace game {

void DecorationElement::InitDecorElement() {
    const int degrees = random().Range(-360, 360);
    node().Rotate({0, static_cast<float>(degrees), 0}, engine::Space::Self);
}

}  // namespace game
