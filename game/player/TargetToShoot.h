#pragma once
// Something the player may shoot: it joins the current level's registry before its first
// frame, leaves it when destroyed (telling the level first), and knows whether the camera
// sees it. Visibility is that of the renderer on the same object, which the content check
// requires.

#include "core/GameConstants.h"
#include "engine/Component.h"

namespace game {

class TargetToShoot : public engine::Component {
    GUNWALE_COMPONENT(TargetToShoot)

    GameConstants::ShootTargetTypes shootTargetType = GameConstants::ShootTargetTypes::boat;
    bool isVisible = false;

    void DeclareFields(engine::Fields& f) override;

protected:
    void OnStart() override;
    void OnDestroyed() override;
    void OnBecameVisible() override { isVisible = true; }
    void OnBecameInvisible() override { isVisible = false; }
};

}  // namespace game
