/*
 * Each physics step blends the node's local rotation towards a wanted one: the current pose plus
 * this step's drag while mouse button 0 is held, identity otherwise.
 */
#include "player/FingerRotation.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/input/Input.h"

namespace game {

void FingerRotation::DeclareFields(engine::Fields& f) {
    f("rotationSpeed", rotationSpeed);
    f("lerpTime", lerpTime);
    f("rot", rot);
}

void FingerRotation::Movement() {
    const engine::Input& input = engine::Input::For(scene());
    engine::Quat wanted = engine::IdentityRotation();
    if (input.GetMouseButton(0)) {
        rot = node().LocalEulerAngles();
        const float dragX = input.GetAxis("Mouse X");
        const float dragY = input.GetAxis("Mouse Y");
        rot.y -= dragX * rotationSpeed;
        rot.z -= dragY * rotationSpeed;
        wanted = engine::EulerRotation(rot);
    }
    // The clamp keeps the share within 0 to 1, so a step neither overshoots the wanted rotation
    // nor moves away from it.
    node().SetLocalRotation(
        engine::Nlerp(node().LocalRotation(), wanted, std::clamp(lerpTime, 0.0f, 1.0f)));
}

}  // namespace game
