/*
 * Holds the waypoints that movers steer by and can draw the route in the debug overlay.
 */
#include "enemies/Path.h"

#include "enemies/Waypoint.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/render/DebugLines.h"

namespace game {

void Path::DeclareFields(engine::Fields& f) {
    f("pathType", pathType);
    f("SphereRadius", SphereRadius);
    f("ColorWaypoint", ColorWaypoint);
    // One waypoint is a route too: the player's boat and the boss hold their place on it.
    f("ListWaypoints", ListWaypoints).Required().MinCount(1);
}

// The index is not checked: it must lie between 0 and WaypointCount() - 1, and that slot must hold
// a waypoint.
engine::Vec3 Path::WaypointPosition(int index) const {
    return ListWaypoints[static_cast<size_t>(index)]->node().Position();
}

void Path::OnAfterFrame() {
    auto* overlay = scene().GetSystem<engine::DebugLines>();
    if (!overlay || !overlay->Enabled()) return;
    const int count = WaypointCount();
    for (int i = 0; i < count; ++i) {
        // An empty slot loses its sphere and the lines on both sides, while the rest is still
        // drawn.
        if (!ListWaypoints[static_cast<size_t>(i)]) continue;
        // The start is tested first, so a lone waypoint is green, not red; three give green,
        // ColorWaypoint and red.
        engine::Color color = i == 0           ? engine::Color{0, 1, 0, 1}
                              : i == count - 1 ? engine::Color{1, 0, 0, 1}
                                               : ColorWaypoint;
        overlay->AddSphere(WaypointPosition(i), SphereRadius, color);
        if (i + 1 < count && ListWaypoints[static_cast<size_t>(i + 1)]) {
            overlay->AddLine(WaypointPosition(i), WaypointPosition(i + 1), ColorWaypoint);
        }
    }
}

}  // namespace game
