/*
 * Looks through the content templates for boss ships, turrets, launchers and torpedoes whose
 * set-up would keep a fight from working. CheckBossContent() drives it: stage rules and hit sounds
 * are checked in each template that resolves, while the ties between level, ship, turrets and
 * launchers are checked only where the root carries a Level. The checks read the content and add
 * to one shared list of problems, so a single run can report several of them. Report() and
 * StageField() turn an owner and a field into the place a problem is shown at.
 */
#include "boss/BossContentChecks.h"

#include <algorithm>
#include <string>
#include <vector>

#include "boss/BossPathMovement.h"
#include "boss/BossToroedoCollision.h"
#include "boss/BossWeaponCollision.h"
#include "boss/LevelBoss.h"
#include "boss/TorpedoSpawner.h"
#include "enemies/IEntity.h"
#include "engine/SceneObject.h"
#include "engine/audio/BuiltInClips.h"
#include "engine/content/Content.h"
#include "engine/content/ContentProblems.h"
#include "levels/Level.h"

namespace game {

namespace {

void Report(const engine::Content& content, const engine::Component& owner,
            const std::string& field, const std::string& message,
            engine::ContentProblems& problems) {
    // The origin supplies the file and the owner's own pointer; the field path is added under
    // "/fields/", so a launcher without paths is reported at its pointer plus "/fields/pathes".
    engine::ContentOrigin origin = content.OriginOf(owner);
    problems.Add(origin.file, origin.pointer + "/fields/" + field, message);
}

// Both indices in a stage path count from 0, as in the vectors: StageField(1, "stateEnemies/0")
// gives "BossMovementStates/1/stateEnemies/0", the first enemy of the second stage.
std::string StageField(size_t stage, std::string_view rest) {
    return "BossMovementStates/" + std::to_string(stage) + "/" + std::string(rest);
}

// Compares object addresses across all stages of the ship, so a parent or child of a listed object
// does not match. A ship without stages, or with empty ones, gives false.
bool IsListed(const BossPathMovement& ship, const engine::SceneObject& object) {
    return std::ranges::any_of(ship.BossMovementStates, [&](const BossMovementState& state) {
        return std::ranges::any_of(state.stateEnemies,
                                   [&](const auto& enemy) { return enemy.Get() == &object; });
    });
}

// A stage wakes its enemies, and it ends when the last of them is reported dead, which only
// something with an IEntity can be; a transit stage also ends where its path ends.
void CheckStages(const engine::Content& content, const BossPathMovement& ship,
                 engine::ContentProblems& problems) {
    const std::string shipName = "the boss ship '" + ship.object().Path() + "'";
    for (size_t s = 0; s < ship.BossMovementStates.size(); ++s) {
        const BossMovementState& state = ship.BossMovementStates[s];
        for (size_t e = 0; e < state.stateEnemies.size(); ++e) {
            const engine::SceneObject* enemy = state.stateEnemies[e].Get();
            if (!enemy) continue;  // reported as a required reference
            const std::string field = StageField(s, "stateEnemies/" + std::to_string(e));
            const std::string what = "stage enemy '" + enemy->Path() + "' of stage " +
                                     std::to_string(s) + " of " + shipName;
            if (enemy->ActiveSelf()) {
                Report(content, ship, field,
                       what +
                           " is active in the template; it must start inactive, woken by "
                           "its stage",
                       problems);
            }
            // Tested apart from the active check above, so one enemy can be reported twice under
            // the same field. Transit stages are exempt because the end of their path can end them
            // even if this enemy's death is never reported.
            if (!state.isContunie && !enemy->GetComponent<IEntity>()) {
                Report(content, ship, field,
                       what +
                           " is no soldier, transport, turret or launcher, so its death is "
                           "never reported and the stage, not a transit stage, cannot end",
                       problems);
            }
        }
    }
}

// A ship template may leave its ties to the level open; a level must close them. The ship
// matches a death by the object listed in the stage, so a turret or a launcher must be listed
// by its own object, not by one above or below it.
void CheckTies(const engine::Content& content, const engine::SceneObject& levelRoot,
               engine::ContentProblems& problems) {
    std::vector<BossPathMovement*> ships;
    // Ships, turrets and launchers are each gathered from the level root and not from a ship, so a
    // turret that names no ship is still found.
    levelRoot.GetComponentsInChildren(ships, true);
    for (const BossPathMovement* ship : ships) {
        if (!ship->levelBoss) {
            Report(content, *ship, "levelBoss",
                   "the boss ship '" + ship->object().Path() + "' names no LevelBoss", problems);
        }
    }
    std::vector<BossWeaponCollision*> turrets;
    levelRoot.GetComponentsInChildren(turrets, true);
    for (const BossWeaponCollision* turret : turrets) {
        const BossPathMovement* ship = turret->bossPathMovement.Get();
        const std::string name = "the turret '" + turret->object().Path() + "'";
        // The missing ship comes first because IsListed() needs a real one; a turret therefore
        // gets one of the two reports, never both.
        if (!ship) {
            Report(content, *turret, "bossPathMovement", name + " names no ship", problems);
        } else if (!IsListed(*ship, turret->object())) {
            Report(content, *turret, "bossPathMovement",
                   name + " is listed in no stage of its ship by its own object", problems);
        }
    }
    std::vector<TorpedoSpawner*> launchers;
    levelRoot.GetComponentsInChildren(launchers, true);
    for (const TorpedoSpawner* launcher : launchers) {
        const BossPathMovement* ship = launcher->BossPathMovement.Get();
        const std::string name = "the torpedo launcher '" + launcher->object().Path() + "'";
        // The same pair of tests as for turrets, reading the launcher's own BossPathMovement
        // field.
        if (!ship) {
            Report(content, *launcher, "BossPathMovement", name + " names no ship", problems);
        } else if (!IsListed(*ship, launcher->object())) {
            Report(content, *launcher, "BossPathMovement",
                   name + " is listed in no stage of its ship by its own object", problems);
        }
        // Stands outside the ship tests, so a launcher with neither a ship nor a path gets two
        // reports.
        if (launcher->pathes.empty()) {
            Report(content, *launcher, "pathes", name + " has no torpedo path", problems);
        }
    }
}

// One body serves both collision types because each has a list named TrannsportCollisionSounds.
// Another type can be checked this way if it is a component with a list of clip names under that
// same name.
template <class Collision>
void CheckSounds(const engine::Content& content, const engine::SceneObject& root,
                 engine::ContentProblems& problems) {
    std::vector<Collision*> collisions;
    root.GetComponentsInChildren(collisions, true);
    for (const Collision* collision : collisions) {
        const auto& clips = collision->TrannsportCollisionSounds;
        for (size_t c = 0; c < clips.size(); ++c) {
            // An empty name gets no exemption of its own here, unlike in CheckClip() of the sound
            // checks. An empty list passes, as there is nothing to test.
            if (engine::IsBuiltInClip(clips[c])) continue;
            Report(content, *collision, "TrannsportCollisionSounds/" + std::to_string(c),
                   "'" + clips[c] + "' is not a built-in clip", problems);
        }
    }
}

}  // namespace

void CheckBossContent(const engine::Content& content, engine::ContentProblems& problems) {
    for (const auto& [name, handle] : content.Templates()) {
        const engine::SceneObject* root = handle.Get();
        if (!root) continue;
        std::vector<BossPathMovement*> ships;
        root->GetComponentsInChildren(ships, true);
        for (const BossPathMovement* ship : ships)
            CheckStages(content, *ship, problems);
        // Only the root itself is asked for a Level. A ship template checked on its own is thus
        // not blamed for ties that are closed once it is placed in a level.
        if (root->GetComponent<Level>()) CheckTies(content, *root, problems);
        CheckSounds<BossWeaponCollision>(content, *root, problems);
        CheckSounds<BossToroedoCollision>(content, *root, problems);
    }
}

}  // namespace game
