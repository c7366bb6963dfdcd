// The weapon shop: buying, upgrading, browsing and choosing, what it saves, and the gun the
// level arms with its choice.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ArmedGame.h"
#include "core/GameContent.h"
#include "engine/Log.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "support/GameFixture.h"
#include "ui/ShopScreen.h"
#include "ui/ShopWeapon.h"
#include "ui/UIController.h"
#include "ui/WeaponPreviewPanel.h"

namespace {

using game::GameConstants;
using game::ShopWeapon;
using Types = game::WeaponPreviewPanel::WeaponHaracteristicsTypes;

// Three weapons: the free one with three levels, a second for 200 with upgrades at 100, and a
// third with a single level.
std::vector<small_game::WeaponSpec> ThreeWeapons() {
    // An upgrade is priced by the level it opens: upgradePrice times that level's index plus one.
    // Rifle's second level (index 1) costs 50 * 2 = 100, Cannon's third (index 2) costs 100 * 3 =
    // 300. Rocket has no second level, so its 0 is not asked for. The gun names differ throughout,
    // so one name tells both weapon and level.
    return {{"Rifle", 0, 50, {"Rifle1", "Rifle2", "Rifle3"}},
            {"Cannon", 200, 100, {"Cannon1", "Cannon2", "Cannon3"}},
            {"Rocket", 500, 0, {"Rocket1"}}};
}

// Drives the shop through its buttons and checks three things against each other: what the screen
// shows, what the running game holds, and what the store has saved. A test that needs earlier
// progress writes the store's keys before launching, because the launch itself loads them.
class Shop : public game_fixture::GameFixture {
protected:
    // Replaces both the weapons and the level list of the spec, so a test with a level list of its
    // own has to fill the spec and call Launch directly. The one level is named First, which is
    // where the camera paths under Hub/First come from.
    void LaunchShop(GameConstants::LevelTypes type = GameConstants::LevelTypes::classic) {
        spec.weapons = ThreeWeapons();
        spec.levels = {{"First", type}};
        Launch();
    }

    game::ShopScreen& shop() const { return *hub().UIController->ShopScreen; }
    game::WeaponPreviewPanel& panel() const {
        return *Object("UI/Shop/Panel").GetComponent<game::WeaponPreviewPanel>();
    }
    ShopWeapon& weapon(const std::string& name) const {
        return *Object("Showcase/" + name).GetComponent<ShopWeapon>();
    }
    // The gun data name of the chosen level, or "" when none is chosen.
    std::string Chosen() const {
        // The choice is a handle that can be empty, so it is tested before the gun data is read.
        // This is the gun the next start would use, which can differ from the saved CurrentWeapon.
        const game::WeaponLevel* level = shop().ChoosenWeapon.Get();
        return level ? level->gunData->Name() : "";
    }
    std::vector<bool> OpenLevels(const std::string& name) const {
        // One flag per level, lowest first, so {true, true, false} means that the next upgrade
        // opens the level at index 2.
        std::vector<bool> open;
        for (const game::WeaponLevel& level : weapon(name).weaponLevels)
            open.push_back(level.isOpen);
        return open;
    }
    void OpenShop() { Press("UI/Menu/ShopButton"); }
    void CloseShop() { Press("UI/Shop/Close"); }
    void Next() { Press("UI/Shop/Next"); }
    void Previous() { Press("UI/Shop/Previous"); }
    // The models shown on the showcase, by path under it.
    std::vector<std::string> ShownModels() const {
        // The result follows the two loops, weapon first and then part, so expected lists must be
        // written in that order.
        std::vector<std::string> shown;
        for (const std::string name : {"Rifle", "Cannon", "Rocket"}) {
            for (const std::string part : {"General", "Soldier", "Level0", "Level1", "Level2"}) {
                // Looked up with scene.Find, which takes the full path from Main and gives null
                // for a path that is not there. Rocket has a single level, so a path such as
                // Rocket/Level1 is skipped instead of failing the test.
                engine::SceneObject* object = scene.Find("Main/Showcase/" + name + "/" + part);
                if (object && object->ActiveSelf()) shown.push_back(name + "/" + part);
            }
        }
        return shown;
    }
};

// With nothing in the store the load still gives the player a usable gun: the first weapon of the
// list is owned and its first level is open, without a coin being spent.
TEST_F(Shop, AFirstRunOwnsTheFirstWeaponAtItsFirstLevelAndShowsIt) {
    LaunchShop();
    EXPECT_TRUE(weapon("Rifle").isBuyed);
    EXPECT_EQ(OpenLevels("Rifle"), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(weapon("Cannon").isBuyed);
    EXPECT_EQ(OpenLevels("Cannon"), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Chosen(), "Rifle1");
    OpenShop();
    EXPECT_TRUE(Shown("UI/Shop"));
    EXPECT_EQ(TextOf("UI/Shop/Name"), "Rifle");
    EXPECT_FALSE(Shown("UI/Shop/Lock"));
    EXPECT_TRUE(Shown("UI/Shop/Upgrade"));
    EXPECT_EQ(TextOf("UI/Shop/Upgrade/Price"), "100$") << "level 1 costs twice upgradePrice";
    EXPECT_FALSE(Shown("UI/Shop/Buy"));
    EXPECT_EQ(ShownModels(),
              (std::vector<std::string>{"Rifle/General", "Rifle/Soldier", "Rifle/Level0"}));
}

// Browsing moves the name, price and showcase, while the choice and the panel's gun stay on the
// last weapon the player can use.
TEST_F(Shop, AWeaponNotBoughtShowsItsLockAndPriceAndChangesNoChoice) {
    LaunchShop();
    OpenShop();
    // Kept as a pointer so that the later check compares identity: the panel must still show the
    // very same gun data, not another with equal figures.
    const game::GunData* shownBefore = panel().DisplayedGunData();
    Next();
    EXPECT_EQ(TextOf("UI/Shop/Name"), "Cannon");
    EXPECT_TRUE(Shown("UI/Shop/Lock"));
    EXPECT_TRUE(Shown("UI/Shop/Buy"));
    EXPECT_EQ(TextOf("UI/Shop/Buy/Price"), "200$");
    EXPECT_FALSE(Shown("UI/Shop/Upgrade"));
    EXPECT_FALSE(Shown("UI/Shop/MaxUpgrade"));
    EXPECT_EQ(Chosen(), "Rifle1");
    EXPECT_EQ(panel().DisplayedGunData(), shownBefore);
    // The showcase does follow the browsing, and shows a weapon that is not bought at its first
    // level although none of its levels is open.
    EXPECT_EQ(ShownModels(),
              (std::vector<std::string>{"Cannon/General", "Cannon/Soldier", "Cannon/Level0"}));
}

TEST_F(Shop, BuyingTakesThePriceOnlyWhenTheCoinsReachIt) {
    struct Case {
        int coins;
        bool bought;
        int left;
    };
    // Cannon costs 200. One coin short buys nothing and keeps all 199, the exact price is enough
    // and leaves 0, and 350 leaves 150.
    for (const Case c : {Case{199, false, 199}, Case{200, true, 0}, Case{350, true, 150}}) {
        SCOPED_TRACE(c.coins);
        // Clears the round before. Closing the shop on the bought Cannon saved it as the choice,
        // and without this the shop would open on Cannon and one press of Next would land on
        // Rocket.
        store->DeleteAll();
        store->SetInt("COINS", c.coins);
        // The scene is launched in the first round and reused afterwards. The LoadGame below is
        // what makes the later rounds read the coins just stored.
        if (!game::GameStateController::GameStateControllerInstance) LaunchShop();
        hub().LoadGame();
        OpenShop();
        Next();
        Press("UI/Shop/Buy");
        EXPECT_EQ(weapon("Cannon").isBuyed, c.bought);
        EXPECT_EQ(save().CoinsCount, c.left);
        EXPECT_EQ(TextOf("UI/Menu/Coins"), std::to_string(c.left));
        EXPECT_EQ(store->GetInt("COINS", -1), c.left) << "saved with the purchase";
        // The default of -1 tells a key that was not written from a stored 0. After a refused
        // purchase both Cannon keys are still absent, so the refusal saved no flags.
        EXPECT_EQ(store->GetInt("Cannon_isBuyed", -1), c.bought ? 1 : -1);
        EXPECT_EQ(store->GetInt("Cannon1_isOpen", -1), c.bought ? 1 : -1);
        EXPECT_EQ(Shown("UI/Shop/Lock"), !c.bought);
        EXPECT_EQ(Shown("UI/Shop/Upgrade"), c.bought);
        // Buying also chooses: the new weapon is armed at its first level without a further press.
        EXPECT_EQ(Chosen(), c.bought ? "Cannon1" : "Rifle1");
        CloseShop();
    }
}

// Cannon starts with its first two levels open, so the upgrade offered is the level at index 2 for
// 100 * 3 = 300, which is all the coins there are. Opening it also chooses it and swaps the
// showcase model to Level2.
TEST_F(Shop, AnUpgradeCostsThePriceOfTheLevelItOpensUntilTheTopLevel) {
    store->SetInt("COINS", 300);
    store->SetInt("Cannon_isBuyed", 1);
    store->SetInt("Cannon1_isOpen", 1);
    store->SetInt("Cannon2_isOpen", 1);
    LaunchShop();
    OpenShop();
    Next();
    EXPECT_EQ(TextOf("UI/Shop/Upgrade/Price"), "300$");
    Press("UI/Shop/Upgrade");
    EXPECT_EQ(save().CoinsCount, 0);
    EXPECT_EQ(OpenLevels("Cannon"), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(store->GetInt("Cannon3_isOpen", -1), 1);
    EXPECT_EQ(store->GetInt("COINS", -1), 0);
    EXPECT_EQ(Chosen(), "Cannon3");
    EXPECT_EQ(ShownModels(),
              (std::vector<std::string>{"Cannon/General", "Cannon/Soldier", "Cannon/Level2"}));
    EXPECT_TRUE(Shown("UI/Shop/MaxUpgrade"));
    EXPECT_FALSE(Shown("UI/Shop/Upgrade"));
    EXPECT_FALSE(Shown("UI/Shop/Buy"));
    // Pressed anyway (bound elsewhere in content), the top level takes nothing.
    save().CoinsCount = 1000;
    // The handler is called directly because the button is hidden at the top level. With 1000
    // coins in hand a lack of money cannot be what stops it.
    shop().OnUpgradeButton();
    EXPECT_EQ(save().CoinsCount, 1000);
}

// One coin short of the 100 that Rifle's second level costs (50 * 2).
TEST_F(Shop, TooFewCoinsForAnUpgradeChangeNothing) {
    store->SetInt("COINS", 99);
    LaunchShop();
    OpenShop();
    Press("UI/Shop/Upgrade");
    EXPECT_EQ(OpenLevels("Rifle"), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(save().CoinsCount, 99);
    // The key has to be missing altogether. A stored 0 would mean that the refused upgrade had
    // saved something.
    EXPECT_FALSE(store->HasKey("Rifle2_isOpen"));
}

// Only the bought flag is stored, and the load opens the first level of a bought weapon. For
// Rocket that is also its last, so the screen goes straight to the maximum without offering an
// upgrade.
TEST_F(Shop, ASingleLevelWeaponIsAtItsTopOnceBought) {
    store->SetInt("Rocket_isBuyed", 1);
    LaunchShop();
    OpenShop();
    Next();
    Next();
    EXPECT_EQ(TextOf("UI/Shop/Name"), "Rocket");
    EXPECT_TRUE(Shown("UI/Shop/MaxUpgrade"));
    EXPECT_FALSE(Shown("UI/Shop/Upgrade"));
    EXPECT_FALSE(Shown("UI/Shop/Buy"));
}

// The index is held between 0 and 2 and does not wrap: Previous at 0 stays on Rifle, and the third
// Next from Rifle stays on Rocket.
TEST_F(Shop, BrowsingStopsAtBothEnds) {
    LaunchShop();
    OpenShop();
    Previous();
    EXPECT_EQ(shop().PreviewedWeapon(), 0);
    EXPECT_EQ(TextOf("UI/Shop/Name"), "Rifle");
    Next();
    Next();
    Next();
    EXPECT_EQ(shop().PreviewedWeapon(), 2);
    EXPECT_EQ(TextOf("UI/Shop/Name"), "Rocket");
    EXPECT_EQ(ShownModels(),
              (std::vector<std::string>{"Rocket/General", "Rocket/Soldier", "Rocket/Level0"}));
}

// Two choices part here. Browsing onto a bought weapon changes ChoosenWeapon at once, while
// CurrentWeapon, the saved index, changes when the shop is closed on a bought weapon. Passing
// Cannon and closing on Rocket therefore leaves Cannon1 armed with index 0 saved.
TEST_F(Shop, ClosingOnAWeaponNotBoughtKeepsTheSavedChoiceButArmsTheLastBoughtOneShown) {
    store->SetInt("Cannon_isBuyed", 1);
    store->SetInt("Cannon1_isOpen", 1);
    LaunchShop();
    OpenShop();
    Next();  // Cannon, bought
    Next();  // Rocket, not bought
    CloseShop();
    EXPECT_FALSE(Shown("UI/Shop"));
    EXPECT_EQ(save().CurrentWeapon, 0);
    EXPECT_EQ(store->GetInt("CURRENT_WEAPON", -1), 0);
    EXPECT_EQ(Chosen(), "Cannon1") << "the next start uses the bought weapon shown last";
    // Loading goes back to the saved index, so the gun that was armed by browsing alone is
    // dropped.
    hub().LoadGame();
    EXPECT_EQ(Chosen(), "Rifle1") << "a load restores the saved choice";
}

// Closing on Cannon writes its place in the weapon list, 1. The load then arms its open level, and
// the shop opens there again instead of on the first weapon.
TEST_F(Shop, ClosingOnABoughtWeaponSavesItAsTheChoice) {
    store->SetInt("Cannon_isBuyed", 1);
    store->SetInt("Cannon1_isOpen", 1);
    LaunchShop();
    OpenShop();
    Next();
    CloseShop();
    EXPECT_EQ(store->GetInt("CURRENT_WEAPON", -1), 1);
    hub().LoadGame();
    EXPECT_EQ(Chosen(), "Cannon1");
    OpenShop();
    EXPECT_EQ(TextOf("UI/Shop/Name"), "Cannon") << "the shop opens on the saved choice";
}

// Both of the level's cameras go off while the shop is open and both must come back when it
// closes. The menu is left on underneath, so closing needs nothing to bring it back.
TEST_F(Shop, TheShopSwitchesTheLevelCamerasOffAndItsOwnOnWhileOpen) {
    LaunchShop();
    OpenShop();
    EXPECT_FALSE(Shown("Hub/First/PreviewCamera"));
    EXPECT_FALSE(Shown("Hub/First/GameCamera"));
    EXPECT_TRUE(Shown("ShopCamera"));
    EXPECT_TRUE(Shown("UI/Menu")) << "the shop opens over the menu";
    CloseShop();
    EXPECT_TRUE(Shown("Hub/First/PreviewCamera"));
    EXPECT_TRUE(Shown("Hub/First/GameCamera"));
    EXPECT_FALSE(Shown("ShopCamera"));
}

TEST_F(Shop, StartingALevelHidesEveryShowcaseModel) {
    LaunchShop();
    OpenShop();
    Next();
    CloseShop();
    // Closing the shop leaves a model on the showcase. Checking that first proves that the empty
    // list below is the work of the start button.
    EXPECT_FALSE(ShownModels().empty());
    Press("UI/Menu/StartButton");
    EXPECT_TRUE(ShownModels().empty());
}

// The order is Speed, Damage, Dispersion and round again. Three steps forward return to Speed, and
// one step back from Speed wraps to Dispersion. The bar's maximum must change with the label, or a
// figure would be drawn on another characteristic's scale.
TEST_F(Shop, CharacteristicButtonsCycleBothWaysFromSpeed) {
    LaunchShop();
    OpenShop();
    // The small game's bar runs to 400 for speed, 20 for damage and 5 for dispersion.
    engine::Slider& bar = *Object("UI/Shop/Panel/Bar").GetComponent<engine::Slider>();
    EXPECT_EQ(TextOf("UI/Shop/Panel/Stat"), "Speed");
    // Returns the label as it reads after the press, so each check below depends on the presses
    // before it and their order matters.
    const auto press = [&](const char* button) {
        Press(std::string("UI/Shop/Panel/") + button);
        return TextOf("UI/Shop/Panel/Stat");
    };
    EXPECT_EQ(press("StatNext"), "Damage");
    EXPECT_EQ(bar.maxValue, 20);
    EXPECT_EQ(press("StatNext"), "Dispersion");
    EXPECT_EQ(bar.maxValue, 5);
    EXPECT_EQ(press("StatNext"), "Speed");
    EXPECT_EQ(bar.maxValue, 400);
    EXPECT_EQ(press("StatPrevious"), "Dispersion");
    EXPECT_EQ(press("StatPrevious"), "Damage");
    EXPECT_EQ(press("StatPrevious"), "Speed");
    EXPECT_EQ(press("StatPrevious"), "Dispersion");
}

TEST_F(Shop, TheBarShowsTheDisplayedGunsFigures) {
    LaunchShop();
    OpenShop();
    // The same gun data serves all three checks, because the buttons change the characteristic
    // shown and not the gun.
    const game::GunData& gun = *panel().DisplayedGunData();
    EXPECT_EQ(gun.Name(), "Rifle1");
    engine::Slider& bar = *Object("UI/Shop/Panel/Bar").GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(bar.Value(), gun.BulletSpeed);
    Press("UI/Shop/Panel/StatNext");
    EXPECT_FLOAT_EQ(bar.Value(), static_cast<float>(gun.BulletDamage));
    Press("UI/Shop/Panel/StatNext");
    EXPECT_FLOAT_EQ(bar.Value(), gun.dispersionStrength);
    EXPECT_EQ(TextOf("UI/Shop/Panel/Name"), "Rifle");
    EXPECT_EQ(Object("UI/Shop/Panel/Icon").GetComponent<engine::Image>()->icon,
              engine::Icon::rifle);
}

// On a raid level the panel shows the minigun in place of the chosen weapon: its name, its figures
// and an icon with a position and scale of its own. It must be right as soon as the shop opens,
// before any characteristic button is pressed.
TEST_F(Shop, RaidLevelsShowTheMinigunAndItsFiguresAtOnce) {
    LaunchShop(GameConstants::LevelTypes::classicRaid);
    OpenShop();
    EXPECT_EQ(TextOf("UI/Shop/Panel/Name"), "Minigun");
    EXPECT_EQ(panel().DisplayedGunData()->Name(), "ShopMinigun");
    engine::SceneObject& icon = Object("UI/Shop/Panel/Icon");
    EXPECT_EQ(icon.GetComponent<engine::Image>()->icon, engine::Icon::minigun);
    EXPECT_EQ(icon.node().LocalPosition(), engine::Vec3(5, 6, 0));
    EXPECT_EQ(icon.node().LocalScale(), engine::Vec3(2, 3, 0));
    engine::Slider& bar = *Object("UI/Shop/Panel/Bar").GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(bar.Value(), panel().DisplayedGunData()->BulletSpeed);
    EXPECT_EQ(TextOf("UI/Shop/Name"), "Rifle") << "the shop still names the weapon";
}

// Browsing on to Cannon must not put the weapon's own name back on the panel.
TEST_F(Shop, GroundRaidLevelsShowTheMinigunToo) {
    LaunchShop(GameConstants::LevelTypes::groundRaid);
    OpenShop();
    Next();
    EXPECT_EQ(TextOf("UI/Shop/Panel/Name"), "Minigun");
}

TEST_F(Shop, GroundLevelsStopTheShowcaseBobAtEveryLoad) {
    struct Case {
        GameConstants::LevelTypes type;
        bool bobs;
    };
    // The order makes the state change both ways. The bob must stop on going from classic to
    // ground, stay stopped for groundRaid and start again for boss, so setting it once at launch,
    // or only ever switching it off, would fail.
    const Case cases[] = {{GameConstants::LevelTypes::classic, true},
                          {GameConstants::LevelTypes::ground, false},
                          {GameConstants::LevelTypes::groundRaid, false},
                          {GameConstants::LevelTypes::boss, true}};
    spec.weapons = ThreeWeapons();
    spec.levels.clear();
    for (const Case& c : cases)
        spec.levels.push_back({std::string(game::LevelTypeName(c.type)) + "Level", c.type});
    // Launched directly, since LaunchShop would replace these four levels with its single one.
    Launch();
    engine::Animator& boat = *Object("Showcase").GetComponent<engine::Animator>();
    for (const Case& c : cases) {
        SCOPED_TRACE(game::LevelTypeName(c.type));
        // Also proves that the button pressed at the end of the round before really moved on to
        // the next level of the list.
        EXPECT_EQ(level().LevelType, c.type);
        scene.Frame(1.0f / 60);
        EXPECT_EQ(boat.IsIdlePlaying(), c.bobs);
        PlayUntilLive();
        // Winning is the way to the next level here: killing as many transports as the goal asks
        // for brings up the win screen, whose button is pressed next.
        KillTransports(level().WinKilledEnemiesCount);
        Press("UI/Win/RestartButton");
    }
}

// An open level implies its weapon and the levels below it, so Cannon3 alone loads as Cannon
// bought with all three levels open. The first weapon is owned with its first level open even when
// both of its flags are stored as 0.
TEST_F(Shop, StoredFlagsOutOfOrderLoadAsAPrefixOfOpenLevels) {
    store->SetInt("Cannon3_isOpen", 1);  // the top level, without its weapon or the levels below
    store->SetInt("Rocket_isBuyed", 0);
    store->SetInt("Rifle_isBuyed", 0);  // the first weapon is the player's whatever this says
    store->SetInt("Rifle1_isOpen", 0);
    LaunchShop();
    EXPECT_TRUE(weapon("Cannon").isBuyed);
    EXPECT_EQ(OpenLevels("Cannon"), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(weapon("Rifle").isBuyed);
    EXPECT_EQ(OpenLevels("Rifle"), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(weapon("Rocket").isBuyed);
}

// A bought weapon without an open level would have nothing to arm, so the load opens the first
// one.
TEST_F(Shop, ABoughtWeaponWithNoOpenLevelHasItsFirstOpen) {
    store->SetInt("Cannon_isBuyed", 1);
    LaunchShop();
    EXPECT_EQ(OpenLevels("Cannon"), (std::vector<bool>{true, false, false}));
}

// The load falls back to index 0, writes that back over the bad value and names the key in the
// log.
TEST_F(Shop, AStoredChoiceTheShopCannotArmReadsAsTheFirstWeaponAndIsSavedSo) {
    for (int stored : {3, -1, 2}) {  // past the list, negative, a weapon not bought
        SCOPED_TRACE(stored);
        store->SetInt("CURRENT_WEAPON", stored);
        // Must exist before the launch: in the first round the launch already loads the store, and
        // the message can come from that load.
        engine::LogCapture log;
        if (!game::GameStateController::GameStateControllerInstance) LaunchShop();
        hub().LoadGame();
        EXPECT_EQ(save().CurrentWeapon, 0);
        // The default of -7 is none of the stored values, so the 0 read here was written by the
        // load.
        EXPECT_EQ(store->GetInt("CURRENT_WEAPON", -7), 0);
        EXPECT_EQ(Chosen(), "Rifle1");
        EXPECT_TRUE(log.Contains("CURRENT_WEAPON")) << log.Text();
    }
}

TEST_F(Shop, ABoughtWeaponsFirstLevelIsSavedOpenEvenWhenMemoryForgotIt) {
    LaunchShop();
    // Puts the running game in a state that the load would not produce. The save must repair it on
    // the way out, or the store would hold a bought weapon with no open level.
    weapon("Rifle").weaponLevels[0].isOpen = false;
    save().SaveAll();
    EXPECT_EQ(store->GetInt("Rifle1_isOpen", -1), 1);
    EXPECT_EQ(store->GetInt("Rifle_isBuyed", -1), 1);
    // A full save writes 0 for a weapon that is not bought and does not leave the key out, which
    // is why this reads 0 and not the default of -1.
    EXPECT_EQ(store->GetInt("Cannon_isBuyed", -1), 0);
    EXPECT_EQ(store->GetInt("Cannon1_isOpen", -1), 0);
}

// Clearing the store is not enough, because the running game also holds the Cannon as bought and
// chosen. After the load that memory must match an empty store too.
TEST_F(Shop, DeletingTheSavesAndLoadingGivesTheFirstRunsShop) {
    store->SetInt("Cannon_isBuyed", 1);
    store->SetInt("CURRENT_WEAPON", 1);
    LaunchShop();
    EXPECT_EQ(Chosen(), "Cannon1");
    save().DeleteAllSaves();
    hub().LoadGame();
    EXPECT_FALSE(weapon("Cannon").isBuyed);
    EXPECT_EQ(Chosen(), "Rifle1");
}

// The level arms the gun with the shop's choice when the camera is ready.
class ShopArms : public armed_game::ArmedGame {};

TEST_F(ShopArms, TheLevelArmsTheGunWithTheChosenWeaponLevel) {
    // The weapons are replaced after the armed level's spec is built. Each level is named after
    // its gun, and the level must find the gun model of that name on the boat.
    spec = armed_game::ArmedGameSpec({});
    spec.weapons = {{"Rifle", 0, 0, {"Rifle"}}, {"Minigun", 100, 0, {"Minigun"}}};
    // Exactly the Minigun's price, stored before the launch so that the first load reads it.
    store->SetInt("COINS", 100);
    Launch();
    Press("UI/Menu/ShopButton");
    Press("UI/Shop/Next");
    Press("UI/Shop/Buy");
    Press("UI/Shop/Close");
    PlayUntilLive();
    // Stops the test here if no gun was armed, since the next line reads through the pointer.
    ASSERT_NE(gunControl().CurrentGun(), nullptr);
    EXPECT_EQ(gunControl().CurrentGun()->GunData->Name(), "Minigun");
    EXPECT_TRUE(Shown("Hub/Armed/Boat/Mount/Swivel/Minigun"));
}

// A purchase survives the end of the run: a new scene on the same data folder, as the next
// start of the game, finds the weapon bought and chosen.
TEST(ShopRestart, ABoughtWeaponIsStillBoughtAndChosenAtTheNextStart) {
    // Outlives both runs and is all that they share: scene, content and store are built anew each
    // time, so what the second run finds must have come from disk.
    support::TempFolder data;
    small_game::GameSpec spec;
    spec.weapons = ThreeWeapons();
    const auto run = [&](const auto& play) {
        // Declared before the scene so that it is destroyed after it: locals go in reverse order,
        // and the scene's objects may still refer to the content while they are torn down.
        engine::LoadedContent loaded;
        engine::Scene scene;
        // The store has to be in the scene before the content is instantiated, because the first
        // load reads the saves from it.
        scene.AddSystem(engine::PreferenceStore::Open(data.Path()));
        scene.AddSystem(std::make_unique<engine::RecordingHaptics>());
        loaded = game::LoadGameContent(small_game::SmallGameContent(spec), scene);
        ASSERT_TRUE(loaded.content) << loaded.problems.Text();
        loaded.content->InstantiateScene(scene);
        play(*game::GameStateController::GameStateControllerInstance);
    };
    run([](game::GameStateController& hub) {
        // Exactly Cannon's price, given in memory. The purchase saves the coins and flags, and
        // closing the shop on the bought weapon saves the choice.
        hub.SaveLoadContorller->CoinsCount = 200;
        game::UIController& ui = *hub.UIController;
        ui.OpenShopButton(true);
        ui.ShopScreen->SwitchWeaponButton(1);
        ui.ShopScreen->OnBuyButton();
        ui.OpenShopButton(false);
    });
    run([](game::GameStateController& hub) {
        const game::ShopScreen& shop = *hub.UIController->ShopScreen;
        EXPECT_TRUE(shop.ShopWeapons[1]->isBuyed);
        EXPECT_EQ(hub.SaveLoadContorller->CurrentWeapon, 1);
        EXPECT_EQ(hub.SaveLoadContorller->CoinsCount, 0);
        // Ends the run if nothing is chosen, before the next line reads through the handle.
        ASSERT_TRUE(shop.ChoosenWeapon);
        EXPECT_EQ(shop.ChoosenWeapon.Get()->gunData->Name(), "Cannon1");
    });
}

}  // namespace

namespace {

// Names key saved progress, so the content check refuses a shop whose keys would collide, and
// a weapon with no level to arm.
TEST(ShopContent, WeaponsThatWouldShareSavedFlagsOrHaveNoLevelAreRefused) {
    // A weapon's bought flag is stored under its name and a level's open flag under its gun data's
    // name, as in Rifle_isBuyed and Rifle1_isOpen. Two owners of one name would therefore open
    // together and overwrite each other.
    struct Case {
        const char* what;
        std::vector<small_game::WeaponSpec> weapons;
        std::string shopFields;
        std::vector<std::string> problems;
    };
    // The second weapon is the one reported in each refused case. In the first, the object is
    // called Copy but its fifth value names the weapon Rifle, and it is the weapon name that
    // collides. In the second, Rifle's level 1 and Cannon's level 0 would both use Shared_isOpen,
    // which the third case allows by listing Shared.
    const Case cases[] = {
        {"two weapons of one name",
         {{"Rifle", 0, 0, {"Rifle1"}}, {"Copy", 10, 0, {"Copy1"}, "Rifle"}},
         "",
         {"scene.json: /root/children/4/children/2/components/0/weaponName: ShopWeapon on "
          "'Main/Showcase/Copy' has the name 'Rifle' of 'Main/Showcase/Rifle'; weapon names "
          "must differ"}},
        {"two levels of one gun data",
         {{"Rifle", 0, 0, {"Rifle1", "Shared"}}, {"Cannon", 10, 0, {"Shared"}}},
         "",
         {"scene.json: /root/children/4/children/2/components/0/weaponLevels/0/gunData: "
          "ShopWeapon on 'Main/Showcase/Cannon': level 0 sells GunData 'Shared', as level 1 of "
          "'Main/Showcase/Rifle' does; list it in the shop's SharedGunData if they are to open "
          "together"}},
        {"two levels of one gun data on purpose",
         {{"Rifle", 0, 0, {"Rifle1", "Shared"}}, {"Cannon", 10, 0, {"Shared"}}},
         R"("SharedGunData": ["Shared"])",
         {}},
        {"a weapon with no level",
         {{"Rifle", 0, 0, {"Rifle1"}}, {"Empty", 10, 0, {}}},
         "",
         {"scene.json: /root/children/4/children/2/components/0/fields/weaponLevels: needs at "
          "least "
          "1 entry, found none"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        small_game::GameSpec spec;
        spec.weapons = c.weapons;
        spec.shopFields = c.shopFields;
        engine::Scene scene;
        engine::LoadedContent loaded =
            game::LoadGameContent(small_game::SmallGameContent(spec), scene);
        // Compares the whole list, so an unexpected extra problem fails the case, and an empty
        // list means that the content is accepted.
        EXPECT_EQ(loaded.problems.Lines(), c.problems);
    }
}

}  // namespace
