#pragma once
// The pointer as the game reads it: one button (the finger, or the left mouse button) and
// the drag axes. Found with scene.GetSystem<Input>(); Input::For adds it on first use.
//
// A source submits each frame's FrameInput before the frame runs; the frame's first step
// samples it, so every physics step and frame hook of a frame reads the same values. The
// presses, drags and releases go to the UI first (UiInput.h): a press that lands on a control
// belongs to the UI until its release, and the game sees neither its button nor its motion.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/SceneSystem.h"
#include "engine/input/FrameInput.h"

namespace engine {

class Scene;
class UiPointer;

class Input : public SceneSystem {
public:
    SystemPhase Phase() const override { return SystemPhase::Input; }
    // "Mouse X" and "Mouse Y" read the pointer's motion in pixels times this.
    static constexpr float kDragAxisScale = 0.1f;

    // The scene's input, added to it (with the UI pointer it drives) if it has none.
    static Input& For(Scene& scene);

    // The input of the next frame, sampled when that frame begins. Submissions made before one
    // frame add up: the events of all of them, the end state of the last. A frame with none
    // keeps the pointer where it was.
    void Submit(const FrameInput& frame);

    // Only button 0 exists; others read as never pressed.
    bool GetMouseButton(int button) const { return button == 0 && held_; }
    bool GetMouseButtonDown(int button) const { return button == 0 && pressedThisFrame_; }
    bool GetMouseButtonUp(int button) const { return button == 0 && releasedThisFrame_; }
    // "Mouse X" and "Mouse Y"; any other name reads 0 and is reported once.
    float GetAxis(std::string_view name) const;
    // Where the pointer was at the end of the frame's input, in screen pixels, origin
    // bottom-left.
    Vec2 PointerPosition() const { return pointer_; }

    void OnFrameBegin(Scene& scene) override;

private:
    void Apply(Scene& scene, const PointerEvent& event, Vec2& motionFrom);
    void Press(Scene& scene, Vec2 point);
    void Release(Scene& scene, Vec2 point);
    void TakePending();

    FrameInput pending_;
    bool hasPending_ = false;
    FrameInput current_;

    bool sampled_ = false;
    bool pointerDown_ = false;  // any press, the UI's or the game's
    bool pressOnUi_ = false;
    bool held_ = false;
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
    Vec2 pointer_{0, 0};
    Vec2 motion_{0, 0};
    mutable std::vector<std::string> reportedAxes_;
};

}  // namespace engine
