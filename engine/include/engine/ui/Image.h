#pragma once
// A tinted picture filling its object's Rect.

#include <string>

#include "engine/Component.h"

namespace engine {

class Image : public Component {
    GUNWALE_COMPONENT(Image)

    Color color;
    // A built-in icon's name, or the path of a PNG file in the content folder. Empty: a plain
    // quad of `color`.
    std::string sprite;

    void DeclareFields(Fields& f) override {
        f("color", color);
        f("sprite", sprite);
    }
    void DeclareOperations(Operations& ops) override { ops("SetSprite", &Image::SetSprite); }

    void SetSprite(const std::string& value) { sprite = value; }
};

}  // namespace engine
