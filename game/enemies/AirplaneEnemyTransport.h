#pragma once
// An enemy airplane, on air paths. Its death is an explosion and one of its wrecks falling,
// whatever killed it; its crew goes down with it.

#include <vector>

#include "enemies/EnemyTransport.h"

namespace game {

class AirplaneRagdoll;
class SoundPlayer;

class AirplaneEnemyTransport : public EnemyTransport {
    GUNWALE_COMPONENT(AirplaneEnemyTransport)

    engine::Handle<game::SoundPlayer> SoundPlayer;  // the engine, from before the first frame

    void DeclareFields(engine::Fields& f) override;
    void OnEmemyTransportKilled(bool _isTransportDestroyed) override;

protected:
    void OnStart() override;

    std::vector<engine::Handle<AirplaneRagdoll>> ragdollPrefabs;  // templates
};

}  // namespace game
