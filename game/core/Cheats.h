#pragma once
// The testers' panel: slow the game while it is open, add coins, step to the next or the
// previous level, wipe the saved progress, return to the menu. It keeps nothing of its own;
// every action goes through the hub and the saved progress.

#include "engine/Component.h"

namespace game {

class Cheats : public engine::Component {
    GUNWALE_COMPONENT(Cheats)

    void DeclareOperations(engine::Operations& ops) override;

    // Time runs at a tenth while the panel is open; showing and hiding it is the button's.
    void OpenCloseCheatsButton(bool _open);
    void MainMenu();
    // Empties the store and reloads the defaults into memory; the level and the screens
    // stay as they are until the next load.
    void DeleteAllSaves();
    void UpMoney();
    void ChangeLevelButton(bool _next);
};

}  // namespace game
