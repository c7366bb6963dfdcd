#pragma once
// The player's vehicle: its models for the level kind (a minigun stand in raid levels), its
// soldier's idle animation, its camera's place, and its hit points from the level.

#include "engine/Component.h"

namespace engine {
class Animator;
}

namespace game {

class CharacterCollision;
class GameCamera;

class CharacterTransport : public engine::Component {
    GUNWALE_COMPONENT(CharacterTransport)

    engine::Handle<game::GameCamera> GameCamera;
    engine::Handle<game::CharacterCollision> CharacterCollision;

    void DeclareFields(engine::Fields& f) override;

    // At load: the minigun and its soldier in raid levels only, then the camera's place.
    void CheckLevelType();
    void DisableIdleAnimation();
    // The soldier gives way to the weapons, and the vehicle takes the level's hit points.
    void InitCharacterTransport();

private:
    engine::Handle<engine::Animator> characterAnimator;
    engine::Handle<engine::SceneObject> SoliderMesh;
    engine::Handle<engine::SceneObject> MinigunSoliderMesh;
    engine::Handle<engine::SceneObject> MinigunStand;
    engine::Handle<engine::SceneObject> WeaponsMesh;
};

}  // namespace game
