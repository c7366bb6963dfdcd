// Multicast events: order, unsubscribing, changes during an invoke, destroyed listeners.

#include "engine/Event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Every handler writes here, so a test reads the order calls happened in.
std::vector<std::string> calls;

// The argument is part of the recorded text, so "alpha1" and "alpha2" tell two invokes apart
// without clearing the list between them.
void Alpha(int v) {
    calls.push_back("alpha" + std::to_string(v));
}
void Beta(int v) {
    calls.push_back("beta" + std::to_string(v));
}

// A plain object, not a component. Hit and Miss share one signature, so a test can subscribe the
// same object twice with different functions, or two objects with the same function.
struct Listener {
    std::string name;
    void Hit(int v) { calls.push_back(name + ".hit" + std::to_string(v)); }
    void Miss(int v) { calls.push_back(name + ".miss" + std::to_string(v)); }
};

// The name starts empty and is set after AddComponent returns, so a test has to fill it in before
// the first invoke to tell two targets apart.
class Target : public Component {
    GUNWALE_COMPONENT(Target)
    std::string name;
    void Hit(int v) { calls.push_back(name + ".hit" + std::to_string(v)); }
};

// Component is not the first base, so the object and its Component part sit at different
// addresses; a callback must still reach the right object.
struct Scoreboard {
    // Lives in the first base. A callback that used the address of the Component part as the
    // object's would miss this number, even if the text it recorded looked right.
    int score = 0;
    virtual ~Scoreboard() = default;
};
class ScoringTarget : public Scoreboard, public Component {
    GUNWALE_COMPONENT(ScoringTarget)
    void Hit(int v) {
        // Adds up the arguments, so the total shows every call that reached this object: invokes
        // with 1, 2 and 3 leave 6.
        score += v;
        calls.push_back("scoring.hit" + std::to_string(v));
    }
};

struct EventTest : ::testing::Test {
    // The list outlives each test, so it is emptied before and after. The event needs no such
    // care, because gtest builds a new fixture for each test.
    EventTest() { calls.clear(); }
    ~EventTest() override { calls.clear(); }
    Event<int> event;
};

}  // namespace

TEST_F(EventTest, InvokesInSubscriptionOrder) {
    // Free functions, two objects and two member functions are mixed on purpose of order: grouping
    // the handlers by kind or by object would give another sequence. The second invoke shows that
    // running the handlers neither uses them up nor reorders them.
    Listener a{"a"}, b{"b"};
    event.Subscribe(&Beta);
    event.Subscribe(&a, &Listener::Hit);
    event.Subscribe(&Alpha);
    event.Subscribe(&b, &Listener::Miss);
    event.Subscribe(&a, &Listener::Miss);
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_THAT(calls, ElementsAre("beta1", "a.hit1", "alpha1", "b.miss1", "a.miss1", "beta2",
                                   "a.hit2", "alpha2", "b.miss2", "a.miss2"));
    EXPECT_EQ(event.Count(), 5u);
}

TEST_F(EventTest, InvokeWithNoSubscribersDoesNothing) {
    event.Invoke(1);
    // An event with no argument types is invoked with no arguments, and must accept having no
    // subscribers too.
    Event<> bare;
    bare.Invoke();
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(event.Count(), 0u);
}

TEST_F(EventTest, UnsubscribeRemovesOneEqualCallback) {
    Listener a{"a"}, b{"b"};
    struct Case {
        const char* name;
        // Built apart from the callback that is subscribed below, so it can only match by value.
        Callback<int> removed;
        std::vector<std::string> expected;
    };
    // Equal means the same function, or the same member function on the same object.
    std::vector<Case> cases = {
        {"free function", Callback<int>(&Alpha), {"a.hit1", "b.hit1", "a.miss1", "beta1"}},
        {"member on one object",
         Callback<int>(&a, &Listener::Hit),
         {"alpha1", "b.hit1", "a.miss1", "beta1"}},
        {"another member on that object",
         Callback<int>(&a, &Listener::Miss),
         {"alpha1", "a.hit1", "b.hit1", "beta1"}},
        {"never subscribed",
         Callback<int>(&b, &Listener::Miss),
         {"alpha1", "a.hit1", "b.hit1", "a.miss1", "beta1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new event for each case, or a removal in one case would still be missing in the next.
        Event<int> e;
        // Two entries share the object a, and two share the function Hit. Comparing only the
        // function would make removing a.Hit take b.Hit, the later of the two; comparing only the
        // object would take a.Miss. The never subscribed pair, b with Miss, matches half of two
        // entries and must remove neither.
        e.Subscribe(&Alpha);
        e.Subscribe(&a, &Listener::Hit);
        e.Subscribe(&b, &Listener::Hit);
        e.Subscribe(&a, &Listener::Miss);
        e.Subscribe(&Beta);
        calls.clear();
        e.Unsubscribe(c.removed);
        e.Invoke(1);
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(EventTest, UnsubscribeTakesTheLatestOfSeveralEqualSubscriptions) {
    Listener a{"a"};
    // Alpha stands between the equal entries so the result shows which one went. Removing the
    // latest leaves a.hit, alpha; removing the earliest would leave alpha, a.hit.
    event.Subscribe(&a, &Listener::Hit);
    event.Subscribe(&Alpha);
    event.Subscribe(&a, &Listener::Hit);
    event.Unsubscribe(&a, &Listener::Hit);
    event.Invoke(1);
    EXPECT_THAT(calls, ElementsAre("a.hit1", "alpha1"));

    // The first call takes the one entry for a that is left. The second finds no match and must
    // leave Alpha alone, so the count ends at 1.
    event.Unsubscribe(&a, &Listener::Hit);
    event.Unsubscribe(&a, &Listener::Hit);  // nothing left to remove
    calls.clear();
    event.Invoke(2);
    EXPECT_THAT(calls, ElementsAre("alpha2"));
    EXPECT_EQ(event.Count(), 1u);
}

// ---- changes while an invoke runs -----------------------------------------------------------

namespace {

// A listener that, when hit, changes the event it listens to.
struct Meddler {
    // The parameters hide the members of the same name. In event(event) the outer name is the
    // member and the inner one the parameter, and std::move takes from the parameter.
    Meddler(Event<int>* event, std::string name) : event(event), name(std::move(name)) {}
    Event<int>* event = nullptr;
    std::string name;
    // Both lists are filled by the test after construction and applied by the next Hit, once.
    std::vector<Callback<int>> toRemove;
    std::vector<Callback<int>> toAdd;
    int hits = 0;
    void Hit(int v) {
        ++hits;
        calls.push_back(name + std::to_string(v));
        // Removals go before additions. When Beta is in both lists, this drops the old entry and
        // then appends a new one; the other way round, Unsubscribe would take the latest equal
        // entry, which is the one just added.
        for (auto& c : toRemove)
            event->Unsubscribe(c);
        for (auto& c : toAdd)
            event->Subscribe(c);
        // Without this, a second invoke would make the same changes again.
        toRemove.clear();
        toAdd.clear();
    }
};

}  // namespace

TEST_F(EventTest, HandlerUnsubscribedBeforeItsTurnIsNotCalled) {
    Meddler first{&event, "first"}, second{&event, "second"}, third{&event, "third"};
    event.Subscribe(&first, &Meddler::Hit);
    event.Subscribe(&second, &Meddler::Hit);
    event.Subscribe(&third, &Meddler::Hit);
    // The first removes the third before it runs; the second removes the first, which has
    // already run this time.
    first.toRemove = {Callback<int>(&third, &Meddler::Hit)};
    // Removing an entry that has already run cannot undo its call: "first1" stays recorded, and
    // the removal shows only in the count and in the next invoke. Of three handlers, just the
    // second remains.
    second.toRemove = {Callback<int>(&first, &Meddler::Hit)};
    event.Invoke(1);
    EXPECT_THAT(calls, ElementsAre("first1", "second1"));
    EXPECT_EQ(event.Count(), 1u);

    calls.clear();
    event.Invoke(2);
    EXPECT_THAT(calls, ElementsAre("second2"));
}

TEST_F(EventTest, HandlerCanUnsubscribeItself) {
    Meddler once{&event, "once"};
    event.Subscribe(&once, &Meddler::Hit);
    event.Subscribe(&Alpha);
    // The entry goes away while its own function is running. Alpha comes right after it: if the
    // gap were closed at once and the invoke stepped on by index, Alpha would be skipped and
    // "alpha1" missing.
    once.toRemove = {Callback<int>(&once, &Meddler::Hit)};
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_THAT(calls, ElementsAre("once1", "alpha1", "alpha2"));
}

TEST_F(EventTest, HandlerSubscribedDuringAnInvokeWaitsForTheNext) {
    Meddler spawner{&event, "spawner"};
    event.Subscribe(&spawner, &Meddler::Hit);
    event.Subscribe(&Alpha);
    // Enough new subscriptions to make the handler list grow while a handler in it runs.
    spawner.toAdd = {Callback<int>(&Beta)};
    // With Beta this makes 65 additions. Together with the spawner and the first Alpha that gives
    // the 67 counted below.
    for (int i = 0; i < 64; ++i)
        spawner.toAdd.push_back(Callback<int>(&Alpha));
    event.Invoke(1);
    EXPECT_THAT(calls, ElementsAre("spawner1", "alpha1"));
    // The additions count once the invoke is over, though none of them has been called yet.
    EXPECT_EQ(event.Count(), 67u);

    calls.clear();
    event.Invoke(2);
    // An ASSERT, because the lines below index into the list and must not run if it is short.
    ASSERT_EQ(calls.size(), 67u);
    EXPECT_EQ(calls[0], "spawner2");
    EXPECT_EQ(calls[1], "alpha2");
    EXPECT_EQ(calls[2], "beta2");
}

TEST_F(EventTest, RemovingAndAddingDuringAnInvokeKeepsTheOrderForTheNext) {
    Meddler meddler{&event, "m"};
    event.Subscribe(&Alpha);
    event.Subscribe(&meddler, &Meddler::Hit);
    event.Subscribe(&Beta);
    // Starting from alpha, m, beta: alpha has run when m removes both and adds them back in the
    // other order. The old Beta is gone and the new one waits, so no "beta1" appears. Next time
    // the order is m, beta, alpha; putting additions into the freed places would give a different
    // one.
    meddler.toRemove = {Callback<int>(&Alpha), Callback<int>(&Beta)};
    meddler.toAdd = {Callback<int>(&Beta), Callback<int>(&Alpha)};
    event.Invoke(1);
    EXPECT_THAT(calls, ElementsAre("alpha1", "m1"));
    calls.clear();
    event.Invoke(2);
    EXPECT_THAT(calls, ElementsAre("m2", "beta2", "alpha2"));
}

TEST_F(EventTest, NestedInvokeSeesRemovalsMadeByTheOuterOne) {
    // A hit that triggers another hit (a chain explosion) re-enters the same event.
    struct Chain {
        Event<int>* event;
        void Hit(int v) {
            calls.push_back("chain" + std::to_string(v));
            // Only the outer call re-enters. The inner invoke passes 2, so Hit does not start a
            // third one and the recursion ends.
            if (v == 1) {
                // Must come before the nested invoke, or that one would still call Beta and record
                // "beta2".
                event->Unsubscribe(&Beta);
                event->Invoke(2);
            }
        }
    } chain{&event};
    event.Subscribe(&Alpha);
    event.Subscribe(&chain, &Chain::Hit);
    event.Subscribe(&Beta);
    event.Invoke(1);
    // The inner invoke runs from the start of the list, giving alpha2 and chain2. Then the outer
    // one resumes after chain1, where only the removed Beta was left.
    EXPECT_THAT(calls, ElementsAre("alpha1", "chain1", "alpha2", "chain2"));
    EXPECT_EQ(event.Count(), 2u);
    calls.clear();
    // Shows that the event is back to normal once both levels have returned.
    event.Invoke(3);
    EXPECT_THAT(calls, ElementsAre("alpha3", "chain3"));
}

TEST_F(EventTest, ClearDuringAnInvokeStopsTheRest) {
    struct Clearer {
        Event<int>* event;
        void Hit(int) {
            calls.push_back("clear");
            // Drops the entry whose function is running as well as those still to come.
            event->Clear();
        }
    } clearer{&event};
    event.Subscribe(&clearer, &Clearer::Hit);
    event.Subscribe(&Alpha);
    event.Invoke(1);
    EXPECT_THAT(calls, ElementsAre("clear"));
    EXPECT_EQ(event.Count(), 0u);
    event.Subscribe(&Beta);
    event.Invoke(2);
    // The list was not cleared in between, so "clear" is left over from the first invoke and only
    // "beta2" is new.
    EXPECT_THAT(calls, ElementsAre("clear", "beta2"));
}

TEST_F(EventTest, KeepsWorkingAfterAHandlerThrows) {
    // The engine catches what escapes a hook and goes on, so the event outlives the throw.
    struct Jammed {
        void Hit(int) { throw std::runtime_error("jammed"); }
    } jammed;
    event.Subscribe(&jammed, &Jammed::Hit);
    event.Subscribe(&Alpha);
    // The exception leaves Invoke and ends that round: Alpha is not called, which is why no
    // "alpha1" appears at the end.
    EXPECT_THROW(event.Invoke(1), std::runtime_error);

    // If the event still took itself to be invoking after the throw, these changes would be held
    // back as changes made during an invoke, and Beta would not be called below.
    event.Unsubscribe(&jammed, &Jammed::Hit);
    event.Subscribe(&Beta);
    event.Invoke(2);
    EXPECT_THAT(calls, ElementsAre("alpha2", "beta2"));
    EXPECT_EQ(event.Count(), 2u);
}

// ---- listeners that are components ----------------------------------------------------------

TEST_F(EventTest, CallbackToADestroyedComponentIsSkipped) {
    Scene scene;
    SceneObject& left = scene.CreateObject("left");
    SceneObject& right = scene.CreateObject("right");
    SceneObject& scorer = scene.CreateObject("scorer");
    Target& leftTarget = left.AddComponent<Target>();
    Target& rightTarget = right.AddComponent<Target>();
    ScoringTarget& scoring = scorer.AddComponent<ScoringTarget>();
    leftTarget.name = "left";
    rightTarget.name = "right";
    // No test step unsubscribes these callbacks, so the event has to find out for itself that a
    // component is gone.
    event.Subscribe(&leftTarget, &Target::Hit);
    event.Subscribe(&scoring, &ScoringTarget::Hit);
    event.Subscribe(&rightTarget, &Target::Hit);

    event.Invoke(1);
    EXPECT_THAT(calls, ElementsAre("left.hit1", "scoring.hit1", "right.hit1"));
    EXPECT_EQ(scoring.score, 1);

    // Until the end of the frame a destroyed object is still there and still listens.
    scene.Destroy(left);
    calls.clear();
    event.Invoke(2);
    EXPECT_THAT(calls, ElementsAre("left.hit2", "scoring.hit2", "right.hit2"));

    // Runs the frame to its end, where the object marked by Destroy really goes. From here on
    // leftTarget refers to a component that no longer exists and must not be used.
    scene.Frame(Time::kFixedDeltaTime);
    // A new component may now sit where the old one was; it must not receive the old one's
    // calls.
    SceneObject& newcomer = scene.CreateObject("newcomer");
    newcomer.AddComponent<Target>().name = "newcomer";
    calls.clear();
    event.Invoke(3);
    EXPECT_THAT(calls, ElementsAre("scoring.hit3", "right.hit3"));
    // 1 + 2 + 3, read while the scorer still exists.
    EXPECT_EQ(scoring.score, 6);

    scene.Destroy(scorer);
    scene.Destroy(right);
    scene.Frame(Time::kFixedDeltaTime);
    calls.clear();
    // All three subscribed components are gone by now, and the newcomer was never subscribed, so
    // nothing may be recorded.
    event.Invoke(4);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(EventTest, ComponentCallbacksCompareByComponent) {
    Scene scene;
    SceneObject& object = scene.CreateObject("pair");
    Target& first = object.AddComponent<Target>();
    // Two components of one type on one object. If callbacks were compared by scene object they
    // would be equal, and Unsubscribe would take the latest, leaving "first.hit1" instead.
    Target& second = object.AddComponent<Target>();
    first.name = "first";
    second.name = "second";
    event.Subscribe(&first, &Target::Hit);
    event.Subscribe(&second, &Target::Hit);
    event.Unsubscribe(&first, &Target::Hit);
    event.Invoke(1);
    EXPECT_THAT(calls, ElementsAre("second.hit1"));
}
