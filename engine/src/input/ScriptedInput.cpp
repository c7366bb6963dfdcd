/*
 * Builds a list of input frames through chained calls, then hands them out one at a time. Drags,
 * releases and waits start from the last frame in the list, so the order of calls matters.
 * TakeFrame advances its own index and, past the end, repeats the last frame without its events.
 */
#include "engine/input/ScriptedInput.h"

#include <utility>

namespace engine {

ScriptedInput::ScriptedInput(std::vector<FrameInput> frames) : frames_(std::move(frames)) {}

const FrameInput& ScriptedInput::Last() const {
    static const FrameInput kNone;
    return frames_.empty() ? kNone : frames_.back();
}

FrameInput ScriptedInput::Still(const FrameInput& after) const {
    return FrameInput{after.pointerDown, after.pointer, {}};
}

ScriptedInput& ScriptedInput::Press(Vec2 point) {
    return Add({true, point, {{PointerAction::Press, point}}});
}

ScriptedInput& ScriptedInput::DragTo(Vec2 point, int frames) {
    const Vec2 from = Last().pointer;
    const bool held = Last().pointerDown;
    for (int i = 1; i <= frames; ++i) {
        // The last step uses `point` itself, free of rounding. From x 0 to 8 in 4 frames, the
        // stops are 2, 4, 6 and 8.
        Vec2 at = i == frames ? point : from + (point - from) * (float(i) / float(frames));
        FrameInput frame{held, at, {}};
        // With the pointer up the same path is a plain move, without drag events.
        if (held) frame.events.push_back({PointerAction::Drag, at});
        frames_.push_back(std::move(frame));
    }
    return *this;
}

ScriptedInput& ScriptedInput::Release() {
    Vec2 at = Last().pointer;
    return Add({false, at, {{PointerAction::Release, at}}});
}

// Both events share a frame that ends with the pointer up, so pointerDown does not show the tap;
// only the events do.
ScriptedInput& ScriptedInput::Tap(Vec2 point) {
    return Add({false, point, {{PointerAction::Press, point}, {PointerAction::Release, point}}});
}

ScriptedInput& ScriptedInput::Wait(int frames) {
    for (int i = 0; i < frames; ++i)
        frames_.push_back(Still(Last()));
    return *this;
}

ScriptedInput& ScriptedInput::Add(FrameInput frame) {
    frames_.push_back(std::move(frame));
    return *this;
}

FrameInput ScriptedInput::TakeFrame() {
    if (next_ < frames_.size()) return frames_[next_++];
    return Still(Last());
}

}  // namespace engine
