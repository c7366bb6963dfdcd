#pragma once
// A route: waypoints in travel order, and the kind of transport that may travel it.

#include <vector>

#include "core/GameConstants.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class Waypoint;

class Path : public engine::Component {
    GUNWALE_COMPONENT(Path)

    GameConstants::PathTypes pathType = GameConstants::PathTypes::groundEnemy;
    float SphereRadius = 2.0f;  // the debug overlay's marker size
    engine::Color ColorWaypoint;
    std::vector<engine::Handle<Waypoint>> ListWaypoints;

    void DeclareFields(engine::Fields& f) override;

    // The world position of waypoint `index`.
    engine::Vec3 WaypointPosition(int index) const;
    int WaypointCount() const { return static_cast<int>(ListWaypoints.size()); }

protected:
    // Shows the route in the app's debug overlay (green start, red end), never in play.
    void OnAfterFrame() override;
};

}  // namespace game
