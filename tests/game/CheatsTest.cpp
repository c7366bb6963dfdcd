// The testers' panel: coins, stepping through the level list, wiping the saves, the menu, and
// slow time while it is open.

#include <gtest/gtest.h>

#include "core/Cheats.h"
#include "core/GameConstants.h"
#include "engine/camera/CameraBrain.h"
#include "support/GameFixture.h"
#include "ui/ShopScreen.h"
#include "ui/ShopWeapon.h"
#include "ui/UIController.h"

namespace {

// Calls the cheat panel's methods directly and checks their effect on the save in memory, the
// stored keys, the screens and the speed of time. SetUp only describes three levels and two
// weapons, and each test then calls Launch() itself before it touches the panel. Memory, store and
// screen are checked separately because they need not change together: deleting the saves, for
// one, leaves the coins on the menu as they were.
class CheatsPanel : public game_fixture::GameFixture {
protected:
    void SetUp() override {
        // The base set-up runs first, and the levels and weapons are then put into its spec before
        // anything is launched.
        GameFixture::SetUp();
        spec.levels = {{"First"}, {"Second"}, {"Third"}};
        spec.weapons = {{"Starter", 0, 100, {"Starter1", "Starter2"}},
                        {"Cannon", 300, 200, {"Cannon1", "Cannon2"}}};
    }
    game::Cheats& Panel() const { return *Object("Cheats").GetComponent<game::Cheats>(); }
    const game::ShopWeapon& Weapon(int index) const {
        return *hub().UIController->ShopScreen->ShopWeapons[index];
    }
};

TEST_F(CheatsPanel, StepsThroughTheLevelListWrappingAtBothEnds) {
    Launch();
    Panel().ChangeLevelButton(false);  // before the first: back to the first
    EXPECT_EQ(save().CurrentLevel, 0);
    // The fallback of -5 is no valid level, so a key that was never written cannot pass for level
    // 0.
    EXPECT_EQ(store->GetInt(game::GameConstants::SAVE_LEVEL_NAME, -5), 0);
    EXPECT_EQ(LevelName(), "First");
    Panel().ChangeLevelButton(true);
    // From index 0 two steps reach index 2, the last of three, and the next step wraps round to 0.
    Panel().ChangeLevelButton(true);
    EXPECT_EQ(LevelName(), "Third");
    Panel().ChangeLevelButton(true);  // past the last: round to the first
    EXPECT_EQ(LevelName(), "First");
    EXPECT_EQ(store->GetInt(game::GameConstants::SAVE_LEVEL_NAME, -5), 0);
    EXPECT_TRUE(Shown("UI/Menu"));
}

TEST_F(CheatsPanel, CoinsAddedDuringPlayAreSavedAtOnceWhateverTheOutcome) {
    Launch();
    PlayUntilLive();
    const int before = save().CoinsCount;
    Panel().UpMoney();
    EXPECT_EQ(save().CoinsCount, before + 500);
    EXPECT_EQ(store->GetInt(game::GameConstants::SAVE_COINS_NAME, -1), before + 500);
    EXPECT_EQ(TextOf("UI/Menu/Coins"), std::to_string(before + 500));
    // Losing and restarting must not roll the coins back to what they were before the fight.
    level().OnLevelLose();
    Press("UI/Lose/RestartButton");
    EXPECT_EQ(save().CoinsCount, before + 500);
}

TEST_F(CheatsPanel, DeletingTheSavesLeavesOnlyTheFirstWeaponOwnedAndTheScreensAsTheyWere) {
    Launch();
    // Set straight into the save so that there is enough to buy the second weapon.
    save().CoinsCount = 1000;
    Press("UI/Menu/ShopButton");
    Press("UI/Shop/Next");
    Press("UI/Shop/Buy");
    // Stops here if the purchase failed, since the later check that the weapon is lost would
    // otherwise prove nothing.
    ASSERT_TRUE(Weapon(1).isBuyed);
    const std::string coinsShown = TextOf("UI/Menu/Coins");

    Panel().DeleteAllSaves();
    // The key itself has to be gone, not merely set to zero.
    EXPECT_FALSE(store->HasKey(game::GameConstants::SAVE_COINS_NAME));
    EXPECT_EQ(save().CoinsCount, 0);
    EXPECT_TRUE(Weapon(0).isBuyed);
    EXPECT_TRUE(Weapon(0).weaponLevels[0].isOpen);
    EXPECT_FALSE(Weapon(0).weaponLevels[1].isOpen);
    EXPECT_FALSE(Weapon(1).isBuyed);
    EXPECT_FALSE(Weapon(1).weaponLevels[0].isOpen);
    EXPECT_EQ(TextOf("UI/Menu/Coins"), coinsShown);  // until the next refresh
}

TEST_F(CheatsPanel, SlowsTimeWhileOpenAndReturnsToTheMenuBeforeTheCameraIsReady) {
    Launch();
    Panel().OpenCloseCheatsButton(true);
    EXPECT_FLOAT_EQ(scene.time().TimeScale(), 0.1f);
    Panel().OpenCloseCheatsButton(false);
    EXPECT_FLOAT_EQ(scene.time().TimeScale(), 1);

    Press("UI/Menu/StartButton");
    // No time passes between the start button and this call, so the camera is still on its way to
    // the game view.
    Panel().MainMenu();
    // Waits out the whole camera blend and half a second more, so a start left pending would go
    // live by now and fail the checks below.
    RunSeconds(hub().MainCameraBrain->DefaultBlendTime() + 0.5f);
    EXPECT_FALSE(hub().isGameStart);
    EXPECT_TRUE(Shown("UI/Menu"));
    EXPECT_FALSE(Shown("UI/Game"));
}

}  // namespace
