#pragma once
// Starts the social network's SDK when the game starts, so the SDK can count app
// activations, and stops game time while the SDK covers the game. Also pings an address on
// request, for a tester checking the network.

#include <memory>
#include <string>

#include "engine/Component.h"

namespace engine {
class Ping;
}

namespace game {

class MyFB : public engine::Component {
    GUNWALE_COMPONENT(MyFB)

    void DeclareOperations(engine::Operations& ops) override;

    void InitCallback();
    // isGameShown: false while the SDK covers the game.
    void OnHideUnity(bool isGameShown);
    void CheckPing(const std::string& ip);
    void PingFinished(const engine::Ping& ping);

protected:
    void OnCreated() override;

private:
    engine::Routine PingRoutine(std::string ip);
};

}  // namespace game
