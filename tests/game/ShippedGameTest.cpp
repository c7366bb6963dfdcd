// The shipped content, played as a player gets it: it loads, the menu shows, PLAY goes live,
// a shot hits through the physics world, the sea level sends enemies that fire back and
// winning walks the whole level list. Behaviour
// is tested on small games of the tests' own; these only check that the real content holds
// together.

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"

#include "shooting/ShellPool.h"

#include "effects/FXPoolObject.h"

#include "effects/FXPool.h"

#include <set>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "core/GunData.h"
#include "enemies/EnemiesController.h"
#include "enemies/Enemy.h"
#include "enemies/ObjectCollision.h"
#include "engine/camera/CameraBrain.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "player/CharacterGunMovement.h"
#include "shooting/Bullet.h"
#include "shooting/BulletPool.h"
#include "shooting/CharacterGunShooting.h"
#include "shooting/EnemyGunShooting.h"
#include "support/GameFixture.h"
#include "ui/ShopScreen.h"
#include "ui/ShopWeapon.h"
#include "ui/UIController.h"

using namespace game_fixture;
using engine::Vec3;
using game::GameConstants;

namespace {
class ShippedGame : public GameFixture {};
}  // namespace

TEST_F(ShippedGame, LoadsWithoutProblems) {
    LaunchShipped();  // throws with every problem found
    const game::GunData* rifle = content.content->FindAsset<game::GunData>("PlayerRifle1");
    ASSERT_NE(rifle, nullptr);
    EXPECT_EQ(rifle->EntityType, GameConstants::EntityTypes::player);
    EXPECT_NE(content.content->FindAsset<game::GameConfig>("GameConfig"), nullptr);
}

TEST_F(ShippedGame, TheShippedGameShowsItsMenuAndPlayGoesLive) {
    LaunchShipped();
    EXPECT_TRUE(Shown("UI/Menu"));
    EXPECT_FALSE(Shown("UI/Game"));
    EXPECT_EQ(TextOf("UI/Menu/StartButton/Label"), "PLAY");

    Press("UI/Menu/StartButton");
    EXPECT_TRUE(Shown("UI/Game"));
    // Overwriting the counter proves that going live writes it: a text left over from loading
    // could otherwise already read "0 / goal" and pass.
    Object("UI/Game/Counter").GetComponent<engine::Text>()->SetText("waiting");
    // The level goes live after the camera has blended from the menu view, so the wait follows the
    // configured blend time, with 0.1 s to spare.
    RunSeconds(hub().MainCameraBrain->DefaultBlendTime() + 0.1f);
    EXPECT_TRUE(hub().isGameStart);
    EXPECT_TRUE(level().isLevelStarted);
    EXPECT_EQ(TextOf("UI/Game/Counter"), "0 / " + std::to_string(level().WinKilledEnemiesCount))
        << "the level went live";
}

TEST_F(ShippedGame, APlayerShotHitsAnEnemyThroughThePhysicsWorld) {
    LaunchShipped();
    PlayUntilLive();
    game::CharacterGunShooting* armed = level().CharacterGunMovement->CurrentGun();
    ASSERT_NE(armed, nullptr) << "armed with the first weapon";
    auto& gun = *armed;
    // Fired by hand: the gun control would stop a gun the finger does not hold.
    level().CharacterGunMovement->SetEnabled(false);
    const Vec3 muzzle = gun.BulletSpawnPos->Position();
    // The target stands 30 units straight along the muzzle's own direction, so the shot needs no
    // aiming by the gun control, which is switched off above.
    const Vec3 ahead = muzzle + gun.BulletSpawnPos->Forward() * 30.0f;

    engine::SceneObject& boat = scene.CreateObject("enemy boat");
    boat.node().SetPosition(ahead);
    boat.AddComponent<engine::BoxCollider>().size = {3, 3, 3};
    auto& hull = boat.AddComponent<game::ObjectCollision>();
    hull.EntityType = GameConstants::EntityTypes::enemy;
    hull.health = 100;

    const auto& bullets = hub().BulletPool->Pool;
    // `bullets` refers to the live pool, so its size must be noted before firing for the last
    // check to notice a copied bullet.
    const size_t placed = bullets.size();
    gun.StartShooting(ahead);
    RunSeconds(1.0f);
    gun.StopShooting();
    RunSeconds(0.5f);  // let the last bullets arrive
    int shots = 0;     // a bullet stays busy for five seconds, hit or not
    // The whole run lasts 1.5 s, less than a bullet's busy time, so no bullet is freed and fired
    // twice, and the number of active bullets is the number of shots.
    for (const auto& bullet : bullets)
        shots += bullet->object().ActiveInHierarchy() ? 1 : 0;
    ASSERT_GT(shots, 2);
    // Health must fall by exactly one hit per shot. With 8 shots of damage 5, say, 60 must be
    // left: 65 would mean a bullet missed or passed through, 55 that one hit twice.
    EXPECT_EQ(hull.health, 100 - shots * gun.GunData->BulletDamage)
        << "every bullet hits once, none passes through";
    EXPECT_EQ(bullets.size(), placed) << "the first shots take placed bullets, copying none";
}

TEST_F(ShippedGame, EveryShotThrowsASpentCaseAndEveryHitSparksWhereItLands) {
    LaunchShipped();
    PlayUntilLive();
    game::CharacterGunShooting& gun = *level().CharacterGunMovement->CurrentGun();
    level().CharacterGunMovement->SetEnabled(false);
    const Vec3 ahead = gun.BulletSpawnPos->Position() + gun.BulletSpawnPos->Forward() * 30.0f;
    engine::SceneObject& boat = scene.CreateObject("enemy boat");
    boat.node().SetPosition(ahead);
    boat.AddComponent<engine::BoxCollider>().size = {3, 3, 3};
    auto& hull = boat.AddComponent<game::ObjectCollision>();
    hull.EntityType = GameConstants::EntityTypes::enemy;
    hull.health = 100;

    gun.StartShooting(ahead);
    RunSeconds(0.5f);
    gun.StopShooting();
    RunSeconds(0.1f);
    // Shots are worked out from the health lost, so this counts hits that have landed. A bullet
    // still in flight has thrown its case but is not counted, which is why the cases below may
    // outnumber the shots.
    const int shots = (100 - hull.health) / gun.GunData->BulletDamage;
    ASSERT_GT(shots, 1);
    int cases = 0;
    for (const auto& shell : hub().ShellPool->shellPool) {
        if (!shell->object().ActiveSelf()) continue;
        ++cases;
        EXPECT_LT(glm::distance(shell->node().Position(), gun.node().Position()), 3.0f)
            << "a case falls by the gun";
    }
    EXPECT_GE(cases, shots) << "one case per shot";
    int sparks = 0;
    // This counts sparks still active at this moment, not hits, so a single one is enough.
    for (const auto& impact : hub().FXPool->impactPool) {
        if (!impact->object().ActiveInHierarchy()) continue;
        ++sparks;
        // The hull is a box of side 3 around `ahead`; its corners lie about 2.6 units from the
        // centre, so a spark anywhere on its surface is within the limit.
        EXPECT_LT(glm::distance(impact->node().Position(), ahead), 3.0f) << "on the hull";
    }
    EXPECT_GE(sparks, 1);
}

TEST_F(ShippedGame, WinningWalksTheShippedLevelListAndWrapsToTheFirst) {
    LaunchShipped();
    const size_t count = levels().Levels.size();
    // With a single level the wrap at the end would hold without the list ever advancing.
    ASSERT_GT(count, 1u);
    const std::string first = LevelName();
    std::vector<std::string> played;
    int coins = 0;
    for (size_t i = 0; i < count; ++i) {
        played.push_back(LevelName());
        // Checked before playing, so it also shows that the previous restart moved on by exactly
        // one level.
        EXPECT_EQ(LevelName(), levels().Levels[i]->object().Name());
        PlayUntilLive();
        // Killing transports up to the goal wins the other levels; the boss level is won by a
        // direct call, so its fight is not played here.
        if (level().LevelType == GameConstants::LevelTypes::boss) {
            level().OnLevelWin();  // a boss's last stage wins directly
        } else {
            KillTransports(level().WinKilledEnemiesCount);
        }
        ASSERT_TRUE(Shown("UI/Win")) << played.back();
        EXPECT_GT(save().CoinsCount, coins) << played.back() << " pays";
        // Coins are a running total, so the next win has to raise it above this value.
        coins = save().CoinsCount;
        Press("UI/Win/RestartButton");
    }
    // With three levels the index runs 0, 1, 2 and the last restart brings it back to 0, both in
    // the loaded level and in the store.
    EXPECT_EQ(LevelName(), first);
    EXPECT_EQ(store->GetInt("LEVEL_NUMBER", -1), 0);
}

TEST_F(ShippedGame, TheSeaLevelSendsCrewedEnemiesThatFireBack) {
    LaunchShipped();
    PlayUntilLive();
    // The player does nothing for 14 s, which gives the level time to send transports and bring
    // their soldiers within range.
    RunSeconds(14);
    auto& shipped = *level().EnemiesController;
    ASSERT_FALSE(shipped.EnemiesTemp.empty()) << "the level sends enemies";
    std::vector<game::EnemyGunShooting*> guns;
    level().object().GetComponentsInChildren(guns);
    int firing = 0;
    for (const game::EnemyGunShooting* gun : guns)
        firing += gun->isAlreadyShooting ? 1 : 0;
    EXPECT_GT(firing, 0) << "soldiers within range fire";
    std::vector<game::Enemy*> soldiers;
    level().object().GetComponentsInChildren(soldiers);
    EXPECT_FALSE(soldiers.empty()) << "the transports carry soldiers";
}

TEST_F(ShippedGame, TheShopSellsFourWeaponsOfThreeLevelsOrMoreEachWithGunsOfTheirOwn) {
    LaunchShipped();
    const game::ShopScreen& shop = *hub().UIController->ShopScreen;
    ASSERT_GE(shop.ShopWeapons.size(), 4u);
    EXPECT_EQ(shop.ShopWeapons[0]->buyPrice, 0) << "the first weapon is free";
    std::set<const game::GunData*> guns;
    std::set<const engine::SceneObject*> models;
    for (const auto& weapon : shop.ShopWeapons) {
        SCOPED_TRACE(weapon->weaponName);
        EXPECT_GE(weapon->weaponLevels.size(), 3u);
        for (const game::WeaponLevel& level : weapon->weaponLevels) {
            // The sets span all weapons and insert reports false for a pointer already present, so
            // a gun or model shared by two levels fails, even across different weapons. Four
            // weapons of three levels need twelve of each.
            EXPECT_TRUE(guns.insert(level.gunData.Get()).second);
            EXPECT_TRUE(models.insert(level.weaponMesh.Get()).second);
        }
    }
}

// Coins won in the first levels buy the second weapon after two or three wins, and the first
// win already pays for an upgrade.
TEST_F(ShippedGame, WinsPayForTheSecondWeaponAfterTwoOrThreeWins) {
    LaunchShipped();
    const game::ShopScreen& shop = *hub().UIController->ShopScreen;
    // Prices are read from the shipped shop, not written here, so the test checks the balance
    // between rewards and prices and survives a change of both.
    const int secondPrice = shop.ShopWeapons[1]->buyPrice;
    const int firstUpgrade = 2 * shop.ShopWeapons[0]->upgradePrice;
    std::vector<int> coinsAfterWin;
    for (int win = 0; win < 3; ++win) {
        PlayUntilLive();
        // The kills a player makes to reach the goal, each paid at the win.
        level().tempKilledEnemies = level().WinKilledEnemiesCount;
        if (level().LevelType == GameConstants::LevelTypes::boss) {
            level().OnLevelWin();
        } else {
            KillTransports(level().WinKilledEnemiesCount);
        }
        // The total is noted before the restart and nothing is bought in between, so entry n holds
        // the earnings of the first n + 1 wins.
        coinsAfterWin.push_back(save().CoinsCount);
        Press("UI/Win/RestartButton");
    }
    EXPECT_GE(coinsAfterWin[0], firstUpgrade);
    // One win must not be enough for the second weapon and three must be; whether two are is left
    // open.
    EXPECT_LT(coinsAfterWin[0], secondPrice);
    EXPECT_GE(coinsAfterWin[2], secondPrice);
}

// Buying the second weapon in the shop arms the next level with its own gun model.
TEST_F(ShippedGame, TheWeaponBoughtInTheShopArmsTheNextLevel) {
    // The coins go into the store before the launch, so that the game loads them with its saved
    // progress.
    store->SetInt("COINS", 100000);
    LaunchShipped();
    Press("UI/Menu/ShopButton");
    EXPECT_FALSE(Shown("UI/Shop/Lock")) << "the first weapon is owned from the first run";
    Press("UI/Shop/NameBar/Next");
    EXPECT_TRUE(Shown("UI/Shop/Lock"));
    Press("UI/Shop/Buy");
    EXPECT_FALSE(Shown("UI/Shop/Lock"));
    Press("UI/Shop/Close");
    const game::ShopWeapon& bought = *hub().UIController->ShopScreen->ShopWeapons[1];
    // Buying also selects the weapon: no other button was pressed, and the saved index already
    // points to the second entry.
    EXPECT_EQ(save().CurrentWeapon, 1);
    PlayUntilLive();
    game::CharacterGunShooting* gun = level().CharacterGunMovement->CurrentGun();
    ASSERT_NE(gun, nullptr);
    // Both sides must be the very same asset, the gun of the weapon's first level, not just one
    // with equal values.
    EXPECT_EQ(gun->GunData.Get(), bought.weaponLevels[0].gunData.Get());
    EXPECT_TRUE(gun->object().ActiveInHierarchy());
}
