#include "core/GameContentChecks.h"

#include <string>
#include <vector>

#include "core/GameStateController.h"
#include "enemies/EnemyContentChecks.h"
#include "engine/SceneObject.h"
#include "engine/content/Content.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "levels/Level.h"
#include "player/Aim.h"
#include "player/CharacterGunMovement.h"
#include "player/TargetToShoot.h"
#include "shooting/CharacterGunShooting.h"

namespace game {

namespace {

// Reports at `component`, or at its field `field` when one is named.
void Report(const engine::Content& content, const engine::Component& component,
            std::string_view field, std::string_view message, engine::ContentProblems& problems) {
    engine::ContentOrigin origin = content.OriginOf(component);
    std::string pointer = origin.pointer;
    if (!field.empty()) pointer.append("/").append(field);
    problems.Add(origin.file, pointer, message);
}

// The gun a level arms its gun control with must be carried by one of the control's weapon
// models: otherwise the player would have nothing to fire.
void CheckLevelGun(const engine::Content& content, const Level& level,
                   engine::ContentProblems& problems) {
    const CharacterGunMovement* control = level.CharacterGunMovement.Get();
    if (!control) return;
    if (!level.PlayerGunData) {
        return Report(content, level, "PlayerGunData",
                      "Level on '" + level.object().Path() + "' needs its PlayerGunData", problems);
    }
    for (const auto& gun : control->CharacterGuns()) {
        if (gun && gun->GunData == level.PlayerGunData) return;
    }
    const std::string& name = level.PlayerGunData->Name();
    const bool minigun = name == CharacterGunMovement::kMinigunName;
    Report(content, level, "PlayerGunData",
           "Level on '" + level.object().Path() + "' arms the gun with " +
               std::string(minigun ? "the minigun " : "") + "GunData '" + name +
               "', which no weapon model in characterGuns of '" + control->object().Path() +
               "' carries",
           problems);
}

// Visibility comes from a renderer on the target's own object; without one the aim would
// never see the target. The aim's rectangle is placed in a canvas's pixels.
void CheckTargets(const engine::Content& content, const engine::SceneObject& root,
                  engine::ContentProblems& problems) {
    std::vector<TargetToShoot*> targets;
    root.GetComponentsInChildren(targets, true);
    for (const TargetToShoot* target : targets) {
        if (target->GetComponent<engine::ShapeRenderer>()) continue;
        Report(content, *target, "",
               "TargetToShoot on '" + target->object().Path() +
                   "' needs a ShapeRenderer on the same object to be seen",
               problems);
    }
    std::vector<Aim*> aims;
    root.GetComponentsInChildren(aims, true);
    for (const Aim* aim : aims) {
        const engine::Rect* rect = aim->AimDetectRect.Get();
        if (rect && !engine::NearestCanvas(rect->object())) {
            Report(content, *aim, "AimDetectRect",
                   "Aim on '" + aim->object().Path() + "': its AimDetectRect '" +
                       rect->object().Path() + "' is under no Canvas",
                   problems);
        }
    }
}

void CheckHub(const engine::Content& content, engine::ContentProblems& problems) {
    std::vector<GameStateController*> hubs;
    content.SceneTemplate().GetComponentsInChildren(hubs, true);
    if (hubs.empty()) {
        engine::ContentOrigin scene = content.OriginOf(content.SceneTemplate());
        problems.Add(scene.file, scene.pointer,
                     "the scene needs exactly one GameStateController, found none");
    }
    if (hubs.size() <= 1) return;
    const std::string found =
        "the scene needs exactly one GameStateController, found " + std::to_string(hubs.size());
    for (const GameStateController* hub : hubs)
        Report(content, *hub, "", found, problems);
}

}  // namespace

void CheckGameContent(const engine::Content& content, engine::ContentProblems& problems) {
    for (const auto& [name, handle] : content.Templates()) {
        const engine::SceneObject* root = handle.Get();
        if (!root) continue;
        if (const Level* level = root->GetComponent<Level>())
            CheckLevelGun(content, *level, problems);
        CheckTargets(content, *root, problems);
    }
    CheckTargets(content, content.SceneTemplate(), problems);
    CheckHub(content, problems);
    CheckEnemyContent(content, problems);
}

}  // namespace game
