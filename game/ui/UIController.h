#pragma once
// The screen hub: shows the screens the flow needs and handles the buttons that move through
// it. The buttons are wired to these handlers in content.

#include "engine/Component.h"

namespace engine {
class IndicatorRenderer;
}

namespace game {

class GameScreen;
class SettingsScreen;
class SoundPlayer;
class LoseScreen;
class MenuScreen;
class ShopScreen;
class TutorialScreen;
class WinScreen;

class UIController : public engine::Component {
    GUNWALE_COMPONENT(UIController)

    engine::Handle<engine::SceneObject> shopCamera;
    // The screen markers of the targets: hidden in the menu, shown once play starts.
    engine::Handle<engine::IndicatorRenderer> indicatorRenderer;
    engine::Handle<game::MenuScreen> MenuScreen;
    engine::Handle<game::SettingsScreen> SettingsScreen;
    engine::Handle<game::ShopScreen> ShopScreen;
    engine::Handle<game::GameScreen> GameScreen;
    engine::Handle<game::LoseScreen> LoseScreen;
    engine::Handle<game::WinScreen> WinScreen;
    // The stingers of a win and a loss; may be absent.
    engine::Handle<game::SoundPlayer> WinSoundPlayer;
    engine::Handle<game::SoundPlayer> LoseSoundPlayer;
    engine::Handle<game::TutorialScreen> TutorialScreen;

    void DeclareFields(engine::Fields& f) override;
    void DeclareOperations(engine::Operations& ops) override;

    void InitUI();
    void OnGameStart();
    void OnGameEnd(bool isWin);
    void OnUpdateUI();
    void StartGameButton();
    void RestartGameButton();
    // The menu's shop button (true) and the shop's close button (false): the shop films its
    // showcase with its own camera while the level's cameras rest.
    void OpenShopButton(bool isShopOpen);
    // Opening the settings stops game time; closing them resumes it at normal speed.
    void SettingsButton(bool _isOpen);
    void DisableAllScreens();
};

}  // namespace game
