/*
 * Turns the attached indicators into a list of marks to draw on the nearest canvas. Indicators
 * attach and detach themselves, and Layout rebuilds the caller's list from scratch, projecting
 * each marked point through the main camera. A point in view gives a mark at its place; one out of
 * view gives a turned mark on the canvas border, depending on the indicator's kind.
 */
#include "engine/ui/IndicatorRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/camera/CanvasProjection.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/OffScreenIndicator.h"

namespace engine {

namespace {

bool InsideCanvas(Vec3 point, Vec2 canvas) {
    return point.z > 0 && point.x >= 0 && point.x <= canvas.x && point.y >= 0 &&
           point.y <= canvas.y;
}

// Where on the border, `margin` in, the line from the centre along `direction` meets it.
Vec2 OnBorder(Vec2 canvas, Vec2 direction, float margin) {
    // With an 800x600 canvas, margin 50 and direction (700, 100), reach is (350, 250), t is
    // min(0.5, 2.5) = 0.5 and the result (750, 350). The direction must not be zero, or t stays
    // infinite.
    const Vec2 half = canvas * 0.5f;
    // A margin wider than half the canvas gives a reach of 0, which puts the mark on the centre
    // line instead of past it.
    const Vec2 reach = glm::max(half - margin, Vec2(0, 0));
    float t = std::numeric_limits<float>::infinity();
    if (direction.x != 0) t = std::min(t, reach.x / std::abs(direction.x));
    if (direction.y != 0) t = std::min(t, reach.y / std::abs(direction.y));
    return half + direction * t;
}

}  // namespace

void IndicatorRenderer::DeclareFields(Fields& f) {
    f("visible", visible);
    f("edgeMargin", edgeMargin);
}

void IndicatorRenderer::DeclareOperations(Operations& ops) {
    ops("SetVisible", &IndicatorRenderer::SetVisible);
}

void IndicatorRenderer::Attach(OffScreenIndicator& indicator) {
    Handle<OffScreenIndicator> handle(indicator);
    if (std::find(indicators_.begin(), indicators_.end(), handle) == indicators_.end())
        indicators_.push_back(handle);
}

void IndicatorRenderer::Detach(OffScreenIndicator& indicator) {
    std::erase(indicators_, Handle<OffScreenIndicator>(indicator));
}

void IndicatorRenderer::Layout(std::vector<IndicatorMark>& marks) const {
    // Cleared before the early returns, so a hidden renderer or a missing canvas or camera leaves
    // no old marks behind.
    marks.clear();
    if (!visible || !IsActiveAndEnabled()) return;
    const Canvas* canvas = NearestCanvas(object());
    RenderWorld* world = scene().GetSystem<RenderWorld>();
    const Camera* camera = world ? world->MainCamera() : nullptr;
    if (!canvas || !camera) return;
    const CanvasProjection projection(*camera, world->ScreenSize(), canvas->size, world->Insets());
    const Vec2 centre = canvas->size * 0.5f;
    for (const auto& handle : indicators_) {
        const OffScreenIndicator* indicator = handle.Get();
        if (!indicator || !indicator->IsShown()) continue;
        const Vec3 point = projection.WorldToCanvasPoint(indicator->MarkedPoint());
        const bool inView = InsideCanvas(point, canvas->size);
        const bool edge = indicator->kind == IndicatorKind::OffScreen;
        // The off-screen kind is skipped while its point is in view, and any other kind while it
        // is out of view.
        if (inView == edge) continue;
        IndicatorMark mark{{point.x, point.y}, indicator->size, 0,
                           indicator->color,   indicator->icon, edge};
        if (edge) {
            // Behind the camera the projection mirrors the point through the centre.
            Vec2 direction = Vec2(point) - centre;
            if (point.z <= 0) direction = -direction;
            // A point exactly on the centre has no direction to follow, so the mark goes to the
            // bottom edge.
            if (direction == Vec2(0, 0)) direction = {0, -1};
            mark.centre = OnBorder(canvas->size, direction, edgeMargin);
            // Zero degrees points up and angles grow anticlockwise: a direction to the right gives
            // -90, one to the left 90.
            mark.degrees = glm::degrees(std::atan2(-direction.x, direction.y));
        }
        marks.push_back(mark);
    }
}

}  // namespace engine
