#pragma once
// An island level: the player's boat follows a fixed route past an island held by soldiers in
// and around buildings, firing the weapon chosen in the shop. Nothing is spawned. Once the level
// is live every soldier's target then registered joins the kill goal, and the level is won when
// that many soldiers' targets have gone; the base rule of transports killed stays on as well.

#include "levels/Level.h"

namespace game {

class IslandController;
class ObjectPathMovement;
class Path;

class LevelGround : public Level {
    GUNWALE_COMPONENT(LevelGround)

    engine::Handle<game::ObjectPathMovement> CharatcerObjectPathMovement;
    engine::Handle<game::IslandController> IslandController;
    engine::Handle<game::Path> CharacterPath;
    engine::Handle<game::Aim> Aim;
    engine::Handle<engine::SceneObject> characterWaterFX;  // hidden until the level is live

    void DeclareFields(engine::Fields& f) override;

    void InitLevel() override;
    void OnCameraReady() override;
    void OnTargetRemove(TargetToShoot& _target) override;

protected:
    void OnCreated() override;
    // What making the level live does besides the base step: the island, the wake, the goal
    // raised by every soldier on it, and the counter.
    void PrepareIsland();

private:
    // Set once the goal counts the island's soldiers: before that, during the camera's glide,
    // the template's goal alone would let the first target to go win the level.
    bool isIslandLive = false;
};

}  // namespace game
