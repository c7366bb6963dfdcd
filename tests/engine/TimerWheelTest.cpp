// The timer wheel must hand out exactly what one heap of every wait on (wake, order) would:
// the same timers, in the same order, in the same pass.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include "engine/Random.h"
#include "engine/TimerWheel.h"

using engine::RoutineId;
using engine::detail::TimerWheel;

namespace {

// The plain model: every timer in one ordered set.
struct ModelQueue {
    std::set<std::tuple<double, uint64_t, uint32_t>> timers;

    void Add(const TimerWheel::Timer& timer) {
        double wake = std::isnan(timer.wake) ? INFINITY : timer.wake;
        timers.insert({wake, timer.order, timer.id.slot});
    }
    std::vector<uint32_t> TakeDue(double limit) {
        std::vector<uint32_t> due;
        while (!timers.empty() && std::get<0>(*timers.begin()) <= limit) {
            due.push_back(std::get<2>(*timers.begin()));
            timers.erase(timers.begin());
        }
        return due;
    }
};

std::vector<uint32_t> Slots(const std::vector<RoutineId>& ids) {
    std::vector<uint32_t> slots;
    for (RoutineId id : ids)
        slots.push_back(id.slot);
    return slots;
}

struct Schedule {
    const char* name;
    float minWait, maxWait;  // seconds
    float frame;             // seconds between passes; 0 for a stopped clock
    float jumpEvery;         // chance of a pass that leaps a minute ahead
};

}  // namespace

TEST(TimerWheel, TakesWhatOneHeapWouldInTheSameOrder) {
    const Schedule schedules[] = {
        {"short waits, small frames", 0.0f, 0.3f, 1.0f / 60, 0},
        {"waits past the ring", 5.0f, 30.0f, 1.0f / 60, 0},
        {"mixed, with leaps", 0.0f, 20.0f, 0.1f, 0.02f},
        {"negative and zero waits", -1.0f, 0.05f, 1.0f / 60, 0},
        {"stopped clock", 0.0f, 0.2f, 0, 0},
    };
    for (const Schedule& s : schedules) {
        SCOPED_TRACE(s.name);
        engine::Random random(7);
        TimerWheel wheel;
        ModelQueue model;
        double now = 0;
        uint64_t order = 0;
        uint32_t slot = 0;
        auto addOne = [&](double wake) {
            TimerWheel::Timer timer{wake, order++, RoutineId{slot++, 1}};
            wheel.Add(timer);
            model.Add(timer);
        };
        for (int pass = 0; pass < 3000; ++pass) {
            // Several timers begun at the same instant for the same time, as a frame's worth
            // of routines do, then a few scattered ones.
            double shared = now + random.Range(s.minWait, s.maxWait);
            for (int i = random.Range(0, 4); i > 0; --i)
                addOne(shared);
            for (int i = random.Range(0, 4); i > 0; --i)
                addOne(now + random.Range(s.minWait, s.maxWait));
            if (pass % 97 == 0) addOne(now);  // due at this very instant
            if (pass % 211 == 0) addOne(INFINITY);
            if (pass % 307 == 0) addOne(NAN);

            now += random.Range(0.0f, 1.0f) < s.jumpEvery ? 60.0 : s.frame;
            std::vector<RoutineId> due;
            wheel.TakeDue(now + 1e-7, due);
            ASSERT_EQ(Slots(due), model.TakeDue(now + 1e-7)) << "pass " << pass;
            ASSERT_EQ(wheel.Size(), model.timers.size());
        }
    }
}

TEST(TimerWheel, DroppingKeepsTheOrderOfTheRest) {
    TimerWheel wheel;
    ModelQueue model;
    engine::Random random(3);
    for (uint32_t i = 0; i < 400; ++i) {
        TimerWheel::Timer timer{random.Range(0.0f, 20.0f), i, RoutineId{i, 1}};
        wheel.Add(timer);
        if (i % 3 != 0) model.Add(timer);
    }
    wheel.DropIf([](RoutineId id) { return id.slot % 3 == 0; });
    EXPECT_EQ(wheel.Size(), model.timers.size());
    std::vector<RoutineId> due;
    wheel.TakeDue(25, due);
    EXPECT_EQ(Slots(due), model.TakeDue(25));
}
