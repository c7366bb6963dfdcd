#pragma once
// A value between minValue and maxValue that a finger sets by its horizontal position along
// the slider's Rect: the left edge is minValue, the right edge maxValue. The slider follows the
// finger from press to release and tells its onValueChanged list every new value.

#include "engine/EventList.h"
#include "engine/ui/Control.h"

namespace engine {

class Slider : public Control {
    GUNWALE_COMPONENT(Slider)

    // minValue may exceed maxValue: the slider then runs from high on the left to low on the
    // right.
    float minValue = 0;
    float maxValue = 1;
    // Writing it directly skips clamping and the notification; SetValue does neither.
    float value = 0;
    bool wholeNumbers = false;
    // Called with the new value (a float).
    EventList onValueChanged;

    void DeclareFields(Fields& f) override;
    void DeclareOperations(Operations& ops) override;

    float Value() const { return value; }
    // Clamps into the range (and rounds, with wholeNumbers); notifies only when the value
    // changes. A NaN is ignored.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    // Where the value lies from minValue (0) to maxValue (1); 0 for an empty range.
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

protected:
    // A designer's value outside the range is brought into it before anything reads it.
    void OnCreated() override { SetValueWithoutNotify(value); }
    void OnPointerPress(Vec2 point) override { FollowPointer(point); }
    void OnPointerDrag(Vec2 point) override { FollowPointer(point); }
    void OnPointerRelease(Vec2 point, bool over) override { FollowPointer(point); }

private:
    float Constrain(float newValue) const;
    void FollowPointer(Vec2 point);
};

}  // namespace engine
