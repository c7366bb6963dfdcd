#pragma once
// The area a UI object covers on screen: a size in pixels around a pivot, the pivot sitting at
// the node's world position. The node's lossy scale stretches the area about the pivot; its
// rotation is not considered, UI areas stay upright.

#include "engine/Component.h"

namespace engine {

// An upright area in screen pixels. It holds the points from its min corner up to, but not
// including, its max corner, so two areas that share an edge never both hold a point on it.
struct PixelRect {
    Vec2 min{0, 0};
    Vec2 size{0, 0};

    Vec2 Max() const { return min + size; }
    bool Contains(Vec2 point) const;
};

class Rect : public Component {
    GUNWALE_COMPONENT(Rect)

    Vec2 size{100, 100};
    // Where the node sits inside the area: (0, 0) the bottom-left corner, (1, 1) the top-right.
    Vec2 pivot{0.5f, 0.5f};

    void DeclareFields(Fields& f) override {
        f("size", size);
        f("pivot", pivot);
    }

    PixelRect ScreenRect() const;
    bool ContainsScreenPoint(Vec2 point) const { return ScreenRect().Contains(point); }
};

}  // namespace engine
