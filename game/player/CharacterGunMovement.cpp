#include "player/CharacterGunMovement.h"

#include <algorithm>

#include "core/GameConfig.h"
#include "core/GameStateController.h"
#include "core/GunData.h"
#include "engine/Node.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "levels/Level.h"
#include "levels/LevelController.h"
#include "player/Aim.h"
#include "shooting/CharacterGunShooting.h"

namespace game {

namespace {

// The target handed to a starting gun; no player gun aims at it, their bullets follow the
// muzzle.
constexpr engine::Vec3 kStraightAhead{0, 0, 1};
// Each physics step closes this share of the angle between the gun and the wanted rotation.
constexpr float kEaseShare = 0.5f;

// The engine's vector equality with zero.
bool IsZero(engine::Vec3 v) {
    return glm::dot(v, v) < 1e-10f;
}

bool ClampsYaw(GameConstants::LevelTypes type) {
    return type == GameConstants::LevelTypes::classic || type == GameConstants::LevelTypes::boss;
}

}  // namespace

void CharacterGunMovement::DeclareFields(engine::Fields& f) {
    f("aim", aim);
    f("gunTR", gunTR);
    f("gunBarrelTR", gunBarrelTR);
    f("characterGuns", characterGuns);
    f("characterGunShooting", characterGunShooting);
    f("xMin", xMin);
    f("xMax", xMax);
    f("yMin", yMin);
    f("yMax", yMax);
    f("isLimitRotate", isLimitRotate);
    f("isMinigun", isMinigun);
    f("isInit", isInit);
    f("rot", rot);
}

const GameConfig& CharacterGunMovement::config() const {
    return *gameStateController().GameConfig;
}

GameStateController& CharacterGunMovement::gameStateController() const {
    return game::gameStateController();
}

CharacterGunShooting* CharacterGunMovement::CurrentGun() const {
    return characterGunShooting.Get();
}

void CharacterGunMovement::OnCreated() {
    rot = node().EulerAngles();
}

void CharacterGunMovement::InitCharacterGunMovement(engine::AssetRef<game::GunData> _gunData,
                                                    engine::Vec3 _limitRotation) {
    FindGun(_gunData);
    isInit = true;
    if (IsZero(_limitRotation)) {
        isLimitRotate = false;
        return;
    }
    xMin = -_limitRotation.x;
    xMax = _limitRotation.x;
    yMin = -_limitRotation.y;
    yMax = _limitRotation.y;
    isLimitRotate = true;
}

void CharacterGunMovement::FindGun(engine::AssetRef<game::GunData> _gunData) {
    // The minigun fires whenever the finger is down; it still needs a model to fire from,
    // which the content check makes sure of.
    if (_gunData && _gunData->Name() == kMinigunName) isMinigun = true;
    for (const auto& gun : characterGuns) {
        if (gun && gun->GunData == _gunData) {
            characterGunShooting = gun;
            gun->object().SetActive(true);
            return;
        }
    }
}

void CharacterGunMovement::OnPhysicsStep() {
    if (!isInit || gameStateController().isGameEnd) return;
    Movement();
    CheckShooting();
}

void CharacterGunMovement::Movement() {
    const engine::Input& input = engine::Input::For(scene());
    if (input.GetMouseButton(0)) {
        if (CharacterGunShooting* gun = CurrentGun()) gun->StartShooting(kStraightAhead);
        const float speed = config().GunSpeed;
        const float dragY = input.GetAxis("Mouse Y") * speed;
        const float dragX = input.GetAxis("Mouse X") * speed;
        const engine::Vec3 drag{dragY, dragX, 0};
        // A finger that holds still leaves the gun where it is, not easing on.
        if (IsZero(drag)) return;
        rot += drag;
        LimitRotation();
    } else {
        StopCurrentGun();
    }
    if (engine::Node* turning = gunTR.Get()) {
        turning->SetLocalRotation(
            engine::Nlerp(turning->LocalRotation(), engine::EulerRotation(rot), kEaseShare));
    }
}

void CharacterGunMovement::LimitRotation() {
    // Bounds work on the stored angles as they are: a start pitch of -5 reads 355 and so
    // meets the upper bound on the first drag.
    if (isLimitRotate) {
        const Level& level = *gameStateController().LevelController->CurrentLevel;
        if (ClampsYaw(level.LevelType)) rot.y = std::clamp(rot.y, yMin, yMax);
        rot.x = std::clamp(rot.x, xMin, xMax);
    }
    rot.z = 0;
}

void CharacterGunMovement::CheckShooting() {
    const bool fingerDown = engine::Input::For(scene()).GetMouseButton(0);
    CharacterGunShooting* gun = CurrentGun();
    if (isMinigun) {
        if (!fingerDown) {
            StopCurrentGun();
        } else if (gun) {
            gun->StartShooting(kStraightAhead);
        }
        return;
    }
    const Aim* picker = aim.Get();
    if (!picker) return;  // a free gun fires whenever the finger is down
    if (const engine::Node* target = picker->AimTarget.Get()) {
        if (gun) gun->StartShooting(target->Position());
    } else {
        StopCurrentGun();
    }
}

void CharacterGunMovement::StopCurrentGun() {
    if (CharacterGunShooting* gun = CurrentGun()) gun->StopShooting();
}

}  // namespace game
