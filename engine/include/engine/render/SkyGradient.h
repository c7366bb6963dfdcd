#pragma once
// The look of the air: the sky behind everything, the fog that fades distant things into the
// horizon, and the sun's light. One per scene; the renderer uses the first live one.

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class SkyGradient : public Component {
    GUNWALE_COMPONENT(SkyGradient)

    Color topColor{0.27f, 0.52f, 0.82f, 1};
    Color horizonColor{0.78f, 0.87f, 0.93f, 1};
    // Usually the horizon's colour, so the far sea melts into the sky.
    Color fogColor{0.78f, 0.87f, 0.93f, 1};
    float fogDensity = 0.004f;  // per world unit; at 1 / density, about two thirds fogged
    // The way the sunlight travels, from the sun into the scene (need not be normalised).
    Vec3 lightDirection{-0.35f, -1, 0.45f};
    Color lightColor{1, 0.96f, 0.88f, 1};
    // What lights the sides the sun does not reach.
    Color ambientColor{0.42f, 0.46f, 0.52f, 1};

    void DeclareFields(Fields& f) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace engine
