#include "core/GameContentChecks.h"

#include <string>
#include <vector>

#include "core/GameStateController.h"
#include "core/SaveLoadContorller.h"
#include "engine/SceneObject.h"
#include "engine/camera/CameraBrain.h"
#include "engine/content/Content.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IndicatorRenderer.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "levels/Level.h"
#include "levels/LevelController.h"
#include "player/Aim.h"
#include "player/AimMovement.h"
#include "player/CharacterGunMovement.h"
#include "player/TargetToShoot.h"
#include "shooting/BulletPool.h"
#include "shooting/CharacterGunShooting.h"
#include "ui/GameScreen.h"
#include "ui/LoseScreen.h"
#include "ui/MenuScreen.h"
#include "ui/UIController.h"
#include "ui/WinScreen.h"

namespace game {

namespace {

constexpr const char* kSceneFile = "scene.json";

// Reports each named reference of `owner` that is unset.
template <class Owner>
void RequireSet(const Owner& owner, std::initializer_list<std::pair<const char*, bool>> references,
                engine::ContentProblems& problems) {
    for (const auto& [name, set] : references) {
        if (set) continue;
        problems.Add(
            kSceneFile, "",
            std::string(Owner::TypeName) + " on '" + owner.object().Path() + "' needs its " + name);
    }
}

void CheckScreens(const UIController& ui, engine::ContentProblems& problems) {
    RequireSet(ui,
               {{"indicatorRenderer", bool(ui.indicatorRenderer)},
                {"MenuScreen", bool(ui.MenuScreen)},
                {"GameScreen", bool(ui.GameScreen)},
                {"WinScreen", bool(ui.WinScreen)},
                {"LoseScreen", bool(ui.LoseScreen)}},
               problems);
    if (const MenuScreen* menu = ui.MenuScreen.Get()) {
        RequireSet(*menu,
                   {{"coinsCountText", bool(menu->coinsCountText)},
                    {"killsCountText", bool(menu->killsCountText)}},
                   problems);
    }
    if (const GameScreen* game = ui.GameScreen.Get()) {
        RequireSet(*game,
                   {{"EnemiesCountText", bool(game->EnemiesCountText)},
                    {"BossHpSlider", bool(game->BossHpSlider)}},
                   problems);
    }
    if (const WinScreen* win = ui.WinScreen.Get()) {
        RequireSet(*win,
                   {{"levelPanels", bool(win->levelPanels)},
                    {"LevelsCoinsCountText", bool(win->LevelsCoinsCountText)},
                    {"KillsCountText", bool(win->KillsCountText)},
                    {"bossPanel", bool(win->bossPanel)},
                    {"BossCoinsCountText", bool(win->BossCoinsCountText)}},
                   problems);
    }
}

void CheckLevels(const LevelController& levels, engine::ContentProblems& problems) {
    if (levels.Levels.empty()) {
        problems.Add(
            kSceneFile, "",
            "LevelController on '" + levels.object().Path() + "' needs at least one level");
    }
    for (size_t i = 0; i < levels.Levels.size(); ++i) {
        if (!levels.Levels[i]) {
            problems.Add(kSceneFile, "",
                         "LevelController on '" + levels.object().Path() + "': level " +
                             std::to_string(i) + " is empty");
        }
    }
}

std::string TemplateFile(const std::string& name) {
    return "templates/" + name + ".json";
}

// The gun a level arms its gun control with must be carried by one of the control's weapon
// models: otherwise the player would have nothing to fire.
void CheckLevelGun(const std::string& file, const Level& level, engine::ContentProblems& problems) {
    const CharacterGunMovement* control = level.CharacterGunMovement.Get();
    if (!control) return;
    const std::string where = "Level on '" + level.object().Path() + "'";
    if (!level.PlayerGunData) {
        problems.Add(file, "", where + " needs its PlayerGunData");
        return;
    }
    for (const auto& gun : control->CharacterGuns()) {
        if (gun && gun->GunData == level.PlayerGunData) return;
    }
    const std::string& name = level.PlayerGunData->Name();
    const bool minigun = name == CharacterGunMovement::kMinigunName;
    problems.Add(file, "",
                 where + " arms the gun with " + (minigun ? "the minigun " : "") + "GunData '" +
                     name + "', which no weapon model in characterGuns of '" +
                     control->object().Path() + "' carries");
}

// Visibility comes from a renderer on the target's own object; without one the aim would
// never see the target.
void CheckTargets(const std::string& file, const engine::SceneObject& root,
                  engine::ContentProblems& problems) {
    std::vector<TargetToShoot*> targets;
    root.GetComponentsInChildren(targets, true);
    for (const TargetToShoot* target : targets) {
        if (target->GetComponent<engine::ShapeRenderer>()) continue;
        problems.Add(file, "",
                     "TargetToShoot on '" + target->object().Path() +
                         "' needs a ShapeRenderer on the same object to be seen");
    }
    std::vector<Aim*> aims;
    root.GetComponentsInChildren(aims, true);
    for (const Aim* aim : aims) {
        const engine::Rect* rect = aim->AimDetectRect.Get();
        if (!rect) {
            problems.Add(file, "", "Aim on '" + aim->object().Path() + "' needs its AimDetectRect");
        } else if (!engine::NearestCanvas(rect->object())) {
            problems.Add(file, "",
                         "Aim on '" + aim->object().Path() + "': its AimDetectRect '" +
                             rect->object().Path() + "' is under no Canvas");
        }
        if (!aim->AimMovement) {
            problems.Add(file, "", "Aim on '" + aim->object().Path() + "' needs its AimMovement");
        }
    }
}

void CheckTemplates(const engine::Content& content, engine::ContentProblems& problems) {
    for (const auto& [name, handle] : content.Templates()) {
        const engine::SceneObject* root = handle.Get();
        if (!root) continue;
        const std::string file = TemplateFile(name);
        if (const Level* level = root->GetComponent<Level>()) CheckLevelGun(file, *level, problems);
        CheckTargets(file, *root, problems);
    }
}

}  // namespace

void CheckGameContent(const engine::Content& content, engine::ContentProblems& problems) {
    CheckTemplates(content, problems);
    CheckTargets(kSceneFile, content.SceneTemplate(), problems);
    std::vector<GameStateController*> hubs;
    content.SceneTemplate().GetComponentsInChildren(hubs, true);
    if (hubs.size() != 1) {
        problems.Add(kSceneFile, "",
                     "the scene needs exactly one GameStateController, found " +
                         std::to_string(hubs.size()));
        return;
    }
    const GameStateController& hub = *hubs.front();
    RequireSet(hub,
               {{"MainCameraBrain", bool(hub.MainCameraBrain)},
                {"SaveLoadContorller", bool(hub.SaveLoadContorller)},
                {"LevelController", bool(hub.LevelController)},
                {"UIController", bool(hub.UIController)},
                {"BulletPool", bool(hub.BulletPool)},
                {"GameConfig", bool(hub.GameConfig)}},
               problems);
    if (const LevelController* levels = hub.LevelController.Get()) CheckLevels(*levels, problems);
    if (const UIController* ui = hub.UIController.Get()) CheckScreens(*ui, problems);
}

}  // namespace game
