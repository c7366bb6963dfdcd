#include "enemies/AirplaneEnemyTransport.h"

#include "audio/SoundPlayer.h"

namespace game {

void AirplaneEnemyTransport::DeclareFields(engine::Fields& f) {
    EnemyTransport::DeclareFields(f);
    f("SoundPlayer", SoundPlayer).Required();
}

void AirplaneEnemyTransport::OnStart() {
    EnemyTransport::OnStart();
    SoundPlayer->PlaySound();
}

void AirplaneEnemyTransport::OnEmemyTransportKilled(bool _isTransportDestroyed) {
    EnemyTransport::OnEmemyTransportKilled(_isTransportDestroyed);
}

}  // namespace game
