#pragma once
// The order in which the UI is drawn, which is also the order presses look through, from the
// top down. Scene roots are taken in order and each tree depth first, a parent before its
// children and children in order; whatever comes later is drawn over what came before. So
// within one canvas the later sibling is on top, and of two canvases the one in the later
// root (or later in the same tree) is on top.
//
// An object is shown when it is active, not about to be destroyed, and its nearest canvas
// (on itself or a parent) is enabled. Objects under no canvas are not UI.

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace detail {
template <class Visit>
void VisitShown(SceneObject& object, bool underCanvas, Visit& visit) {
    if (!object.ActiveInHierarchy() || object.IsDestroyPending()) return;
    if (const Canvas* canvas = object.GetComponent<Canvas>()) underCanvas = canvas->Enabled();
    if (underCanvas) visit(object);
    for (Node* child : object.node().Children())
        VisitShown(child->object(), underCanvas, visit);
}
}  // namespace detail

// Calls `visit(SceneObject&)` for every shown UI object, in drawing order.
template <class Visit>
void ForEachShownUiObject(const Scene& scene, Visit&& visit) {
    for (SceneObject* root : scene.Roots())
        detail::VisitShown(*root, false, visit);
}

}  // namespace engine
