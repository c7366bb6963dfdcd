#pragma once
// Where a canvas lands on the drawable. The canvas is scaled uniformly until it fits whole
// inside the drawable and is centred there, so a layout authored for a 720x1280 portrait canvas
// keeps its proportions on every phone: on a taller screen the bands above and below the canvas
// show the 3D scene with no UI over it, on a wider one the bands beside it. Both sides use
// pixels with the origin at the bottom-left corner, as GL and the UI model do.
//
// A phone's screen may have bands the interface must keep out of, a notch at the top and a
// home bar at the bottom: the canvas then fits between them, while the 3D scene still fills
// the whole drawable.
//
// The pointer must go through ToCanvas before it reaches the UI's hit testing, or presses
// would miss what is drawn; a world point projected for the UI goes the same way
// (CanvasProjection.h).

#include "engine/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

struct CanvasFit {
    float scale = 0;
    Vec2 offset{0, 0};

    Vec2 ToDrawable(Vec2 canvasPoint) const { return offset + canvasPoint * scale; }
    PixelRect ToDrawable(const PixelRect& canvasArea) const {
        return {ToDrawable(canvasArea.min), canvasArea.size * scale};
    }
    // The inverse; a canvas that fits nowhere (scale 0) maps every point to its origin.
    Vec2 ToCanvas(Vec2 drawablePoint) const;
};

// Drawable pixels at the top and bottom that the canvas keeps out of.
struct SafeInsets {
    float top = 0;
    float bottom = 0;
};

// An empty canvas or drawable, or insets that leave no room, give scale 0: nothing of the
// canvas is drawn.
CanvasFit FitCanvas(Vec2 canvasSize, Vec2 drawableSize, SafeInsets insets = {});

}  // namespace engine
