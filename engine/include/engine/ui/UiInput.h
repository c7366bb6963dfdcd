#pragma once
// What a finger does to the UI. Points are in screen pixels, origin bottom-left, as canvas
// nodes are placed.
//
// One press at a time is followed: the control it landed on receives the drags and the
// release. The scene holds that state in a UiPointer system; the free functions below use the
// scene's, adding one on first use. Adding a system while the scene is running its systems is
// not safe, so an app that presses from inside a system's turn adds the UiPointer at start.

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/SceneSystem.h"

namespace engine {

class Control;
class Scene;

// The topmost control (the one drawn last, see UiDrawOrder.h) that can be pressed and whose
// Rect holds the point, or nullptr. Of several controls on one object, the first counts.
Control* HitTest(const Scene& scene, Vec2 screenPoint);

class UiPointer : public SceneSystem {
public:
    SystemPhase Phase() const override { return SystemPhase::Input; }
    // The scene's pointer, added to it if it has none.
    static UiPointer& Of(Scene& scene);

    // Returns whether the press landed on a control; a press that did belongs to the UI, not
    // to the game. A new press drops the one before it without releasing it.
    bool Press(Scene& scene, Vec2 screenPoint);
    void Drag(Scene& scene, Vec2 screenPoint);
    void Release(Scene& scene, Vec2 screenPoint);

    // The control following the current press, or nullptr. A press whose control stopped
    // being pressable (hidden, disabled, made not interactable, destroyed) is dropped.
    Control* Pressed();

private:
    Handle<Control> pressed_;
};

// The same, on the scene's UiPointer.
bool Press(Scene& scene, Vec2 screenPoint);
void Drag(Scene& scene, Vec2 screenPoint);
void Release(Scene& scene, Vec2 screenPoint);

}  // namespace engine
