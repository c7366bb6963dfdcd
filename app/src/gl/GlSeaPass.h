#pragma once
// Draws the scene's SeaSurface: a fine grid laid once, lifted into waves by the vertex shader
// with the same sum SeaSurface::HeightAt computes, coloured deep in the troughs and light on
// the crests.

#include "gl/GlObjects.h"
#include "gl/GlView.h"

namespace engine {
class SeaSurface;
}

namespace app {

class GlSeaPass {
public:
    GlSeaPass();
    void Draw(const GlView& view, const engine::SeaSurface& sea);

private:
    GlProgram program_;
    GlVertexArray vertexArray_;
    GlBuffer vertices_;
    GlBuffer indices_;
    GLsizei indexCount_ = 0;
};

}  // namespace app
