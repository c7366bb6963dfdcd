/*
 * Sets the player's vehicle up for the current level in separate calls: one picks the models and
 * camera place by level type, one triggers the animator, and one swaps soldier for weapons and
 * fills in the hit points. The level is looked up afresh where needed, and having none is allowed.
 */
#include "player/CharacterTransport.h"

#include "core/GameConstants.h"
#include "engine/SceneObject.h"
#include "engine/render/Animator.h"
#include "levels/CurrentLevel.h"
#include "player/CharacterCollision.h"
#include "player/GameCamera.h"

namespace game {

namespace {
// The vehicle's hit points when a level leaves them unset.
constexpr int kDefaultCharacterHealth = 200;
}  // namespace

void CharacterTransport::DeclareFields(engine::Fields& f) {
    f("GameCamera", GameCamera).Required();
    f("CharacterCollision", CharacterCollision).Required();
    f("SoliderMesh", SoliderMesh).Required();
    f("MinigunSoliderMesh", MinigunSoliderMesh).Required();
    f("MinigunStand", MinigunStand).Required();
    f("WeaponsMesh", WeaponsMesh).Required();
}

void CharacterTransport::CheckLevelType() {
    const Level* level = CurrentLevelOrNull();
    // No level counts as not a raid, so both minigun objects are switched off.
    const bool raid = level && (level->LevelType == GameConstants::LevelTypes::classicRaid ||
                                level->LevelType == GameConstants::LevelTypes::groundRaid);
    MinigunStand->SetActive(raid);
    MinigunSoliderMesh->SetActive(raid);
    GameCamera->ChangeCamraPosition();
}

void CharacterTransport::DisableIdleAnimation() {
    characterAnimator = GetComponent<engine::Animator>();
    if (engine::Animator* animator = characterAnimator.Get()) {
        animator->SetTrigger("DisableIdleAnimation");
    }
}

void CharacterTransport::InitCharacterTransport() {
    SoliderMesh->SetActive(false);
    WeaponsMesh->SetActive(true);
    const Level* level = CurrentLevelOrNull();
    const int levelHealth = level ? level->CharacterHealth : 0;
    // Zero and negative values both count as unset: 0 gives 200, while 350 stays 350.
    CharacterCollision->health = levelHealth > 0 ? levelHealth : kDefaultCharacterHealth;
    // Has to follow the assignment, since the health bar takes its maximum and value from health.
    CharacterCollision->SetValues();
}

}  // namespace game
