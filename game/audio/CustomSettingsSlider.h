#pragma once
// Couples a volume bar with its on/off toggle: any value above 0 switches it on, 0 off.

#include "engine/Component.h"

namespace engine {
class Slider;
class Toggle;
}  // namespace engine

namespace game {

class CustomSettingsSlider : public engine::Component {
    GUNWALE_COMPONENT(CustomSettingsSlider)

    engine::Handle<engine::Slider> currentSlider;
    engine::Handle<engine::Toggle> currentToggle;

    void DeclareFields(engine::Fields& f) override;
    void DeclareOperations(engine::Operations& ops) override;

    // Bound in content to the bar's change notification.
    void OnSliderValueChangeEvent();
};

}  // namespace game
