/*
 * Holds the GL side of the UI pass: building the shader, uploading textures and bracketing the
 * pass's state changes. The state guard reads the caller's settings in its constructor, applies
 * the UI's, and writes the saved ones back in its destructor, so UI drawing belongs within its
 * lifetime. An upload leaves its new texture bound, so callers either save the binding themselves
 * or upload while the guard is alive.
 */
#include "uidraw/UiGl.h"

namespace app {

namespace {

// Attribute locations 0, 1 and 2 must match the vertex layout described in UiRenderer.cpp.
// Positions go from pixels to clip space: on a drawable 1920 wide, x = 480 becomes 480 / 1920 * 2
// - 1 = -0.5.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 drawableSize;
out vec2 fragmentUv;
out vec4 fragmentColor;
void main() {
    gl_Position = vec4(position / drawableSize * 2.0 - 1.0, 0.0, 1.0);
    fragmentUv = uv;
    fragmentColor = color;
}
)";

// A distance field is cut at its outline, softened over one screen pixel whatever the scale,
// which keeps glyphs and icons crisp from small labels to titles. A solid quad samples a patch
// of full value, where the width is zero and the cut is hard.
constexpr const char* kFragmentShader = R"(
in vec2 fragmentUv;
in vec4 fragmentColor;
uniform sampler2D picture;
uniform bool readsField;
out vec4 outColor;
void main() {
    if (readsField) {
        float field = texture(picture, fragmentUv).r;
        float width = max(fwidth(field), 1e-4);
        float coverage = clamp((field - 0.5) / width + 0.5, 0.0, 1.0);
        outColor = vec4(fragmentColor.rgb, fragmentColor.a * coverage);
    } else {
        outColor = texture(picture, fragmentUv) * fragmentColor;
    }
}
)";

GLuint Upload(GLint internalFormat, GLenum format, int width, int height, const void* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows are tightly packed. Under GL's default alignment of 4, a one-channel picture whose
    // width is not a multiple of four would have its rows read from shifted offsets.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, GL_UNSIGNED_BYTE,
                 pixels);
    // Only level 0 is uploaded, while GL's default minifying filter expects mipmaps; without this
    // the texture would be incomplete and not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // The default wrap repeats, which would blend the opposite edge into the border of a sprite
    // drawn with coordinates from 0 to 1.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void SetEnabled(GLenum capability, GLboolean enabled) {
    if (enabled)
        glEnable(capability);
    else
        glDisable(capability);
}

}  // namespace

UiProgram BuildUiProgram() {
    UiProgram built{std::make_unique<GlProgram>(kVertexShader, kFragmentShader)};
    // Locations stay fixed once a program is linked, so they are looked up once here rather than
    // at every draw.
    built.drawableSize = built.shader->Uniform("drawableSize");
    built.readsField = built.shader->Uniform("readsField");
    built.picture = built.shader->Uniform("picture");
    return built;
}

GLuint UploadAtlas(const AtlasImage& image) {
    // The single channel arrives in the shader's red component, which is the one it reads as the
    // field.
    return Upload(GL_R8, GL_RED, image.Width(), image.Height(), image.Pixels().data());
}

GLuint UploadPicture(const RgbaImage& image) {
    return Upload(GL_RGBA8, GL_RGBA, image.width, image.height, image.pixels.data());
}

// The members set here and the queries below must all run before the first state change, or the
// guard would save the UI's settings as the caller's.
UiGlState::UiGlState(int drawableWidth, int drawableHeight)
    : blend_(glIsEnabled(GL_BLEND)),
      depthTest_(glIsEnabled(GL_DEPTH_TEST)),
      cullFace_(glIsEnabled(GL_CULL_FACE)),
      scissorTest_(glIsEnabled(GL_SCISSOR_TEST)) {
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask_);
    glGetIntegerv(GL_BLEND_SRC_RGB, &blendSrcRgb_);
    glGetIntegerv(GL_BLEND_DST_RGB, &blendDstRgb_);
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &blendSrcAlpha_);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &blendDstAlpha_);
    glGetIntegerv(GL_VIEWPORT, viewport_);
    glGetIntegerv(GL_CURRENT_PROGRAM, &program_);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray_);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer_);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture_);
    // Texture bindings belong to a unit. The caller's active unit is saved first, then unit 0 is
    // selected, since that is where the UI binds its textures and so the binding to preserve.
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture_);

    glViewport(0, 0, drawableWidth, drawableHeight);
    glEnable(GL_BLEND);
    // Straight alpha over whatever is there; the destination's alpha accumulates coverage.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_FALSE);
}

UiGlState::~UiGlState() {
    SetEnabled(GL_BLEND, blend_);
    SetEnabled(GL_DEPTH_TEST, depthTest_);
    SetEnabled(GL_CULL_FACE, cullFace_);
    SetEnabled(GL_SCISSOR_TEST, scissorTest_);
    glDepthMask(depthMask_);
    glBlendFuncSeparate(blendSrcRgb_, blendDstRgb_, blendSrcAlpha_, blendDstAlpha_);
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    glUseProgram(program_);
    glBindVertexArray(vertexArray_);
    // The array buffer binding is not part of the vertex array object, so binding the old vertex
    // array does not bring it back.
    glBindBuffer(GL_ARRAY_BUFFER, arrayBuffer_);
    // Goes before the active unit is restored: the saved texture was read from unit 0, and in the
    // other order it could be bound to the caller's unit instead.
    glBindTexture(GL_TEXTURE_2D, texture_);
    glActiveTexture(activeTexture_);
}

}  // namespace app
