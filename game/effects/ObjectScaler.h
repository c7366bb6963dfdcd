#pragma once
// Grows its object from nothing to full size every time it is enabled.

#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class ObjectScaler : public engine::Component {
    GUNWALE_COMPONENT(ObjectScaler)

    void DeclareFields(engine::Fields& f) override;

    // From `_startScale` to `_endScale` over `_seconds` of frames.
    engine::Routine OnChangeSliderValue(engine::Vec3 _startScale, engine::Vec3 _endScale,
                                        float _seconds);

protected:
    void OnEnabled() override;

private:
    float seconds = 0;  // how long the growth takes
};

}  // namespace game
