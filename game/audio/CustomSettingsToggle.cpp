/*
 * Moves the volume bar to match the toggle each time the bound operation runs.
 */
#include "audio/CustomSettingsToggle.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace game {

void CustomSettingsToggle::DeclareFields(engine::Fields& f) {
    f("currentToggle", currentToggle).Required();
    f("targetSlider", targetSlider).Required();
}

void CustomSettingsToggle::DeclareOperations(engine::Operations& ops) {
    ops("OnToggleValueChangedEvent", &CustomSettingsToggle::OnToggleValueChangedEvent);
}

void CustomSettingsToggle::OnToggleValueChangedEvent() {
    // The earlier bar value is not remembered: at 0.8, switching off and on again gives 0 and then
    // 0.5.
    targetSlider->SetValue(currentToggle->IsOn() ? 0.5f : 0.0f);
}

}  // namespace game
