// The effect pool: explosions drawn at random from the free ones and grown only when allowed,
// impacts in list order with overflow copies, and each effect's play and life time.

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "effects/FXPool.h"
#include "effects/FXPoolObject.h"
#include "effects/RagdollPool.h"
#include "effects/RagdollPoolObject.h"
#include "effects/SpawnedObjectHolder.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/ParticleSystem.h"
#include "levels/Level.h"
#include "player/CharacterTransport.h"
#include "player/GameCamera.h"
#include "support/GameFixture.h"

using namespace game;

namespace {

// Run steps at this rate: Run(0.4f) is 20 frames and Run(0.2f) ten more, which puts an impact's
// half-second life between the two checks with a tenth to spare on each side.
constexpr float kFrame = 1.0f / 50;

// A pool wired by hand in a bare scene, with no level or player camera around it. Tests that need
// those use HubPools further down.
struct EffectPoolFixture : ::testing::Test {
    engine::Scene scene;
    FXPool* pool = nullptr;

    // Builds an effect whose root is switched off before its components go on, so nothing in the
    // template starts by itself. Copies begin switched off too, and a test starts one by
    // activating it.
    FXPoolObject& Template(const std::string& name, float lifeTime) {
        engine::SceneObject& root = scene.CreateTemplate(name);
        root.SetActive(false);
        auto& effect = root.AddComponent<FXPoolObject>();
        auto& particles = root.AddComponent<engine::ParticleSystem>();
        // With the particle system's own start turned off, particles that show up in a test were
        // started by the FXPoolObject.
        particles.playOnEnable = false;
        particles.burst = 5;
        // Longer than the life times used here, so a particle count that drops to zero within a
        // test shows that the effect cleared its particles, not that they aged out.
        particles.lifetime = 10;
        effect.pSystem = particles;
        effect.lifeTime = lifeTime;
        return effect;
    }
    // Explosions and overflow impacts get separate parents, so a test can tell from an object's
    // parent which way it was made. With two prefabs, CreatePool(n) yields 2n elements. Impacts
    // live 0.5 s against 2 s for explosions.
    void SetUp() override {
        engine::SceneObject& effects = scene.CreateObject("Effects");
        pool = &effects.AddComponent<FXPool>();
        pool->holder = scene.CreateObject("Explosions", &effects).node();
        pool->impactholder = scene.CreateObject("Overflow", &effects).node();
        pool->Prefabs = {Template("Fire", 2), Template("Spray", 2)};
        pool->impactPrefab = Template("Impact", 0.5f);
    }
    // Fills the impact list by hand. The copies hang under the explosions' holder and not under
    // impactholder, so finding impactholder as the parent marks an effect as an overflow copy.
    void AddImpacts(int count) {
        for (int i = 0; i < count; ++i) {
            engine::SceneObject& copy =
                scene.Instantiate(pool->impactPrefab->object(), &pool->holder->object());
            pool->impactPool.push_back(*copy.GetComponent<FXPoolObject>());
        }
    }
    // An effect counts as taken while its object is active, parents included. Handing one out from
    // the free ones does not change this; the caller has to activate it.
    static bool Busy(const FXPoolObject& effect) { return effect.object().ActiveInHierarchy(); }
    // Advances whole frames until the span is covered. The small margin absorbs rounding in the
    // running sum, so that a total a hair short of the span does not cost one more frame.
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-6f; t += kFrame)
            scene.Frame(kFrame);
    }
};

}  // namespace

TEST_F(EffectPoolFixture, AFullPoolGrowsByOneActiveElementOnlyWithAutoExpand) {
    pool->CreatePool(1);
    ASSERT_EQ(pool->Pool.size(), 2u);
    // Both elements have to be switched on by hand before the pool counts as full, since a drawn
    // element stays free until then.
    for (auto& element : pool->Pool) {
        EXPECT_FALSE(Busy(*element));
        element->object().SetActive(true);
    }

    pool->AutoExpand = false;
    // The inner handler checks the message and throws on, so that EXPECT_THROW still sees the
    // exception and checks its type. Without the rethrow the outer check would fail.
    EXPECT_THROW(
        {
            try {
                pool->GetFreeElement();
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "No Free Elements");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_EQ(pool->Pool.size(), 2u);

    pool->AutoExpand = true;
    // A grown element comes back already active, unlike one drawn from the free ones, so it is
    // taken from the start.
    FXPoolObject& grown = pool->GetFreeElement();
    EXPECT_EQ(pool->Pool.size(), 3u);
    EXPECT_TRUE(Busy(grown));
    EXPECT_EQ(grown.node().Parent(), pool->holder.Get());

    // A freed element is preferred to growing again.
    pool->Pool[0]->object().SetActive(false);
    // Of the three elements just this one is free, so the random draw has a single possible
    // outcome and the pointer can be compared.
    EXPECT_EQ(&pool->GetFreeElement(), pool->Pool[0].Get());
    EXPECT_EQ(pool->Pool.size(), 3u);
}

// Nothing is activated between draws, so all six copies stay free throughout. Copies of one
// template share its name, hence two names for six copies. If the draw is even, forty draws miss a
// template about twice in 2^40 runs.
TEST_F(EffectPoolFixture, ExplosionsComeFromEveryFreeTemplateAndStayInactive) {
    pool->CreatePool(3);
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        FXPoolObject& explosion = pool->GetFreeElement();
        EXPECT_FALSE(Busy(explosion));
        seen.insert(explosion.pSystem->object().Name());
    }
    EXPECT_EQ(seen.size(), 2u) << "both templates' copies are drawn";
}

TEST_F(EffectPoolFixture, AnEffectPlaysWhereItIsPlacedAndFreesItselfAfterItsLifeTime) {
    AddImpacts(1);
    FXPoolObject& impact = pool->GetImpactEffect();
    // Place first, then activate: activation starts the burst at once, and the particles appear
    // where the effect stands at that moment. The other way round they would start from the old
    // position.
    impact.node().SetPosition({3, 1, 20});
    impact.object().SetActive(true);
    ASSERT_EQ(impact.pSystem->ParticleCount(), 5);
    EXPECT_EQ(impact.pSystem->Particles()[0].position, engine::Vec3(3, 1, 20));

    Run(0.4f);
    EXPECT_TRUE(Busy(impact));
    // Now 0.6 s in, past the 0.5 s life. The effect has switched itself off, gone back to the
    // origin and dropped its particles, although those would have lasted 10 s.
    Run(0.2f);
    EXPECT_FALSE(Busy(impact));
    EXPECT_EQ(impact.node().Position(), engine::Vec3(0, 0, 0)) << "back at the origin";
    EXPECT_EQ(impact.pSystem->ParticleCount(), 0);
}

// The impact list is searched from the front for a free entry, so the first call gives entry 0,
// and entry 1 comes only once entry 0 is active. With both active, a new copy is made under
// impactholder.
TEST_F(EffectPoolFixture, BusyImpactsMakeCopiesThatThePoolDoesNotKeep) {
    AddImpacts(2);
    FXPoolObject& first = pool->GetImpactEffect();
    EXPECT_EQ(&first, pool->impactPool[0].Get());
    first.object().SetActive(true);
    EXPECT_EQ(&pool->GetImpactEffect(), pool->impactPool[1].Get());
    pool->impactPool[1]->object().SetActive(true);

    FXPoolObject& extra = pool->GetImpactEffect();
    EXPECT_EQ(extra.node().Parent(), pool->impactholder.Get());
    // The extra copy was never activated, so it would be the obvious choice if the pool had kept
    // it. Getting a different object shows that it is not tracked, and the list still holds two.
    EXPECT_NE(&pool->GetImpactEffect(), &extra) << "an overflow copy is never handed out again";
    EXPECT_EQ(pool->impactPool.size(), 2u);
}

TEST_F(EffectPoolFixture, ClearingSwitchesExplosionsOffAndDropsTheirLifeButLeavesImpacts) {
    pool->CreatePool(1);
    AddImpacts(1);
    FXPoolObject& explosion = *pool->Pool[0];
    explosion.node().SetPosition({5, 0, 5});
    explosion.object().SetActive(true);
    // Uses up one of the explosion's two seconds, so that a life is half spent when the pool is
    // cleared.
    Run(1);
    // Taken after the one-second run: an impact started earlier would already have ended its
    // half-second life and could not show that clearing spares it.
    FXPoolObject& impact = pool->GetImpactEffect();
    impact.object().SetActive(true);
    pool->DisableFXPool();
    EXPECT_FALSE(Busy(explosion));
    EXPECT_EQ(explosion.node().Position(), engine::Vec3(0, 0, 0));
    EXPECT_TRUE(Busy(impact)) << "impacts free themselves";

    // Back on, it starts a fresh life: the dropped one would end it a second from now.
    explosion.object().SetActive(true);
    // At 1.5 s the old life, with one second left, would have ended; the new one has half a second
    // to go. The further 0.6 s brings it to 2.1 s, past the full two.
    Run(1.5f);
    EXPECT_TRUE(Busy(explosion));
    Run(0.6f);
    EXPECT_FALSE(Busy(explosion));
}

// A life time of zero turns off both the play on activation and the timed switch-off: the particle
// count stays 0 until PlayFX is called, and the object is still active eight seconds later.
TEST_F(EffectPoolFixture, WithoutALifeTimeAnEffectPlaysOnlyWhenToldAndStaysOn) {
    FXPoolObject& still = Template("Still", 0);
    engine::SceneObject& copy = scene.Instantiate(still.object(), nullptr);
    FXPoolObject& effect = *copy.GetComponent<FXPoolObject>();
    copy.SetActive(true);
    EXPECT_EQ(effect.pSystem->ParticleCount(), 0);
    effect.PlayFX();
    EXPECT_EQ(effect.pSystem->ParticleCount(), 5);
    Run(8);
    EXPECT_TRUE(Busy(effect));
}

namespace {
// Runs the small game as a whole, because the pools here are reached through the hub, and
// explosions act on the camera of the level being played.
class HubPools : public game_fixture::GameFixture {
protected:
    // A level with the player's boat and its camera, which explosions shake.
    void LaunchWithBoat() {
        // One object carries the transport, camera, collider and collision, so most references
        // name Boat itself. The level's CharacterTransport field must point at it, since that is
        // the way to the camera's noise.
        small_game::LevelSpec level{"Sea"};
        level.levelFields = R"("CharacterTransport": "Boat")";
        level.children = R"(
    {"name": "Boat", "components": [
      {"type": "CharacterTransport", "fields": {"GameCamera": "Boat", "CharacterCollision": "Boat",
        "SoliderMesh": "Boat/Sailor", "WeaponsMesh": "Boat/Weapons",
        "MinigunStand": "Boat/Stand", "MinigunSoliderMesh": "Boat/Stand"}},
      {"type": "GameCamera", "fields": {"virtualCamera": "Boat/Camera",
        "ZoomInValue": 40, "ZoomOutValue": 60}},
      {"type": "BoxCollider", "fields": {"isTrigger": true}},
      {"type": "CharacterCollision", "fields": {"EntityType": "player", "CollisionTrigger": "Boat"}}],
     "children": [
      {"name": "Camera", "components": [{"type": "VirtualCamera", "fields": {"priority": 5}}]},
      {"name": "Sailor"}, {"name": "Weapons"}, {"name": "Stand"}]})";
        spec.levels = {level};
        Launch();
        PlayUntilLive();
    }
    // Follows the references that LaunchWithBoat sets up, so call it only after that.
    float shake() const {
        return level().CharacterTransport->GameCamera->virtualCamera->noiseAmplitudeGain;
    }
};
}  // namespace

TEST_F(HubPools, EveryExplosionShakesThePlayersCameraForAQuarterSecondEvenOneThatFails) {
    LaunchWithBoat();
    FXPool& effects = *hub().FXPool;
    // Each pass lasts 0.3 s: the camera still shakes at 0.2 and is still at 0.3, either side of
    // the quarter second. The second pass must again read 1, so nothing carries over from the
    // first.
    for (int explosion = 0; explosion < 2; ++explosion) {
        effects.PlayExplosion({0, 0, 30});
        EXPECT_EQ(shake(), 1) << "explosion " << explosion;
        RunSeconds(0.2f);
        EXPECT_EQ(shake(), 1);
        RunSeconds(0.1f);
        EXPECT_EQ(shake(), 0) << "a quarter second each, not added up";
    }
    effects.AutoExpand = false;
    // With every element taken and growth off the call has to throw. The shake reads 1 even so,
    // which means GetFreeElement starts it before it looks for a free element.
    for (const auto& element : effects.Pool)
        element->object().SetActive(true);
    EXPECT_THROW(effects.GetFreeElement(), std::runtime_error);
    EXPECT_EQ(shake(), 1) << "shaken first";
}

TEST_F(HubPools, ALoadSwitchesEveryPooledEffectAndRagdollOffAndEmptiesTheHolder) {
    Launch();
    PlayUntilLive();
    FXPool& effects = *hub().FXPool;
    // Each element is activated before the next is asked for; otherwise the second draw could
    // return the first one again.
    effects.GetFreeElement().object().SetActive(true);
    effects.GetFreeElement().object().SetActive(true);
    hub().RagdollPool->GetFreeElement();
    engine::SceneObject& holder = hub().SpawnedObjectsHolder->object();
    scene.CreateObject("Wreck", &holder);
    effects.GetImpactEffect().object().SetActive(true);  // an overflow copy under the holder

    hub().LoadGame();
    for (const auto& explosion : effects.Pool)
        EXPECT_FALSE(explosion->object().ActiveInHierarchy());
    for (const auto& ragdoll : hub().RagdollPool->Pool)
        EXPECT_FALSE(ragdoll->object().ActiveInHierarchy());
    // The pooled objects are checked straight after LoadGame, but the holder only after one more
    // frame, as its children need not be gone when the call returns.
    scene.Frame(1.0f / 60);
    EXPECT_TRUE(holder.node().Children().empty());
}
