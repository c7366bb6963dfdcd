#pragma once
// The pointer as the game reads it: in canvas pixels, as the UI is laid out and hit-tested,
// whatever the size of the window the device reports in. At the default 720x1280 the two
// agree; elsewhere the canvas is fitted into the window as it is drawn.

#include <functional>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/input/InputSource.h"

namespace engine {
class Canvas;
class Scene;
}  // namespace engine

namespace app {

class CanvasPointer : public engine::InputSource {
public:
    using DrawableSize = std::function<engine::Vec2()>;

    CanvasPointer(engine::InputSource& device, const engine::Scene& scene, DrawableSize drawable)
        : device_(device), scene_(scene), drawable_(std::move(drawable)) {}

    engine::FrameInput TakeFrame() override;

private:
    // The first canvas in the scene, found once and again only if it goes away: a search of
    // the whole scene every frame would cost more than the pointer itself.
    const engine::Canvas* FindCanvas();

    engine::InputSource& device_;
    const engine::Scene& scene_;
    DrawableSize drawable_;
    engine::Handle<engine::Canvas> canvas_;
};

}  // namespace app
