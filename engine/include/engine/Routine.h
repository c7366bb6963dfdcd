#pragma once
// Timed routines: C++20 coroutines owned by a component.
//
//     Routine Blink() {
//         for (;;) {
//             Toggle();
//             co_await Wait::Seconds(0.5f);   // scaled game time
//         }
//     }
//     ...
//     StartRoutine(Blink());                  // the first Toggle() happens here
//
// Wait::UnscaledSeconds counts real time instead, for what moves while the game is paused.
// A routine ends when its body returns, when its component stops it, or when its object is
// deactivated or destroyed. Coroutine frames come from a pool of recycled blocks, so a
// steady game allocates nothing for them.

#include <coroutine>
#include <cstddef>
#include <cstdint>

namespace engine {

class Component;
class RoutineScheduler;

struct RoutineId {
    uint32_t slot = 0;
    uint32_t serial = 0;
    bool IsNone() const { return serial == 0; }
    bool operator==(const RoutineId&) const = default;
};

struct RoutinePromise;

// What a routine function returns; hand it to Component::StartRoutine.
class [[nodiscard]] Routine {
public:
    using promise_type = RoutinePromise;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

private:
    friend struct RoutinePromise;
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<RoutinePromise> handle) : handle_(handle) {}
    std::coroutine_handle<RoutinePromise> Release() {
        auto handle = handle_;
        handle_ = {};
        return handle;
    }

    std::coroutine_handle<RoutinePromise> handle_;
};

struct RoutinePromise {
    Routine get_return_object() {
        return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);

    // Bookkeeping of the scheduler that runs it.
    RoutineScheduler* scheduler = nullptr;
    Component* owner = nullptr;
    RoutineId id;
    RoutinePromise* previousOfOwner = nullptr;
    RoutinePromise* nextOfOwner = nullptr;
    bool running = false;
    bool stopRequested = false;
};

namespace Wait {

// Resumes once this many seconds of scaled game time have passed; at time scale 0 it does
// not advance.
struct Seconds {
    explicit Seconds(float seconds) : seconds(seconds) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> routine) const;
    void await_resume() const noexcept {}
};

// Resumes once this many real seconds have passed, whatever the time scale: for what must
// move while the game is paused (the settings panel, the tutorial at time scale 0).
struct UnscaledSeconds {
    explicit UnscaledSeconds(float seconds) : seconds(seconds) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> routine) const;
    void await_resume() const noexcept {}
};

// Resumes in the next frame, after the frame hooks.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> routine) const;
    void await_resume() const noexcept {}
};

// Resumes at the end of this frame, after rendering.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> routine) const;
    void await_resume() const noexcept {}
};

// Resumes after the next physics step, once its contacts are delivered.
struct PhysicsStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> routine) const;
    void await_resume() const noexcept {}
};

}  // namespace Wait

}  // namespace engine
