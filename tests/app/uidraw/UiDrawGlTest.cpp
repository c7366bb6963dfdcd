// The UI drawn by OpenGL into a hidden window's context, read back pixel by pixel, through
// desktop OpenGL 3.3 and through OpenGL ES 3.0. Runs only where a display is available (under
// xvfb-run on a build machine); skipped elsewhere.
//
// Set GUNWALE_UIDRAW_FRAMES to a folder to get each frame as a PNG to look at.

#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "GameSession.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/TempFolder.h"
#include "uidraw/IconShapes.h"
#include "uidraw/UiRenderer.h"
#include "window/ForeignAllocations.h"
#include "window/Window.h"

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

namespace {

// One pixel as read back, with channels from 0 to 255. They are ints so that `Near` can subtract
// them and `Describe` can print them as numbers.
struct Rgba {
    int r, g, b, a;
};

// The game's GL context on a hidden window, drawing into a framebuffer of its own: what a
// hidden window shows is not kept, what an offscreen target holds is.
class GlTarget {
public:
    // nullptr, with the reason, where no display or no GL 3.3 core is to be had.
    static std::unique_ptr<GlTarget> Open(int width, int height, bool gles, std::string& why) {
        // Looked at before a window is tried. The caller turns the null result and its reason into
        // a skipped test.
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
            why = "no display";
            return nullptr;
        }
        // The constructor is private, so `std::make_unique` cannot reach it. It makes no GL calls;
        // those wait for `Start`, which first has to get a context.
        auto target = std::unique_ptr<GlTarget>(new GlTarget(width, height));
        // A failed start destroys the target here, so the destructor must cope with one that never
        // got a context or a framebuffer.
        if (!target->Start(gles, why)) return nullptr;
        return target;
    }
    ~GlTarget() {
        app::ForeignAllocations foreign;
        // Zero means `Start` never got as far as the GL objects, and there may be no context to
        // call into. Otherwise they are deleted here, while `window_` is still alive, since
        // members are destroyed after this body.
        if (framebuffer_) {
            glDeleteRenderbuffers(1, &colour_);
            glDeleteFramebuffers(1, &framebuffer_);
        }
    }

    void Clear(float r, float g, float b) {
        glClearColor(r, g, b, 1);
        // The framebuffer has a colour attachment and no depth buffer; OpenGL ignores the depth
        // bit in that case.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    // Rows bottom first, as the UI's pixels count.
    void Read() {
        // The cast comes first so that the whole product is worked out in `size_t`. Each pixel
        // takes four bytes: 480 by 640 gives 1,228,800.
        pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
        // Packs the rows without padding, which the index in `At` and the `width_ * 4` stride of
        // the PNG both count on.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    }
    // Reads the copy made by the last `Read`, which must have run first. x and y are not checked
    // and must lie inside the target, with y counted from the bottom. On a 480 wide target, (160,
    // 500) starts at byte (500 * 480 + 160) * 4 = 960640.
    Rgba At(int x, int y) const {
        const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    void SaveIfAsked(const std::string& name) const {
        const char* folder = std::getenv("GUNWALE_UIDRAW_FRAMES");
        if (!folder) return;
        std::filesystem::create_directories(folder);
        // A PNG starts with its top row while `pixels_` starts with the bottom one, so the writer
        // has to turn the picture over.
        stbi_flip_vertically_on_write(1);
        auto file = std::filesystem::path(folder) / (name + ".png");
        stbi_write_png(file.c_str(), width_, height_, 4, pixels_.data(), width_ * 4);
    }

    int width() const { return width_; }
    int height() const { return height_; }

private:
    GlTarget(int width, int height) : width_(width), height_(height) {}

    bool Start(bool gles, std::string& why) {
        app::WindowSettings settings;
        // The window only supplies the context. Its size need not match the frame, because drawing
        // goes to a renderbuffer of `width_` by `height_`.
        settings.width = settings.height = 64;
        settings.hidden = true;
        settings.vsync = false;
        settings.gles = gles;
        window_ = app::Window::Open(settings, why);
        if (!window_) return false;
        app::ForeignAllocations foreign;
        glGenFramebuffers(1, &framebuffer_);
        glGenRenderbuffers(1, &colour_);
        // Each storage and attach call acts on the object bound at that moment, so the
        // renderbuffer is bound before it gets its storage and the framebuffer before the
        // attachment.
        glBindRenderbuffer(GL_RENDERBUFFER, colour_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
        // It stays bound when `Start` returns. `Clear`, the drawing and `glReadPixels` all rely on
        // that to work on this target and not on the hidden window.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
        // On failure the reason is set and false returned in one statement. The GL objects exist
        // by then, so the destructor deletes them.
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            return why = "offscreen framebuffer incomplete", false;
        // A context starts with a viewport of its window's size, here 64 by 64, which would
        // squeeze the frame into one corner.
        glViewport(0, 0, width_, height_);
        return true;
    }

    int width_, height_;
    std::unique_ptr<app::Window> window_;  // goes last: the framebuffer needs its context
    // Zero is never the name of a generated GL object, so it can mark "not created yet" for the
    // destructor.
    GLuint framebuffer_ = 0, colour_ = 0;
    std::vector<uint8_t> pixels_;
};

// Compares red, green and blue and leaves alpha out. The tolerance is inclusive and applies to
// each channel by itself: with 3, a red of 54 is near 51 and 55 is not.
bool Near(Rgba actual, Rgba expected, int tolerance = 3) {
    return std::abs(actual.r - expected.r) <= tolerance &&
           std::abs(actual.g - expected.g) <= tolerance &&
           std::abs(actual.b - expected.b) <= tolerance;
}

std::string Describe(Rgba c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a);
}

// How many pixels of an area are near each of two colours.
struct Census {
    int first = 0;
    int second = 0;
};
// Covers whole pixels from `min` up to but not including `max`, and the area must lie inside the
// target. Each `Near` result adds 0 or 1, so a blended pixel on a letter's edge that is near
// neither colour counts for neither.
Census Count(const GlTarget& target, Vec2 min, Vec2 max, Rgba first, Rgba second) {
    Census census;
    for (int y = int(min.y); y < int(max.y); ++y) {
        for (int x = int(min.x); x < int(max.x); ++x) {
            census.first += Near(target.At(x, y), first, 8);
            census.second += Near(target.At(x, y), second, 8);
        }
    }
    return census;
}

constexpr Color kSea{0.06f, 0.16f, 0.26f, 1};
// `kSea` in bytes: 0.06 * 255 = 15.3, 0.16 * 255 = 40.8 and 0.26 * 255 = 66.3, rounded to 15, 41
// and 66. The two have to change together.
constexpr Rgba kSeaPixel{15, 41, 66, 255};

// The parameter: draw through OpenGL ES.
class UiDrawGl : public ::testing::TestWithParam<bool> {
protected:
    void Open(int width, int height) {
        std::string why;
        target = GlTarget::Open(width, height, GetParam(), why);
        // The skip returns from this helper only, not from the test that called it. `target` is
        // null then, which is why each test checks it straight after `Open`.
        if (!target) GTEST_SKIP() << "no GL context: " << why;
        // Makes sure the parameter really chose the context; otherwise both runs could pass on the
        // same dialect.
        ASSERT_EQ(epoxy_is_desktop_gl(), !GetParam()) << "the context is of the other dialect";
        target->Clear(kSea.r, kSea.g, kSea.b);
    }

    // Gives the object a position, which is the middle of its rect, and a size, both in canvas
    // units. For a child of the canvas the position counts from the canvas's bottom left corner.
    SceneObject& Place(engine::Scene& scene, SceneObject& parent, const char* name, Vec2 centre,
                       Vec2 size) {
        SceneObject& object = scene.CreateObject(name, &parent);
        object.node().SetPosition({centre, 0});
        object.AddComponent<engine::Rect>().size = size;
        return object;
    }
    engine::Image& AddImage(SceneObject& object, Color color,
                            engine::Icon icon = engine::Icon::none) {
        auto& image = object.AddComponent<engine::Image>();
        image.color = color;
        image.icon = icon;
        return image;
    }
    engine::Text& AddText(SceneObject& object, std::string text, float size) {
        auto& label = object.AddComponent<engine::Text>();
        label.text = std::move(text);
        label.fontSize = size;
        label.alignment = engine::TextAlignment::Center;
        return label;
    }

    std::unique_ptr<GlTarget> target;
};

// Every kind of UI object on one canvas, drawn on a drawable wider than the canvas.
TEST_P(UiDrawGl, DrawsImagesTextIconsAndControlsWhereTheCanvasLands) {
    Open(480, 640);  // the 720x1280 canvas at half size, 60 pixels in from each side
    // `Open` may have skipped, and its skip does not end this body.
    if (!target) return;
    engine::Scene scene;
    SceneObject& canvas = scene.CreateObject("UI");
    canvas.AddComponent<engine::Canvas>().size = {720, 1280};
    float x = 80;
    for (const engine::EnumEntry& icon : engine::EnumNames<engine::Icon>::entries) {
        if (icon.value == 0) continue;  // none
        AddImage(Place(scene, canvas, "Icon", {x, 1200}, {60, 60}), {1, 0.85f, 0.4f, 1},
                 static_cast<engine::Icon>(icon.value));
        // The icons are 60 wide, so a step of 70 leaves a gap of 10 between neighbours.
        x += 70;
    }
    AddImage(Place(scene, canvas, "Patch", {200, 1000}, {200, 200}), {0.2f, 0.7f, 0.3f, 1});
    AddImage(Place(scene, canvas, "Arrow", {560, 1000}, {200, 200}), {1, 1, 0, 1},
             engine::Icon::arrow);
    // The last two bytes are the UTF-8 form of one accented letter, so the label also goes beyond
    // ASCII.
    AddText(Place(scene, canvas, "Label", {360, 760}, {640, 160}), "Gunwale 42 \xC3\xA9", 96);
    SceneObject& coins = Place(scene, canvas, "Coins", {360, 640}, {600, 60});
    AddText(coins, "left", 40).alignment = engine::TextAlignment::Left;
    // Has the same rect as "Coins", so it is the alignment alone that keeps the two texts apart.
    AddText(Place(scene, canvas, "Right", {360, 640}, {600, 60}), "right", 40).alignment =
        engine::TextAlignment::Right;
    SceneObject& music = Place(scene, canvas, "Music", {120, 520}, {60, 60});
    music.AddComponent<engine::Toggle>().isOn = true;
    Place(scene, canvas, "Sound", {200, 520}, {60, 60}).AddComponent<engine::Toggle>();
    SceneObject& volume = Place(scene, canvas, "Volume", {440, 520}, {360, 24});
    AddImage(volume, {0.3f, 0.6f, 0.95f, 1});
    volume.AddComponent<engine::Slider>().SetValueWithoutNotify(0.6f);
    SceneObject& play = Place(scene, canvas, "Play", {360, 380}, {420, 130});
    AddImage(play, {0.89f, 0.34f, 0.18f, 1});
    play.AddComponent<engine::Button>();
    AddText(play, "PLAY", 64);
    SceneObject& locked = Place(scene, canvas, "Locked", {360, 200}, {420, 130});
    AddImage(locked, {0.89f, 0.34f, 0.18f, 1});
    locked.AddComponent<engine::Button>().interactable = false;
    AddText(locked, "LOCKED", 64);

    // Depth testing is off in a new context. It is switched on here so that the check after the
    // draw can tell whether the renderer put the state back.
    glEnable(GL_DEPTH_TEST);
    // Built once the context exists, and as a local it is destroyed before the fixture's `target`,
    // while that context is still there.
    app::UiRenderer renderer(GUNWALE_CONTENT_DIR);
    renderer.Draw(scene, target->width(), target->height());
    // Copies the frame into memory; the PNG and all the pixel checks below work from this copy.
    target->Read();
    target->SaveIfAsked("ui-kinds");
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST)) << "the 3D pass gets its state back";
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    // OpenGL keeps an error until it is asked for, so this also catches one raised while the
    // target was set up or read back.
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    // The patch's middle at canvas (200, 1000) lands on (60 + 200 / 2, 1000 / 2) = (160, 500). Its
    // colour in bytes is 0.2 * 255 = 51, 0.7 * 255 = 178.5 and 0.3 * 255 = 76.5.
    Rgba patch = target->At(160, 500);
    EXPECT_TRUE(Near(patch, {51, 179, 77, 255})) << Describe(patch);
    EXPECT_TRUE(Near(target->At(30, 320), kSeaPixel)) << "nothing drawn beside the canvas";
    // The arrow points up: its head spreads above its middle, its shaft is narrow below.
    const Vec2 arrow(340, 500);
    // The arrow is 200 canvas units wide, so 100 pixels, and one unit of icon coordinates is 50
    // pixels. The point (-0.35, 0.3) is read at pixel (322, 515).
    for (Vec2 p : {Vec2(0, 0.6f), Vec2(-0.35f, 0.3f), Vec2(0.35f, 0.3f), Vec2(0, -0.6f)}) {
        Rgba c = target->At(int(arrow.x + p.x * 50), int(arrow.y + p.y * 50));
        EXPECT_TRUE(Near(c, {255, 255, 0, 255})) << "arrow at " << p.x << "," << p.y;
    }
    // This is (0.5, -0.5) in icon coordinates, beside the shaft, where the sea has to show
    // through.
    EXPECT_TRUE(Near(target->At(int(arrow.x + 25), int(arrow.y - 25)), kSeaPixel));
    // The label: white letters with the sea showing between them.
    Census label = Count(*target, {60 + 40, 340}, {60 + 320, 420}, {255, 255, 255, 255}, kSeaPixel);
    // The area holds 280 by 80 = 22400 pixels. Without text there would be no white in it, and
    // with letters drawn as solid boxes too little sea, so both counts need a floor.
    EXPECT_GT(label.first, 500);
    EXPECT_GT(label.second, 500);
}

TEST_P(UiDrawGl, DrawsTheShippedMenu) {
    Open(540, 960);  // three quarters of the canvas
    if (!target) return;
    // Gives the session an empty data folder of its own. It is declared before the session and so
    // outlives it.
    support::TempFolder data;
    app::Options options;
    options.headless = true;
    options.dataDir = data.Path().string();
    app::GameSession session;
    // `Open` answers 0 when it succeeds; nothing below makes sense without an open session.
    ASSERT_EQ(session.Open(options), 0);
    session.Start();
    session.Frame(1.0f / 60);
    app::UiRenderer renderer(GUNWALE_CONTENT_DIR);
    renderer.Draw(session.scene, target->width(), target->height());
    target->Read();
    target->SaveIfAsked("menu");
    // The session can end before the checks, because they look at the pixels already copied by
    // `Read`.
    session.End();

    // Dividing by 0.75 gives the canvas point: (52, 900) is about (69, 1200), (52, 840) about (69,
    // 1120), and (120, 150) is (160, 200).
    Rgba coin = target->At(52, 900);
    EXPECT_TRUE(Near(coin, {242, 193, 78, 255})) << Describe(coin);
    Rgba skull = target->At(52, 840);
    EXPECT_TRUE(Near(skull, {232, 232, 232, 255})) << Describe(skull);
    Rgba button = target->At(120, 150);
    EXPECT_TRUE(Near(button, {228, 87, 46, 255})) << Describe(button);
    // The title, in the menu's off-white on the sea; the win screen's gold title stays hidden.
    Census title = Count(*target, {70, 630}, {470, 720}, {244, 241, 232, 255}, kSeaPixel);
    EXPECT_GT(title.first, 500);
    EXPECT_GT(title.second, 500);
    // Looks for the win title's gold, which is also the coin's colour. The coin was sampled at y =
    // 900, above this area's top at 780. Only the first count is used.
    Census hidden = Count(*target, {45, 690}, {495, 780}, {242, 193, 78, 255}, {0, 0, 0, 0});
    EXPECT_EQ(hidden.first, 0);
}

}  // namespace

// Runs each test of the suite twice, with false for desktop OpenGL and true for OpenGL ES. The
// function names the runs, so one shows up as `Dialects/UiDrawGl.DrawsTheShippedMenu/Gles3`.
INSTANTIATE_TEST_SUITE_P(Dialects, UiDrawGl, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Gles3" : "DesktopGl3";
                         });
