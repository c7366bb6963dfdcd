#pragma once
// The root of a screen-space UI. Objects under a canvas are placed in screen pixels, origin at
// the bottom-left corner: a UI object's node world position is its pivot's pixel position on
// screen. A disabled canvas shows nothing of its tree, and nothing in it can be pressed.

#include "engine/Component.h"

namespace engine {

class Canvas : public Component {
    GUNWALE_COMPONENT(Canvas)

    // The screen it covers, in pixels; the app sets it to the window's size.
    Vec2 size{720, 1280};

    void DeclareFields(Fields& f) override { f("size", size).Range(1, 16384); }
};

// The canvas a UI object is placed on: the one on itself or its nearest parent; nullptr for an
// object under no canvas.
const Canvas* NearestCanvas(const SceneObject& object);

}  // namespace engine
