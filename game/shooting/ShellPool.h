#pragma once
// The spent cases the player's guns throw out: a fixed set of bodies placed in the scene. Each
// shot takes the first idle case (its own object inactive), puts it at the gun's shell exit
// and kicks it away spinning. The pool never grows; a case goes idle again only when
// something else switches it off, such as a Destroyer on the case.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Rigidbody;
}

namespace game {

class ShellPool : public engine::Component {
    GUNWALE_COMPONENT(ShellPool)

    std::vector<engine::Handle<engine::Rigidbody>> shellPool;

    void DeclareFields(engine::Fields& f) override;

    // One case at world position `pos` with local scale `scale`; nothing when all are in use.
    void PlaceShell(engine::Vec3 pos, engine::Vec3 scale);
};

}  // namespace game
