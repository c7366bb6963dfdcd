#pragma once
// The base of every level: per-level tuning, the kill counters, and the steps every level
// takes when it is loaded, started, made live, won or lost. A level is a template of a whole
// play area; a restart instantiates a fresh copy, so counters always start from the template.

#include <vector>

#include "core/GameConstants.h"
#include "core/GunData.h"
#include "engine/Asset.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class Aim;
class CharacterGunMovement;
class CharacterInterfaceController;
class CharacterTransport;
class EnemiesController;
class TargetToShoot;

class Level : public engine::Component {
    GUNWALE_COMPONENT(Level)

    GameConstants::LevelTypes LevelType = GameConstants::LevelTypes::classic;
    engine::Handle<engine::Node> CharacterTarget;
    engine::Handle<engine::SceneObject> LevelPrewievCamera;
    engine::Handle<engine::SceneObject> LevelGameCamera;
    engine::Handle<game::EnemiesController>
        EnemiesController;  // levels without enemies leave it empty
    // Levels without a player vehicle (some tests') leave these three empty.
    engine::Handle<game::CharacterInterfaceController> CharacterInterfaceController;
    engine::Handle<game::CharacterGunMovement> CharacterGunMovement;
    engine::Handle<game::CharacterTransport> CharacterTransport;
    float EnemyShootDistance = 0;
    int WinKilledEnemiesCount = 0;
    int EnemyHealth = 0;
    int CharacterHealth = 0;
    engine::Vec3 LimitCharacterRotation{0, 0, 0};
    int tempKilledEnemies = 0;
    bool isSpawnEnemies = false;
    bool isLevelStarted = false;
    // Live targets in the order they registered; an entry may stand more than once, and a
    // removal takes out the first. Filled at run time, never from content.
    std::vector<engine::Handle<TargetToShoot>> TargetsToShoot;

    void DeclareFields(engine::Fields& f) override;
    void DeclareOperations(engine::Operations& ops) override;

    // The level's life, called by the level controller and the hub; subclasses extend them,
    // running the base step first unless they say otherwise.
    virtual void OnLevelLoad();
    virtual void InitLevel();
    virtual void OnCameraReady();
    virtual void OnLevelWin();
    virtual void OnLevelLose();
    // A registered target being destroyed, told before it leaves TargetsToShoot.
    virtual void OnTargetRemove(TargetToShoot& _target);
    virtual void OnEnemyKilled();

protected:
    // The sea levels' kill counter: from 0 once the level is live, shown on the game screen.
    void StartKillCounter();
    void ShowKillCounter();
    // A boat or an airplane that goes counts; any target refreshes the counter.
    void CountSeaTarget(const TargetToShoot& _target);
    void UpdateKillCounter();

private:
    // The health bar and aim overlay leave with the level's end, before the end screens.
    void HideCharacterInterface();

    int TempKilledEnemiesCount = 0;
};

}  // namespace game
