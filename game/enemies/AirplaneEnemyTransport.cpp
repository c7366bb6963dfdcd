#include "enemies/AirplaneEnemyTransport.h"

namespace game {

void AirplaneEnemyTransport::OnEmemyTransportKilled(bool _isTransportDestroyed) {
    EnemyTransport::OnEmemyTransportKilled(_isTransportDestroyed);
}

}  // namespace game
