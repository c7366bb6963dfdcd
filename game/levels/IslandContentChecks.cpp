/*
 * Goes through the content's templates and reports island levels that are not fit to play, adding
 * each problem to one list instead of stopping at the first. CheckIslandContent chooses the checks
 * by the components on a template's root: barrels on any level, and the route, the lists and the
 * soldiers on ground levels. The checks only read the content, and each finding goes through
 * Report, which ties it to a field of the component at fault.
 */
#include "levels/IslandContentChecks.h"

#include <string>
#include <vector>

#include "enemies/BarrelCollision.h"
#include "enemies/Enemy.h"
#include "enemies/Path.h"
#include "engine/SceneObject.h"
#include "engine/content/Content.h"
#include "engine/content/ContentProblems.h"
#include "levels/EnemyBuilding.h"
#include "levels/IslandController.h"
#include "levels/LevelGround.h"

namespace game {

namespace {

// Files the problem where the owner was authored: a bad entry in an island's list of soldiers gets
// the owner's pointer followed by /fields/Enemies.
template <class Owner>
void Report(const engine::Content& content, const Owner& owner, std::string_view field,
            std::string_view message, engine::ContentProblems& problems) {
    engine::ContentOrigin origin = content.OriginOf(owner);
    problems.Add(origin.file, origin.pointer + "/fields/" + std::string(field), message);
}

// Climbs the parent links to the topmost node; an object without a parent is its own root.
// CheckListed compares the address returned, so this must give the object itself and not a copy.
const engine::SceneObject& RootOf(const engine::SceneObject& object) {
    const engine::Node* node = &object.node();
    while (node->Parent())
        node = node->Parent();
    return node->object();
}

// An island binds what it lists to the level being played, and the goal counts the soldiers
// the level holds: an entry from another template would be neither.
template <class T>
void CheckListed(const engine::Content& content, const IslandController& island,
                 const std::vector<engine::Handle<T>>& listed, std::string_view field,
                 const engine::SceneObject& levelRoot, engine::ContentProblems& problems) {
    for (const auto& handle : listed) {
        const T* entry = handle.Get();
        // Empty entries are passed over. Roots are compared by address, not by name, so an entry
        // from another template is caught even when both roots share a name.
        if (!entry || &RootOf(entry->object()) == &levelRoot) continue;
        Report(content, island, field,
               "IslandController on '" + island.object().Path() + "' lists '" +
                   entry->object().Path() + "', which is not part of the level '" +
                   levelRoot.Name() + "'",
               problems);
    }
}

void CheckSoldiersStart(const engine::Content& content, const IslandController& island,
                        engine::ContentProblems& problems) {
    for (const auto& handle : island.Enemies) {
        const Enemy* soldier = handle.Get();
        // InitIsland only changes how a listed soldier aims and does not start him, so the flag
        // has to be set in content.
        if (!soldier || soldier->isAutoInit) continue;
        Report(content, island, "Enemies",
               "IslandController on '" + island.object().Path() + "' lists the soldier '" +
                   soldier->object().Path() +
                   "', who has no transport to start him and needs isAutoInit",
               problems);
    }
}

void CheckRoute(const engine::Content& content, const LevelGround& level,
                engine::ContentProblems& problems) {
    const Path* route = level.CharacterPath.Get();
    // A count of 0 or 1 is reported and 2 passes. An unset route is not reported here; LevelGround
    // declares that field Required.
    if (!route || route->WaypointCount() >= 2) return;
    Report(content, level, "CharacterPath",
           std::string(level.Type().name) + " on '" + level.object().Path() + "': the route '" +
               route->object().Path() + "' holds " + std::to_string(route->WaypointCount()) +
               " waypoint; the player's boat needs at least two",
           problems);
}

// A barrel's blast brings down its linked building: a barrel linked to nothing would blow up
// in the middle of its death.
void CheckBarrels(const engine::Content& content, const engine::SceneObject& levelRoot,
                  engine::ContentProblems& problems) {
    std::vector<BarrelCollision*> barrels;
    // Barrels are gathered from the whole level and not from an island's lists, so one standing
    // apart from any island is checked too.
    levelRoot.GetComponentsInChildren(barrels, true);
    for (const BarrelCollision* barrel : barrels) {
        if (barrel->TargetObjectCollision) continue;
        Report(content, *barrel, "TargetObjectCollision",
               "BarrelCollision on '" + barrel->object().Path() +
                   "' is linked to no building; set its TargetObjectCollision",
               problems);
    }
}

}  // namespace

void CheckIslandContent(const engine::Content& content, engine::ContentProblems& problems) {
    for (const auto& [name, handle] : content.Templates()) {
        const engine::SceneObject* root = handle.Get();
        if (!root) continue;
        // This has to come before the LevelGround test below, which skips the rest of the loop for
        // other kinds of level.
        if (root->GetComponent<Level>()) CheckBarrels(content, *root, problems);
        const LevelGround* level = root->GetComponent<LevelGround>();
        if (!level) continue;
        CheckRoute(content, *level, problems);
        std::vector<IslandController*> islands;
        root->GetComponentsInChildren(islands, true);
        // Every island is held to the same level root, so an island may list a building that
        // stands under another island of the same level.
        for (const IslandController* island : islands) {
            CheckListed(content, *island, island->EnemyBuildings, "EnemyBuildings", *root,
                        problems);
            CheckListed(content, *island, island->Enemies, "Enemies", *root, problems);
            CheckSoldiersStart(content, *island, problems);
        }
    }
}

}  // namespace game
