#pragma once
// Draws every visible ShapeRenderer: one mesh per shape kind, built once, and one instanced
// draw per kind with each shape's placement and colour, so hundreds of shapes cost six draws.

#include <array>
#include <memory>
#include <vector>

#include "engine/Handle.h"
#include "engine/render/ShapeRenderer.h"
#include "gl/GlObjects.h"
#include "gl/GlView.h"

namespace app {

class GlShapePass {
public:
    GlShapePass();
    // Draws the renderers the last visibility pass found in view.
    void Draw(const GlView& view, const std::vector<engine::Handle<engine::ShapeRenderer>>& all);

private:
    struct Instance {
        engine::Mat4 model;
        engine::Color color;
    };
    struct Kind {
        GlVertexArray vertexArray;
        GlBuffer vertices;
        GlBuffer instances;
        GLsizei vertexCount = 0;
        std::vector<Instance> batch;  // refilled each frame, its storage kept
    };
    void Build(engine::Shape shape, Kind& kind);

    GlProgram program_;
    std::array<std::unique_ptr<Kind>, engine::kShapeCount> kinds_;
};

}  // namespace app
