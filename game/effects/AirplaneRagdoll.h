#pragma once
// An airplane's wreck: its pieces fall, each set spinning by `torque` when it is enabled.

#include "effects/RagdollPoolObject.h"

namespace game {

class AirplaneRagdoll : public RagdollPoolObject {
    GUNWALE_COMPONENT(AirplaneRagdoll)

    engine::Vec3 torque{0, 0, 0};  // radians per second, added to every piece's spin

    void DeclareFields(engine::Fields& f) override;

protected:
    void OnEnabled() override;
};

}  // namespace game
