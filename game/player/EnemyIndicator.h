#pragma once
// Binds a target's two screen markers (one over it while it is in view, one at the screen's
// edge pointing to it while it is not) to the screen hub's shared renderer, before its first
// frame. Enemy soldiers in the sea levels get no markers: the boats carrying them have theirs.

#include "core/GameConstants.h"
#include "engine/Component.h"

namespace engine {
class OffScreenIndicator;
}

namespace game {

class EnemyIndicator : public engine::Component {
    GUNWALE_COMPONENT(EnemyIndicator)

    GameConstants::ShootTargetTypes enemyType = GameConstants::ShootTargetTypes::boat;
    engine::Handle<engine::OffScreenIndicator> offScreen;
    engine::Handle<engine::OffScreenIndicator> onScreen;

    void DeclareFields(engine::Fields& f) override;

protected:
    void OnStart() override;

private:
    void CheckLevel();
    void ChangeIndicatorVisability(bool _isVisible);
};

}  // namespace game
