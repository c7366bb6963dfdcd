#pragma once
// Draws the shown UI of a scene over the 3D pass, into whatever framebuffer is bound. Needs a
// current OpenGL 3.3 core context for its whole life: construction builds the shaders and the
// atlas of glyphs and icons, destruction frees them.
//
// Each canvas is scaled to fit whole inside the drawable and centred (engine/ui/CanvasFit.h); a
// pointer in drawable pixels goes through CanvasFit::ToCanvas before the UI's hit testing.

#include <filesystem>
#include <memory>

namespace engine {
class Scene;
}

namespace app {

class UiRenderer {
public:
    // Throws std::runtime_error naming the paths tried when the UI font cannot be found or
    // read, or with the driver's log when the shaders are refused: the game does not start
    // with a UI it cannot draw.
    explicit UiRenderer(const std::filesystem::path& contentFolder);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Every shown UI object in drawing order (UiDrawOrder.h). Blending is on, depth testing
    // off; the GL state the 3D pass set is put back afterwards.
    void Draw(const engine::Scene& scene, int drawableWidth, int drawableHeight);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace app
