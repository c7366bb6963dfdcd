// Transports and their crews: how they die, what they report, and when soldiers fire.

#include <gtest/gtest.h>

#include "EnemiesGame.h"
#include "audio/PoolSoundPlayer.h"
#include "effects/BoatRagdoll.h"
#include "enemies/BoatEnemyTransport.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyCollision.h"
#include "enemies/EnemyTransportCollision.h"
#include "enemies/EnemyWeapon.h"
#include "enemies/Path.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"
#include "player/TargetToShoot.h"
#include "shooting/EnemyGunShooting.h"

using namespace game;

namespace {

// The gun is static, so the returned reference stays valid for any caller that keeps it.
// EntityType has to be set because a fresh GunData counts as an enemy's gun; the other fields keep
// their defaults, and the damage is passed to OnBulletEnter separately.
const GunData& PlayerGun() {
    static GunData gun;
    gun.EntityType = GameConstants::EntityTypes::player;
    return gun;
}

// A boat that remembers how it was told to die.
class RecordingBoat : public BoatEnemyTransport {
    GUNWALE_COMPONENT(RecordingBoat)
public:
    // One entry per call, in order, so comparing with a one-element vector checks the flag and
    // also that the boat died just once.
    std::vector<bool> deaths;
    // The call is recorded before it is passed on, and it is passed on so that the real death
    // still runs and its kill events and target removal can be tested next to the record.
    void OnEmemyTransportKilled(bool _isTransportDestroyed) override {
        deaths.push_back(_isTransportDestroyed);
        BoatEnemyTransport::OnEmemyTransportKilled(_isTransportDestroyed);
    }
    using BoatEnemyTransport::boatRagdollPrefab;
};

// The counters and handlers are static so that the events can take plain function pointers. The
// counts therefore outlive a single test.
struct Kills {
    static inline int soldiers = 0;
    static inline int transports = 0;
    static void Soldier(IEntity&) { ++soldiers; }
    static void Transport(IEntity&) { ++transports; }
};

// Each test sets inherited settings such as spawning, shootDistance and moreChildren before it
// calls LaunchEnemies, then looks objects up by their path in the level. Boats from BuildBoat are
// added only after the launch.
class EnemyCrew : public enemies_game::EnemiesGame {
protected:
    void SetUp() override {
        EnemiesGame::SetUp();
        // Zeroed for each test, since static counts would otherwise carry over from an earlier
        // test in the same process.
        Kills::soldiers = Kills::transports = 0;
        EnemiesController::onEnemyKilled.Subscribe(&Kills::Soldier);
        EnemiesController::onEnemyTransportKilled.Subscribe(&Kills::Transport);
    }

    // A boat built here, so that it can record its death, on path Sea1 with `crew` soldiers.
    RecordingBoat& BuildBoat(int crew, GameConstants::PathTypes type) {
        // The object names are part of the contract with the tests, which find the crew at paths
        // such as Built/Mesh/Soldier0.
        engine::SceneObject& root = scene.CreateObject("Built", &level().object());
        engine::SceneObject& mesh = scene.CreateObject("Mesh", &root);
        auto& boat = root.AddComponent<RecordingBoat>();
        // The type comes from the caller while the route below is Sea1 whatever the type, so a
        // test can have an air transport without an air path.
        boat.pathType = type;
        boat.boatRagdollPrefab =
            content.content->FindTemplate("TestBoatWreck")->GetComponent<BoatRagdoll>();
        boat.ObjectTR = root.node();
        boat.MeshTR = mesh.node();
        auto& collision = mesh.AddComponent<EnemyTransportCollision>();
        // Ten hit points against the 1000 damage of Shoot: one hit destroys the hull.
        collision.health = 10;
        collision.targetToShoot = mesh.AddComponent<TargetToShoot>();
        boat.EnemyTransportCollision = collision;
        boat.SoundPlayer = Sound(root, "engine");
        collision.PoolSoundPlayer = mesh.AddComponent<game::PoolSoundPlayer>();
        collision.PoolSoundPlayer->Clips = {"hit"};
        const engine::SceneObject& soldier = *content.content->FindTemplate("TestSoldier");
        // With a crew of 0 the loop does nothing and the transport has an empty crew list, which
        // the airplane test uses.
        for (int i = 0; i < crew; ++i) {
            auto& copy = scene.Instantiate(soldier, &mesh);
            // The index in the name lets a test pick out one soldier among copies of the same
            // template.
            copy.SetName("Soldier" + std::to_string(i));
            boat.enemiesInTransport.emplace_back(copy.GetComponent<Enemy>());
        }
        boat.InitMovement(*InLevel("Sea1").GetComponent<Path>());
        // Comes last, when the crew list, the collision, the sounds and the path are all in place.
        boat.InitEnemyTransport(registry(), false);
        return boat;
    }
    // The player and its audio source share a new child object, so the sound does not add
    // components to the object it belongs to.
    game::SoundPlayer& Sound(engine::SceneObject& on, const std::string& clip) {
        engine::SceneObject& object = scene.CreateObject("Sound", &on);
        auto& player = object.AddComponent<game::SoundPlayer>();
        player.Source = object.AddComponent<engine::AudioSource>();
        player.Clips = {clip};
        return player;
    }
    // The damage is far above the hull's 10 hit points, so a single call is a kill and no frame
    // has to pass between the shot and the checks.
    void Shoot(ObjectCollision& target) { target.OnBulletEnter(1000, PlayerGun()); }
    EnemyGunShooting& GunOf(const std::string& soldier) const {
        return *InLevel(soldier + "/Rifle").GetComponent<EnemyGunShooting>();
    }
    // A soldier standing on land `distance` ahead of the player's target point.
    static std::string Soldier(const std::string& name, float distance, bool byRay = false) {
        // The text starts with a comma so that it can be appended to a list of children, and
        // several soldiers can be chained with +. The soldier differs from the target point (0, 1,
        // 0) only in z, so its z is the distance itself. std::to_string writes six decimals: 49.9f
        // becomes 49.900002, still below 50.
        return R"(, {"instance": "TestSoldier", "name": ")" + name + R"(", "position": [0, 1, )" +
               std::to_string(distance) + R"(], "overrides": {"": {"components": {
               "Enemy": {"fields": {"isAutoInit": true}},
               "EnemyWeapon": {"fields": {"isCheckByRay": )" +
               (byRay ? "true" : "false") + "}}}}}}";
    }
};

}  // namespace

// The goal of 2 leaves room to notice a double count: if this boat counted twice, the game would
// end. Spawning is off so that no other transport can add to the counters.
TEST_F(EnemyCrew, ABoatShotToPiecesWithItsCrewAboardIsOneKill) {
    killGoal = 2;
    spawning = false;
    LaunchEnemies();
    PlayUntilLive();
    RecordingBoat& boat = BuildBoat(2, GameConstants::PathTypes::groundEnemy);
    RunSeconds(0.05f);  // the targets register themselves
    // The baseline is read after the targets have registered and before the shot; read earlier, it
    // would be too low for the subtraction below.
    const size_t registered = level().TargetsToShoot.size();
    Shoot(*boat.EnemyTransportCollision);
    EXPECT_EQ(boat.deaths, std::vector<bool>{true}) << "a boat shot to pieces is destroyed";
    EXPECT_EQ(Kills::transports, 1);
    EXPECT_EQ(Kills::soldiers, 0) << "the crew goes with the boat";
    EXPECT_EQ(level().TargetsToShoot.size(), registered - 2) << "both of its registrations";

    // Its soldiers are still there until the frame ends; shooting one kills nothing more.
    Shoot(*InLevel("Built/Mesh/Soldier0").GetComponent<EnemyCollision>());
    // This is the last of the crew, whose death would normally kill the boat as well. The boat is
    // already dead, so the transport count has to stay at 1.
    Shoot(*InLevel("Built/Mesh/Soldier1").GetComponent<EnemyCollision>());
    EXPECT_EQ(Kills::transports, 1);
    EXPECT_FALSE(hub().isGameEnd) << "one kill of two";
    RunSeconds(0.1f);
    // Looks the boat up by its full path, because a reference to it is no longer usable once the
    // frames have run.
    EXPECT_EQ(scene.Find(level().object().Path() + "/Built"), nullptr);
}

// The other way for a boat to die: the hull is untouched and the crew is shot one by one. The
// first death must leave the boat alive, and the second must kill it.
TEST_F(EnemyCrew, ABoatWhoseLastSoldierDiesIsOneKillNotDestroyed) {
    killGoal = 2;
    spawning = false;
    LaunchEnemies();
    PlayUntilLive();
    RecordingBoat& boat = BuildBoat(2, GameConstants::PathTypes::groundEnemy);
    Shoot(*InLevel("Built/Mesh/Soldier0").GetComponent<EnemyCollision>());
    EXPECT_TRUE(boat.deaths.empty());
    EXPECT_EQ(Kills::soldiers, 1);
    Shoot(*InLevel("Built/Mesh/Soldier1").GetComponent<EnemyCollision>());
    // The flag is false because the hull still has its hit points; it tells a boat that lost its
    // crew from one that was shot to pieces.
    EXPECT_EQ(boat.deaths, std::vector<bool>{false});
    EXPECT_EQ(Kills::soldiers, 2);
    EXPECT_EQ(Kills::transports, 1);
    // Now the hull takes a lethal hit after the boat has died through its crew. A second report
    // would raise the count to 2, meet the goal and end the game.
    Shoot(*boat.EnemyTransportCollision);
    EXPECT_EQ(Kills::transports, 1) << "dead once";
    EXPECT_FALSE(hub().isGameEnd);
}

// The same class and the same lethal hit as in the first test, but with the air path type, give
// false where a ground type gives true. The path type decides the flag, not the way the transport
// was shot.
TEST_F(EnemyCrew, AnAirplaneShotToPiecesIsNotReportedDestroyed) {
    spawning = false;
    LaunchEnemies();
    PlayUntilLive();
    RecordingBoat& plane = BuildBoat(0, GameConstants::PathTypes::airEnemy);
    Shoot(*plane.EnemyTransportCollision);
    EXPECT_EQ(plane.deaths, std::vector<bool>{false});
}

TEST_F(EnemyCrew, SoldiersTakeTheirHitPointsFromTheLevel) {
    spawning = false;
    enemyHealth = 7;
    moreChildren = Soldier("Near", 10);
    LaunchEnemies();
    // The soldier is set to initialise itself, so a short run is needed before its health can be
    // read.
    RunSeconds(0.05f);
    auto& soldier = *InLevel("Near").GetComponent<EnemyCollision>();
    EXPECT_EQ(soldier.health, 7);
    // Six of seven points leave 1, and the next hit of 1 brings the health to exactly 0, which
    // already counts as dead.
    soldier.OnBulletEnter(6, PlayerGun());
    EXPECT_FALSE(soldier.IsDead());
    soldier.OnBulletEnter(1, PlayerGun());
    EXPECT_TRUE(soldier.IsDead());
    EXPECT_EQ(Kills::soldiers, 1) << "a soldier on land reports to no transport";
}

// The distance check is strict: at 50 with a limit of 50 the gun stays silent, while at 49.9 it
// fires.
TEST_F(EnemyCrew, ASoldierExactlyAtTheShootingDistanceDoesNotFire) {
    spawning = false;
    shootDistance = 50;
    moreChildren = Soldier("AtRange", 50) + Soldier("InRange", 49.9f);
    LaunchEnemies();
    RunSeconds(0.05f);
    EXPECT_FALSE(GunOf("AtRange").isAlreadyShooting);
    EXPECT_TRUE(GunOf("InRange").isAlreadyShooting);
    // The gun aims at the player's target point, the same point from which the soldier distances
    // are measured.
    EXPECT_EQ(GunOf("InRange").target, (engine::Vec3{0, 1, 0}));
}

// The ray check is switched on and this test adds no player hull for the ray to meet, unlike the
// clear-line test. The gun is then expected to alternate between firing and not firing.
TEST_F(EnemyCrew, ABlockedLineStopsTheGunEveryOtherFrame) {
    spawning = false;
    shootDistance = 50;
    moreChildren = Soldier("Blocked", 10, true);
    LaunchEnemies();
    std::vector<bool> firing;
    for (int frame = 0; frame < 6; ++frame) {
        // One frame per sample; a longer run between samples could hide the alternation.
        scene.Frame(engine::Time::kFixedDeltaTime);
        firing.push_back(GunOf("Blocked").isAlreadyShooting);
    }
    // Neighbours are compared instead of fixed values, so the test does not depend on whether the
    // first frame fires. Six samples give five comparisons.
    for (size_t i = 1; i < firing.size(); ++i)
        EXPECT_NE(firing[i], firing[i - 1]) << "frame " << i;
}

// A box marked as the player stands around the target point, so the ray from the soldier at
// distance 10 ends on the player's side. The gun must then fire in all six frames, the first
// included.
TEST_F(EnemyCrew, AClearLineToThePlayersBoatKeepsTheGunFiring) {
    spawning = false;
    shootDistance = 50;
    // The player's side, where the soldiers aim.
    moreChildren = R"(, {"name": "PlayerHull", "position": [0, 1, 0], "components": [
        {"type": "BoxCollider", "fields": {"size": [4, 4, 4]}},
        {"type": "ObjectCollision", "fields": {"EntityType": "player"}}]})" +
                   Soldier("Clear", 10, true);
    LaunchEnemies();
    for (int frame = 0; frame < 6; ++frame) {
        scene.Frame(engine::Time::kFixedDeltaTime);
        EXPECT_TRUE(GunOf("Clear").isAlreadyShooting) << "frame " << frame;
    }
}

TEST_F(EnemyCrew, AfterTheGameEndsSoldiersStopFiringButKeepFacingThePlayer) {
    spawning = false;
    shootDistance = 50;
    moreChildren = Soldier("Near", 20);
    LaunchEnemies();
    PlayUntilLive();
    // Without this the later checks for silence would also pass for a gun that had never fired.
    ASSERT_TRUE(GunOf("Near").isAlreadyShooting);
    hub().GameLose();
    scene.Frame(engine::Time::kFixedDeltaTime);
    EXPECT_FALSE(GunOf("Near").isAlreadyShooting) << "within a frame";

    // The soldier stands at (0, 1, 20), so the new place lies straight along +x from it, and a
    // forward x of 1 means it has turned fully. The distance is 20 as before, within the limit of
    // 50, so range is not what keeps the gun silent.
    InLevel("Target").node().SetPosition({20, 1, 20});
    RunSeconds(0.5f);
    EXPECT_FALSE(GunOf("Near").isAlreadyShooting) << "for good";
    const engine::Vec3 forward = InLevel("Near").node().Forward();
    EXPECT_NEAR(forward.x, 1, 1e-4f) << "turned toward the boat's new place";
}

// Each Chance is an inclusive upper bound on the roll, not a weight of its own, and the first
// entry that holds the roll wins.
TEST(EnemyWeaponChoice, RollsPickTheEntryWhoseRangeHoldsThem) {
    struct Case {
        std::vector<int> chances;
        std::vector<int> expectedCounts;  // rolls of 0 to 100 that pick each entry
    };
    // There are 101 rolls, so each row of counts adds up to 101. With {30, 100}, rolls 0 to 30
    // pick entry 0 (31 of them) and 31 to 100 pick entry 1 (70). With {0, 50, 100}, entry 0 gets
    // only the roll 0. With {30, 60}, the 40 rolls from 61 to 100 go back to entry 0.
    const Case cases[] = {
        {{30, 100}, {31, 70}},
        {{100}, {101}},
        {{30, 60}, {31 + 40, 30}},  // above the last Chance, entry 0 again
        {{0, 50, 100}, {1, 50, 50}},
    };
    for (const Case& c : cases) {
        std::vector<EnemyWeaponSettings> settings;
        for (int chance : c.chances) {
            EnemyWeaponSettings entry;
            entry.Chance = chance;
            settings.push_back(entry);
        }
        std::vector<int> counts(settings.size(), 0);
        // Runs through every roll, both ends included, so the counts are exact and no random
        // numbers are involved.
        for (int roll = 0; roll <= EnemyWeapon::kMaxRoll; ++roll)
            ++counts[EnemyWeapon::ChooseEntry(settings, roll)];
        EXPECT_EQ(counts, c.expectedCounts) << "first Chance " << c.chances.front();
    }
}

TEST(EnemyWeaponChoice, IslandLevelsArmFromTheGroundList) {
    engine::Scene scene;
    auto& weapon = scene.CreateObject("soldier").AddComponent<EnemyWeapon>();
    weapon.EnemyDefaultWeaponSettings.resize(1);
    weapon.EnemyGroundWeaponSettings.resize(2);
    using Types = GameConstants::LevelTypes;
    // Addresses are compared, so SettingsFor has to return the member list itself and not an equal
    // copy.
    for (Types type : {Types::classic, Types::classicRaid, Types::boss})
        EXPECT_EQ(&weapon.SettingsFor(type), &weapon.EnemyDefaultWeaponSettings);
    for (Types type : {Types::ground, Types::groundRaid})
        EXPECT_EQ(&weapon.SettingsFor(type), &weapon.EnemyGroundWeaponSettings);
}

namespace {
// Subscribes as an object with a member function, unlike the static handlers above, so its
// subscription is tied to the life of a component.
class KillListener : public engine::Component {
    GUNWALE_COMPONENT(KillListener)
public:
    int heard = 0;
    void Hear(IEntity&) { ++heard; }
};
}  // namespace

TEST(EnemyKillEvents, ADestroyedSubscriberIsNeverCalledAndClearingStartsAfresh) {
    // The events are static, so subscribers from earlier tests may still be there and would upset
    // the final count.
    EnemiesController::ClearEvents();
    engine::Scene scene;
    auto& kept = scene.CreateObject("kept").AddComponent<KillListener>();
    auto& gone = scene.CreateObject("gone").AddComponent<KillListener>();
    EnemiesController::onEnemyKilled.Subscribe(&kept, &KillListener::Hear);
    EnemiesController::onEnemyKilled.Subscribe(&gone, &KillListener::Hear);
    scene.Destroy(gone.object());
    // Destruction completes at the end of a frame, so one has to run before the listener is really
    // gone.
    scene.Frame(engine::Time::kFixedDeltaTime);
    auto& soldier = scene.CreateObject("soldier").AddComponent<Enemy>();
    // The event is raised by hand and the soldier is only its argument. A call to the removed
    // listener would reach a destroyed component.
    EnemiesController::onEnemyKilled.Invoke(soldier);
    EXPECT_EQ(kept.heard, 1);

    EnemiesController::ClearEvents();
    // After clearing, even the living listener hears nothing, so its count stays at 1.
    EnemiesController::onEnemyKilled.Invoke(soldier);
    EXPECT_EQ(kept.heard, 1);
    EXPECT_EQ(EnemiesController::onEnemyKilled.Count(), 0u);
}
