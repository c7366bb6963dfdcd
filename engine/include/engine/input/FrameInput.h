#pragma once
// What the pointer did during one frame, as a source saw it: where it ended, whether it was
// held at the end, and the presses, drags and releases on the way, in order. Points are in
// screen pixels, origin bottom-left, the same space the UI is laid out in.
//
// This is all the game ever learns from the player, so recording these records, with the seed,
// is enough to replay a game.

#include <vector>

#include "engine/Math.h"

namespace engine {

enum class PointerAction { Press, Drag, Release };

struct PointerEvent {
    PointerAction action = PointerAction::Press;
    Vec2 point{0, 0};
    bool operator==(const PointerEvent&) const = default;
};

struct FrameInput {
    // Held at the end of the frame. The events say how it got there; should they disagree (a
    // source that lost a release), this wins.
    bool pointerDown = false;
    // Where the pointer was at the end of the frame.
    Vec2 pointer{0, 0};
    std::vector<PointerEvent> events;

    bool operator==(const FrameInput&) const = default;
};

}  // namespace engine
