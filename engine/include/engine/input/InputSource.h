#pragma once
// Anything that produces the input of one frame at a time: the devices, a script, a replay.

#include "engine/input/FrameInput.h"

namespace engine {

class InputSource {
public:
    virtual ~InputSource() = default;
    // What happened since the last call. A source with nothing new returns a frame that keeps
    // the pointer where it was, with no events.
    virtual FrameInput TakeFrame() = 0;
};

}  // namespace engine
