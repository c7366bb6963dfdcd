#pragma once
// A small game whose level carries the player's boat with two weapon models on a swivel, the
// gun control and an aim on a canvas of its own, and helpers to drag a finger across it and to
// put targets in front of the camera. The main camera sits at the origin looking along +z.

#include <string>

#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/ShapeRenderer.h"
#include "player/Aim.h"
#include "player/CharacterGunMovement.h"
#include "player/TargetToShoot.h"
#include "shooting/CharacterGunShooting.h"
#include "support/GameFixture.h"

namespace armed_game {

// One physics step per frame, so each frame's drag is read exactly once.
inline constexpr float kStep = 0.02f;

inline std::string GunAsset(const std::string& name, float delay) {
    return R"({"name": ")" + name + R"(", "type": "GunData", "fields": {
      "EntityType": "player", "ShootingDelayMin": )" +
           std::to_string(delay) + R"(, "ShootingDelayMax": )" + std::to_string(delay) +
           R"(, "BulletSpeed": 0, "BulletDamage": 1, "dispersionStrength": 0}})";
}

inline std::string WeaponModel(const std::string& name, const std::string& gunData, bool active) {
    const std::string muzzle = "Boat/Mount/Swivel/" + name + "/Muzzle";
    const std::string sound = "Boat/Mount/Swivel/" + name + "/Sound";
    return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
           R"(, "components": [{"type": "CharacterGunShooting", "fields": {
        "GunData": ")" +
           gunData + R"(", "BulletSpawnPos": ")" + muzzle + R"(", "muzzleFX": ")" + muzzle +
           R"(", "SoundPlayer": ")" + sound + R"("}}],
      "children": [{"name": "Muzzle", "position": [0, 0, 2], "components": [
        {"type": "ParticleSystem", "fields": {"playOnEnable": false}}]},
        {"name": "Sound", "components": [{"type": "AudioSource"}, {"type": "SoundPlayer",
          "fields": {"Source": ")" +
           sound + R"(", "Clips": ["shot"], "MaxSoundVolume": 0.8}}]}]})";
}

struct ArmedSpec {
    game::GameConstants::LevelTypes type = game::GameConstants::LevelTypes::classic;
    std::string limits = "[10, 30, 0]";
    std::string playerGun = "Rifle";  // the gun data of the shop's only weapon
    bool aimed = true;
    // Where the boat (and so the gun control's own node) starts, as Euler angles.
    std::string boatRotation = "[0, 0, 0]";
    std::string aimFields = R"("detectorSizeDefault": [200, 200], "detectorSizeAiming": [400, 400],
                               "isAutoAnim": true)";
    std::string aimMovementFields;
    bool minigunModel = true;
    bool aimCanvas = true;
    std::string moreChildren;  // objects appended to the level's children
};

inline small_game::LevelSpec ArmedLevel(const ArmedSpec& armed) {
    small_game::LevelSpec level{"Armed", armed.type};
    // The aim is the sea level's; a level without one is the plain base.
    if (armed.aimed) level.component = "LevelClassic";
    level.levelFields =
        R"("CharacterGunMovement": "Boat/Mount", "LimitCharacterRotation": )" + armed.limits +
        (armed.aimed ? R"(, "Aim": "Aim", "ClassicLevelLocationGenerator": "Sea")" : "");
    level.children = R"({"name": "Boat", "rotation": )" + armed.boatRotation + R"(, "children": [
      {"name": "Mount", "components": [{"type": "CharacterGunMovement", "fields": {
        "aim": )" + (armed.aimed ? R"("Aim")" : "null") +
                     R"(, "gunTR": "Boat/Mount/Swivel",
        "characterGuns": ["Boat/Mount/Swivel/Rifle")" +
                     (armed.minigunModel ? R"(, "Boat/Mount/Swivel/Minigun")" : "") + R"(]}}],
       "children": [{"name": "Swivel", "children": [)" +
                     WeaponModel("Rifle", "Rifle", true) +
                     (armed.minigunModel ? ", " + WeaponModel("Minigun", "Minigun", false) : "") +
                     R"(]}]}]},
    {"name": "Aim", "components": [)" +
                     (armed.aimCanvas ? R"({"type": "Canvas"},)" : "") + R"(
      {"type": "Aim", "fields": {"AimDetectRect": "Aim/Detector", "AimMovement": "Aim/Detector",
                                 "characterTransform": "Boat", )" +
                     armed.aimFields + R"(}}],
     "children": [
      {"name": "Detector", "position": [360, 640], "components": [
        {"type": "Rect", "fields": {"size": [200, 200]}},
        {"type": "AimMovement", "fields": {"basicColor": "#ffffff", "targetColor": "#ff0000",
                                           "aimIconImage": "Aim/Icon", "aimIcon": "Aim/Icon")" +
                     (armed.aimMovementFields.empty() ? "" : ", " + armed.aimMovementFields) +
                     R"(}}]},
      {"name": "Icon", "position": [360, 640], "components": [
        {"type": "Rect", "fields": {"size": [64, 64]}}, {"type": "Image"}]}]})" +
                     (armed.moreChildren.empty() ? "" : ", " + armed.moreChildren) +
                     (armed.aimed ? R"(, {"name": "Sea", "components": [
      {"type": "LocationGenerator", "fields": {"character": "Boat", "piecesHolder": "Sea/Pieces"}}],
     "children": [{"name": "Pieces", "children": [{"name": "Piece", "components": [
      {"type": "ObjectForwardMovement", "fields": {"objectTR": "Sea/Pieces/Piece"}},
      {"type": "LocationPiece", "fields": {
        "LocationPiecesObjectForwardMovement": "Sea/Pieces/Piece"}}]}]}]})"
                                  : "");
    return level;
}

inline small_game::GameSpec ArmedGameSpec(const ArmedSpec& armed,
                                          const std::string& configFields = "") {
    small_game::GameSpec spec;
    spec.levels = {ArmedLevel(armed)};
    spec.assets = {GunAsset("Rifle", 0.1f), GunAsset("Minigun", 0.05f), GunAsset("Cannon", 1)};
    // The shop's only weapon arms the gun.
    spec.weapons = {{"Armed", 0, 0, {armed.playerGun}}};
    spec.weaponGunAssets = false;
    spec.configFields = configFields;
    return spec;
}

class ArmedGame : public game_fixture::GameFixture {
protected:
    engine::Vec2 pointer{360, 640};
    bool held = false;

    void LaunchArmed(const ArmedSpec& armed = {}, const std::string& configFields = "") {
        spec = ArmedGameSpec(armed, configFields);
        Launch();
    }

    game::CharacterGunMovement& gunControl() const {
        return *Object("Hub/Armed/Boat/Mount").GetComponent<game::CharacterGunMovement>();
    }
    game::Aim& aim() const { return *Object("Hub/Armed/Aim").GetComponent<game::Aim>(); }
    engine::Node& swivel() const { return Object("Hub/Armed/Boat/Mount/Swivel").node(); }
    engine::Node& detector() const { return Object("Hub/Armed/Aim/Detector").node(); }
    engine::Node& icon() const { return Object("Hub/Armed/Aim/Icon").node(); }

    // One frame of one physics step in which the finger moves by `motion` pixels (held).
    void Drag(engine::Vec2 motion) {
        engine::FrameInput frame;
        if (!held) frame.events.push_back({engine::PointerAction::Press, pointer});
        held = true;
        pointer += motion;
        frame.pointerDown = true;
        frame.pointer = pointer;
        frame.events.push_back({engine::PointerAction::Drag, pointer});
        engine::Input::For(scene).Submit(frame);
        scene.Frame(kStep);
    }
    void Hold() {
        engine::FrameInput frame;
        if (!held) frame.events.push_back({engine::PointerAction::Press, pointer});
        held = true;
        frame.pointerDown = true;
        frame.pointer = pointer;
        engine::Input::For(scene).Submit(frame);
        scene.Frame(kStep);
    }
    void Lift() {
        engine::FrameInput frame;
        if (held) frame.events.push_back({engine::PointerAction::Release, pointer});
        held = false;
        frame.pointer = pointer;
        engine::Input::For(scene).Submit(frame);
        scene.Frame(kStep);
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            scene.Frame(kStep);
    }

    // A box the camera can see, registered as a target from its first frame.
    game::TargetToShoot& AddTarget(engine::Vec3 position, const char* name = "target") {
        engine::SceneObject& object = scene.CreateObject(name, &level().object());
        object.node().SetPosition(position);
        object.AddComponent<engine::ShapeRenderer>();
        return object.AddComponent<game::TargetToShoot>();
    }
};

}  // namespace armed_game
