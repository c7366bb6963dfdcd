#pragma once
// The main menu: the player's coins and kills.

#include "ui/UIScreen.h"

namespace engine {
class Text;
}

namespace game {

class MenuScreen : public UIScreen {
    GUNWALE_COMPONENT(MenuScreen)

    engine::Handle<engine::Text> coinsCountText;
    engine::Handle<engine::Text> killsCountText;

    void DeclareFields(engine::Fields& f) override;

    void OpenScreen() override;
    void UpdateCoins();
    void UpdateKills();
};

}  // namespace game
