#pragma once
// An enemy boat, on water paths.

#include "enemies/EnemyTransport.h"

namespace game {

class SoundPlayer;

class BoatEnemyTransport : public EnemyTransport {
    GUNWALE_COMPONENT(BoatEnemyTransport)

    engine::Handle<game::SoundPlayer> SoundPlayer;  // the engine, from before the first frame

    void DeclareFields(engine::Fields& f) override;

    // The explosion, the crew's ragdolls and the wreck join this death with the effect and
    // ragdoll pools.
    void OnEmemyTransportKilled(bool _isTransportDestroyed) override;

protected:
    void OnStart() override;
};

}  // namespace game
