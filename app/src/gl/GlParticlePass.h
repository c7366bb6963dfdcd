#pragma once
// Draws every live ParticleSystem's particles as soft round squares that face the camera,
// blended over the solid scene, all systems in one instanced draw.

#include <vector>

#include "engine/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "gl/GlObjects.h"
#include "gl/GlView.h"

namespace app {

class GlParticlePass {
public:
    GlParticlePass();
    void Draw(const GlView& view, const std::vector<engine::Handle<engine::ParticleSystem>>& all);

private:
    struct Instance {
        engine::Vec4 centerAndSize;
        engine::Color color;
    };
    GlProgram program_;
    GlVertexArray vertexArray_;
    GlBuffer instances_;
    std::vector<Instance> batch_;
};

}  // namespace app
