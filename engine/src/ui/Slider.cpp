/*
 * Keeps a number inside a range and tells listeners when it changes. A pointer position becomes a
 * fraction of the hit area's width, the fraction becomes a value, and SetValue constrains, stores
 * and announces it.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Rect.h"

namespace engine {

void Slider::DeclareFields(Fields& f) {
    f("minValue", minValue);
    f("maxValue", maxValue);
    f("value", value);
    f("wholeNumbers", wholeNumbers);
    Control::DeclareFields(f);
    f("onValueChanged", onValueChanged);
}

void Slider::DeclareOperations(Operations& ops) {
    Control::DeclareOperations(ops);
    ops("SetValue", &Slider::SetValue);
}

float Slider::Constrain(float newValue) const {
    float low = std::min(minValue, maxValue);
    float high = std::max(minValue, maxValue);
    newValue = std::clamp(newValue, low, high);
    if (!wholeNumbers) return newValue;
    // The nearest whole number inside the range; a range too narrow to hold one keeps the
    // clamped value rather than leave the range.
    float lowWhole = std::ceil(low);
    float highWhole = std::floor(high);
    if (lowWhole > highWhole) return newValue;
    // Clamped again because rounding can leave the range: with 0.5 to 3.5, an input of 3.5 rounds
    // to 4 and comes back to 3.
    return std::clamp(std::round(newValue), lowWhole, highWhole);
}

void Slider::SetValue(float newValue) {
    // NaN would pass through the clamp and compare unequal to everything, so it would be stored
    // and announced on each call.
    if (std::isnan(newValue)) return;
    float constrained = Constrain(newValue);
    if (constrained == value) return;
    value = constrained;
    onValueChanged.Invoke(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    if (!std::isnan(newValue)) value = Constrain(newValue);
}

float Slider::NormalizedValue() const {
    float range = maxValue - minValue;
    // A reversed range works too: from 10 down to 0, a value of 4 gives -6 / -10 = 0.6.
    return range == 0 ? 0 : std::clamp((value - minValue) / range, 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(minValue + std::clamp(t, 0.0f, 1.0f) * (maxValue - minValue));
}

void Slider::FollowPointer(Vec2 point) {
    PixelRect area = HitArea()->ScreenRect();
    if (area.size.x <= 0) return;
    SetNormalizedValue((point.x - area.min.x) / area.size.x);
}

}  // namespace engine
