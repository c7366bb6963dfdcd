#pragma once
// Fills the screen behind everything with the sky: the horizon's colour rising into the top
// colour, the fog's colour below the horizon, and a glow where the sun is.

#include "gl/GlObjects.h"
#include "gl/GlView.h"

namespace app {

class GlSkyPass {
public:
    GlSkyPass();
    void Draw(const GlView& view);

private:
    GlProgram program_;
    GlVertexArray empty_;  // the triangle comes from gl_VertexID
};

}  // namespace app
