/*
 * Takes a frame of input from the device, then moves its points through a fit computed afresh, so
 * a resized drawable counts from the next frame taken.
 */
#include "window/CanvasPointer.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasFit.h"

namespace app {

const engine::Canvas* CanvasPointer::FindCanvas() {
    if (const engine::Canvas* found = canvas_.Get()) return found;
    for (const engine::SceneObject* root : scene_.Roots()) {
        if (auto* canvas = root->GetComponentInChildren<engine::Canvas>()) {
            canvas_ = canvas;
            return canvas;
        }
    }
    // Nothing is cached here, so each call searches again until a canvas turns up.
    return nullptr;
}

engine::FrameInput CanvasPointer::TakeFrame() {
    engine::FrameInput frame = device_.TakeFrame();
    const engine::Canvas* canvas = FindCanvas();
    if (!canvas) return frame;  // nothing to fit into: points stay as they are
    const auto* screen = scene_.GetSystem<engine::RenderWorld>();
    const engine::CanvasFit fit = engine::FitCanvas(
        canvas->size, drawable_(), screen ? screen->Insets() : engine::SafeInsets{});
    frame.pointer = fit.ToCanvas(frame.pointer);
    // Events carry their own points, which need the same fit to agree with the frame's pointer.
    for (engine::PointerEvent& event : frame.events)
        event.point = fit.ToCanvas(event.point);
    return frame;
}

}  // namespace app
