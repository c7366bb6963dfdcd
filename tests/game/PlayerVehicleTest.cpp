// The player's vehicle: its models and camera for the level kind, its hit points and health
// bar, its death losing the level, its interface, and the game camera's zoom and shake.

#include <gtest/gtest.h>

#include <string>

#include "core/GunData.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/ui/Slider.h"
#include "player/CharacterCollision.h"
#include "player/CharacterTransport.h"
#include "player/GameCamera.h"
#include "shooting/MinigunCharcterGunShooting.h"
#include "support/GameFixture.h"

using game::GameConstants;

namespace {

// Timings below are counted in these steps: a 0.25 s shake, for example, lasts 12.5 of them and so
// is over at the thirteenth.
constexpr float kStep = 0.02f;

// The level is built from text so that each case can choose its kind and health. A health of 0
// stands for a level that sets none.
small_game::LevelSpec VehicleLevel(GameConstants::LevelTypes type, int health) {
    small_game::LevelSpec level{"Vehicle", type};
    level.characterHealth = health;
    level.levelFields = R"("CharacterTransport": "Boat", "CharacterInterfaceController": "Hud")";
    // The vehicle's transport, camera and collision all sit on the one Boat object, and fields
    // name other objects by their path below the level. Renaming an object here means changing
    // each path that leads to it, including those passed to Part.
    level.children = R"(
    {"name": "Boat", "components": [
      {"type": "CharacterTransport", "fields": {"GameCamera": "Boat", "CharacterCollision": "Boat",
        "SoliderMesh": "Boat/Sailor", "WeaponsMesh": "Boat/Weapons",
        "MinigunStand": "Boat/Stand", "MinigunSoliderMesh": "Boat/StandGunner"}},
      {"type": "GameCamera", "fields": {"virtualCamera": "Boat/Camera", "ZoomTime": 0.5,
        "ZoomInValue": 40, "ZoomOutValue": 60,
        "DefaultPosition": [0, 4, -8], "MinigunPosition": [0, 5, -6]}},
      {"type": "BoxCollider", "fields": {"isTrigger": true}},
      {"type": "CharacterCollision", "fields": {"EntityType": "player", "CollisionTrigger": "Boat",
        "CharacterInterfaceController": "Hud",
        "OnDeadEvent": [{"target": "", "operation": "OnLevelLose"}]}}],
     "children": [
      {"name": "Camera", "components": [{"type": "VirtualCamera", "fields": {"priority": 5}}]},
      {"name": "Sailor"}, {"name": "Weapons", "active": false},
      {"name": "Stand"}, {"name": "StandGunner"},
      {"name": "Minigun", "components": [{"type": "MinigunCharcterGunShooting", "fields": {
        "GunData": "Spinner", "BulletSpawnPos": "Boat/Minigun", "muzzleFX": "Boat/Minigun",
        "cameraShakeValue": 5, "cameraShakeTime": 0.2, "SoundPlayer": "Boat/Minigun"}},
        {"type": "ParticleSystem", "fields": {"playOnEnable": false}},
        {"type": "AudioSource"},
        {"type": "SoundPlayer", "fields": {"Source": "Boat/Minigun", "Clips": ["minigun"]}}]}]},
    {"name": "Hud", "components": [
      {"type": "Canvas", "fields": {"size": [720, 1280]}},
      {"type": "CharacterInterfaceController", "fields": {"aimHolder": "Hud/Aim",
        "aimOutline": "Hud/Aim/Outline", "characterHealthSlider": "Hud/Bar"}}],
     "children": [
      {"name": "Aim", "children": [{"name": "Outline", "active": false}]},
      {"name": "Bar", "components": [{"type": "Rect"}, {"type": "Slider"}]}]})";
    return level;
}

class PlayerVehicle : public game_fixture::GameFixture {
protected:
    void LaunchLevel(GameConstants::LevelTypes type, int health = 100) {
        // Levels and assets must be filled in before Launch. The gun's shortest and longest delays
        // are both 0.05 s, which removes chance from the shot times that the shake checks depend
        // on.
        spec.levels = {VehicleLevel(type, health)};
        spec.assets = {R"({"name": "Spinner", "type": "GunData", "fields": {
          "EntityType": "player", "ShootingDelayMin": 0.05, "ShootingDelayMax": 0.05,
          "BulletSpeed": 100, "BulletDamage": 1}})"};
        Launch();
    }
    // The path starts below the level object, and the result is dereferenced unchecked, so it must
    // name an object that exists.
    engine::SceneObject& Part(const std::string& path) const {
        return *level().object().FindChild(path);
    }
    game::CharacterCollision& collision() const {
        return *Part("Boat").GetComponent<game::CharacterCollision>();
    }
    game::GameCamera& camera() const { return *Part("Boat").GetComponent<game::GameCamera>(); }
    engine::VirtualCamera& lens() const {
        return *Part("Boat/Camera").GetComponent<engine::VirtualCamera>();
    }
    // This is the value the slider holds, which can differ from the vehicle's actual health: the
    // bar trails it by a hit.
    float bar() const { return Part("Hud/Bar").GetComponent<engine::Slider>()->Value(); }
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i)
            scene.Frame(kStep);
    }

    // A plain gun to name as the source of a hit. The damage is passed separately, so its own
    // fields are left at their defaults.
    game::GunData rifle;
};

struct KindCase {
    GameConstants::LevelTypes type;
    bool raid;
};

class VehicleKinds : public PlayerVehicle, public ::testing::WithParamInterface<KindCase> {};

TEST_P(VehicleKinds, RaidLevelsShowTheMinigunAndPlaceTheCameraAtIt) {
    const KindCase c = GetParam();
    LaunchLevel(c.type);
    EXPECT_EQ(Part("Boat/Stand").ActiveSelf(), c.raid);
    EXPECT_EQ(Part("Boat/StandGunner").ActiveSelf(), c.raid);
    // The two positions differ in both height and distance, so a camera left at the wrong one
    // cannot pass by sharing a coordinate.
    const engine::Vec3 expected = c.raid ? engine::Vec3{0, 5, -6} : engine::Vec3{0, 4, -8};
    EXPECT_EQ(Part("Boat/Camera").node().Position(), expected);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, VehicleKinds,
                         ::testing::Values(KindCase{GameConstants::LevelTypes::classic, false},
                                           KindCase{GameConstants::LevelTypes::classicRaid, true},
                                           KindCase{GameConstants::LevelTypes::ground, false},
                                           KindCase{GameConstants::LevelTypes::groundRaid, true},
                                           KindCase{GameConstants::LevelTypes::boss, false}),
                         [](const auto& info) {
                             return std::string(game::LevelTypeName(info.param.type));
                         });

TEST_F(PlayerVehicle, TheSoldierGivesWayToTheWeaponsAndTheInterfaceShowsForPlay) {
    LaunchLevel(GameConstants::LevelTypes::classic);
    EXPECT_FALSE(Part("Hud/Aim").ActiveSelf());
    EXPECT_FALSE(Part("Hud/Bar").ActiveSelf());
    EXPECT_TRUE(Part("Boat/Sailor").ActiveSelf());
    // The change to play comes in two stages: the aim and the bar appear with the press, while the
    // sailor is exchanged for the weapons only when the camera's blend has finished.
    Press("UI/Menu/StartButton");
    EXPECT_TRUE(Part("Hud/Aim").ActiveSelf());
    EXPECT_TRUE(Part("Hud/Aim/Outline").ActiveSelf());
    EXPECT_TRUE(Part("Hud/Bar").ActiveSelf());
    EXPECT_TRUE(Part("Boat/Sailor").ActiveSelf());  // until the camera is ready
    RunSeconds(hub().MainCameraBrain->DefaultBlendTime() + 0.1f);
    EXPECT_FALSE(Part("Boat/Sailor").ActiveSelf());
    EXPECT_TRUE(Part("Boat/Weapons").ActiveSelf());
}

TEST_F(PlayerVehicle, TheBarLagsOneHitBehindAndDeathLosesTheLevelOnce) {
    LaunchLevel(GameConstants::LevelTypes::classic, 100);
    PlayUntilLive();
    EXPECT_EQ(collision().health, 100);
    EXPECT_EQ(bar(), 100);
    // The bar is given the health from before the hit. After 30 damage health is 70 and the bar
    // still 100, and after 30 more they are 40 and 70.
    collision().OnBulletEnter(30, rifle);
    EXPECT_EQ(collision().health, 70);
    EXPECT_EQ(bar(), 100);
    collision().OnBulletEnter(30, rifle);
    EXPECT_EQ(collision().health, 40);
    EXPECT_EQ(bar(), 70);
    collision().OnBulletEnter(40, rifle);  // exactly to 0 kills
    EXPECT_TRUE(collision().IsDead());
    EXPECT_TRUE(hub().isGameEnd);
    EXPECT_TRUE(Shown("UI/Lose"));
    EXPECT_FALSE(Part("Hud/Aim").ActiveSelf());
    EXPECT_FALSE(Part("Hud/Bar").ActiveSelf());
    // A hit on a dead vehicle must change nothing that matters: health stays at 0 instead of going
    // to -40, and the single haptic request shows the loss was not announced again.
    collision().OnBulletEnter(40, rifle);
    EXPECT_EQ(collision().health, 0);
    EXPECT_EQ(bar(), 0);
    EXPECT_EQ(haptics->Requests().size(), 1u) << "the loss is told once";
}

TEST_F(PlayerVehicle, AnUnsetLevelHealthGivesTheVehicleTwoHundred) {
    LaunchLevel(GameConstants::LevelTypes::classic, 0);
    // The default is checked on the bar as well as on the collision, because both must start from
    // the same full value.
    PlayUntilLive();
    EXPECT_EQ(collision().health, 200);
    EXPECT_EQ(bar(), 200);
}

TEST_F(PlayerVehicle, AZoomGlideReachesItsValueInItsTimeAndEnds) {
    LaunchLevel(GameConstants::LevelTypes::classic);
    lens().fieldOfView = 60;
    camera().Zoom(true);  // the first pass runs at once
    // The glide covers 20 degrees in 0.5 s, or 25 steps of 0.8 each. The call makes the first,
    // from 60 to 59.2, so 24 more frames arrive at 40.
    EXPECT_NEAR(lens().fieldOfView, 60 - 20 * (kStep / 0.5f), 1e-4);
    Step(24);
    EXPECT_NEAR(lens().fieldOfView, 40, 1e-3);
    // Reaching the value and ending are separate moments, so a little more time is given before
    // the glide must be over, with the view still at 40.
    Step(2);
    EXPECT_FALSE(camera().IsZooming());
    EXPECT_NEAR(lens().fieldOfView, 40, 1e-3);
}

TEST_F(PlayerVehicle, RepeatedZoomRequestsCloseTheGapWithoutJumping) {
    LaunchLevel(GameConstants::LevelTypes::classic);
    lens().fieldOfView = 60;
    float previous = 60;
    for (int i = 0; i < 10; ++i) {
        // Asking again on each frame is the hard case: a request that began again from 60 would
        // throw the view back, and one that only reset the timer would leave it standing. Each
        // call must narrow it further.
        camera().Zoom(true);
        EXPECT_LT(lens().fieldOfView, previous);
        previous = lens().fieldOfView;
        Step();
    }
    camera().Zoom(false);  // turns back from where it stands
    EXPECT_GT(lens().fieldOfView, previous);
    // Turning back has to begin at the present view. The limit of one degree rules out a leap to
    // the wide value of 60.
    EXPECT_LT(lens().fieldOfView, previous + 1);
}

TEST_F(PlayerVehicle, TheSecondExplosionRestartsTheShake) {
    LaunchLevel(GameConstants::LevelTypes::classic);
    PlayUntilLive();
    camera().ShakeCamera(1, 0.25f);
    Step(5);
    camera().ShakeCamera(1, 0.25f);
    EXPECT_EQ(lens().noiseAmplitudeGain, 1);
    // Twelve steps are 0.24 s after the second request but 0.34 s after the first, so a shake
    // still ending on the first one's time would be over by now. The strength stays 1, since the
    // two do not add up.
    Step(12);
    EXPECT_TRUE(camera().IsShaking());
    Step(1);  // 0.25 s after the second
    EXPECT_FALSE(camera().IsShaking());
}

TEST_F(PlayerVehicle, WithReducedShakeEveryShakeIsAQuarterAsStrong) {
    LaunchLevel(GameConstants::LevelTypes::classic);
    PlayUntilLive();
    save().IsReducedShake = true;
    camera().ShakeCamera(8, 0.25f);
    // A quarter of 8 is 2. The setting is looked up at each request, so switching it off brings
    // the next shake to full strength without a restart.
    EXPECT_EQ(lens().noiseAmplitudeGain, 2);
    save().IsReducedShake = false;
    camera().ShakeCamera(8, 0.25f);
    EXPECT_EQ(lens().noiseAmplitudeGain, 8);
}

TEST_F(PlayerVehicle, AFiringMinigunKeepsTheCameraShakingUntilShortlyAfterItsLastShot) {
    LaunchLevel(GameConstants::LevelTypes::classicRaid);
    PlayUntilLive();
    auto& minigun = *Part("Boat/Minigun").GetComponent<game::MinigunCharcterGunShooting>();
    minigun.StartShooting({0, 0, 1});
    Step(3);  // the first shot after its 0.05 s delay
    // Fifty steps are one second, five times the length of a single shake. Shots come every 0.05 s
    // and each renews the 0.2 s shake, so there is no gap between them.
    for (int step = 0; step < 50; ++step) {
        ASSERT_TRUE(camera().IsShaking()) << "step " << step;
        EXPECT_EQ(lens().noiseAmplitudeGain, 5);
        Step();
    }
    minigun.StopShooting();  // the last shot was at most 0.05 s ago
    // Seven steps are 0.14 s, at most 0.19 s after the last shot, so the shake must still run.
    // Four more make 0.22 s, past its end wherever the last shot fell.
    Step(7);
    EXPECT_TRUE(camera().IsShaking()) << "less than 0.2 s after the last shot";
    Step(4);
    EXPECT_FALSE(camera().IsShaking());
    EXPECT_EQ(lens().noiseAmplitudeGain, 0);
}

TEST_F(PlayerVehicle, AShakeAskedAfterTheEndStopsTheShake) {
    LaunchLevel(GameConstants::LevelTypes::classic);
    PlayUntilLive();
    // Ten seconds is far longer than the rest of the scenario, so this shake cannot run out by
    // itself and only the later request can stop it.
    camera().ShakeCamera(5, 10);
    collision().OnBulletEnter(1000, rifle);
    ASSERT_TRUE(hub().isGameEnd);
    // The end of the game alone does not stop a shake that is already running. It takes another
    // request, which then ends the old one and starts none.
    EXPECT_TRUE(camera().IsShaking());
    camera().ShakeCamera(5, 0.2f);
    EXPECT_FALSE(camera().IsShaking());
}

}  // namespace
