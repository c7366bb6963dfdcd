#include "enemies/BoatEnemyTransport.h"

namespace game {

void BoatEnemyTransport::OnEmemyTransportKilled(bool _isTransportDestroyed) {
    EnemyTransport::OnEmemyTransportKilled(_isTransportDestroyed);
}

}  // namespace game
