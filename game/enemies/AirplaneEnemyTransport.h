#pragma once
// An enemy airplane, on air paths.

#include "enemies/EnemyTransport.h"

namespace game {

class SoundPlayer;

class AirplaneEnemyTransport : public EnemyTransport {
    GUNWALE_COMPONENT(AirplaneEnemyTransport)

    engine::Handle<game::SoundPlayer> SoundPlayer;  // the engine, from before the first frame

    void DeclareFields(engine::Fields& f) override;

    // The explosion and the falling wreck join this death with the effect pool and the wrecks.
    void OnEmemyTransportKilled(bool _isTransportDestroyed) override;

protected:
    void OnStart() override;
};

}  // namespace game
