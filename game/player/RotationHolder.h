#pragma once
// Keeps its node's world orientation at the one it had at creation, whatever its parents do:
// after every frame the node is turned back.

#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class RotationHolder : public engine::Component {
    GUNWALE_COMPONENT(RotationHolder)

    void DeclareFields(engine::Fields& f) override { f("startRotation", startRotation); }

protected:
    void OnCreated() override;
    void OnAfterFrame() override;

private:
    engine::Vec3 startRotation{0, 0, 0};
};

}  // namespace game
