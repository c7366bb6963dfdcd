// What a screen puts in the frame's quads, checked without a display: which objects draw, in
// which order, where on the drawable, in which colour and from which texture.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/IndicatorRenderer.h"
#include "engine/ui/OffScreenIndicator.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInput.h"
#include "uidraw/FontFace.h"
#include "uidraw/UiAtlas.h"
#include "uidraw/UiPainter.h"

using namespace app;
using engine::Color;
using engine::PixelRect;
using engine::SceneObject;
using engine::Vec2;

namespace {

// One drawn rectangle, put together again from the batch's vertices: its texture, its area in
// drawable pixels, and its colour on a scale from 0 to 1.
struct Quad {
    uint32_t texture;
    PixelRect area;
    Color color;
};

// The pictures the painter may ask for, as the renderer would give them.
constexpr uint32_t kFlagTexture = 7;

// Each test has its own scene, painter and batch, while the font and atlas are shared by the
// suite. Tests build objects under `canvas`, call `Paint` and compare the quads in the order they
// were drawn; `asked` shows which sprite files the painter wanted.
class UiDrawPainter : public ::testing::Test {
protected:
    // Runs once before the first test, so the atlas is not built again for each one. The font
    // comes first because the atlas is made from it.
    static void SetUpTestSuite() {
        font_ = new FontFace(FontFace::Open("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
        atlas_ = new UiAtlas(*font_);
    }
    static void TearDownTestSuite() {
        // Deleted in the reverse order of creation, the atlas before the font it was made from.
        delete atlas_;
        delete font_;
    }

    UiDrawPainter() { canvas.AddComponent<engine::Canvas>().size = {720, 1280}; }

    // Without a parent the object goes straight under the canvas. `centre` is the middle of the
    // rect, not its corner.
    SceneObject& Place(const char* name, Vec2 centre, Vec2 size, SceneObject* parent = nullptr) {
        SceneObject& object = scene.CreateObject(name, parent ? parent : &canvas);
        object.node().SetPosition({centre, 0});
        object.AddComponent<engine::Rect>().size = size;
        return object;
    }
    engine::Image& AddImage(SceneObject& object, Color color, std::string sprite = {},
                            engine::Icon icon = engine::Icon::none) {
        auto& image = object.AddComponent<engine::Image>();
        image.color = color;
        image.sprite.path = std::move(sprite);
        image.icon = icon;
        return image;
    }

    // Paints on a 360x640 drawable: half the canvas's size.
    std::vector<Quad> Paint() {
        // The same batch serves each call, and a paint replaces what the last one left there, so a
        // test can paint, change the scene and paint again.
        painter.Paint(scene, {360, 640}, batch);
        std::vector<Quad> quads;
        for (const QuadRun& run : batch.Runs()) {
            // A quad is two triangles, six vertices. A run of 12 vertices starting at 0 gives
            // quads at 0 and 6.
            for (int v = run.firstVertex; v < run.firstVertex + run.vertexCount; v += 6) {
                const UiVertex& low = batch.Vertices()[v];
                // Vertices 0 and 2 are opposite corners, bottom left and top right. That is enough
                // to give the area of an upright quad, but not of a turned one.
                const UiVertex& high = batch.Vertices()[v + 2];
                quads.push_back({run.texture,
                                 {{low.x, low.y}, {high.x - low.x, high.y - low.y}},
                                 {low.r / 255.0f, low.g / 255.0f, low.b / 255.0f, low.a / 255.0f}});
            }
        }
        return quads;
    }

    engine::Scene scene;
    // Initialised from `scene`, so it has to be declared after it.
    SceneObject& canvas = scene.CreateObject("UI");
    // The sprite names the painter looked up, in order and across all paints of the test.
    std::vector<std::string> asked;
    // Stands where the renderer's picture lookup would be. It knows a single file, whose art
    // covers its whole texture from (0, 0) to (1, 1), and answers nothing for other names, which
    // is how a lost picture looks to the painter.
    UiPainter painter{*font_, *atlas_, [this](const std::string& name) -> std::optional<SpriteArt> {
                          asked.push_back(name);
                          if (name == "ui/flag.png")
                              return SpriteArt{kFlagTexture, {{0, 0}, {1, 1}}};
                          return std::nullopt;
                      }};
    QuadBatch batch;

private:
    static inline FontFace* font_ = nullptr;
    static inline UiAtlas* atlas_ = nullptr;
};

// Colours come back from bytes in steps of 1 / 255, about 0.004, so a margin of 0.01 absorbs the
// rounding.
void ExpectColorNear(Color actual, Color expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 0.01f) << what;
    EXPECT_NEAR(actual.g, expected.g, 0.01f) << what;
    EXPECT_NEAR(actual.b, expected.b, 0.01f) << what;
    EXPECT_NEAR(actual.a, expected.a, 0.01f) << what;
}

TEST_F(UiDrawPainter, DrawsInTreeOrderWithTextOverItsImageScaledToTheDrawable) {
    AddImage(Place("Back", {360, 640}, {720, 1280}), {0, 0, 1, 1});
    SceneObject& button = Place("Button", {360, 260}, {420, 130});
    AddImage(button, {1, 0, 0, 1});
    button.AddComponent<engine::Text>().text = "PLAY";
    AddImage(Place("Front", {100, 100}, {40, 40}), {0, 1, 0, 1});

    std::vector<Quad> quads = Paint();
    // The order is the back image, the button, its letters at 2 to 5, then the front image. The
    // assertion also guards the indexing below.
    ASSERT_EQ(quads.size(), 7u) << "three images and four letters";
    EXPECT_EQ(quads[0].area.min, Vec2(0, 0));
    EXPECT_EQ(quads[0].area.size, Vec2(360, 640));
    // The button spans 420 by 130 around (360, 260), so its corner is at (150, 195), which halves
    // to (75, 97.5).
    EXPECT_EQ(quads[1].area.min, Vec2(75, 97.5f));
    EXPECT_EQ(quads[1].area.size, Vec2(210, 65));
    ExpectColorNear(quads[1].color, {1, 0, 0, 1}, "button");
    for (int letter = 2; letter < 6; ++letter) {
        EXPECT_TRUE(quads[1].area.Contains(quads[letter].area.min + quads[letter].area.size * 0.5f))
            << "letter " << letter << " sits on the button";
    }
    ExpectColorNear(quads[6].color, {0, 1, 0, 1}, "the later sibling comes last");
    EXPECT_EQ(batch.Runs().size(), 1u) << "all from the atlas: one draw call";
}

TEST_F(UiDrawPainter, AnEdgeMarkerIsDrawnTurnedTowardItsObject) {
    engine::RenderWorld::For(scene);
    scene.CreateObject("camera").AddComponent<engine::Camera>();
    auto& markers =
        scene.CreateObject("Markers", &canvas).AddComponent<engine::IndicatorRenderer>();
    // In canvas units: the marker's middle stops at 720 - 40 = 680, which is 340 on the drawable.
    markers.edgeMargin = 40;
    SceneObject& ship = scene.CreateObject("ship");
    ship.node().SetPosition({100, 0, 20});  // far to the right of the view
    auto& arrow = ship.AddComponent<engine::OffScreenIndicator>();
    arrow.kind = engine::IndicatorKind::OffScreen;
    arrow.icon = engine::Icon::arrow;
    // The icon is taller than wide, so the turn shows: its height of 60 becomes 30 drawable pixels
    // along x.
    arrow.size = {40, 60};
    arrow.color = {1, 0, 0, 1};
    arrow.AttachTo(markers);
    arrow.Init();
    scene.Frame(1.0f / 60);  // the render world finds its camera

    // The returned quads are ignored because they assume upright rectangles; the checks read the
    // turned vertices from the batch instead.
    Paint();
    EXPECT_TRUE(asked.empty()) << "icons come from the atlas";
    // Six vertices are a single quad, so nothing but the marker was drawn.
    ASSERT_EQ(batch.Vertices().size(), 6u);
    // The corners are named as the icon sees them before it is turned. The midpoint of vertices 0
    // and 2 is the quad's centre at any angle, and the line from 0 to 5 is the icon's up
    // direction.
    const UiVertex& bottomLeft = batch.Vertices()[0];
    const UiVertex& topRight = batch.Vertices()[2];
    const UiVertex& topLeft = batch.Vertices()[5];
    // On the right edge, 40 canvas pixels in, at mid height, on a half-size drawable.
    EXPECT_NEAR((bottomLeft.x + topRight.x) / 2, 340, 0.01f);
    EXPECT_NEAR((bottomLeft.y + topRight.y) / 2, 320, 0.01f);
    // The icon's up runs to the right: its top edge lies 30 drawable pixels right of its bottom.
    EXPECT_NEAR(topLeft.x - bottomLeft.x, 30, 0.01f);
    EXPECT_NEAR(topLeft.y - bottomLeft.y, 0, 0.01f);
}

// Each object here has one reason of its own not to draw: a hidden parent, a disabled image, no
// `Rect`, no canvas above it, or an empty text.
TEST_F(UiDrawPainter, HiddenScreensObjectsAndComponentsDrawNothing) {
    SceneObject& screen = scene.CreateObject("Screen", &canvas);
    AddImage(Place("OnHiddenScreen", {100, 100}, {50, 50}, &screen), {1, 1, 1, 1});
    screen.SetActive(false);
    AddImage(Place("SwitchedOff", {100, 100}, {50, 50}), {1, 1, 1, 1}).SetEnabled(false);
    SceneObject& noArea = scene.CreateObject("NoRect", &canvas);
    AddImage(noArea, {1, 1, 1, 1});
    SceneObject& outside = scene.CreateObject("NotUi");
    outside.AddComponent<engine::Rect>();
    AddImage(outside, {1, 1, 1, 1});
    SceneObject& blank = Place("EmptyText", {100, 100}, {50, 50});
    blank.AddComponent<engine::Text>();
    EXPECT_TRUE(Paint().empty());

    // Shows that the empty result above came from those reasons, since an ordinary object in the
    // same scene does draw.
    AddImage(Place("Shown", {100, 100}, {50, 50}), {1, 1, 1, 1});
    EXPECT_EQ(Paint().size(), 1u);
    // Switching off the canvas component alone hides what was drawn a moment ago.
    canvas.GetComponent<engine::Canvas>()->SetEnabled(false);
    EXPECT_TRUE(Paint().empty());
}

TEST_F(UiDrawPainter, IconsKeepTheirShapeFilesStretchAndUnknownSpritesArePlain) {
    // Has both an icon and a sprite file; the icon must win, and the file must not even be looked
    // up for it.
    AddImage(Place("Coin", {100, 1200}, {100, 50}), {1, 1, 0, 1}, "ui/flag.png",
             engine::Icon::coin);
    AddImage(Place("Flag", {300, 1200}, {100, 50}), {1, 1, 1, 1}, "ui/flag.png");
    AddImage(Place("Lost", {500, 1200}, {100, 50}), {1, 0, 1, 1}, "ui/lost.png");

    std::vector<Quad> quads = Paint();
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0].texture, kAtlasTexture);
    // The rect is 50 by 25 on the drawable with its corner at (25, 587.5). The icon keeps a square
    // of the shorter side, 25, centred in the width: 25 + (50 - 25) / 2 = 37.5.
    EXPECT_EQ(quads[0].area.min, Vec2(37.5f, 587.5f));
    EXPECT_EQ(quads[0].area.size, Vec2(25, 25));
    EXPECT_EQ(quads[1].texture, kFlagTexture);
    EXPECT_EQ(quads[1].area.size, Vec2(50, 25));
    // An unknown file falls back to a plain quad from the atlas that fills the whole rect.
    EXPECT_EQ(quads[2].texture, kAtlasTexture);
    EXPECT_EQ(quads[2].area.size, Vec2(50, 25));
    // The textures go atlas, flag, atlas. The third quad cannot join the first one's run without
    // being drawn out of order.
    EXPECT_EQ(batch.Runs().size(), 3u) << "a draw call for each change of texture";
    EXPECT_EQ(asked, (std::vector<std::string>{"ui/flag.png", "ui/lost.png"}))
        << "an icon is drawn before any file";
}

TEST_F(UiDrawPainter, ButtonsDimWhilePressedAndGreyOutWhenNotInteractable) {
    const Color orange{0.9f, 0.35f, 0.2f, 1};
    SceneObject& play = Place("Play", {360, 260}, {420, 130});
    AddImage(play, orange);
    play.AddComponent<engine::Button>();
    SceneObject& locked = Place("Locked", {360, 600}, {420, 130});
    AddImage(locked, orange);
    locked.AddComponent<engine::Button>().interactable = false;

    std::vector<Quad> idle = Paint();
    ASSERT_EQ(idle.size(), 2u);
    ExpectColorNear(idle[0].color, orange, "an idle button keeps its colour");
    Color grey = idle[1].color;
    // Grey means the channels move together. The gap between red and blue is 0.9 - 0.2 = 0.7 in
    // the orange and must shrink to under 0.7 / 3, about 0.23.
    EXPECT_LT(grey.r - grey.b, (orange.r - orange.b) / 3) << "greyed";
    EXPECT_LT(grey.a, 1);

    // The press is in canvas units, at the middle of "Play", not in pixels of the half-size
    // drawable.
    ASSERT_TRUE(engine::Press(scene, {360, 260}));
    Color pressed = Paint()[0].color;
    EXPECT_LT(pressed.r, orange.r);
    // Darkening red and green by the same factor keeps their ratio, 0.9 / 0.35 or about 2.57; the
    // margin allows for colours rounded to bytes.
    EXPECT_NEAR(pressed.r / pressed.g, orange.r / orange.g, 0.05f) << "darker, same hue";
    engine::Release(scene, {360, 260});
    ExpectColorNear(Paint()[0].color, orange, "released");
}

TEST_F(UiDrawPainter, AGaugeSliderShowsTrackAndFillInItsImageColour) {
    SceneObject& bar = Place("BossHp", {360, 1120}, {520, 28});
    AddImage(bar, {0.75f, 0.22f, 0.17f, 1});
    auto& slider = bar.AddComponent<engine::Slider>();
    slider.interactable = false;
    slider.SetValueWithoutNotify(0.5f);

    std::vector<Quad> quads = Paint();
    // The slider takes its colour from the image on the same object, and that image does not add a
    // quad of its own.
    ASSERT_EQ(quads.size(), 2u) << "track and fill, no handle";
    EXPECT_EQ(quads[0].area.size, Vec2(260, 14));
    EXPECT_EQ(quads[1].area.min, quads[0].area.min);
    // Half of the track's 260 drawable pixels is 130, from the same left corner as the track.
    EXPECT_EQ(quads[1].area.size, Vec2(130, 14));
    ExpectColorNear(quads[1].color, {0.75f, 0.22f, 0.17f, 1}, "fill");
    EXPECT_LT(quads[0].color.r, quads[1].color.r) << "the track is darker";

    // The same slider gains its third quad, the handle, as soon as it can be moved.
    slider.interactable = true;
    EXPECT_EQ(Paint().size(), 3u) << "a slider a finger can move has a handle";
}

}  // namespace
