#pragma once
// The GL objects the UI draws with. All of it needs a current OpenGL 3.3 core context.

#include <epoxy/gl.h>

#include <memory>

#include "gl/GlObjects.h"

#include "uidraw/SpriteFiles.h"
#include "uidraw/UiAtlas.h"

namespace app {

// The program for every UI quad: pixels in, a colour per vertex, and a texture read either as
// a distance field (the atlas) or as RGBA (a sprite file). Throws std::runtime_error with the
// compiler's log if the driver rejects it.
struct UiProgram {
    std::unique_ptr<GlProgram> shader;
    GLint drawableSize = -1;
    GLint readsField = -1;
    GLint picture = -1;
};
UiProgram BuildUiProgram();

GLuint UploadAtlas(const AtlasImage& image);
GLuint UploadPicture(const RgbaImage& image);

// Sets what the UI pass needs (blending on; depth, culling and scissor off; the viewport over
// the drawable) and puts back what the 3D pass had when it goes out of scope.
class UiGlState {
public:
    UiGlState(int drawableWidth, int drawableHeight);
    ~UiGlState();
    UiGlState(const UiGlState&) = delete;
    UiGlState& operator=(const UiGlState&) = delete;

private:
    GLboolean blend_, depthTest_, cullFace_, scissorTest_, depthMask_;
    GLint blendSrcRgb_, blendDstRgb_, blendSrcAlpha_, blendDstAlpha_;
    GLint viewport_[4];
    GLint program_, vertexArray_, arrayBuffer_, texture_, activeTexture_;
};

}  // namespace app
