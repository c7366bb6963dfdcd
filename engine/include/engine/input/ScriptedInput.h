#pragma once
// A source that plays a list of frames in order: written by a test with the helpers below, or
// read from a replay. Past the last frame the pointer holds still where it ended.
//
//     ScriptedInput script;
//     script.Press({360, 260}).Wait(10).DragTo({400, 260}, 20).Release();

#include <cstddef>
#include <vector>

#include "engine/input/InputSource.h"

namespace engine {

class ScriptedInput : public InputSource {
public:
    ScriptedInput() = default;
    explicit ScriptedInput(std::vector<FrameInput> frames);

    // Each appends frames that carry on from where the script has left the pointer.
    // One frame: the finger lands at `point`.
    ScriptedInput& Press(Vec2 point);
    // Over `frames` frames, moves in equal steps to `point`, dragging if held.
    ScriptedInput& DragTo(Vec2 point, int frames = 1);
    // One frame: the finger lifts where it is.
    ScriptedInput& Release();
    // One frame: a press and its release at `point`.
    ScriptedInput& Tap(Vec2 point);
    // Frames in which nothing new happens.
    ScriptedInput& Wait(int frames);
    // A frame exactly as given.
    ScriptedInput& Add(FrameInput frame);

    FrameInput TakeFrame() override;

    const std::vector<FrameInput>& Frames() const { return frames_; }
    bool Finished() const { return next_ >= frames_.size(); }

private:
    FrameInput Still(const FrameInput& after) const;
    const FrameInput& Last() const;

    std::vector<FrameInput> frames_;
    size_t next_ = 0;
};

}  // namespace engine
