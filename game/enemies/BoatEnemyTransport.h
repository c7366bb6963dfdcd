#pragma once
// An enemy boat, on water paths.

#include "enemies/EnemyTransport.h"

namespace game {

class BoatEnemyTransport : public EnemyTransport {
    GUNWALE_COMPONENT(BoatEnemyTransport)

    // The explosion, the crew's ragdolls and the wreck join this death with the effect and
    // ragdoll pools.
    void OnEmemyTransportKilled(bool _isTransportDestroyed) override;
};

}  // namespace game
