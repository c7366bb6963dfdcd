#pragma once
// Lines drawn over the scene when the debug overlay is on (routes, aim rays, trigger areas).
// Anything may add lines during a frame, in its hooks or routines up to the render; the list
// empties as the next frame begins. While the overlay is off, adding costs nothing, so code
// may draw its lines unconditionally.

#include <vector>

#include "engine/Math.h"
#include "engine/SceneSystem.h"

namespace engine {

class Scene;

class DebugLines : public SceneSystem {
public:
    SystemPhase Phase() const override { return SystemPhase::Rendering; }
    struct Line {
        Vec3 from;
        Vec3 to;
        Color color;
    };

    // The scene's list, added on first use; off until the app turns the overlay on.
    static DebugLines& For(Scene& scene);

    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }

    void AddLine(Vec3 from, Vec3 to, Color color);
    // Three rings about the axes: a marker for a point such as a waypoint.
    void AddSphere(Vec3 center, float radius, Color color);

    const std::vector<Line>& Lines() const { return lines_; }

    void OnFrameBegin(Scene& scene) override { lines_.clear(); }

private:
    bool enabled_ = false;
    std::vector<Line> lines_;
};

}  // namespace engine
