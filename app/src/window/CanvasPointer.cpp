#include "window/CanvasPointer.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "uidraw/CanvasFit.h"

namespace app {

namespace {

// The fit of the first canvas in the scene; none leaves points as they are.
CanvasFit FitOfFirstCanvas(const engine::Scene& scene, engine::Vec2 drawable) {
    for (const engine::SceneObject* root : scene.Roots()) {
        if (const auto* canvas = root->GetComponentInChildren<engine::Canvas>()) {
            return FitCanvas(canvas->size, drawable);
        }
    }
    return CanvasFit{1, {0, 0}};
}

}  // namespace

engine::FrameInput CanvasPointer::TakeFrame() {
    engine::FrameInput frame = device_.TakeFrame();
    const CanvasFit fit = FitOfFirstCanvas(scene_, drawable_());
    frame.pointer = fit.ToCanvas(frame.pointer);
    for (engine::PointerEvent& event : frame.events)
        event.point = fit.ToCanvas(event.point);
    return frame;
}

}  // namespace app
