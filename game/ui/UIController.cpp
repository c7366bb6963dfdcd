/*
 * Moves between menu, shop, play and result by switching screen objects and cameras on and off.
 * InitUI sets up the menu, StartGameButton swaps it for the play screen, and OnGameEnd puts up the
 * win or loss screen. Activating a screen does not run its OpenScreen, so a handler that needs
 * fresh contents calls that as well.
 */
#include "ui/UIController.h"

#include "audio/SettingsScreen.h"
#include "audio/SoundPlayer.h"
#include "core/GameStateController.h"
#include "engine/Scene.h"
#include "engine/ui/IndicatorRenderer.h"
#include "levels/Level.h"
#include "levels/LevelController.h"
#include "ui/GameScreen.h"
#include "ui/LoseScreen.h"
#include "ui/MenuScreen.h"
#include "ui/ShopScreen.h"
#include "ui/TutorialScreen.h"
#include "ui/WinScreen.h"

namespace game {

void UIController::DeclareFields(engine::Fields& f) {
    f("shopCamera", shopCamera);
    f("indicatorRenderer", indicatorRenderer).Required();
    f("MenuScreen", MenuScreen).Required();
    f("SettingsScreen", SettingsScreen).Required();
    f("ShopScreen", ShopScreen).Required();
    f("GameScreen", GameScreen).Required();
    f("LoseScreen", LoseScreen).Required();
    f("WinScreen", WinScreen).Required();
    f("WinSoundPlayer", WinSoundPlayer);
    f("LoseSoundPlayer", LoseSoundPlayer);
    f("TutorialScreen", TutorialScreen).Required();
}

void UIController::DeclareOperations(engine::Operations& ops) {
    ops("StartGameButton", &UIController::StartGameButton);
    ops("RestartGameButton", &UIController::RestartGameButton);
    ops("OpenShopButton", &UIController::OpenShopButton);
    ops("SettingsButton", &UIController::SettingsButton);
    ops("OnUpdateUI", &UIController::OnUpdateUI);
}

// Everything is hidden before the menu is shown, so a reload from any screen ends in the same
// state. InitShop works while the shop's object is inactive and turns the chosen weapon's models
// on.
void UIController::InitUI() {
    DisableAllScreens();
    GameScreen->UpdateEnemiesCount(0, 0);
    MenuScreen->object().SetActive(true);
    MenuScreen->OpenScreen();
    ShopScreen->InitShop();
    indicatorRenderer->SetVisible(false);
}

// InitShop left the chosen weapon's showcase models on; play starts without them.
void UIController::OnGameStart() {
    indicatorRenderer->SetVisible(true);
    ShopScreen->HideAllWeapons();
}

void UIController::OnGameEnd(bool isWin) {
    DisableAllScreens();
    if (!isWin) {
        LoseScreen->object().SetActive(true);
        if (LoseSoundPlayer) LoseSoundPlayer->PlaySound();
        return;
    }
    WinScreen->object().SetActive(true);
    if (WinSoundPlayer) WinSoundPlayer->PlaySound();
    // The level is read only for a win, whose screen is told whether it was a boss level.
    const Level& level = *gameStateController().LevelController->CurrentLevel;
    WinScreen->InitScreen(level.LevelType == GameConstants::LevelTypes::boss);
}

void UIController::OnUpdateUI() {
    MenuScreen->UpdateCoins();
}

void UIController::StartGameButton() {
    gameStateController().StartGame();
    if (shopCamera) shopCamera->SetActive(false);
    GameScreen->DisableAllCounters();
    MenuScreen->object().SetActive(false);
    GameScreen->object().SetActive(true);
    MenuScreen->OpenScreen();  // refreshes the hidden menu's labels
}

void UIController::RestartGameButton() {
    gameStateController().LoadGame();
    GameScreen->DisableAllCounters();
}

void UIController::OpenShopButton(bool isShopOpen) {
    const Level& level = *gameStateController().LevelController->CurrentLevel;
    if (level.LevelPrewievCamera) level.LevelPrewievCamera->SetActive(!isShopOpen);
    if (level.LevelGameCamera) level.LevelGameCamera->SetActive(!isShopOpen);
    ShopScreen->object().SetActive(isShopOpen);
    if (shopCamera) shopCamera->SetActive(isShopOpen);
    if (isShopOpen) {
        ShopScreen->OpenScreen();
    } else {
        // The shop's object is already inactive here; CloseScreen only stores the choice and
        // saves, and shows nothing.
        ShopScreen->CloseScreen();
    }
}

void UIController::SettingsButton(bool _isOpen) {
    scene().time().SetTimeScale(_isOpen ? 0 : 1);
}

// Only deactivates objects and runs no CloseScreen, so it does not save the shop's choice. A new
// screen must be added here, or it stays up through reloads and results.
void UIController::DisableAllScreens() {
    MenuScreen->object().SetActive(false);
    SettingsScreen->object().SetActive(false);
    ShopScreen->object().SetActive(false);
    GameScreen->object().SetActive(false);
    LoseScreen->object().SetActive(false);
    WinScreen->object().SetActive(false);
    TutorialScreen->object().SetActive(false);
}

}  // namespace game
