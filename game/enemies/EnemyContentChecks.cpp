/*
 * Walks the templates and records each gap as a problem instead of stopping at the first, so one
 * run can list many. The transport catalogue comes from the scene template's hub and serves both
 * checks. Without it, the transport-kind check is skipped and only soldiers placed in a level have
 * their weapons checked. Spawners are sought through a template's whole tree, but a level only on
 * its root.
 */
#include "enemies/EnemyContentChecks.h"

#include <string>
#include <vector>

#include "core/GameStateController.h"
#include "enemies/EnemiesController.h"
#include "enemies/EnemiesTransportSpawnController.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyTransport.h"
#include "enemies/EnemyWeapon.h"
#include "enemies/Path.h"
#include "engine/SceneObject.h"
#include "engine/content/Content.h"
#include "engine/content/ContentProblems.h"
#include "levels/Level.h"

namespace game {

namespace {

// Reports at the field `field` of a component or an asset.
template <class Owner>
void Report(const engine::Content& content, const Owner& owner, std::string_view field,
            std::string_view message, engine::ContentProblems& problems) {
    // The problem points at one field inside the owner's own entry: "/fields/ListWaypoints", for
    // instance, is appended to the owner's pointer.
    engine::ContentOrigin origin = content.OriginOf(owner);
    problems.Add(origin.file, origin.pointer + "/fields/" + std::string(field), message);
}

// Gives null when the scene holds no hub, more than one, or a hub without a config; callers treat
// null as "no catalogue" and go on.
const GameConfig* SceneConfig(const engine::Content& content) {
    std::vector<GameStateController*> hubs;
    content.SceneTemplate().GetComponentsInChildren(hubs, true);
    return hubs.size() == 1 ? hubs.front()->GameConfig.Get() : nullptr;
}

// A value without a name entry yields "?", so a message can still be built around it.
std::string_view PathTypeName(GameConstants::PathTypes type) {
    for (const auto& entry : engine::EnumNames<GameConstants::PathTypes>::entries) {
        if (entry.value == static_cast<int>(type)) return entry.name;
    }
    return "?";
}

// One prefab of the right kind is enough; empty catalogue slots are skipped.
bool HasTransportFor(const GameConfig& config, GameConstants::PathTypes type) {
    for (const auto& prefab : config.AllEnemiesPrefabs) {
        if (prefab && prefab->pathType == type) return true;
    }
    return false;
}

// A spawned transport starts on waypoint 0 facing waypoint 1, and only a transport of the
// path's own kind may take it.
void CheckSpawnPaths(const engine::Content& content, const GameConfig* config,
                     const EnemiesTransportSpawnController& spawner,
                     engine::ContentProblems& problems) {
    const std::string owner = "spawn path of '" + spawner.object().Path() + "'";
    for (const auto& handle : spawner.allPathes) {
        const Path* path = handle.Get();
        if (!path) continue;  // reported as a required reference
        // Stricter than Path's own minimum of one waypoint, which still suits routes nobody spawns
        // on: a count of 1 is reported here, 2 passes.
        if (path->WaypointCount() < 2) {
            Report(content, *path, "ListWaypoints",
                   "Path on '" + path->object().Path() + "' is a " + owner + " and holds " +
                       std::to_string(path->WaypointCount()) +
                       " waypoint; a spawn path needs at least two",
                   problems);
        }
        // Filed against the catalogue, not the path, because adding a prefab there is what
        // satisfies it. A path that is also too short gets both problems.
        if (config && !HasTransportFor(*config, path->pathType)) {
            Report(content, *config, "AllEnemiesPrefabs",
                   "GameConfig '" + config->Name() + "' has no transport of pathType " +
                       std::string(PathTypeName(path->pathType)) + " for the " + owner + " '" +
                       path->object().Path() + "'",
                   problems);
        }
    }
}

// The soldiers a level fights with: those placed in it, and, where it spawns, the crews of
// every transport in the catalogue.
std::vector<const EnemyWeapon*> WeaponsOf(const engine::SceneObject& levelRoot, const Level& level,
                                          const GameConfig* config) {
    std::vector<EnemyWeapon*> weapons;
    levelRoot.GetComponentsInChildren(weapons, true);
    const EnemiesController* registry = level.EnemiesController.Get();
    // Transport crews count only when the level has a registry and spawns enemies; otherwise the
    // soldiers placed in it are the whole list.
    if (config && registry && level.isSpawnEnemies) {
        for (const auto& prefab : config->AllEnemiesPrefabs) {
            if (prefab) prefab->object().GetComponentsInChildren(weapons, true);
        }
    }
    // A vector of pointers does not convert to a vector of pointers to const, so the elements are
    // copied over by range.
    return {weapons.begin(), weapons.end()};
}

void CheckWeapons(const engine::Content& content, const std::string& levelName, const Level& level,
                  const std::vector<const EnemyWeapon*>& weapons,
                  engine::ContentProblems& problems) {
    const auto type = level.LevelType;
    for (const EnemyWeapon* weapon : weapons) {
        // Asks the same SettingsFor that SetRandomWeapon arms from, so the check and the game
        // agree on which list matters. A weapon whose other list is empty passes.
        if (!weapon->SettingsFor(type).empty()) continue;
        // SettingsFor returns a reference to one of two members, so comparing addresses tells
        // which list it chose without repeating the level-type rule here. It would stop working if
        // SettingsFor returned a copy.
        const bool ground = &weapon->SettingsFor(type) == &weapon->EnemyGroundWeaponSettings;
        Report(content, *weapon,
               ground ? "EnemyGroundWeaponSettings" : "EnemyDefaultWeaponSettings",
               "EnemyWeapon on '" + weapon->object().Path() + "' fights in the " +
                   std::string(LevelTypeName(type)) + " level '" + levelName +
                   "' and needs at least one weapon for it",
               problems);
    }
}

}  // namespace

void CheckEnemyContent(const engine::Content& content, engine::ContentProblems& problems) {
    const GameConfig* config = SceneConfig(content);
    for (const auto& [name, handle] : content.Templates()) {
        const engine::SceneObject* root = handle.Get();
        if (!root) continue;
        std::vector<EnemiesTransportSpawnController*> spawners;
        root->GetComponentsInChildren(spawners, true);
        for (const EnemiesTransportSpawnController* spawner : spawners)
            CheckSpawnPaths(content, config, *spawner, problems);
        // A template without a Level on its root gets only the spawn path check. A catalogue
        // weapon is tested once per spawning level, so it can be reported under several level
        // names.
        if (const Level* level = root->GetComponent<Level>())
            CheckWeapons(content, name, *level, WeaponsOf(*root, *level, config), problems);
    }
}

}  // namespace game
