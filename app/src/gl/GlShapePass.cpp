/*
 * Sorts visible shapes into one batch per kind and draws each batch as instances of that kind's
 * mesh. The constructor builds the meshes and their vertex layouts; Draw empties the batches,
 * refills them from the handles, then uploads and draws the ones in use. Positions are the only
 * mesh data, since the fragment shader derives face normals itself.
 */
#include "gl/GlShapePass.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Node.h"
#include "gl/ShapeMeshes.h"

namespace app {

namespace {

// A mat4 attribute takes four locations, one per column, so aModel fills 1 to 4 and the colour
// starts at 5.
const char* const kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in mat4 aModel;
layout(location = 5) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vColor;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vColor = aColor.rgb;
    gl_Position = uViewProjection * world;
}
)";

const char* const kFragment = R"(
in vec3 vWorld;
in vec3 vColor;
out vec4 oColor;
void main() {
    oColor = vec4(Fogged(Lit(vColor, FaceNormal(vWorld)), vWorld), 1.0);
}
)";

std::string FragmentSource() {
    return std::string(kLightingGlsl) + kFragment;
}

}  // namespace

// Kinds are stored at the index of their Shape value, which Draw relies on when it picks a batch;
// the enum's values must therefore run from 0 to kShapeCount - 1.
GlShapePass::GlShapePass() : program_(kVertex, FragmentSource()) {
    for (int i = 0; i < engine::kShapeCount; ++i) {
        kinds_[size_t(i)] = std::make_unique<Kind>();
        Build(static_cast<engine::Shape>(i), *kinds_[size_t(i)]);
    }
}

void GlShapePass::Build(engine::Shape shape, Kind& kind) {
    std::vector<engine::Vec3> triangles = ShapeTriangles(shape);
    kind.vertexCount = GLsizei(triangles.size());
    kind.vertexArray.Bind();
    kind.vertices.Upload(GL_ARRAY_BUFFER, triangles.data(), triangles.size() * sizeof(engine::Vec3),
                         GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(engine::Vec3), nullptr);

    // Attributes set from here on read the instance buffer, while location 0 keeps the mesh buffer
    // bound when its pointer was set.
    glBindBuffer(GL_ARRAY_BUFFER, kind.instances.Name());
    for (int column = 0; column < 4; ++column) {
        GLuint location = GLuint(1 + column);
        glEnableVertexAttribArray(location);
        // Each column starts one Vec4 after the last: column 2 goes to location 3, at byte 32 with
        // four-byte floats.
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<void*>(sizeof(engine::Vec4) * size_t(column)));
        glVertexAttribDivisor(location, 1);
    }
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<void*>(offsetof(Instance, color)));
    glVertexAttribDivisor(5, 1);
    glBindVertexArray(0);
}

void GlShapePass::Draw(const GlView& view,
                       const std::vector<engine::Handle<engine::ShapeRenderer>>& all) {
    // Batches persist between frames, so without this the previous frame's shapes would be drawn
    // again.
    for (auto& kind : kinds_)
        kind->batch.clear();
    for (const auto& handle : all) {
        const engine::ShapeRenderer* renderer = handle.Get();
        // A handle may outlive its renderer, so it is resolved anew each frame and skipped when
        // empty.
        if (!renderer || !renderer->IsVisible()) continue;
        // glm::scale multiplies on the right, so size stretches the mesh along its own axes before
        // the node's transform: with a size of 2 in x, a vertex at 0.5 moves to 1 first.
        engine::Mat4 model = glm::scale(renderer->node().DrawnToWorld(), renderer->size);
        kinds_[size_t(renderer->shape)]->batch.push_back({model, renderer->color});
    }

    program_.Use();
    program_.Set("uViewProjection", view.viewProjection);
    SetLighting(program_, view);
    for (auto& kind : kinds_) {
        if (kind->batch.empty()) continue;
        kind->instances.Upload(GL_ARRAY_BUFFER, kind->batch.data(),
                               kind->batch.size() * sizeof(Instance), GL_STREAM_DRAW);
        kind->vertexArray.Bind();
        glDrawArraysInstanced(GL_TRIANGLES, 0, kind->vertexCount, GLsizei(kind->batch.size()));
    }
    glBindVertexArray(0);
}

}  // namespace app
