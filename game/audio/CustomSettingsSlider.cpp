/*
 * Derives the toggle's state from the slider each time the bound operation runs.
 */
#include "audio/CustomSettingsSlider.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace game {

void CustomSettingsSlider::DeclareFields(engine::Fields& f) {
    f("currentSlider", currentSlider).Required();
    f("currentToggle", currentToggle).Required();
}

void CustomSettingsSlider::DeclareOperations(engine::Operations& ops) {
    ops("OnSliderValueChangeEvent", &CustomSettingsSlider::OnSliderValueChangeEvent);
}

void CustomSettingsSlider::OnSliderValueChangeEvent() {
    // The test is strictly above 0, so a bar at 0.01 still counts as on.
    currentToggle->SetIsOn(currentSlider->Value() > 0);
}

}  // namespace game
