/*
 * Records the node's world Euler angles once, then writes them back after every frame.
 */
#include "player/RotationHolder.h"

#include "engine/Node.h"

namespace game {

void RotationHolder::OnCreated() {
    startRotation = node().EulerAngles();
}

void RotationHolder::OnAfterFrame() {
    node().SetEulerAngles(startRotation);
}

}  // namespace game
