// The shipped island levels played as a player would: the gun turned onto each barrel and
// each soldier in turn and fired through the physics world until the island is clear, and the
// boat left alone off the island until its hull gives out.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "enemies/BarrelCollision.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyWeapon.h"
#include "engine/Node.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "levels/IslandController.h"
#include "levels/LevelGround.h"
#include "player/Aim.h"
#include "player/CharacterGunMovement.h"
#include "player/CharacterTransport.h"
#include "shooting/CharacterGunShooting.h"
#include "support/GameFixture.h"

using engine::Vec3;

namespace {

class ShippedIslands : public game_fixture::GameFixture {
protected:
    void PlayLevel(const std::string& name) {
        LaunchShipped();
        const auto& list = levels().Levels;
        const auto found = std::find_if(list.begin(), list.end(), [&](const auto& level) {
            return level && level->object().Name() == name;
        });
        ASSERT_NE(found, list.end()) << name << " is not in the level list";
        save().CurrentLevel = static_cast<int>(found - list.begin());
        save().SaveAll();
        hub().LoadGame();
        ASSERT_EQ(LevelName(), name);
        PlayUntilLive();
    }

    engine::SceneObject& InLevel(const std::string& path) const {
        return *level().object().FindChild(path);
    }
    game::LevelGround& ground() const { return static_cast<game::LevelGround&>(level()); }

    // One frame with the finger down, the gun's muzzle turned onto `point` and the aim's
    // rectangle over it on the screen, as a player's drag would put them.
    void FireAt(Vec3 point) {
        const game::CharacterGunShooting* gun = level().CharacterGunMovement->CurrentGun();
        // Every weapon model sits on the swivel that the drag turns.
        engine::Node& swivel = *gun->node().Parent();
        for (int pass = 0; pass < 3; ++pass) {  // the muzzle sits off the swivel's pivot
            const engine::Node& muzzle = *gun->BulletSpawnPos;
            const engine::Quat wanted = engine::LookRotation(point - muzzle.Position());
            swivel.SetRotation(wanted * glm::inverse(muzzle.Rotation()) * swivel.Rotation());
        }
        game::Aim& aim = *ground().Aim;
        if (const auto projection = aim.Projection()) {
            aim.AimDetectRect->node().SetPosition(projection->WorldToCanvasPoint(point));
        }
        engine::FrameInput frame;
        if (!held) frame.events.push_back({engine::PointerAction::Press, {360, 640}});
        held = true;
        frame.pointerDown = true;
        frame.pointer = {360, 640};
        engine::Input::For(scene).Submit(frame);
        scene.Frame(1.0f / 60);
    }
    // Fires at `object` (at `height` above its node) until it is gone; false if it stands
    // after `seconds`.
    bool ShootDown(engine::Handle<engine::SceneObject> object, float height, float seconds) {
        for (int frame = 0; frame < seconds * 60 && object && !hub().isGameEnd; ++frame)
            FireAt(object->node().Position() + Vec3{0, height, 0});
        return !object;
    }
    std::vector<engine::Handle<engine::SceneObject>> Barrels() const {
        std::vector<game::BarrelCollision*> barrels;
        level().object().GetComponentsInChildren(barrels);
        std::vector<engine::Handle<engine::SceneObject>> objects;
        for (auto* barrel : barrels)
            objects.emplace_back(barrel->object());
        return objects;
    }
    std::vector<engine::Handle<engine::SceneObject>> Soldiers() const {
        std::vector<engine::Handle<engine::SceneObject>> objects;
        for (const auto& soldier : ground().IslandController->Enemies)
            if (soldier) objects.emplace_back(soldier->object());
        return objects;
    }

    bool held = false;
};

class EachIsland : public ShippedIslands, public ::testing::WithParamInterface<const char*> {};

TEST_P(EachIsland, ShootingEveryBarrelAndThenEverySoldierClearsTheIslandAndWins) {
    PlayLevel(GetParam());
    const int goal = level().WinKilledEnemiesCount;
    EXPECT_EQ(goal, static_cast<int>(Soldiers().size())) << "every soldier is in the goal";
    EXPECT_GE(goal, 8);
    for (const auto& barrel : Barrels())
        EXPECT_TRUE(ShootDown(barrel, 0, 6)) << "a barrel stands: " << barrel->Path();
    EXPECT_FALSE(hub().isGameEnd) << "the buildings alone do not clear the island";
    for (const auto& soldier : Soldiers()) {
        if (hub().isGameEnd) break;
        EXPECT_TRUE(ShootDown(soldier, 0.3f, 8)) << "a soldier stands: " << soldier->Path();
    }
    EXPECT_TRUE(Shown("UI/Win")) << TextOf("UI/Game/Counter");
    EXPECT_EQ(save().KillsCount, goal);
}

TEST_P(EachIsland, ABoatLeftOffTheIslandIsShotToPiecesAndLoses) {
    PlayLevel(GetParam());
    for (int second = 0; second < 240 && !hub().isGameEnd; ++second)
        RunSeconds(1);
    EXPECT_TRUE(Shown("UI/Lose"));
    EXPECT_FALSE(Shown("UI/Win"));
}

TEST_P(EachIsland, SoldiersBehindTheBuildingsCannotBeShotWhileTheyStand) {
    PlayLevel(GetParam());
    RunSeconds(20);  // the boat comes to the end of its route
    // Whoever still stands after a few seconds of fire at him is sheltered by a wall.
    int sheltered = 0;
    for (const auto& soldier : Soldiers()) {
        if (!soldier || hub().isGameEnd) continue;
        if (!ShootDown(soldier, 0.3f, 3)) ++sheltered;
    }
    EXPECT_GE(sheltered, 3) << "the soldiers inside and behind the buildings";
}

INSTANTIATE_TEST_SUITE_P(Shipped, EachIsland, ::testing::Values("LevelCove", "LevelReef"));

}  // namespace
