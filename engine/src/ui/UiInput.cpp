/*
 * Routes a screen pointer to UI controls. A press finds the topmost control under the point and
 * remembers it, drags go to that control wherever the pointer moves, and a release ends the press
 * and tells the control whether it is still the one under the pointer. The free functions at the
 * end work on the UiPointer stored as a system of the scene.
 */
#include "engine/ui/UiInput.h"

#include <memory>

#include "engine/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiDrawOrder.h"

namespace engine {

namespace {
Control* PressableAt(const SceneObject& object, Vec2 point) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* control = dynamic_cast<Control*>(&object.ComponentAt(i));
        if (control && control->CanBePressed() && control->HitArea()->ContainsScreenPoint(point))
            return control;
    }
    return nullptr;
}
}  // namespace

Control* HitTest(const Scene& scene, Vec2 screenPoint) {
    Control* topmost = nullptr;
    ForEachShownUiObject(scene, [&](SceneObject& object) {
        // Each hit replaces the one before, so the last object visited wins; this relies on the
        // walk going from back to front.
        if (Control* control = PressableAt(object, screenPoint)) topmost = control;
    });
    return topmost;
}

UiPointer& UiPointer::Of(Scene& scene) {
    if (UiPointer* pointer = scene.GetSystem<UiPointer>()) return *pointer;
    auto made = std::make_unique<UiPointer>();
    // Taken before the move, which leaves `made` empty.
    UiPointer& pointer = *made;
    scene.AddSystem(std::move(made));
    return pointer;
}

Control* UiPointer::Pressed() {
    Control* control = pressed_.Get();
    if (control && !control->CanBePressed()) {
        // Forgotten for good: a control found unpressable here gets no release, even if it is
        // enabled again first.
        pressed_.Reset();
        return nullptr;
    }
    return control;
}

bool UiPointer::Press(Scene& scene, Vec2 screenPoint) {
    Control* control = HitTest(scene, screenPoint);
    // A miss stores null, which also drops any earlier press.
    pressed_ = control;
    if (!control) return false;
    control->OnPointerPress(screenPoint);
    return true;
}

void UiPointer::Drag(Scene&, Vec2 screenPoint) {
    if (Control* control = Pressed()) control->OnPointerDrag(screenPoint);
}

void UiPointer::Release(Scene& scene, Vec2 screenPoint) {
    Control* control = Pressed();
    // Cleared before the callback, so the handler runs with no press pending.
    pressed_.Reset();
    if (control) control->OnPointerRelease(screenPoint, HitTest(scene, screenPoint) == control);
}

bool Press(Scene& scene, Vec2 screenPoint) {
    return UiPointer::Of(scene).Press(scene, screenPoint);
}

void Drag(Scene& scene, Vec2 screenPoint) {
    UiPointer::Of(scene).Drag(scene, screenPoint);
}

void Release(Scene& scene, Vec2 screenPoint) {
    UiPointer::Of(scene).Release(scene, screenPoint);
}

}  // namespace engine
