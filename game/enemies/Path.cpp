#include "enemies/Path.h"

#include "enemies/Waypoint.h"
#include "engine/Node.h"

namespace game {

void Path::DeclareFields(engine::Fields& f) {
    f("pathType", pathType);
    f("SphereRadius", SphereRadius);
    f("ColorWaypoint", ColorWaypoint);
    f("ListWaypoints", ListWaypoints);
}

engine::Vec3 Path::WaypointPosition(int index) const {
    return ListWaypoints[static_cast<size_t>(index)]->node().Position();
}

}  // namespace game
