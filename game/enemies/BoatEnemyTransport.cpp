#include "enemies/BoatEnemyTransport.h"

#include "audio/SoundPlayer.h"

namespace game {

void BoatEnemyTransport::DeclareFields(engine::Fields& f) {
    EnemyTransport::DeclareFields(f);
    f("SoundPlayer", SoundPlayer).Required();
}

void BoatEnemyTransport::OnStart() {
    EnemyTransport::OnStart();
    SoundPlayer->PlaySound();
}

void BoatEnemyTransport::OnEmemyTransportKilled(bool _isTransportDestroyed) {
    EnemyTransport::OnEmemyTransportKilled(_isTransportDestroyed);
}

}  // namespace game
