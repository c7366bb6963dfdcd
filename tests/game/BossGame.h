/*
 * Writes a boss level as JSON text from a few plain settings, loads it through the game's own
 * loader and gives tests handles on the running result. The free functions each produce one object
 * or template, and BossGame joins them: BossSource turns the settings into a content source,
 * LaunchBoss loads and instantiates it, and StartBoss also plays on until the level is live.
 * Settings are read only while the source is built, so they must be set before launching. The
 * accessors find objects by level path, so the names written into the JSON and the paths used in
 * lookups have to change together.
 */
#pragma once
// A small boss level: the player's boat at the origin, a ship at (0, 0, 100) whose hull sails
// the stages a test lays out, gun turrets on the hull and torpedo launchers on the ship, each
// asleep until its stage, and soldiers and boats of the test's own. Turrets are named
// Ship/Hull/TurretN and launchers Ship/LauncherN; a stage lists enemies by their level path.

#include <string>
#include <vector>

#include "boss/BossPathMovement.h"
#include "boss/BossToroedoCollision.h"
#include "boss/BossWeaponCollision.h"
#include "boss/LevelBoss.h"
#include "boss/TorpedoSpawner.h"
#include "core/GameContent.h"
#include "enemies/EnemiesController.h"
#include "engine/ui/Slider.h"
#include "game/EnemiesGame.h"
#include "player/CharacterCollision.h"
#include "support/GameFixture.h"
#include "ui/GameScreen.h"
#include "ui/UIController.h"

namespace boss_game {

// Seconds per frame, so Steps(50) advances the scene by one second.
inline constexpr float kStep = 0.02f;

// One entry of BossMovementStates together with the path it sails: `transit` is written as
// isContunie and `rotate` as isRotate. Each point is the raw text of a JSON array, pasted in
// unquoted.
struct StageSpec {
    std::vector<std::string> enemies;  // level paths of the stage's enemies
    bool transit = false;
    bool rotate = false;
    // The path, from the ship's start at (0, 0, 100); two waypoints far apart by default, so
    // the ship does not reach the end unless the test wants it to.
    std::vector<std::string> points = {"[0, 0, 100]", "[2000, 0, 100]"};
};

// `paths` is raw JSON array text, so "[]" describes a launcher with no path at all. The default
// names the TorpedoPath object that ShipJson adds to every level.
struct LauncherSpec {
    float delay = 1;
    int need = 5;
    std::string paths = R"(["TorpedoPath"])";
};

// Puts a comma between items and none at the ends: {"a", "b"} gives "a, b", and an empty list
// gives an empty string, which still fits between JSON brackets.
inline std::string Join(const std::vector<std::string>& items) {
    std::string joined;
    for (const std::string& item : items)
        joined += (joined.empty() ? "" : ", ") + item;
    return joined;
}

// Nothing is escaped, so the text must hold no quotes or backslashes.
inline std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// A floating bar as the child `Bar` of `owner` (a path inside the template that holds it).
inline std::string BarJson(const std::string& owner) {
    // The owner path must end in a slash, since "Bar" is appended directly: "Ship/Hull/Turret0/"
    // gives "Ship/Hull/Turret0/Bar" for the slider and ".../Bar/Fill" for the fill.
    return R"({"name": "Bar", "position": [0, 3, 0], "components": [
      {"type": "Slider", "fields": {"interactable": false}},
      {"type": "HealthBar", "fields": {"hpSlider": ")" +
           owner + R"(Bar", "fill": ")" + owner + R"(Bar/Fill"}}],
     "children": [{"name": "Fill", "scale": [4, 1, 1]}]})";
}

// Turrets stand 4 units apart along the hull's local x axis, so index 2 is Turret2 at x = 8. The
// turret starts inactive because its stage wakes it. Its components refer to it by full path,
// which holds only while ShipJson nests it under Ship/Hull.
inline std::string TurretJson(int index, int health, const std::string& sounds) {
    const std::string at = "Ship/Hull/Turret" + std::to_string(index);
    return R"({"name": "Turret)" + std::to_string(index) + R"(", "active": false,
      "position": [)" +
           std::to_string(index * 4) +
           R"(, 2, 0], "components": [
      {"type": "ShapeRenderer", "fields": {"shape": "box"}},
      {"type": "BoxCollider", "fields": {"isTrigger": true}},
      {"type": "TargetToShoot", "fields": {"shootTargetType": "gun"}},
      {"type": "AudioSource"},
      {"type": "BossWeaponCollision", "fields": {"health": )" +
           std::to_string(health) + R"(, "targetToShoot": ")" + at + R"(", "healthBar": ")" + at +
           R"(/Bar", "bossPathMovement": "Ship/Hull", "TransportSource": ")" + at +
           R"(", "MaxSoundVolume": 0.5, "TrannsportCollisionSounds": )" + sounds + R"(}}],
     "children": [)" +
           BarJson(at + "/") + "]}";
}

// The launcher is a child of Ship, not of the hull, yet its BossPathMovement field points at
// Ship/Hull, where that component sits. The TestTorpedo template it names is added in BossSource,
// and `launcher.paths` goes in as it stands.
inline std::string LauncherJson(int index, const LauncherSpec& launcher) {
    return R"({"name": "Launcher)" + std::to_string(index) +
           R"(", "active": false, "components": [
      {"type": "TorpedoSpawner", "fields": {"BossPathMovement": "Ship/Hull",
        "torpedoSpawnDelay": )" +
           std::to_string(launcher.delay) + R"(, "needKillTorpedoes": )" +
           std::to_string(launcher.need) + R"(,
        "torpedoPrefab": {"template": "TestTorpedo"}, "pathes": )" +
           launcher.paths + "}}]}";
}

// A torpedo that runs 1 unit a step, 2 hit points, on the player's side to show that its strike
// skips the side test.
constexpr const char* kTorpedo = R"({"root": {
  "active": false,
  "components": [
    {"type": "Torpedo", "fields": {"ObjectTR": "", "MeshTR": "Mesh", "moveSpeed": 1,
      "rotationSpeed": 1, "isPathRounded": false, "torpedoData": "TestTorpedoData"}},
    {"type": "ShapeRenderer", "fields": {"shape": "sphere"}},
    {"type": "BoxCollider", "fields": {"isTrigger": true}},
    {"type": "TargetToShoot", "fields": {"shootTargetType": "gun"}},
    {"type": "BossToroedoCollision", "fields": {"health": 2, "targetToShoot": "",
      "healthBar": "Bar", "torpedo": ""}}],
  "children": [{"name": "Mesh", "rotation": [0, 180, 0]},
    {"name": "Bar", "components": [{"type": "Slider", "fields": {"interactable": false}},
      {"type": "HealthBar", "fields": {"hpSlider": "Bar"}}]}]
}})";

// A wreck with three explosion points half a second apart, afloat for `destroyDelay` seconds.
inline std::string WreckJson(float destroyDelay) {
    // Three points at 0.5 seconds apart span one second from first to last, well inside the
    // default wreckLife of 3. A much shorter life could end the wreck before its last explosion.
    return R"({"root": {
  "components": [{"type": "BossRagdoll", "fields": {"destroyDelay": )" +
           std::to_string(destroyDelay) + R"(, "RagdollTR": "", "MeshTR": "Hull",
    "FxPlayDelay": 0.5, "FxPoses": ["Hull/Fire0", "Hull/Fire1", "Hull/Fire2"]}}],
  "children": [{"name": "Hull", "children": [
    {"name": "Fire0", "position": [0, 2, 10]}, {"name": "Fire1", "position": [0, 2, 0]},
    {"name": "Fire2", "position": [0, 2, -10]}]}]
}})";
}

// The name must match the torpedoData field of kTorpedo; BossSource registers this asset beside
// the template.
constexpr const char* kTorpedoData = R"({"name": "TestTorpedoData", "type": "GunData",
  "fields": {"EntityType": "player", "BulletDamage": 7}})";

class BossGame : public enemies_game::EnemiesGame {
protected:
    // The order here is the order of BossMovementStates, and the index names the path: stages[1]
    // sails Stage1.
    std::vector<StageSpec> stages;
    int turrets = 0;
    // Shared by every turret the fixture builds.
    int turretHealth = 10;
    std::string turretSounds = R"(["hit"])";
    std::vector<LauncherSpec> launchers;
    float shipSpeed = 0.5f;
    float wreckLife = 3;
    int bossReward = 500;
    std::string bossChildren;  // more children of the level, as JSON objects after a comma
    // Written without a leading comma, unlike bossChildren: ShipJson adds the comma when the text
    // is not empty.
    std::string stageFields;   // more fields of the ship's BossPathMovement

    // Returns a bare JSON member for the ship's BossPathMovement. A single stage {{"Flag"}, true}
    // becomes a state with path "Stage0", stateEnemies ["Flag"], isRotate false and isContunie
    // true.
    std::string StagesJson() const {
        std::string states;
        for (size_t s = 0; s < stages.size(); ++s) {
            const StageSpec& stage = stages[s];
            std::vector<std::string> enemies;
            for (const std::string& enemy : stage.enemies)
                enemies.push_back(Quoted(enemy));
            // The explicit std::string is needed because adding the two character literals
            // directly would not compile.
            states += std::string(s ? ", " : "") + R"({"path": "Stage)" + std::to_string(s) +
                      R"(", "stateEnemies": [)" + Join(enemies) + R"(], "isRotate": )" +
                      (stage.rotate ? "true" : "false") + R"(, "isContunie": )" +
                      (stage.transit ? "true" : "false") + "}";
        }
        return R"("BossMovementStates": [)" + states + "]";
    }

    // Builds the path objects that StagesJson refers to by name, so both must number stages alike.
    // Each object begins with a comma, so the result can only follow another child and is empty
    // when there are no stages.
    std::string StagePathsJson() const {
        std::string paths;
        for (size_t s = 0; s < stages.size(); ++s) {
            const std::string name = "Stage" + std::to_string(s);
            // Two lists grow in step: `waypoints` holds the references, such as "Stage0/W1", and
            // `markers` the child objects they resolve to, named just "W1".
            std::vector<std::string> waypoints, markers;
            for (size_t w = 0; w < stages[s].points.size(); ++w) {
                waypoints.push_back(Quoted(name + "/W" + std::to_string(w)));
                markers.push_back(R"({"name": "W)" + std::to_string(w) + R"(", "position": )" +
                                  stages[s].points[w] +
                                  R"(, "components": [{"type": "Waypoint"}]})");
            }
            paths += R"(, {"name": ")" + name +
                     R"(", "components": [{"type": "Path", "fields": {"ListWaypoints": [)" +
                     Join(waypoints) + R"(]}}], "children": [)" + Join(markers) + "]}";
        }
        return paths;
    }

    // Returns several sibling children of the level, not just the ship: the ship, one path per
    // stage and TorpedoPath. The text has no leading comma, so the caller supplies the separator.
    std::string ShipJson() const {
        std::string weapons;
        for (int t = 0; t < turrets; ++t)
            weapons += ", " + TurretJson(t, turretHealth, turretSounds);
        std::string launcherObjects;
        for (size_t l = 0; l < launchers.size(); ++l)
            launcherObjects += ", " + LauncherJson(static_cast<int>(l), launchers[l]);
        // Each turret's text starts with a comma, so the Deck child must come first in the hull's
        // list; it keeps the JSON valid with no turrets too. Launchers follow the closed hull in
        // the same way.
        return R"({"name": "Ship", "position": [0, 0, 100], "children": [
      {"name": "Hull", "rotation": [0, 90, 0], "components": [
        {"type": "BossPathMovement", "fields": {"ObjectTR": "Ship", "MeshTR": "Ship/Hull",
          "levelBoss": "", "bossRagdoll": {"template": "TestWreck"}, "moveSpeed": )" +
               std::to_string(shipSpeed) + R"(, "rotationSpeed": 1, "isPathRounded": false, )" +
               StagesJson() + (stageFields.empty() ? "" : ", " + stageFields) + R"(}}],
       "children": [{"name": "Deck"})" +
               weapons + R"(]})" + launcherObjects + R"(]}
    )" + StagePathsJson() +
               R"(,
    {"name": "TorpedoPath", "components": [{"type": "Path", "fields": {
      "ListWaypoints": ["TorpedoPath/W0", "TorpedoPath/W1"]}}], "children": [
      {"name": "W0", "position": [0, 0, 60], "components": [{"type": "Waypoint"}]},
      {"name": "W1", "position": [0, 0, 0], "components": [{"type": "Waypoint"}]}]})";
    }

    // The content folder of the boss game these settings describe.
    engine::ContentSource BossSource() {
        // These inherited settings have to be in place before Source() lays out the level. They
        // overwrite whatever a test put there.
        paths = {};
        spawning = false;
        levelType = game::GameConstants::LevelTypes::boss;
        // Assigned rather than appended, so repeated calls do not pile up children. A test's own
        // objects belong in bossChildren, which is joined on at the end.
        moreChildren = R"(, {"name": "Boat", "components": [
        {"type": "CharacterTransport", "fields": {"GameCamera": "Boat", "CharacterCollision": "Boat",
          "SoliderMesh": "Boat/Sailor", "WeaponsMesh": "Boat/Weapons",
          "MinigunStand": "Boat/Stand", "MinigunSoliderMesh": "Boat/StandGunner"}},
        {"type": "GameCamera", "fields": {"virtualCamera": "Boat/Camera", "ZoomTime": 0.5,
          "ZoomInValue": 40, "ZoomOutValue": 60,
          "DefaultPosition": [0, 4, -8], "MinigunPosition": [0, 5, -6]}},
        {"type": "BoxCollider", "fields": {"isTrigger": true}},
        {"type": "CharacterCollision", "fields": {"EntityType": "player", "CollisionTrigger": "Boat",
          "OnDeadEvent": [{"target": "", "operation": "OnLevelLose"}]}}],
       "children": [
        {"name": "Camera", "components": [{"type": "VirtualCamera", "fields": {"priority": 5}}]},
        {"name": "Sailor"}, {"name": "Weapons", "active": false},
        {"name": "Stand"}, {"name": "StandGunner"}]},
      {"name": "Aim", "components": [{"type": "Canvas"},
        {"type": "Aim", "fields": {"AimDetectRect": "Aim/Detector", "AimMovement": "Aim/Detector",
          "characterTransform": "Boat", "detectorSizeDefault": [200, 200], "detectorSizeAiming": [200, 200]}}],
       "children": [
        {"name": "Detector", "position": [360, 640], "components": [
          {"type": "Rect", "fields": {"size": [200, 200]}},
          {"type": "AimMovement", "fields": {"aimIconImage": "Aim/Icon", "aimIcon": "Aim/Icon"}}]},
        {"name": "Icon", "components": [{"type": "Rect"}, {"type": "Image"}]}]},
      {"name": "Sea", "components": [
        {"type": "LocationGenerator", "fields": {"character": "Boat", "piecesHolder": "Sea/Pieces"}}],
       "children": [{"name": "Pieces", "children": [{"name": "Piece", "components": [
        {"type": "ObjectForwardMovement", "fields": {"objectTR": "Sea/Pieces/Piece"}},
        {"type": "LocationPiece", "fields": {
          "LocationPiecesObjectForwardMovement": "Sea/Pieces/Piece"}}]}]}]}, )" +
                       ShipJson() + bossChildren;
        Source();  // lays out the level with its registry; the boss's own parts follow
        small_game::LevelSpec& level = spec.levels.front();
        level.component = "LevelBoss";
        level.characterHealth = 100;
        // Starts with a comma because it extends the fields Source() has already written.
        level.levelFields += R"(, "ClassicLevelLocationGenerator": "Sea",
          "BossPathMovement": "Ship/Hull", "Aim": "Aim", "CharacterTransport": "Boat")";
        spec.bossLevelReward = bossReward;
        spec.assets.push_back(kTorpedoData);
        // The spec is turned into content here, so changes to the level or the assets must come
        // before this call; the templates are added to the finished source afterwards.
        engine::ContentSource source = small_game::SmallGameContent(spec);
        source.Add("templates/TestSoldier.json", enemies_game::kSoldier);
        source.Add("templates/TestBoatWreck.json", enemies_game::kBoatWreck);
        source.Add("templates/TestPlaneWreck.json", enemies_game::kPlaneWreck);
        source.Add("templates/TestBoat.json",
                   enemies_game::TransportJson("BoatEnemyTransport", "groundEnemy", boatCrew));
        // The plane is given a crew of 0, while the boat above takes the fixture's boatCrew.
        source.Add("templates/TestPlane.json",
                   enemies_game::TransportJson("AirplaneEnemyTransport", "airEnemy", 0));
        source.Add("templates/TestTorpedo.json", kTorpedo);
        source.Add("templates/TestWreck.json", WreckJson(wreckLife));
        return source;
    }

    // Faulty content throws with the loader's own problem text, so a test with a bad setup stops
    // there with the reason. The loaded content is moved into the fixture before instantiating, so
    // it lives on after this function returns.
    void LaunchBoss() {
        engine::LoadedContent loaded = game::LoadGameContent(BossSource(), scene);
        if (!loaded.content) throw std::runtime_error(loaded.problems.Text());
        content = std::move(loaded);
        content.content->InstantiateScene(scene);
    }
    void StartBoss() {
        LaunchBoss();
        PlayUntilLive();
    }

    // The component sits on the hull, not on the Ship object that it moves. Like the other
    // accessors, this dereferences the lookup directly, so it is for use after launching.
    game::BossPathMovement& ship() const {
        return *InLevel("Ship/Hull").GetComponent<game::BossPathMovement>();
    }
    // The index must be below `turrets`, as only those objects were written into the level.
    game::BossWeaponCollision& turret(int index) const {
        return *InLevel("Ship/Hull/Turret" + std::to_string(index))
                    .GetComponent<game::BossWeaponCollision>();
    }
    game::TorpedoSpawner& launcher(int index) const {
        return *InLevel("Ship/Launcher" + std::to_string(index))
                    .GetComponent<game::TorpedoSpawner>();
    }
    float bossBar() const { return hub().UIController->GameScreen->BossHpSlider->Value(); }
    game::CharacterCollision& boat() const {
        return *InLevel("Boat").GetComponent<game::CharacterCollision>();
    }
    // Every torpedo of `launcher` still in the water.
    std::vector<game::BossToroedoCollision*> Torpedoes(int index) const {
        // The search covers the launcher's subtree, so it relies on torpedoes being parented under
        // the launcher that sent them. The pointers are a snapshot; call again after stepping the
        // scene.
        std::vector<game::BossToroedoCollision*> found;
        InLevel("Ship/Launcher" + std::to_string(index)).GetComponentsInChildren(found);
        return found;
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            scene.Frame(kStep);
    }
    // Delivers one hit through OnBulletEnter, so the target's own hit handling decides the
    // outcome. The damage of 1000 is far above the default turret health of 10 and the torpedo's
    // 2, and the gun is marked as the player's.
    void Kill(game::ObjectCollision& target) {
        game::GunData gun;
        gun.EntityType = game::GameConstants::EntityTypes::player;
        target.OnBulletEnter(1000, gun);
    }
};

}  // namespace boss_game
