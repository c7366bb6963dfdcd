#pragma once
// The player's side of the shooting: picks the weapon model that carries the chosen gun,
// turns it by the finger's drag within the level's limits, and starts and stops its firing.
// An aimed gun fires only while the aim holds a target; a free gun (no aim) and the minigun
// fire whenever the finger is down.

#include <string_view>
#include <vector>

#include "core/GunData.h"
#include "engine/Asset.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class Aim;
class CharacterGunShooting;
class GameConfig;
class GameStateController;

class CharacterGunMovement : public engine::Component {
    GUNWALE_COMPONENT(CharacterGunMovement)

    // The name of the gun data that puts the gun in minigun mode.
    static constexpr std::string_view kMinigunName = "Minigun";

    void DeclareFields(engine::Fields& f) override;

    // A zero limit vector leaves the gun unbounded; otherwise x bounds the pitch and y the yaw
    // to [-limit, limit] (z is not read).
    void InitCharacterGunMovement(engine::AssetRef<game::GunData> _gunData,
                                  engine::Vec3 _limitRotation);
    void LimitRotation();

    // The weapon model chosen by the last initialisation; null before, or when no model
    // carries the gun (which the content check refuses).
    CharacterGunShooting* CurrentGun() const;
    const std::vector<engine::Handle<CharacterGunShooting>>& CharacterGuns() const {
        return characterGuns;
    }
    bool IsMinigun() const { return isMinigun; }
    engine::Vec3 WantedRotation() const { return rot; }

    const GameConfig& config() const;
    GameStateController& gameStateController() const;

protected:
    void OnCreated() override;
    void OnPhysicsStep() override;

private:
    void FindGun(engine::AssetRef<game::GunData> _gunData);
    void Movement();
    void CheckShooting();
    void StopCurrentGun();

    engine::Handle<game::Aim> aim;  // may be absent: the gun then fires straight ahead
    engine::Handle<engine::Node> gunTR;
    engine::Handle<engine::Node> gunBarrelTR;
    std::vector<engine::Handle<CharacterGunShooting>> characterGuns;
    engine::Handle<CharacterGunShooting> characterGunShooting;
    float xMin = 0, xMax = 0;
    float yMin = 0, yMax = 0;
    bool isLimitRotate = false;
    bool isMinigun = false;
    bool isInit = false;
    engine::Vec3 rot{0, 0, 0};
};

}  // namespace game
