#pragma once
// An enemy airplane, on air paths.

#include "enemies/EnemyTransport.h"

namespace game {

class AirplaneEnemyTransport : public EnemyTransport {
    GUNWALE_COMPONENT(AirplaneEnemyTransport)

    // The explosion and the falling wreck join this death with the effect pool and the wrecks.
    void OnEmemyTransportKilled(bool _isTransportDestroyed) override;
};

}  // namespace game
