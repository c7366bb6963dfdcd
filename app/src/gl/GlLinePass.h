#pragma once
// Draws the scene's DebugLines over everything, unhidden by what stands in front of them.

#include <vector>

#include "engine/render/DebugLines.h"
#include "gl/GlObjects.h"
#include "gl/GlView.h"

namespace app {

class GlLinePass {
public:
    GlLinePass();
    void Draw(const GlView& view, const std::vector<engine::DebugLines::Line>& lines);

private:
    struct Vertex {
        engine::Vec3 position;
        engine::Color color;
    };
    GlProgram program_;
    GlVertexArray vertexArray_;
    GlBuffer vertices_;
    std::vector<Vertex> batch_;
};

}  // namespace app
