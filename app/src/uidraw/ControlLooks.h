#pragma once
// How the controls are drawn from the plain parts the UI model holds: the areas of their
// pieces inside the control's Rect and the tints of their states. A control's own Image, when
// it has one, gives the colour its pieces are drawn in.

#include <optional>

#include "engine/Math.h"
#include "engine/ui/Rect.h"

namespace app {

// A slider fills from its left edge (its minValue) to its value. The handle, a disc at the end
// of the fill, shows only on a slider a finger can move; a health bar has none.
struct SliderLook {
    engine::PixelRect track;
    engine::PixelRect fill;
    std::optional<engine::PixelRect> handle;
};
SliderLook LookOfSlider(const engine::PixelRect& area, float normalizedValue, bool withHandle);

// A square box at the left end of the Rect, as tall as the Rect (or as wide, if narrower), a
// darker well inside it, and the check in the well.
struct ToggleLook {
    engine::PixelRect box;
    engine::PixelRect well;
    engine::PixelRect check;
};
ToggleLook LookOfToggle(const engine::PixelRect& area);

// Dimmed while pressed; greyed out and faded when not interactable.
engine::Color ControlTint(engine::Color color, bool pressed, bool interactable);
// The darker colours drawn behind a slider's fill and inside a toggle's box.
engine::Color TrackColor(engine::Color fill);
engine::Color HandleColor(engine::Color fill);

// The largest square centred in an area, for icons that must keep their shape.
engine::PixelRect CentredSquare(const engine::PixelRect& area);

}  // namespace app
