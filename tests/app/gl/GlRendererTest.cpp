// The GL renderer drawing into a real window, through desktop OpenGL 3.3 and through OpenGL
// ES 3.0. It needs a display (xvfb-run gives one); without one these tests are skipped.

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ShapeRenderer.h"
#include "gl/GlObjects.h"
#include "gl/GlRenderer.h"
#include "gl/Screenshot.h"
#include "window/Window.h"

using namespace engine;

namespace {

constexpr int kSize = 96;
const Vec3 kAhead{0, 0, 5};  // what the camera at the origin looks straight at
using Staging = std::function<void(Scene&)>;

// The parameter: draw through OpenGL ES.
class GlRendererTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        app::WindowSettings settings;
        settings.width = kSize;
        settings.height = kSize;
        settings.hidden = true;
        settings.vsync = false;
        settings.gles = GetParam();
        std::string error;
        window_ = app::Window::Open(settings, error);
        if (!window_) GTEST_SKIP() << error;
        ASSERT_EQ(epoxy_is_desktop_gl(), !GetParam()) << "the context is of the other dialect";
    }

    // One frame of a camera at the origin looking along +z, with whatever `setup` adds;
    // returns what the window shows.
    app::Image Draw(const Staging& stage, bool overlay = false, float seconds = 1.0f / 60.0f) {
        Scene scene;
        RenderWorld::For(scene);
        DebugLines::For(scene).SetEnabled(true);
        auto renderer = std::make_unique<app::GlRenderer>(overlay);
        renderer->SetDrawableSize(window_->DrawableWidth(), window_->DrawableHeight());
        scene.AddSystem(std::move(renderer));
        scene.CreateObject("Eye").AddComponent<Camera>();
        stage(scene);
        scene.Frame(seconds);
        return app::ReadFramebuffer(window_->DrawableWidth(), window_->DrawableHeight());
    }

    std::unique_ptr<app::Window> window_;
};

Staging ShapeAhead(Shape shape) {
    // The shape is captured by value, since the lambda runs after this function has returned.
    return [shape](Scene& scene) {
        SceneObject& thing = scene.CreateObject("Thing");
        thing.node().SetPosition(kAhead);
        thing.node().SetEulerAngles({20, 30, 0});  // a plane seen edge-on would show nothing
        auto& r = thing.AddComponent<ShapeRenderer>();
        r.shape = shape;
        r.size = {2, 2, 2};
        r.color = {0.9f, 0.2f, 0.1f, 1};
    };
}

void SparksAhead(Scene& scene) {
    SceneObject& emitter = scene.CreateObject("Sparks");
    // The emitter stays inactive until its fields are set, so activation at the end finds the
    // burst of 40 in place. Zero speed keeps the particles from flying off, and a lifetime of 10
    // far outlasts the single frame drawn.
    emitter.SetActive(false);
    auto& sparks = emitter.AddComponent<ParticleSystem>();
    sparks.burst = 40;
    sparks.rate = 0;
    sparks.speed = 0;
    sparks.size = 1.5f;
    sparks.lifetime = 10;
    sparks.startColor = sparks.endColor = {1, 0.9f, 0.2f, 1};
    emitter.node().SetPosition(kAhead);
    emitter.SetActive(true);
}

// Lines are added during a frame, after it has begun.
class LineAcross : public Component {
    GUNWALE_COMPONENT(LineAcross)
protected:
    void OnFrame() override {
        DebugLines::For(scene()).AddLine({-5, 0, 5}, {5, 0, 5}, {1, 0, 0, 1});
        // Height 0 projects onto the border between two pixel rows when the image height is even,
        // so a second line slightly higher helps to cover the middle pixel whichever way the first
        // one rounds.
        DebugLines::For(scene()).AddLine({-5, 0.05f, 5}, {5, 0.05f, 5}, {1, 0, 0, 1});
    }
};

void LinesAhead(Scene& scene) {
    scene.CreateObject("Route").AddComponent<LineAcross>();
}

// Moves four to the right each physics step.
class StepRight : public Component {
    GUNWALE_COMPONENT(StepRight)
protected:
    void OnPhysicsStep() override { node().Translate({4, 0, 0}, Space::World); }
};

// In slow motion, a box that one physics step carried from two left of the middle to two
// right of it, out of the middle either way; the frame drawn next is half way to the next step.
constexpr float kHalfStepInSlowMotion = Time::kFixedDeltaTime;
Staging BoxSteppedAcross(bool interpolated) {
    return [interpolated](Scene& scene) {
        scene.time().SetTimeScale(0.5f);
        ShapeAhead(Shape::Box)(scene);
        SceneObject& box = *scene.Find("Thing");
        box.node().SetPosition(kAhead - Vec3(2, 0, 0));
        box.node().SetInterpolated(interpolated);
        box.AddComponent<StepRight>();
        scene.Frame(2 * Time::kFixedDeltaTime);  // one step of game time
    };
}

}  // namespace

TEST_P(GlRendererTest, AnInterpolatedShapeIsDrawnBetweenItsPhysicsSteps) {
    const app::Image empty = Draw([](Scene&) {});
    const int cx = empty.width / 2, cy = empty.height / 2;
    app::Image smooth = Draw(BoxSteppedAcross(true), false, kHalfStepInSlowMotion);
    EXPECT_NE(smooth.Pixel(cx, cy), empty.Pixel(cx, cy)) << "half way: in the middle";
    app::Image stepped = Draw(BoxSteppedAcross(false), false, kHalfStepInSlowMotion);
    EXPECT_EQ(stepped.Pixel(cx, cy), empty.Pixel(cx, cy)) << "where it is: right of the middle";
    EXPECT_FALSE(stepped.IsUniform());
}

TEST_P(GlRendererTest, WhatStandsAheadCoversTheMiddleOfTheScreenAndLeavesTheSky) {
    const app::Image empty = Draw([](Scene&) {});
    const int cx = empty.width / 2, cy = empty.height / 2;
    struct Case {
        std::string name;
        Staging stage;
        bool overlay;
        bool covers;
    };
    std::vector<Case> cases;
    for (int i = 0; i < kShapeCount; ++i)
        cases.push_back({std::string(EnumNames<Shape>::entries[i].name),
                         ShapeAhead(static_cast<Shape>(i)), false, true});
    cases.push_back({"particles", SparksAhead, false, true});
    cases.push_back({"debug lines with the overlay on", LinesAhead, true, true});
    cases.push_back({"debug lines with the overlay off", LinesAhead, false, false});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app::Image drawn = Draw(c.stage, c.overlay);
        EXPECT_FALSE(drawn.IsUniform());
        EXPECT_EQ(drawn.Pixel(cx, cy) != empty.Pixel(cx, cy), c.covers);
        EXPECT_EQ(drawn.Pixel(0, 0), empty.Pixel(0, 0));
    }
}

// Shaders are written once for both dialects; one that names its own would break the other.
TEST_P(GlRendererTest, AShaderWithAVersionLineOfItsOwnIsRefused) {
    const std::string fragment = "out vec4 oColor;\nvoid main() { oColor = vec4(1.0); }\n";
    const std::string vertex = "void main() { gl_Position = vec4(0.0); }\n";
    EXPECT_NO_THROW(app::GlProgram(vertex, fragment));
    try {
        app::GlProgram("#version 330 core\n" + vertex, fragment);
        ADD_FAILURE() << "a shader with its own #version line compiled";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(),
                     "a shader source has a #version line of its own; the context's dialect "
                     "gives it");
    }
}

INSTANTIATE_TEST_SUITE_P(Dialects, GlRendererTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Gles3" : "DesktopGl3";
                         });
