#pragma once
// Turns the shown UI of a scene into quads, in drawing order (UiDrawOrder.h), mapped from
// canvas pixels to drawable pixels. It touches no GL, so what a screen draws can be checked
// without a display.
//
// On one object the Image (or the control it colours) goes first and the Text over it.
// Components that are disabled draw nothing; an object without a Rect has no area to draw in.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/CanvasFit.h"
#include "engine/ui/Control.h"
#include "engine/ui/IndicatorRenderer.h"
#include "uidraw/FontFace.h"
#include "uidraw/QuadBatch.h"
#include "uidraw/TextLayout.h"
#include "uidraw/UiAtlas.h"

namespace engine {
class Image;
class IndicatorRenderer;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace app {

// A picture from a file ready to draw, stretched over its Rect.
struct SpriteArt {
    uint32_t texture = kAtlasTexture;
    UvRect uv;
};
// Finds the picture of an Image's sprite file; nullopt draws the Image as a plain quad.
using SpriteSource = std::function<std::optional<SpriteArt>(const std::string& name)>;

class UiPainter {
public:
    UiPainter(const FontFace& font, const UiAtlas& atlas, SpriteSource sprites);

    // Replaces the batch's quads with those of the scene's UI.
    void Paint(const engine::Scene& scene, engine::Vec2 drawableSize, QuadBatch& quads);

private:
    struct Target {
        QuadBatch& quads;
        engine::CanvasFit fit;
        engine::PixelRect area;  // canvas pixels
    };

    void PaintObject(const engine::SceneObject& object, engine::Vec2 drawableSize,
                     QuadBatch& quads);
    void PaintImage(const engine::Image& image, engine::Color color, const Target& target);
    void PaintSlider(const engine::Slider& slider, engine::Color color, const Target& target);
    void PaintToggle(const engine::Toggle& toggle, engine::Color color, const Target& target);
    void PaintText(const engine::Text& text, float scale, const Target& target);
    void PaintIcon(std::string_view name, const engine::PixelRect& area, engine::Color color,
                   const Target& target);
    void PaintPlain(const engine::PixelRect& area, engine::Color color, const Target& target);
    // The screen markers of a renderer, laid out now, where the renderer's object is drawn.
    void PaintMarkers(const engine::IndicatorRenderer& markers, const engine::CanvasFit& fit,
                      QuadBatch& quads);

    const FontFace& font_;
    const UiAtlas& atlas_;
    SpriteSource sprites_;
    const engine::Control* pressed_ = nullptr;
    engine::SafeInsets insets_;  // of the screen painted this frame
    std::vector<PlacedGlyph> glyphs_;
    std::vector<engine::IndicatorMark>
        marks_;  // kept between texts and frames to spare allocations
};

}  // namespace app
