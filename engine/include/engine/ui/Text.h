#pragma once
// A line of text drawn at its object's Rect.

#include <string>

#include "engine/Component.h"

namespace engine {

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

// Names pair with enumerators by number, so both lists must change together: 1 is "center".
template <>
struct EnumNames<TextAlignment> {
    static constexpr EnumEntry entries[] = {{0, "left"}, {1, "center"}, {2, "right"}};
};

class Text : public Component {
    GUNWALE_COMPONENT(Text)

    static constexpr size_t kMaxTextBytes = 1024;

    std::string text;
    float fontSize = 32;
    Color color;
    TextAlignment alignment = TextAlignment::Left;

    void DeclareFields(Fields& f) override {
        // What the app can lay out in a frame, at a size it can draw.
        f("text", text).MaxLength(kMaxTextBytes);
        f("fontSize", fontSize).Range(1, 1024);
        f("color", color);
        f("alignment", alignment);
    }
    void DeclareOperations(Operations& ops) override { ops("SetText", &Text::SetText); }

    void SetText(const std::string& value) { text = value; }
    const std::string& GetText() const { return text; }
};

}  // namespace engine
