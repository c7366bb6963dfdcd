/*
 * Checks a scene template for the references the game needs and adds a problem for each one
 * missing, so that one run can list many gaps. CheckGameContent finds the single
 * GameStateController, checks its references, then follows two of them: the LevelController to its
 * list of levels, and the UIController to its screens and their widgets. Nothing is returned; the
 * outcome is whatever was added to `problems`.
 */
#include "core/GameContentChecks.h"

#include <string>
#include <vector>

#include "core/GameStateController.h"
#include "core/SaveLoadContorller.h"
#include "engine/SceneObject.h"
#include "engine/camera/CameraBrain.h"
#include "engine/content/Content.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "levels/Level.h"
#include "levels/LevelController.h"
#include "shooting/BulletPool.h"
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
    // Each pair holds a field's name for the message and whether it is set. Callers convert to
    // bool first, so references of different types fit in one list.
    for (const auto& [name, set] : references) {
        if (set) continue;
        problems.Add(
            kSceneFile, "",
            std::string(Owner::TypeName) + " on '" + owner.object().Path() + "' needs its " + name);
    }
}

void CheckScreens(const UIController& ui, engine::ContentProblems& problems) {
    RequireSet(ui,
               {{"MenuScreen", bool(ui.MenuScreen)},
                {"GameScreen", bool(ui.GameScreen)},
                {"WinScreen", bool(ui.WinScreen)},
                {"LoseScreen", bool(ui.LoseScreen)}},
               problems);
    // An unset screen was reported above and has no widgets to look into. The other screens are
    // still checked. LoseScreen only has to be set; nothing inside it is examined.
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
    // Counts from zero: three entries with the middle one unset give a single problem, for level
    // 1. An empty list skips the loop, leaving just the problem above.
    for (size_t i = 0; i < levels.Levels.size(); ++i) {
        if (!levels.Levels[i]) {
            problems.Add(kSceneFile, "",
                         "LevelController on '" + levels.object().Path() + "': level " +
                             std::to_string(i) + " is empty");
        }
    }
}

}  // namespace

void CheckGameContent(const engine::Content& content, engine::ContentProblems& problems) {
    std::vector<GameStateController*> hubs;
    content.SceneTemplate().GetComponentsInChildren(hubs, true);
    // With no hub there is nothing to follow, and with several it is unclear whose references
    // count, so either case ends the check after one problem.
    if (hubs.size() != 1) {
        problems.Add(kSceneFile, "",
                     "the scene needs exactly one GameStateController, found " +
                         std::to_string(hubs.size()));
        return;
    }
    const GameStateController& hub = *hubs.front();
    // The hub's methods follow the first five of these without a null test, and LoadGame alone
    // uses four, so a gap must show up here. MainCamera is a field of the hub too but is not
    // required.
    RequireSet(hub,
               {{"MainCameraBrain", bool(hub.MainCameraBrain)},
                {"SaveLoadContorller", bool(hub.SaveLoadContorller)},
                {"LevelController", bool(hub.LevelController)},
                {"UIController", bool(hub.UIController)},
                {"BulletPool", bool(hub.BulletPool)},
                {"GameConfig", bool(hub.GameConfig)}},
               problems);
    // The two checks are independent, so a missing LevelController does not hide gaps in the
    // screens.
    if (const LevelController* levels = hub.LevelController.Get()) CheckLevels(*levels, problems);
    if (const UIController* ui = hub.UIController.Get()) CheckScreens(*ui, problems);
}

}  // namespace game
