/*
 * Copies the saved coin and kill totals into two labels as plain decimal text; the labels do not
 * follow the saved values, so OpenScreen or an update method must run after a change.
 */
#include "ui/MenuScreen.h"

#include <string>

#include "core/GameStateController.h"
#include "core/SaveLoadContorller.h"
#include "engine/ui/Text.h"

namespace game {

void MenuScreen::DeclareFields(engine::Fields& f) {
    f("coinsCountText", coinsCountText).Required();
    f("killsCountText", killsCountText).Required();
}

void MenuScreen::OpenScreen() {
    UpdateCoins();
    UpdateKills();
}

void MenuScreen::UpdateCoins() {
    coinsCountText->SetText(std::to_string(gameStateController().SaveLoadContorller->CoinsCount));
}

void MenuScreen::UpdateKills() {
    killsCountText->SetText(std::to_string(gameStateController().SaveLoadContorller->KillsCount));
}

}  // namespace game
