/*
 * Keeps track of what a scene draws and decides, after each frame, which camera is the main one
 * and which renderers it can see. Components add and remove themselves, and the lists hold
 * handles, so an entry whose object is gone reads as null. The after-frame pass first tells
 * objects whose renderer was removed that they are no longer visible, then picks the camera, then
 * tests each renderer's bounds against its view. Visibility hooks run only inside that pass, and
 * the renderer's own visible_ flag remembers what was last announced.
 */
#include "engine/render/RenderWorld.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SeaSurface.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SkyGradient.h"
#include "render/ViewFrustum.h"

namespace engine {

namespace {

// Adding an item that is already listed changes nothing, so it keeps its place in the order.
template <class T>
void AddOnce(std::vector<Handle<T>>& list, T& item) {
    Handle<T> handle(item);
    if (std::find(list.begin(), list.end(), handle) == list.end()) list.push_back(handle);
}

template <class T>
void RemoveFrom(std::vector<Handle<T>>& list, T& item) {
    std::erase(list, Handle<T>(item));
}

// The earliest added item that still exists wins; entries whose item is gone are passed over, not
// erased.
template <class T>
T* FirstLive(const std::vector<Handle<T>>& list) {
    for (const auto& handle : list) {
        if (T* item = handle.Get()) return item;
    }
    return nullptr;
}

bool IsLiveCamera(const Camera* camera) {
    return camera && camera->IsActiveAndEnabled();
}

// Needs a non-null camera; the caller runs IsLiveCamera first and relies on && stopping there.
bool IsBrainCamera(const Camera* camera) {
    const auto* brain = camera->GetComponent<CameraBrain>();
    return brain && brain->IsActiveAndEnabled();
}

}  // namespace

RenderWorld& RenderWorld::For(Scene& scene) {
    if (auto* world = scene.GetSystem<RenderWorld>()) return *world;
    auto world = std::make_unique<RenderWorld>();
    // Taken before the move, which leaves the unique_ptr empty while the object itself stays where
    // it is.
    RenderWorld& added = *world;
    scene.AddSystem(std::move(world));
    return added;
}

void RenderWorld::Add(ShapeRenderer& renderer) {
    AddOnce(renderers_, renderer);
}

void RenderWorld::Remove(ShapeRenderer& renderer) {
    RemoveFrom(renderers_, renderer);
    // An object never announced as visible has nothing to take back. Otherwise the flag drops now
    // and the hooks wait for the next after-frame pass.
    if (!renderer.visible_) return;
    renderer.visible_ = false;
    leavers_.push_back(Handle<SceneObject>(renderer.object()));
}

void RenderWorld::Add(ParticleSystem& system) {
    AddOnce(particles_, system);
}

void RenderWorld::Remove(ParticleSystem& system) {
    RemoveFrom(particles_, system);
}

void RenderWorld::Add(SeaSurface& sea) {
    AddOnce(seas_, sea);
}

void RenderWorld::Remove(SeaSurface& sea) {
    RemoveFrom(seas_, sea);
}

void RenderWorld::Add(SkyGradient& sky) {
    AddOnce(skies_, sky);
}

void RenderWorld::Remove(SkyGradient& sky) {
    RemoveFrom(skies_, sky);
}

SeaSurface* RenderWorld::Sea() const {
    return FirstLive(seas_);
}

SkyGradient* RenderWorld::Sky() const {
    return FirstLive(skies_);
}

// Checked again on every call, since the camera may have been switched off after the last pass;
// the result is then null until a pass picks another.
Camera* RenderWorld::MainCamera() const {
    Camera* camera = camera_.Get();
    return IsLiveCamera(camera) ? camera : nullptr;
}

void RenderWorld::OnAfterFrame(Scene& scene) {
    // Leavers go first: a renderer removed and added again within one frame is announced as hidden
    // and then, if in view, as visible. The other order would leave its object told it is hidden.
    DeliverLeavers(scene);
    UpdateVisibility(scene, FindMainCamera(scene));
}

Camera* RenderWorld::FindMainCamera(Scene& scene) {
    // The brain's camera stays the main one for as long as it lives, so a game pays for the
    // search once; a scene with bare cameras only looks again each pass in case one gains a
    // brain.
    Camera* cached = camera_.Get();
    if (IsLiveCamera(cached) && IsBrainCamera(cached)) return cached;
    Camera* firstLive = nullptr;
    for (SceneObject* root : scene.Roots()) {
        foundBrains_.clear();
        root->GetComponentsInChildren(foundBrains_);
        for (CameraBrain* brain : foundBrains_) {
            Camera* camera = brain->GetComponent<Camera>();
            if (brain->IsActiveAndEnabled() && IsLiveCamera(camera)) {
                camera_ = camera;
                return camera;
            }
        }
        // A fallback is already chosen, so the remaining roots are searched for brains only.
        if (firstLive) continue;
        foundCameras_.clear();
        root->GetComponentsInChildren(foundCameras_);
        for (Camera* camera : foundCameras_) {
            if (IsLiveCamera(camera)) {
                firstLive = camera;
                break;
            }
        }
    }
    camera_ = firstLive;
    return firstLive;
}

void RenderWorld::UpdateVisibility(Scene& scene, const Camera* camera) {
    std::optional<ViewFrustum> view;
    // Without a camera the view stays empty, so every renderer counts as out of view.
    if (camera) view.emplace(*camera, Aspect());
    bool holes = false;
    // By index, reading each handle afresh: a visibility hook may switch renderers on or off,
    // which adds to or removes from this list.
    for (size_t i = 0; i < renderers_.size(); ++i) {
        ShapeRenderer* renderer = renderers_[i].Get();
        if (!renderer) {
            holes = true;
            continue;
        }
        bool visible = view && view->Reaches(renderer->WorldBounds());
        if (visible == renderer->visible_) continue;
        // Set before the hooks run, so that a hook which switches this renderer off makes Remove
        // see the new state and queue the matching hidden call.
        renderer->visible_ = visible;
        SceneObject& object = renderer->object();
        for (size_t c = 0; c < object.ComponentCount(); ++c) {
            scene.DeliverVisibility(object.ComponentAt(c), visible);
        }
    }
    // Dead entries are erased only after the walk, so that erasing them cannot shift the indexes
    // it uses.
    if (holes) std::erase_if(renderers_, [](const auto& handle) { return !handle.Get(); });
}

void RenderWorld::DeliverLeavers(Scene& scene) {
    if (leavers_.empty()) return;
    // Hooks may add leavers; swap so this pass walks a list nobody appends to.
    leaving_.swap(leavers_);
    for (const auto& handle : leaving_) {
        SceneObject* object = handle.Get();
        if (!object) continue;
        for (size_t c = 0; c < object->ComponentCount(); ++c) {
            scene.DeliverVisibility(object->ComponentAt(c), false);
        }
    }
    leaving_.clear();
}

}  // namespace engine
