#pragma once
// The result after a win: the coins and kills of a level, or the boss reward.

#include "ui/UIScreen.h"

namespace engine {
class Text;
}

namespace game {

class WinScreen : public UIScreen {
    GUNWALE_COMPONENT(WinScreen)

    engine::Handle<engine::SceneObject> levelPanels;
    engine::Handle<engine::Text> LevelsCoinsCountText;
    engine::Handle<engine::Text> KillsCountText;
    engine::Handle<engine::SceneObject> bossPanel;
    engine::Handle<engine::Text> BossCoinsCountText;

    void DeclareFields(engine::Fields& f) override;

    // Fills every label; the panel shown decides which of them the player sees.
    void InitScreen(bool _isBossLevel);
};

}  // namespace game
