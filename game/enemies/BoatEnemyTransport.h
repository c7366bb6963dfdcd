#pragma once
// An enemy boat, on water paths. Its death leaves a wreck that drifts off: shot to pieces, an
// explosion and the ragdolls of the soldiers still aboard come first.

#include "enemies/EnemyTransport.h"

namespace game {

class BoatRagdoll;
class SoundPlayer;

class BoatEnemyTransport : public EnemyTransport {
    GUNWALE_COMPONENT(BoatEnemyTransport)

    engine::Handle<game::SoundPlayer> SoundPlayer;  // the engine, from before the first frame

    void DeclareFields(engine::Fields& f) override;
    void OnEmemyTransportKilled(bool _isTransportDestroyed) override;

protected:
    void OnStart() override;

    engine::Handle<BoatRagdoll> boatRagdollPrefab;  // a template
};

}  // namespace game
