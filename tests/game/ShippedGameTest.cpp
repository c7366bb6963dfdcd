// The shipped content, played as a player gets it: it loads, the menu shows, PLAY goes live,
// a shot hits through the physics world, the sea level sends enemies that fire back and
// winning walks the whole level list. Behaviour
// is tested on small games of the tests' own; these only check that the real content holds
// together.

#include <gtest/gtest.h>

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
    Object("UI/Game/Counter").GetComponent<engine::Text>()->SetText("waiting");
    RunSeconds(hub().MainCameraBrain->DefaultBlendTime() + 0.1f);
    EXPECT_TRUE(hub().isGameStart);
    EXPECT_TRUE(level().isLevelStarted);
    EXPECT_EQ(TextOf("UI/Game/Counter"), "0 / 0") << "the level went live";
}

TEST_F(ShippedGame, APlayerShotHitsAnEnemyThroughThePhysicsWorld) {
    LaunchShipped();
    PlayUntilLive();
    engine::SceneObject* gunObject =
        level().object().FindChild("PlayerBoat/Model/Gun/Swivel/Rifle");
    ASSERT_NE(gunObject, nullptr);
    auto& gun = *gunObject->GetComponent<game::CharacterGunShooting>();
    // Fired by hand: the gun control would stop a gun the finger does not hold.
    level().CharacterGunMovement->SetEnabled(false);
    const Vec3 muzzle = gun.BulletSpawnPos->Position();
    const Vec3 ahead = muzzle + gun.BulletSpawnPos->Forward() * 30.0f;

    engine::SceneObject& boat = scene.CreateObject("enemy boat");
    boat.node().SetPosition(ahead);
    boat.AddComponent<engine::BoxCollider>().size = {3, 3, 3};
    auto& hull = boat.AddComponent<game::ObjectCollision>();
    hull.EntityType = GameConstants::EntityTypes::enemy;
    hull.health = 100;

    const auto& bullets = hub().BulletPool->Pool;
    const size_t placed = bullets.size();
    gun.StartShooting(ahead);
    RunSeconds(1.0f);
    gun.StopShooting();
    RunSeconds(0.5f);  // let the last bullets arrive
    int shots = 0;     // a bullet stays busy for five seconds, hit or not
    for (const auto& bullet : bullets)
        shots += bullet->object().ActiveInHierarchy() ? 1 : 0;
    ASSERT_GT(shots, 2);
    EXPECT_EQ(hull.health, 100 - shots * gun.GunData->BulletDamage)
        << "every bullet hits once, none passes through";
    EXPECT_EQ(bullets.size(), placed) << "the first shots take placed bullets, copying none";
}

TEST_F(ShippedGame, WinningWalksTheShippedLevelListAndWrapsToTheFirst) {
    LaunchShipped();
    const size_t count = levels().Levels.size();
    ASSERT_GT(count, 1u);
    const std::string first = LevelName();
    std::vector<std::string> played;
    int coins = 0;
    for (size_t i = 0; i < count; ++i) {
        played.push_back(LevelName());
        EXPECT_EQ(LevelName(), levels().Levels[i]->object().Name());
        PlayUntilLive();
        if (level().LevelType == GameConstants::LevelTypes::boss) {
            level().OnLevelWin();  // a boss's last stage wins directly
        } else {
            KillTransports(level().WinKilledEnemiesCount);
        }
        ASSERT_TRUE(Shown("UI/Win")) << played.back();
        EXPECT_GT(save().CoinsCount, coins) << played.back() << " pays";
        coins = save().CoinsCount;
        Press("UI/Win/RestartButton");
    }
    EXPECT_EQ(LevelName(), first);
    EXPECT_EQ(store->GetInt("LEVEL_NUMBER", -1), 0);
}

TEST_F(ShippedGame, TheSeaLevelSendsCrewedEnemiesThatFireBack) {
    LaunchShipped();
    PlayUntilLive();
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
