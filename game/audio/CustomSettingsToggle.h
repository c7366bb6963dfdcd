#pragma once
// Couples an on/off toggle with its volume bar: switching on sets the bar to half, switching
// off sets it to 0.

#include "engine/Component.h"

namespace engine {
class Slider;
class Toggle;
}  // namespace engine

namespace game {

class CustomSettingsToggle : public engine::Component {
    GUNWALE_COMPONENT(CustomSettingsToggle)

    engine::Handle<engine::Toggle> currentToggle;
    engine::Handle<engine::Slider> targetSlider;

    void DeclareFields(engine::Fields& f) override;
    void DeclareOperations(engine::Operations& ops) override;

    // Bound in content to the toggle's change notification.
    void OnToggleValueChangedEvent();
};

}  // namespace game
