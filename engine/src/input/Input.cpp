#include "engine/input/Input.h"

#include <algorithm>
#include <memory>

#include "engine/EventLog.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Control.h"
#include "engine/ui/UiInput.h"

namespace engine {

namespace {

// The determinism check needs something to compare before the game records its own events.
void LogUiPress(Scene& scene, Vec2 point, const Control* control) {
    EventLog* log = scene.GetSystem<EventLog>();
    if (!log || !control) return;
    log->Record(GameEvent("ui_press")
                    .Add("x", point.x)
                    .Add("y", point.y)
                    .Add("control", control->object().Path()));
}

}  // namespace

Input& Input::For(Scene& scene) {
    if (Input* input = scene.GetSystem<Input>()) return *input;
    // The pointer is added now: adding it later, from inside a frame's first step, is not safe.
    UiPointer::Of(scene);
    auto made = std::make_unique<Input>();
    Input& input = *made;
    scene.AddSystem(std::move(made));
    return input;
}

void Input::Submit(const FrameInput& frame) {
    if (!hasPending_) pending_.events.clear();
    pending_.events.insert(pending_.events.end(), frame.events.begin(), frame.events.end());
    pending_.pointerDown = frame.pointerDown;
    pending_.pointer = frame.pointer;
    hasPending_ = true;
}

float Input::GetAxis(std::string_view name) const {
    if (name == "Mouse X") return motion_.x * kDragAxisScale;
    if (name == "Mouse Y") return motion_.y * kDragAxisScale;
    if (std::find(reportedAxes_.begin(), reportedAxes_.end(), name) == reportedAxes_.end()) {
        reportedAxes_.emplace_back(name);
        Log::Warning("Input: there is no axis '", name, "'; it reads 0");
    }
    return 0;
}

void Input::TakePending() {
    if (hasPending_) {
        std::swap(current_, pending_);
        hasPending_ = false;
    } else {
        current_.pointerDown = pointerDown_;
        current_.pointer = pointer_;
        current_.events.clear();
    }
}

void Input::OnFrameBegin(Scene& scene) {
    TakePending();
    pressedThisFrame_ = false;
    releasedThisFrame_ = false;
    // The first frame has no last frame to move from.
    Vec2 motionFrom = sampled_ ? pointer_ : current_.pointer;
    for (const PointerEvent& event : current_.events)
        Apply(scene, event, motionFrom);
    // The end state wins over events that did not lead to it.
    if (current_.pointerDown && !pointerDown_) {
        Apply(scene, {PointerAction::Press, current_.pointer}, motionFrom);
    } else if (!current_.pointerDown && pointerDown_) {
        Apply(scene, {PointerAction::Release, current_.pointer}, motionFrom);
    }
    pointer_ = current_.pointer;
    held_ = pointerDown_ && !pressOnUi_;
    motion_ = pressOnUi_ ? Vec2{0, 0} : pointer_ - motionFrom;
    sampled_ = true;
}

void Input::Apply(Scene& scene, const PointerEvent& event, Vec2& motionFrom) {
    switch (event.action) {
        case PointerAction::Press:
            Press(scene, event.point);
            // A new touch starts where it lands: lifting one finger and putting another down
            // far away does not swing the gun.
            motionFrom = event.point;
            break;
        case PointerAction::Drag:
            if (pointerDown_) UiPointer::Of(scene).Drag(scene, event.point);
            break;
        case PointerAction::Release:
            Release(scene, event.point);
            break;
    }
}

void Input::Press(Scene& scene, Vec2 point) {
    // A press while one is held replaces it, as the UI does.
    if (pointerDown_ && !pressOnUi_) releasedThisFrame_ = true;
    UiPointer& ui = UiPointer::Of(scene);
    pointerDown_ = true;
    pressOnUi_ = ui.Press(scene, point);
    if (pressOnUi_) {
        LogUiPress(scene, point, ui.Pressed());
    } else {
        pressedThisFrame_ = true;
    }
}

void Input::Release(Scene& scene, Vec2 point) {
    if (!pointerDown_) return;
    if (!pressOnUi_) releasedThisFrame_ = true;
    pointerDown_ = false;
    pressOnUi_ = false;
    UiPointer::Of(scene).Release(scene, point);
}

}  // namespace engine
