#pragma once
// A tinted picture filling its object's Rect: a built-in icon, kept square inside it, or a
// PNG file of the content folder, stretched over it. With neither, a plain quad of `color`.

#include "engine/Component.h"
#include "engine/ui/Icon.h"

namespace engine {

class Image : public Component {
    GUNWALE_COMPONENT(Image)

    Color color;
    Icon icon = Icon::none;
    ContentPath sprite;  // drawn when there is no icon

    void DeclareFields(Fields& f) override {
        f("color", color);
        f("icon", icon);
        f("sprite", sprite);
    }
};

}  // namespace engine
