#pragma once
// The quads of one frame, gathered into a single vertex array and cut into runs that share a
// texture, so the UI costs one draw call per texture change rather than one per quad.

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/Rect.h"
#include "uidraw/UiAtlas.h"

namespace app {

struct UiVertex {
    float x, y;  // drawable pixels, origin bottom-left
    float u, v;
    uint8_t r, g, b, a;
};

// Texture 0 stands for the UI atlas, drawn as distance fields; any other is a sprite's own
// RGBA texture.
inline constexpr uint32_t kAtlasTexture = 0;

struct QuadRun {
    uint32_t texture = kAtlasTexture;
    int firstVertex = 0;
    int vertexCount = 0;
};

class QuadBatch {
public:
    void Clear();
    // Nothing for an empty area or a fully transparent colour.
    void Add(uint32_t texture, const engine::PixelRect& area, const UvRect& uv,
             engine::Color color);
    // A quad of `size` about `centre`, turned `degrees` counter-clockwise.
    void AddTurned(uint32_t texture, engine::Vec2 centre, engine::Vec2 size, float degrees,
                   const UvRect& uv, engine::Color color);

    const std::vector<UiVertex>& Vertices() const { return vertices_; }
    const std::vector<QuadRun>& Runs() const { return runs_; }

private:
    std::vector<UiVertex> vertices_;
    std::vector<QuadRun> runs_;
};

}  // namespace app
