// The base damage rule shared by everything bullets can hurt.

#include <gtest/gtest.h>

#include "core/GunData.h"
#include "enemies/ObjectCollision.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

using namespace game;

namespace {

// Runs the base death handling and then counts the call, so an object that died twice would show 2
// instead of passing unnoticed.
class CountedDeaths : public ObjectCollision {
    GUNWALE_COMPONENT(CountedDeaths)
    int deaths = 0;
    void OnDead() override {
        ObjectCollision::OnDead();
        ++deaths;
    }
};

}  // namespace

TEST(Damage, HitPointsFallAndTheObjectDiesOnce) {
    struct Case {
        int health;
        std::vector<int> hits;
        std::vector<int> healthAfter;
        int deaths;
    };
    // Health 10 under hits of 4 goes 6, 2, -2. The third hit kills, so the fourth is ignored and
    // health stays at -2 instead of falling to -6. In the third row health is already below zero,
    // so the hit of 3 is not subtracted either.
    const Case cases[] = {
        {10, {4, 4, 4, 4}, {6, 2, -2, -2}, 1},
        {0, {0}, {0}, 1},  // nothing left: any hit kills, even a harmless one
        {-5, {0, 3}, {-5, -5}, 1},
        {10, {0, 9}, {10, 1}, 0},
    };
    GunData gun;
    for (const Case& c : cases) {
        engine::Scene scene;
        auto& target = scene.CreateObject("target").AddComponent<CountedDeaths>();
        target.health = c.health;
        for (size_t i = 0; i < c.hits.size(); ++i) {
            target.OnBulletEnter(c.hits[i], gun);
            EXPECT_EQ(target.health, c.healthAfter[i]) << "start " << c.health << ", hit " << i;
        }
        EXPECT_EQ(target.deaths, c.deaths) << "start " << c.health;
        EXPECT_EQ(target.IsDead(), c.deaths > 0);
    }
}
