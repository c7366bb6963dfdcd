/*
 * Turns a handful of settings into the JSON of a complete game, loads it and gives tests a way
 * into the running level. A test changes the fixture's fields first. Source then writes them into
 * the level, its paths and the transport templates, and LaunchEnemies loads that and instantiates
 * the scene. The fields are read only while Source runs, so later changes have no effect on a game
 * already launched. Once the level is being played, the lookup helpers find its objects by path,
 * and Alive lists the transports that are still fighting.
 */
#pragma once
// A small game with enemies: a classic level whose spawner puts test boats and airplanes on
// the paths a test lays out, and soldiers with one rifle each. The class-wide kill events
// start from a clean slate in every test.

#include <string>
#include <vector>

#include "core/GameContent.h"
#include "enemies/EnemiesController.h"
#include "enemies/EnemiesTransportSpawnController.h"
#include "enemies/EnemyTransport.h"
#include "support/GameFixture.h"

namespace enemies_game {

// Tests fill this by position, as in {"Sea2", "groundEnemy", 40, true}, so the order of the fields
// matters. The type is written out as the pathType and has to match that of a transport in the
// catalogue.
struct PathSpec {
    std::string name;
    std::string type = "groundEnemy";
    float x = 0;          // the path runs from (x, 0, 300) to (x, 0, 2000)
    bool single = false;  // only the first waypoint
};

// Writes a path with its waypoints as a level child.
inline std::string PathJson(const PathSpec& path) {
    const std::string x = std::to_string(path.x);
    // Lists the waypoints by their paths from the level's root: Sea1 gives "Sea1/W0", "Sea1/W1",
    // or just the first when single is set.
    const std::string waypoints =
        "\"" + path.name + "/W0\"" + (path.single ? "" : ", \"" + path.name + "/W1\"");
    // Both waypoint objects are written even for a single path. Only the list is shorter, and its
    // length is what the loader's check counts.
    return R"({"name": ")" + path.name + R"(", "components": [{"type": "Path", "fields": {
      "pathType": ")" +
           path.type + R"(", "ListWaypoints": [)" + waypoints + R"(]}}], "children": [
      {"name": "W0", "position": [)" +
           x + R"(, 0, 300], "components": [{"type": "Waypoint"}]},
      {"name": "W1", "position": [)" +
           x + R"(, 0, 2000], "components": [{"type": "Waypoint"}]}]})";
}

// A soldier with one rifle for every level kind.
constexpr const char* kSoldier = R"({"root": {
  "components": [
    {"type": "ShapeRenderer", "fields": {"shape": "capsule"}},
    {"type": "TargetToShoot", "fields": {"shootTargetType": "human"}},
    {"type": "Enemy", "fields": {"EnemyTarget": "", "EnemyWeapon": "", "EnemyMovement": "",
                                 "EnemyCollision": ""}},
    {"type": "EnemyMovement"},
    {"type": "EnemyWeapon", "fields": {"enemy": "",
      "EnemyDefaultWeaponSettings": [{"EnemyGunShooting": "Rifle", "GunMesh": "Rifle", "Chance": 100}],
      "EnemyGroundWeaponSettings": [{"EnemyGunShooting": "Rifle", "GunMesh": "Rifle", "Chance": 100}]}},
    {"type": "EnemyCollision", "fields": {"SoundPlayer": "HitSound"}}],
  "children": [
    {"name": "Rifle", "active": false, "components": [
      {"type": "EnemyGunShooting", "fields": {"GunData": "TestRifle", "BulletSpawnPos": "Rifle",
                                              "SoundPlayer": "Rifle/Shot"}}],
     "children": [{"name": "Shot", "components": [{"type": "AudioSource"}, {"type": "SoundPlayer",
       "fields": {"Source": "Rifle/Shot", "Clips": ["shot"], "MaxSoundVolume": 0.5}}]}]},
    {"name": "HitSound", "components": [{"type": "AudioSource"}, {"type": "SoundPlayer",
      "fields": {"Source": "HitSound", "Clips": ["hit_wood"], "MaxSoundVolume": 0.5}}]}]
}})";

// The shortest and longest delay are equal, so the wait between shots does not vary and tests can
// count on it.
constexpr const char* kRifle = R"({"name": "TestRifle", "type": "GunData", "fields": {
  "EntityType": "enemy", "ShootingDelayMin": 0.5, "ShootingDelayMax": 0.5, "BulletSpeed": 50,
  "BulletDamage": 1}})";

// Where a transport of `type` finds its wreck.
inline std::string WreckField(const std::string& type) {
    // Only the exact name BoatEnemyTransport gets the single boat wreck. Other types get the list
    // form that airplanes use, so a new kind of transport with a different field needs its own
    // case here.
    return type == "BoatEnemyTransport" ? R"("boatRagdollPrefab": {"template": "TestBoatWreck"})"
                                        : R"("ragdollPrefabs": [{"template": "TestPlaneWreck"}])";
}

// Wrecks that stay a second, the boat's drifting off by its own gate.
constexpr const char* kBoatWreck = R"({"root": {
  "components": [{"type": "BoatRagdoll", "fields": {"destroyDelay": 1, "RagdollPoolObject": "",
                                                    "RagdollTR": "", "MeshTR": "Mesh"}}],
  "children": [{"name": "Mesh"}]
}})";
constexpr const char* kPlaneWreck = R"({"root": {
  "components": [{"type": "AirplaneRagdoll", "fields": {"destroyDelay": 1}}]
}})";

// A transport template of `type` ("BoatEnemyTransport") on paths of `pathType`, with `crew`
// soldiers aboard.
inline std::string TransportJson(const std::string& type, const std::string& pathType, int crew) {
    // The crew is written twice: as child objects of Mesh and as the references in
    // enemiesInTransport, and the two must agree. A crew of 2 gives Soldier0 at x 0 and Soldier1
    // at x 1, listed as "Mesh/Soldier0", "Mesh/Soldier1". With no crew both texts stay empty,
    // which leaves Mesh with its Deck alone and the list as [].
    std::string soldiers, refs;
    for (int i = 0; i < crew; ++i) {
        const std::string name = "Soldier" + std::to_string(i);
        // Each soldier starts with a comma because Deck always stands before it in the children.
        // The references have nothing in front of them, so the first goes without.
        soldiers += R"(, {"instance": "TestSoldier", "name": ")" + name + R"(", "position": [)" +
                    std::to_string(i) + ", 1, 0]}";
        refs += std::string(refs.empty() ? "" : ", ") + "\"Mesh/" + name + "\"";
    }
    // The transport component sits on the root, while the collision, the target and the crew sit
    // on Mesh; the references into them therefore start with Mesh.
    return R"({"root": {
  "components": [{"type": ")" +
           type + R"(", "fields": {
    "ObjectTR": "", "MeshTR": "Mesh", "moveSpeed": 0.1, "rotationSpeed": 0.1,
    "pathType": ")" +
           pathType + R"(", "EnemyTransportCollision": "Mesh", "SoundPlayer": "Engine", )" +
           WreckField(type) + R"(,
    "enemiesInTransport": [)" +
           refs + R"(]}},
    {"type": "PoolSoundPlayer", "fields": {"Clips": ["hit"], "MaxSoundVolume": 0.6}}],
  "children": [
   {"name": "Engine", "components": [{"type": "AudioSource", "fields": {"loop": true}},
     {"type": "SoundPlayer", "fields": {"Source": "Engine", "Clips": ["engine"],
                                        "MaxSoundVolume": 0.4}}]},
   {"name": "Mesh", "components": [
    {"type": "ShapeRenderer", "fields": {"shape": "box"}},
    {"type": "TargetToShoot"},
    {"type": "EnemyTransportCollision", "fields": {"health": 10, "targetToShoot": "Mesh",
                                                    "PoolSoundPlayer": ""}}],
    "children": [{"name": "Deck"})" +
           soldiers + R"(]}]
}})";
}

// The defaults describe a classic level with two ground paths 40 apart and a catalogue of one boat
// and one airplane. Tests change fields before calling Source or LaunchEnemies.
class EnemiesGame : public game_fixture::GameFixture {
protected:
    int killGoal = 5;
    float spawnDelay = 3;
    float shootDistance = 0;
    int enemyHealth = 3;
    // Applies to the boat only; the airplane template is always written without a crew.
    int boatCrew = 0;
    // Turning this off only clears the level's flag. The spawner, its paths and the catalogue are
    // still written and still have to load.
    bool spawning = true;
    game::GameConstants::LevelTypes levelType = game::GameConstants::LevelTypes::classic;
    // A JSON array placed as it stands into the config. It needs a transport for each kind of path
    // the level spawns on, or the content is refused.
    std::string catalogue = R"([{"template": "TestBoat"}, {"template": "TestPlane"}])";
    std::vector<PathSpec> paths = {{"Sea1"}, {"Sea2", "groundEnemy", 40}};
    std::string moreChildren;  // more level children, as JSON objects after a comma

    // The kill events belong to the class and not to an instance, so handlers left by another test
    // would still be called here.
    void SetUp() override {
        GameFixture::SetUp();
        game::EnemiesController::ClearEvents();
    }
    // Cleared again at the end, so that handlers bound to this test's objects do not outlive them.
    void TearDown() override { game::EnemiesController::ClearEvents(); }

    // The content folder of the game these settings describe.
    engine::ContentSource Source() {
        // One pass over the paths fills two texts: the quoted names for the spawner's list, and
        // the path objects for the level's children. Each object brings its own leading comma, as
        // it follows the Enemies object.
        std::string pathList, pathObjects;
        for (const PathSpec& path : paths) {
            pathList += std::string(pathList.empty() ? "" : ", ") + "\"" + path.name + "\"";
            pathObjects += ", " + PathJson(path);
        }
        // Replaces the levels completely, so changes a test makes to spec.levels beforehand are
        // lost; use the fixture's fields instead. It also lets Source be called repeatedly without
        // piling up levels.
        spec.levels = {{"Sea", levelType, killGoal}};
        small_game::LevelSpec& level = spec.levels.front();
        level.levelFields = R"("EnemiesController": "Enemies", "CharacterTarget": "Target",
          "isSpawnEnemies": )" +
                            std::string(spawning ? "true" : "false") +
                            R"(, "EnemyShootDistance": )" + std::to_string(shootDistance) +
                            R"(, "EnemyHealth": )" + std::to_string(enemyHealth);
        level.children = R"({"name": "Target", "position": [0, 1, 0]},
          {"name": "Enemies", "components": [
            {"type": "EnemiesController", "fields": {"EnemiesTransportSpawnController": "Enemies"}},
            {"type": "EnemiesTransportSpawnController", "fields": {"enemiesController": "Enemies",
              "SapwnDelay": )" +
                         std::to_string(spawnDelay) + R"(, "allPathes": [)" + pathList + "]}}]}" +
                         pathObjects + moreChildren;
        spec.configFields = R"("AllEnemiesPrefabs": )" + catalogue;
        spec.assets = {kRifle};
        // The templates are added to the finished source, and a test can do the same with the
        // returned one before loading it.
        engine::ContentSource source = small_game::SmallGameContent(spec);
        source.Add("templates/TestSoldier.json", kSoldier);
        source.Add("templates/TestBoatWreck.json", kBoatWreck);
        source.Add("templates/TestPlaneWreck.json", kPlaneWreck);
        source.Add("templates/TestBoat.json",
                   TransportJson("BoatEnemyTransport", "groundEnemy", boatCrew));
        source.Add("templates/TestPlane.json",
                   TransportJson("AirplaneEnemyTransport", "airEnemy", 0));
        return source;
    }

    void LaunchEnemies() {
        engine::LoadedContent loaded = game::LoadGameContent(Source(), scene);
        // Refused content comes back as null with the reasons beside it. Throwing them makes the
        // test fail with the loader's own text instead of on a null pointer.
        if (!loaded.content) throw std::runtime_error(loaded.problems.Text());
        // Moved into the fixture before instantiating, so that the content lives on after this
        // call. The local is not to be used past this line.
        content = std::move(loaded);
        content.content->InstantiateScene(scene);
    }

    // An object of the level being played, by its path inside the level.
    engine::SceneObject& InLevel(const std::string& path) const {
        // The level's own path is put in front, so callers pass what the JSON uses, such as
        // Sea1/W0. A missing object throws with its name.
        engine::SceneObject* found = scene.Find(level().object().Path() + "/" + path);
        if (!found) throw std::runtime_error("no object " + path + " in the level");
        return *found;
    }
    // The registry and the spawner are two components of the same Enemies object.
    game::EnemiesController& registry() const {
        return *InLevel("Enemies").GetComponent<game::EnemiesController>();
    }
    game::EnemiesTransportSpawnController& spawner() const {
        return *InLevel("Enemies").GetComponent<game::EnemiesTransportSpawnController>();
    }
    // The spawned transports still alive, in the order they came.
    std::vector<game::EnemyTransport*> Alive() const {
        std::vector<game::EnemyTransport*> alive;
        // The registry's list can hold empty references and transports already killed; both are
        // skipped. The result is a snapshot of plain pointers, so ask again after running frames.
        for (const auto& transport : registry().EnemiesTemp)
            if (transport && !transport->IsKilled()) alive.push_back(transport.Get());
        return alive;
    }
};

}  // namespace enemies_game
