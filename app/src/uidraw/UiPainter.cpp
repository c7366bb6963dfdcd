/*
 * Walks the shown UI objects of a scene and turns each into textured quads. Layout happens in
 * canvas pixels, and the fit of the object's canvas maps the results to drawable pixels as quads
 * are added. Paint stores the pressed control and the screen insets before the walk, and the
 * methods below it rely on both. Art comes from atlas lookups, or from the sprite callback when an
 * Image names a file. The glyph and marker lists are scratch space shared by all objects, so one
 * painter can run only one Paint at a time.
 */
#include "uidraw/UiPainter.h"

#include <cmath>

#include "engine/render/RenderWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/IndicatorRenderer.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiDrawOrder.h"
#include "engine/ui/UiInput.h"
#include "uidraw/ControlLooks.h"

namespace app {

using engine::Color;
using engine::PixelRect;

namespace {

// Only components that are switched on draw.
template <class T>
const T* Shown(const engine::SceneObject& object) {
    const T* component = object.GetComponent<T>();
    return component && component->Enabled() ? component : nullptr;
}

// A toggle without an Image of its own is drawn in a light grey that reads on dark water.
constexpr Color kDefaultToggleColor{0.9f, 0.9f, 0.9f, 1};

}  // namespace

// The font and atlas are kept by reference and must outlive the painter; the sprite callback is
// owned.
UiPainter::UiPainter(const FontFace& font, const UiAtlas& atlas, SpriteSource sprites)
    : font_(font), atlas_(atlas), sprites_(std::move(sprites)) {}

void UiPainter::Paint(const engine::Scene& scene, engine::Vec2 drawableSize, QuadBatch& quads) {
    quads.Clear();
    auto* pointer = scene.GetSystem<engine::UiPointer>();
    // Null when nothing is pressed or the scene has no pointer system; the comparisons with a
    // control's address further down are then simply false.
    pressed_ = pointer ? pointer->Pressed() : nullptr;
    const auto* screen = scene.GetSystem<engine::RenderWorld>();
    insets_ = screen ? screen->Insets() : engine::SafeInsets{};
    // Quads are appended in visiting order and the UI pass has no depth test, so what is visited
    // later covers what came before.
    engine::ForEachShownUiObject(
        scene, [&](engine::SceneObject& object) { PaintObject(object, drawableSize, quads); });
}

void UiPainter::PaintObject(const engine::SceneObject& object, engine::Vec2 drawableSize,
                            QuadBatch& quads) {
    const auto* canvas = engine::NearestCanvas(object);
    if (!canvas) return;
    const engine::CanvasFit fit = engine::FitCanvas(canvas->size, drawableSize, insets_);
    if (fit.scale == 0) return;
    // Comes before the Rect check because markers carry their own centres and sizes, so their
    // object needs no Rect. They also end up beneath the object's own Image and Text.
    if (const auto* markers = Shown<engine::IndicatorRenderer>(object))
        PaintMarkers(*markers, fit, quads);
    const auto* rect = object.GetComponent<engine::Rect>();
    if (!rect) return;
    Target target{quads, fit, rect->ScreenRect()};
    const auto* image = Shown<engine::Image>(object);
    // The first match wins: slider, then toggle, then plain Image. On a slider or toggle the Image
    // only lends its colour, and its icon or sprite is not drawn.
    if (const auto* slider = Shown<engine::Slider>(object)) {
        PaintSlider(*slider, image ? image->color : Color{}, target);
    } else if (const auto* toggle = Shown<engine::Toggle>(object)) {
        PaintToggle(*toggle, image ? image->color : kDefaultToggleColor, target);
    } else if (image) {
        // A Button has no picture of its own; it only tints the Image beside it. Without a shown
        // Image, only the object's Text appears.
        const auto* button = Shown<engine::Button>(object);
        Color color = button ? ControlTint(image->color, button == pressed_, button->interactable)
                             : image->color;
        PaintImage(*image, color, target);
    }
    if (const auto* text = Shown<engine::Text>(object))
        PaintText(*text, std::abs(object.node().LossyScale().y), target);
}

void UiPainter::PaintImage(const engine::Image& image, Color color, const Target& target) {
    // An icon takes precedence over a sprite path, and gets a square area so that it is not
    // stretched as a sprite is.
    if (image.icon != engine::Icon::none) {
        return PaintIcon(engine::IconName(image.icon), CentredSquare(target.area), color, target);
    }
    std::optional<SpriteArt> art;
    // The callback is invoked only for a non-empty path, so it must be callable once an Image
    // names a file. Both an empty path and a nullopt result end in a plain quad of the same
    // colour.
    if (!image.sprite.path.empty()) art = sprites_(image.sprite.path);
    if (!art) return PaintPlain(target.area, color, target);
    target.quads.Add(art->texture, target.fit.ToDrawable(target.area), art->uv, color);
}

// A slider that cannot be moved is a gauge, such as the boss's health: it keeps its colours
// and shows no handle.
void UiPainter::PaintSlider(const engine::Slider& slider, Color color, const Target& target) {
    SliderLook look = LookOfSlider(target.area, slider.NormalizedValue(), slider.interactable);
    PaintPlain(look.track, TrackColor(color), target);
    PaintPlain(look.fill, color, target);
    if (look.handle) {
        // The handle is present only on a slider that can be moved, so the tint is told it is
        // interactable.
        Color handle = ControlTint(HandleColor(color), &slider == pressed_, true);
        PaintIcon("circle", *look.handle, handle, target);
    }
}

void UiPainter::PaintToggle(const engine::Toggle& toggle, Color color, const Target& target) {
    ToggleLook look = LookOfToggle(target.area);
    // The tint is applied before the well's colour is derived from it, so box, well and check mark
    // all respond together to a press or to being disabled.
    Color tint = ControlTint(color, &toggle == pressed_, toggle.interactable);
    PaintPlain(look.box, tint, target);
    PaintPlain(look.well, TrackColor(tint), target);
    if (toggle.IsOn()) PaintIcon("check", look.check, tint, target);
}

void UiPainter::PaintText(const engine::Text& text, float scale, const Target& target) {
    if (text.text.empty()) return;
    // Replaces the previous text's glyphs in glyphs_. The object's scale goes into the font size
    // here, while the canvas fit is applied to each finished quad below.
    LayOutText(font_, text.text, text.fontSize * scale, text.alignment, target.area, glyphs_);
    for (const PlacedGlyph& glyph : glyphs_) {
        // A glyph without an atlas picture is skipped, but the pen has already moved past it, so
        // its space remains.
        if (const UvRect* uv = atlas_.Glyph(glyph.codepoint))
            target.quads.Add(kAtlasTexture, target.fit.ToDrawable(glyph.quad), *uv, text.color);
    }
}

void UiPainter::PaintIcon(std::string_view name, const PixelRect& area, Color color,
                          const Target& target) {
    // An unknown name draws nothing.
    if (const UvRect* uv = atlas_.Icon(name))
        target.quads.Add(kAtlasTexture, target.fit.ToDrawable(area), *uv, color);
}

void UiPainter::PaintMarkers(const engine::IndicatorRenderer& markers, const engine::CanvasFit& fit,
                             QuadBatch& quads) {
    markers.Layout(marks_);
    for (const engine::IndicatorMark& mark : marks_) {
        const UvRect* icon = atlas_.Icon(engine::IconName(mark.icon));
        // Unlike PaintIcon, a mark whose icon is not in the atlas still shows, as a solid block.
        // The size is scaled by hand: 40 canvas pixels at a fit scale of 1.5 become 60.
        quads.AddTurned(kAtlasTexture, fit.ToDrawable(mark.centre), mark.size * fit.scale,
                        mark.degrees, icon ? *icon : atlas_.White(), mark.color);
    }
}

// White's corners coincide, so the whole quad samples one full-valued point and the shader's
// coverage comes out as 1. Using the atlas texture lets plain quads share a run with neighbouring
// text and icons.
void UiPainter::PaintPlain(const PixelRect& area, Color color, const Target& target) {
    target.quads.Add(kAtlasTexture, target.fit.ToDrawable(area), atlas_.White(), color);
}

}  // namespace app
