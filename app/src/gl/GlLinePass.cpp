/*
 * Turns each debug line into two world-space vertices of one colour and draws them all in a single
 * GL_LINES call. The constructor records the vertex layout once, so Draw only refills the buffer
 * and binds the vertex array. Draw ends with depth testing on and blending off, whatever they were
 * before.
 */
#include "gl/GlLinePass.h"

namespace app {

namespace {

const char* const kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kFragment = R"(
in vec4 vColor;
out vec4 oColor;
void main() {
    oColor = vColor;
}
)";

}  // namespace

GlLinePass::GlLinePass() : program_(kVertex, kFragment) {
    vertexArray_.Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Name());
    glEnableVertexAttribArray(0);
    // The pointer remembers the buffer bound at this moment, so later uploads into the same name
    // need no new layout.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

void GlLinePass::Draw(const GlView& view, const std::vector<engine::DebugLines::Line>& lines) {
    if (lines.empty()) return;
    batch_.clear();
    for (const auto& line : lines) {
        batch_.push_back({line.from, line.color});
        batch_.push_back({line.to, line.color});
    }
    vertices_.Upload(GL_ARRAY_BUFFER, batch_.data(), batch_.size() * sizeof(Vertex),
                     GL_STREAM_DRAW);
    program_.Use();
    program_.Set("uViewProjection", view.viewProjection);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    vertexArray_.Bind();
    // The count is of vertices, not lines: 3 lines give 6.
    glDrawArrays(GL_LINES, 0, GLsizei(batch_.size()));
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace app
