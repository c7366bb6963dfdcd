// Timed routines and the frame loop's clocks.

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/FramePool.h"
#include "engine/RoutineSlot.h"
#include "support/TestComponents.h"

using namespace engine;

namespace {

// Drives coroutine routines through a Scene by hand, one Frame call at a time, and checks when
// each kind of wait ends and what stops a routine early. The small components here supply routines
// that count their passes or write to a journal, so a test can compare the counts or the order of
// entries with the frames it ran. A routine runs up to its first wait inside the start call, which
// is why the expected counts often include one pass more than the number of frames. The last tests
// check the clocks and physics steps that the waits depend on.
constexpr float kFrame = 1.0f / 60.0f;

// Exposes routine starting to tests and counts what its routines did.
class Runner : public Component {
    GUNWALE_COMPONENT(Runner)

    int passes = 0;
    int resumes = 0;
    bool finished = false;

    // The pass is counted before the first wait, so passes is already 1 when the start call
    // returns, while finished is set only if the wait runs to its end.
    Routine WaitThenFinish(float seconds) {
        ++passes;
        co_await Wait::Seconds(seconds);
        finished = true;
    }
    Routine WaitUnscaledThenFinish(float seconds) {
        ++passes;
        co_await Wait::UnscaledSeconds(seconds);
        finished = true;
    }
    Routine EveryFrame() {
        for (;;) {
            ++passes;
            co_await Wait::NextFrame();
        }
    }
    // Waits before it counts, unlike EveryFrame, so resumes equals the number of physics steps
    // with nothing added for the start.
    Routine EveryPhysicsStep() {
        for (;;) {
            co_await Wait::PhysicsStep();
            ++resumes;
        }
    }
    // The coroutine keeps only a reference to the journal, so no frame may run with this routine
    // alive once the journal is gone.
    Routine AtEndOfFrame(std::vector<std::string>& journal) {
        for (;;) {
            co_await Wait::EndOfFrame();
            journal.push_back("end of frame");
        }
    }
    // The wait comes first so that the exception is thrown while a frame resumes the routine, not
    // inside the start call.
    Routine ThrowAfterAWait() {
        co_await Wait::NextFrame();
        throw std::runtime_error("torpedo tube flooded");
    }
    Routine StopSelf() {
        ++passes;
        co_await Wait::NextFrame();
        StopAllRoutines();
        ++passes;  // the rest of this pass still runs
        co_await Wait::NextFrame();
        ++passes;  // but it never resumes
    }
    // Switching the object off stops this routine while it is running: the code up to the next
    // wait still runs, so the first increment counts and the second does not.
    Routine DeactivateOwnObject() {
        co_await Wait::NextFrame();
        object().SetActive(false);
        ++passes;
        co_await Wait::NextFrame();
        ++passes;
    }
};

// Starts its routine anew from inside it, into the slot that holds it.
struct Restarter : Component {
    GUNWALE_COMPONENT(Restarter)
    RoutineSlot slot;
    int starts = 0;
    int ends = 0;
    Routine Again() {
        ++starts;
        co_await Wait::NextFrame();
        // The new routine runs to its own first wait inside this call, and the one making the call
        // is stopped. The caller still carries on to its next wait, where it stays for good.
        if (starts < 3) slot.Start(*this, Again());
        co_await Wait::NextFrame();
        ++ends;  // only the last one gets here: each restart stopped the one before
    }
};

// The hooks use the journal without a null check, so it must be set before the first frame.
class FrameProbe : public Component {
    GUNWALE_COMPONENT(FrameProbe)
    std::vector<std::string>* journal = nullptr;

protected:
    void OnFrame() override { journal->push_back("frame"); }
    void OnAfterFrame() override { journal->push_back("after frame"); }
};

// Writes its name to a shared journal each time one of its waits ends.
struct Sleeper : Component {
    GUNWALE_COMPONENT(Sleeper)
    std::vector<std::string>* journal = nullptr;
    // The name is taken by value so that the coroutine owns a copy; a reference to the caller's
    // temporary string would dangle after the first wait.
    Routine Sleep(std::string name, float seconds, bool unscaled) {
        if (unscaled) {
            co_await Wait::UnscaledSeconds(seconds);
        } else {
            co_await Wait::Seconds(seconds);
        }
        journal->push_back(name);
        // A wait for this very instant, begun inside the pass, ends in the next one.
        co_await Wait::Seconds(0);
        journal->push_back(name + " again");
    }
};

struct RoutineFixture : ::testing::Test {
    Scene scene;
    SceneObject& object = scene.CreateObject("runner");
    Runner& runner = object.AddComponent<Runner>();

    // Returns the 1-based number of the frame after which finished was seen, or -1 if the limit
    // passes first. The flag is read only after a frame and is not reset here, so one that was
    // already set would also give 1.
    int FramesUntilFinished(int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            scene.Frame(kFrame);
            if (runner.finished) return frame;
        }
        return -1;
    }
};

}  // namespace

TEST_F(RoutineFixture, FirstPassRunsInsideTheStartCall) {
    RoutineId id = runner.StartRoutine(runner.WaitThenFinish(1));
    EXPECT_EQ(runner.passes, 1);
    EXPECT_TRUE(runner.IsRoutineRunning(id));
}

TEST_F(RoutineFixture, SecondsCountScaledTimeAndUnscaledSecondsRealTime) {
    struct Case {
        bool unscaled;
        float timeScale;
        float seconds;
        int frames;  // at 60 frames per real second; -1: never within 10 s
    };
    const Case cases[] = {
        {false, 1.0f, 0.5f, 30},
        {false, 0.5f, 0.5f, 60},  // half speed: half a second of game time takes a real second
        {false, 2.0f, 0.5f, 15},
        {false, 0.0f, 0.5f, -1},  // time stands still
        {true, 1.0f, 0.5f, 30},
        {true, 2.0f, 0.5f, 30},
        {true, 0.0f, 0.5f, 30},  // a paused game's menus still move
    };
    for (const Case& c : cases) {
        // A fresh scene for each case hides the fixture's, so the clocks and the finished flag
        // start anew.
        Scene scene;
        Runner& runner = scene.CreateObject("r").AddComponent<Runner>();
        scene.time().SetTimeScale(c.timeScale);
        runner.StartRoutine(c.unscaled ? runner.WaitUnscaledThenFinish(c.seconds)
                                       : runner.WaitThenFinish(c.seconds));
        int frames = -1;
        // The 600 frames cover 10 real seconds. At time scale 2 a frame adds 1/30 s of game time,
        // so the 0.5 s scaled wait ends on frame 15.
        for (int frame = 1; frame <= 600 && frames < 0; ++frame) {
            scene.Frame(kFrame);
            if (runner.finished) frames = frame;
        }
        EXPECT_EQ(frames, c.frames)
            << (c.unscaled ? "unscaled" : "scaled") << ", time scale " << c.timeScale;
    }
}

TEST_F(RoutineFixture, BothClocksKeepTheirWaitsApart) {
    // A scaled and an unscaled wait, side by side while the game is paused and resumed.
    Runner& other = object.AddComponent<Runner>();
    runner.StartRoutine(runner.WaitThenFinish(0.5f));
    other.StartRoutine(other.WaitUnscaledThenFinish(0.5f));
    scene.time().SetTimeScale(0);
    // Thirty frames are half a real second: enough for the unscaled wait, while the scaled one has
    // used none of its time and needs the full thirty again after resuming.
    for (int i = 0; i < 30; ++i)
        scene.Frame(kFrame);
    EXPECT_FALSE(runner.finished);
    EXPECT_TRUE(other.finished);
    scene.time().SetTimeScale(1);
    for (int i = 0; i < 30; ++i)
        scene.Frame(kFrame);
    EXPECT_TRUE(runner.finished);
}

TEST(RoutineOrder, DueWaitsEndByTheirInstantThenTheirStartScaledBeforeUnscaled) {
    Scene scene;
    Sleeper& sleeper = scene.CreateObject("sleeper").AddComponent<Sleeper>();
    std::vector<std::string> journal;
    sleeper.journal = &journal;
    sleeper.StartRoutine(sleeper.Sleep("late", 0.03f, false));
    sleeper.StartRoutine(sleeper.Sleep("unscaled", 0.01f, true));
    sleeper.StartRoutine(sleeper.Sleep("early", 0.01f, false));
    sleeper.StartRoutine(sleeper.Sleep("early too", 0.01f, false));
    sleeper.StartRoutine(sleeper.Sleep("far", 9.0f, false));  // beyond the wheel's first turn
    // Game time jumps past all the short scaled waits at once.
    scene.time().SetTimeScale(4);
    scene.Frame(0.05f);
    // Both clocks have passed their short waits. "early" precedes "late" although it started after
    // it, the two 0.01 s scaled waits keep their starting order, and "unscaled" comes last
    // although it started second.
    EXPECT_EQ(journal, (std::vector<std::string>{"early", "early too", "late", "unscaled"}));
    journal.clear();
    // Paused: the scaled clock stands, yet a wait for the instant it stands at is due.
    scene.time().SetTimeScale(0);
    scene.Frame(kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"early again", "early too again", "late again",
                                                 "unscaled again"}));
    journal.clear();
    scene.time().SetTimeScale(1);
    // Game time is at most 0.2 s here, so the 9 s wait needs at least 528 more frames; the limit
    // of 600 leaves room for it.
    for (int i = 0; i < 600 && journal.empty(); ++i)
        scene.Frame(kFrame);
    EXPECT_EQ(journal, std::vector<std::string>{"far"});
    EXPECT_NEAR(scene.time().time, 9.0, kFrame);
}

TEST_F(RoutineFixture, ZeroSecondsWaitsForTheNextFrame) {
    runner.StartRoutine(runner.WaitThenFinish(0));
    EXPECT_FALSE(runner.finished);
    EXPECT_EQ(FramesUntilFinished(5), 1);
}

TEST_F(RoutineFixture, StopAllDropsAPendingWait) {
    runner.StartRoutine(runner.WaitThenFinish(0.1f));
    runner.StartRoutine(runner.EveryFrame());
    EXPECT_EQ(scene.routines().RunningCount(), 2u);
    runner.StopAllRoutines();
    EXPECT_EQ(scene.routines().RunningCount(), 0u);
    // The 0.1 s wait would end after about six frames, so thirty without a finish show that it was
    // dropped.
    EXPECT_EQ(FramesUntilFinished(30), -1);
    EXPECT_EQ(runner.passes, 2);
}

TEST_F(RoutineFixture, StopOneLeavesTheOthers) {
    RoutineId waiting = runner.StartRoutine(runner.WaitThenFinish(0.1f));
    runner.StartRoutine(runner.EveryFrame());
    runner.StopRoutine(waiting);
    EXPECT_FALSE(runner.IsRoutineRunning(waiting));
    for (int i = 0; i < 10; ++i)
        scene.Frame(kFrame);
    EXPECT_FALSE(runner.finished);
    // One pass comes from starting the stopped routine; the other eleven are EveryFrame's start
    // and its ten frames.
    EXPECT_EQ(runner.passes, 1 + 11);
}

TEST_F(RoutineFixture, NextFrameResumesOncePerFrame) {
    runner.StartRoutine(runner.EveryFrame());
    for (int i = 0; i < 5; ++i)
        scene.Frame(kFrame);
    EXPECT_EQ(runner.passes, 6);
}

TEST_F(RoutineFixture, PhysicsStepResumesAfterEveryStep) {
    runner.StartRoutine(runner.EveryPhysicsStep());
    scene.Frame(0.05f);  // two steps of 0.02, 0.01 carried over
    // The routine waits again as soon as it is resumed, so both steps of this single frame reach
    // it.
    EXPECT_EQ(runner.resumes, 2);
    scene.Frame(0.01f);  // the carried 0.01 completes a third
    EXPECT_EQ(runner.resumes, 3);
    EXPECT_EQ(scene.time().physicsStepCount, 3u);
}

TEST_F(RoutineFixture, EndOfFrameResumesAfterTheFrameAndAfterFrameHooks) {
    std::vector<std::string> journal;
    object.AddComponent<FrameProbe>().journal = &journal;
    runner.StartRoutine(runner.AtEndOfFrame(journal));
    scene.Frame(kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"frame", "after frame", "end of frame"}));
}

TEST_F(RoutineFixture, ExceptionEndsOnlyItsOwnRoutine) {
    LogCapture log;
    runner.StartRoutine(runner.ThrowAfterAWait());
    runner.StartRoutine(runner.EveryFrame());
    for (int i = 0; i < 3; ++i)
        scene.Frame(kFrame);
    // One pass at the start and one in each of three frames: the exception in the first frame cost
    // the other routine nothing.
    EXPECT_EQ(runner.passes, 4);
    EXPECT_EQ(scene.routines().RunningCount(), 1u);
    EXPECT_TRUE(
        log.Contains("routine of Runner on 'runner' ended by an exception: torpedo tube "
                     "flooded"))
        << log.Text();
}

TEST_F(RoutineFixture, StartingIntoASlotStopsTheRoutineItHeld) {
    RoutineSlot slot;
    EXPECT_FALSE(slot.IsRunning());
    runner.StartRoutine(runner.EveryFrame());  // not in the slot: left alone
    slot.Start(runner, runner.WaitThenFinish(0.1f));
    slot.Start(runner, runner.WaitThenFinish(10));
    // These are EveryFrame, which the slot does not hold, and the 10 s wait that replaced the
    // first one.
    EXPECT_EQ(scene.routines().RunningCount(), 2u);
    // Thirty frames are 0.5 s, past the first wait's 0.1 s but far short of the second's 10 s.
    EXPECT_EQ(FramesUntilFinished(30), -1) << "the first wait was stopped";
    EXPECT_TRUE(slot.IsRunning());

    slot.Stop();
    EXPECT_FALSE(slot.IsRunning());
    EXPECT_EQ(scene.routines().RunningCount(), 1u);

    slot.Start(runner, runner.WaitThenFinish(0));
    EXPECT_EQ(FramesUntilFinished(5), 1);
    EXPECT_FALSE(slot.IsRunning()) << "a routine that ended leaves the slot empty";
    slot.Start(runner, runner.WaitThenFinish(1));
    // The routine is stopped through its component, not the slot, and the slot must still report
    // that nothing runs.
    runner.StopAllRoutines();
    EXPECT_FALSE(slot.IsRunning());
}

TEST_F(RoutineFixture, ARoutineMayRestartItsOwnSlot) {
    auto& restarter = object.AddComponent<Restarter>();
    restarter.slot.Start(restarter, restarter.Again());
    // Frames 1 and 2 each restart the routine, bringing starts to 3; frame 3 passes the check
    // without a restart, and frame 4 reaches the end. Six frames leave two to spare.
    for (int i = 0; i < 6; ++i)
        scene.Frame(kFrame);
    EXPECT_EQ(restarter.starts, 3);
    EXPECT_EQ(restarter.ends, 1);
    EXPECT_EQ(scene.routines().RunningCount(), 0u);
}

TEST_F(RoutineFixture, ARoutineMayStopItself) {
    runner.StartRoutine(runner.StopSelf());
    for (int i = 0; i < 3; ++i)
        scene.Frame(kFrame);
    EXPECT_EQ(runner.passes, 2);
    EXPECT_EQ(scene.routines().RunningCount(), 0u);
}

TEST_F(RoutineFixture, DeactivationStopsRoutinesEvenFromInsideOne) {
    // Started first so that it switches the object off before EveryFrame's turn in the same frame;
    // in the other order EveryFrame would count one more pass.
    runner.StartRoutine(runner.DeactivateOwnObject());
    runner.StartRoutine(runner.EveryFrame());
    for (int i = 0; i < 3; ++i)
        scene.Frame(kFrame);
    EXPECT_EQ(runner.passes, 1 + 1);  // EveryFrame's first pass, the rest of the deactivating one
    EXPECT_EQ(scene.routines().RunningCount(), 0u);

    // Reactivation does not bring them back.
    object.SetActive(true);
    scene.Frame(kFrame);
    EXPECT_EQ(scene.routines().RunningCount(), 0u);
}

TEST_F(RoutineFixture, DestructionStopsRoutines) {
    runner.StartRoutine(runner.EveryFrame());
    scene.Destroy(object);
    scene.Frame(kFrame);
    EXPECT_EQ(scene.routines().RunningCount(), 0u);
}

TEST_F(RoutineFixture, InactiveObjectStartsNoRoutine) {
    object.SetActive(false);
    LogCapture log;
    RoutineId id = runner.StartRoutine(runner.EveryFrame());
    EXPECT_TRUE(id.IsNone());
    // The call to EveryFrame() is evaluated before StartRoutine can refuse it, so a count of 0
    // also shows that creating a Routine runs none of its body.
    EXPECT_EQ(runner.passes, 0);
    EXPECT_TRUE(log.Contains("not active")) << log.Text();
}

TEST_F(RoutineFixture, FramesComeFromThePoolOnceWarm) {
    for (int i = 0; i < 4; ++i)
        runner.StartRoutine(runner.WaitThenFinish(0));
    scene.Frame(kFrame);
    // Four routines have run side by side and ended, so later rounds of the same four can reuse
    // their frames and the count must not move.
    size_t warm = FramePool::HeapBlocks();
    for (int round = 0; round < 50; ++round) {
        for (int i = 0; i < 4; ++i)
            runner.StartRoutine(runner.WaitThenFinish(0));
        scene.Frame(kFrame);
    }
    EXPECT_EQ(FramePool::HeapBlocks(), warm);
}

TEST(FrameLoop, PhysicsStepsFollowScaledTime) {
    struct Case {
        float timeScale;
        float frameSeconds;
        int frames;
        uint64_t steps;
    };
    // Steps are scaled time divided by 0.02 s: ten frames of 0.02 at half speed make 0.1 s, so 5
    // steps, and sixty frames of 1/60 make 1 s, so 50.
    const Case cases[] = {
        {1.0f, 0.02f, 10, 10},     {0.5f, 0.02f, 10, 5},
        {0.0f, 0.02f, 10, 0},      {1.0f, 1.0f, 1, 5},  // a stall is clamped to 0.1 s
        {1.0f, 1.0f / 60, 60, 50},
    };
    for (const Case& c : cases) {
        Scene scene;
        scene.time().SetTimeScale(c.timeScale);
        for (int i = 0; i < c.frames; ++i)
            scene.Frame(c.frameSeconds);
        EXPECT_EQ(scene.time().physicsStepCount, c.steps)
            << "scale " << c.timeScale << ", frame " << c.frameSeconds;
    }
}

TEST(FrameLoop, DeltaTimesAreReadableDuringTheirHooks) {
    Scene scene;
    scene.time().SetTimeScale(0.5f);
    scene.Frame(0.04f);
    EXPECT_FLOAT_EQ(scene.time().deltaTime, 0.02f);
    EXPECT_FLOAT_EQ(scene.time().unscaledDeltaTime, 0.04f);
    // The step length is not scaled; a lower time scale means fewer steps, not shorter ones.
    EXPECT_FLOAT_EQ(scene.time().fixedDeltaTime, 0.02f);
    // The tolerance leaves room for float rounding: 0.04f is about 9e-10 below 0.04, which halves
    // to about 4.5e-10.
    EXPECT_NEAR(scene.time().time, 0.02, 1e-9);
    // A negative scale is held at zero, so game time cannot be made to run backwards this way.
    scene.time().SetTimeScale(-1);
    EXPECT_EQ(scene.time().TimeScale(), 0.0f);
}
