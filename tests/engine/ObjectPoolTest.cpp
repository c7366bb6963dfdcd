// The pool rules every pool shares: which free element is taken, whether the pool activates
// it, what counts as free, growth and "No Free Elements".

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "engine/ObjectPool.h"
#include "support/TestComponents.h"

using namespace engine;
using namespace testing_components;

namespace {

// Exercises ObjectPool in a small live Scene. A pool is built from an owning component and a
// reference to that component's list of handles, so what it adds shows up in the fixture's
// elements. Tests fill that list with copies of a template's component, switch some on or off, and
// compare what the pool hands out with the list entries. Being active is the busy mark, so
// switching an object off gives it back.
struct Shell : Component {
    GUNWALE_COMPONENT(Shell)
    int serial = 0;
    void DeclareFields(Fields& f) override { f("serial", serial); }
};

// Holds a pool's list, as the game's pool components do in a content field.
struct ShellList : Component {
    GUNWALE_COMPONENT(ShellList)
    std::vector<Handle<Shell>> Pool;
};

struct ObjectPoolFixture : ::testing::Test {
    // Must stay the first member: members are initialised in declaration order, and the references
    // below are obtained from this scene.
    Scene scene;
    SceneObject& holder = scene.CreateObject("holder");
    SceneObject& prefabObject = scene.CreateTemplate("Shell");
    Shell& prefab = prefabObject.AddComponent<Shell>();
    ShellList& list = scene.CreateObject("pool").AddComponent<ShellList>();
    std::vector<Handle<Shell>>& elements = list.Pool;

    // Places `count` free shells under the holder, numbered from 0.
    void Fill(const ObjectPool<Shell>& pool, int count) {
        for (int i = 0; i < count; ++i)
            pool.AddCopy(prefab, holder, false).serial = i;
    }
    static bool Busy(const Shell& shell) { return shell.object().ActiveInHierarchy(); }
};

}  // namespace

TEST_F(ObjectPoolFixture, FirstFreeTakesInListOrderAndActivates) {
    ObjectPool<Shell> pool{list, elements, {.pick = PoolPick::FirstFree}};
    Fill(pool, 3);
    EXPECT_EQ(pool.TakeFree(), elements[0].Get());
    EXPECT_EQ(pool.TakeFree(), elements[1].Get());
    EXPECT_TRUE(Busy(*elements[0]));
    elements[0]->object().SetActive(false);
    EXPECT_EQ(pool.TakeFree(), elements[0].Get()) << "a freed element comes first again";
    EXPECT_EQ(pool.TakeFree(), elements[2].Get());
    EXPECT_EQ(pool.TakeFree(), nullptr);
}

TEST_F(ObjectPoolFixture, RandomPicksAmongTheFreeOnlyAndLeavesThemInactive) {
    ObjectPool<Shell> pool{list, elements, {.pick = PoolPick::Random, .activateOnTake = false}};
    Fill(pool, 5);
    elements[1]->object().SetActive(true);
    elements[3]->object().SetActive(true);
    std::set<int> seen;
    // Nothing is activated on taking, so shells 0, 2 and 4 stay free and can be drawn again. With
    // even picks, the chance that 200 draws miss one of them is about 3 * (2/3)^200.
    for (int i = 0; i < 200; ++i) {
        Shell* taken = pool.TakeFree();
        ASSERT_NE(taken, nullptr);
        EXPECT_FALSE(Busy(*taken));
        seen.insert(taken->serial);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 2, 4}));

    for (const auto& shell : elements)
        shell->object().SetActive(true);
    EXPECT_EQ(pool.TakeFree(), nullptr);
}

TEST_F(ObjectPoolFixture, FreeCanMeanTheElementsOwnFlag) {
    SceneObject& stowed = scene.CreateObject("stowed", &holder);
    stowed.SetActive(false);
    for (bool byOwnFlag : {false, true}) {
        elements.clear();
        ObjectPool<Shell> pool{list, elements, {.freeByOwnFlag = byOwnFlag}};
        Fill(pool, 1);
        elements[0]->object().SetActive(true);
        elements[0]->node().SetParent(&stowed.node(), false);
        ASSERT_FALSE(Busy(*elements[0]));
        // The shell's own flag is on but its parent is off. Judged by the hierarchy it is free and
        // gets returned; judged by its own flag it is busy and the result is null, hence the
        // comparison with byOwnFlag.
        EXPECT_EQ(pool.TakeFree() == nullptr, byOwnFlag)
            << "an active shell under an inactive parent, free by its own flag: " << byOwnFlag;
    }
}

TEST_F(ObjectPoolFixture, GrowsOnlyWhenAllowedAndOtherwiseFailsChangingNothing) {
    ObjectPool<Shell> pool{list, elements, {}};
    Fill(pool, 1);
    auto grow = [&]() -> Shell& { return pool.AddCopy(prefab, holder, true); };
    // One shell is free, so this take succeeds without growing, although growth is not allowed.
    Shell& first = pool.Take(false, grow);
    EXPECT_EQ(&first, elements[0].Get());

    Shell& grown = pool.Take(true, grow);
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[1].Get(), &grown);
    EXPECT_TRUE(Busy(grown));
    EXPECT_EQ(grown.node().Parent(), &holder.node());

    try {
        pool.Take(false, grow);
        FAIL() << "an exhausted pool that may not grow must fail";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "No Free Elements");
    }
    EXPECT_EQ(elements.size(), 2u);
}

TEST_F(ObjectPoolFixture, DestroyedElementsArePassedOver) {
    for (PoolPick pick : {PoolPick::FirstFree, PoolPick::Random}) {
        elements.clear();
        ObjectPool<Shell> pool{list, elements, {.pick = pick}};
        Fill(pool, 2);
        scene.Destroy(elements[0]->object());
        // A frame runs before the handle is expected to be empty; the dead entry itself stays in
        // the list.
        scene.Frame(Time::kFixedDeltaTime);
        ASSERT_FALSE(elements[0]);
        EXPECT_EQ(pool.TakeFree(), elements[1].Get());
        EXPECT_EQ(pool.TakeFree(), nullptr);
        // DisableAll has to step over the dead handle too and still reach the live shell, which
        // TakeFree activated.
        pool.DisableAll();
        EXPECT_FALSE(Busy(*elements[1]));
    }
}

TEST_F(ObjectPoolFixture, ACopyIsTheCounterpartOfThePrefabComponent) {
    // The prefab is the second Shell on its object; the copy's second Shell is the element.
    Shell& second = prefabObject.AddComponent<Shell>();
    // Differs from the first Shell's 0, so a copy of the wrong one would show in its serial.
    second.serial = 7;
    ObjectPool<Shell> pool{list, elements, {}};
    Shell& copy = pool.AddCopy(second, holder, false);
    EXPECT_EQ(copy.serial, 7);
    EXPECT_EQ(&copy.object().ComponentAt(1), &copy);
    EXPECT_EQ(elements.back().Get(), &copy);
}
