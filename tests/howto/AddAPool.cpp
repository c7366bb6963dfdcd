// How to add a pool: a component whose fields are the growth switch, the template and the
// list of elements, with an engine::ObjectPool member that says how it picks. Elements are
// free while their objects are inactive; the scene may place some in the list beforehand.

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectPool.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace {

class Flare : public engine::Component {
    GUNWALE_COMPONENT(Flare)
};

// Hands out a random free flare, inactive: the caller places it, then lights it.
class FlarePool : public engine::Component {
    GUNWALE_COMPONENT(FlarePool)

    bool AutoExpand = false;
    engine::Handle<Flare> Prefab;
    std::vector<engine::Handle<Flare>> Pool;

    void DeclareFields(engine::Fields& f) override {
        f("AutoExpand", AutoExpand);
        f("Prefab", Prefab);
        f("Pool", Pool);
    }

    Flare& GetFreeElement() {
        // A flare made by growth comes back active, as the pools of this game do.
        return pool_.Take(AutoExpand,
                          [this]() -> Flare& { return pool_.AddCopy(*Prefab, object(), true); });
    }

private:
    engine::ObjectPool<Flare> pool_{
        *this, Pool, {.pick = engine::PoolPick::Random, .activateOnTake = false}};
};

}  // namespace

TEST(HowToAddAPool, ItHandsOutFreeElementsGrowsWhenAllowedAndElseFails) {
    engine::Scene scene;
    engine::SceneObject& prefab = scene.CreateTemplate("Flare");
    prefab.SetActive(false);
    auto& pool = scene.CreateObject("Flares").AddComponent<FlarePool>();
    pool.Prefab = prefab.AddComponent<Flare>();

    pool.AutoExpand = true;
    Flare& grown = pool.GetFreeElement();  // the list is empty: it grows
    EXPECT_EQ(pool.Pool.size(), 1u);
    grown.object().SetActive(false);  // its life is over: free again
    Flare& reused = pool.GetFreeElement();
    EXPECT_EQ(&reused, &grown);
    reused.object().SetActive(true);  // lit by the caller

    pool.AutoExpand = false;
    EXPECT_THROW(pool.GetFreeElement(), std::runtime_error);  // "No Free Elements"
}
