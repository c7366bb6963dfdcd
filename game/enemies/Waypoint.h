#pragma once
// A marker on a route: its node's world position is the waypoint.

#include "engine/Component.h"

namespace game {

class Waypoint : public engine::Component {
    GUNWALE_COMPONENT(Waypoint)
};

}  // namespace game
