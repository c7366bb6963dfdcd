/*
 * Handles panel operations that act at once on the time scale, the saved progress or the hub's
 * load. Coins and level are changed in memory first and then written with SaveAll.
 */
#include "core/Cheats.h"

#include "core/GameStateController.h"
#include "core/SaturatingMath.h"
#include "core/SaveLoadContorller.h"
#include "engine/Operations.h"
#include "engine/Scene.h"

namespace game {

namespace {
constexpr float kOpenTimeScale = 0.1f;
constexpr int kCoinsPerPress = 500;
}  // namespace

void Cheats::DeclareOperations(engine::Operations& ops) {
    ops("OpenCloseCheatsButton", &Cheats::OpenCloseCheatsButton);
    ops("MainMenu", &Cheats::MainMenu);
    ops("DeleteAllSaves", &Cheats::DeleteAllSaves);
    ops("UpMoney", &Cheats::UpMoney);
    ops("ChangeLevelButton", &Cheats::ChangeLevelButton);
}

void Cheats::OpenCloseCheatsButton(bool _open) {
    // Closing sets normal speed outright, whatever scale was in force before opening.
    scene().time().SetTimeScale(_open ? kOpenTimeScale : 1);
}

void Cheats::MainMenu() {
    gameStateController().LoadGame();
}

void Cheats::DeleteAllSaves() {
    SaveLoadContorller& save = *gameStateController().SaveLoadContorller;
    // The store is emptied first, or LoadAll would bring the old progress back.
    save.DeleteAllSaves();
    save.LoadAll();
}

void Cheats::UpMoney() {
    GameStateController& hub = gameStateController();
    SaveLoadContorller& save = *hub.SaveLoadContorller;
    save.CoinsCount = SaturatingAdd(save.CoinsCount, kCoinsPerPress);
    hub.UpdateUI();
    save.SaveAll();
}

void Cheats::ChangeLevelButton(bool _next) {
    SaveLoadContorller& save = *gameStateController().SaveLoadContorller;
    // A step back adds -1, so 3 becomes 2, and the result is saved before MainMenu starts the
    // load.
    save.CurrentLevel = SaturatingAdd(save.CurrentLevel, _next ? 1 : -1);
    save.SaveAll();
    MainMenu();
}

}  // namespace game
