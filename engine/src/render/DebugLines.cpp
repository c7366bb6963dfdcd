/*
 * Collects coloured line segments for a scene while enabled; additions made while it is off are
 * dropped, and switching it off empties the list.
 */
#include "engine/render/DebugLines.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/Scene.h"

namespace engine {

namespace {
constexpr int kRingSegments = 16;
}

DebugLines& DebugLines::For(Scene& scene) {
    if (auto* lines = scene.GetSystem<DebugLines>()) return *lines;
    auto lines = std::make_unique<DebugLines>();
    // Taken before the move, which hands over the pointer but leaves the object where it is.
    DebugLines& added = *lines;
    scene.AddSystem(std::move(lines));
    return added;
}

void DebugLines::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) lines_.clear();
}

void DebugLines::AddLine(Vec3 from, Vec3 to, Color color) {
    if (enabled_) lines_.push_back({from, to, color});
}

void DebugLines::AddSphere(Vec3 center, float radius, Color color) {
    if (!enabled_) return;
    const Vec3 axes[3][2] = {
        {axis::Right, axis::Up}, {axis::Up, axis::Forward}, {axis::Forward, axis::Right}};
    for (const auto& plane : axes) {
        auto at = [&](int step) {
            float angle = 2 * std::numbers::pi_v<float> * float(step) / kRingSegments;
            return center + radius * (std::cos(angle) * plane[0] + std::sin(angle) * plane[1]);
        };
        // Each step is 22.5 degrees and step 16 comes round to the start, so three closed rings
        // add 48 lines.
        for (int step = 0; step < kRingSegments; ++step)
            lines_.push_back({at(step), at(step + 1), color});
    }
}

}  // namespace engine
