#pragma once
// The bot's one finger on the screen, in window pixels from the bottom left: each call gives
// the frame's input for what the finger does in that frame.

#include "engine/Math.h"
#include "engine/input/InputSource.h"

namespace app {

struct BotFinger {
    engine::Vec2 at{360, 640};
    bool down = false;

    engine::FrameInput Press(engine::Vec2 where) {
        at = where;
        down = true;
        return {true, at, {{engine::PointerAction::Press, at}}};
    }
    engine::FrameInput DragBy(engine::Vec2 offset) {
        at += offset;
        return {true, at, {{engine::PointerAction::Drag, at}}};
    }
    engine::FrameInput Lift() {
        down = false;
        return {false, at, {{engine::PointerAction::Release, at}}};
    }
    // Held still where it is, or kept off the screen.
    engine::FrameInput Rest() const { return {down, at, {}}; }
};

}  // namespace app
