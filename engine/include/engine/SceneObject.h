#pragma once
// A named thing in the scene: a node, an ordered list of components, and an active flag of
// its own. It is active in the hierarchy when it and all its parents are active. Objects
// under a template root are never active: they are copied, not run.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ComponentType.h"
#include "engine/Handle.h"
#include "engine/Node.h"

namespace engine {

class Component;
class Scene;

class SceneObject {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Names from the root down, joined by '/'; for messages.
    std::string Path() const;

    Node& node() { return node_; }
    const Node& node() const { return node_; }
    Scene& scene() const { return *scene_; }
    HandleId Id() const { return id_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsTemplate() const { return isTemplate_; }
    bool IsDestroyPending() const { return destroyPending_; }

    // Adds a component; on an active object its OnCreated and OnEnabled run at once.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(ComponentType::Of<T>()));
    }
    Component& AddComponent(const ComponentType& type);

    size_t ComponentCount() const { return components_.size(); }
    Component& ComponentAt(size_t index) const { return *components_[index]; }

    // The first component that is a T (or derives from it), or nullptr.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Searches this object, then its descendants depth first. Inactive objects are skipped
    // unless `includeInactive`.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& found, bool includeInactive = false) const;
    // Searches this object, then its parents up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // The descendant at a '/'-separated path of child names, or nullptr.
    SceneObject* FindChild(std::string_view path) const;

private:
    friend class Scene;
    SceneObject(Scene& scene, std::string name, bool isTemplate);

    Scene* scene_;
    std::string name_;
    Node node_;
    HandleId id_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isTemplate_;
    bool destroyPending_ = false;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/Component.h"
#include "engine/Scene.h"

namespace engine {

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    return found;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && !isTemplate_) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (Node* child : node_.Children()) {
        if (T* found = child->object().GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && !isTemplate_) return;
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (Node* child : node_.Children()) {
        child->object().GetComponentsInChildren<T>(found, includeInactive);
    }
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const Node* n = &node_; n; n = n->Parent()) {
        const SceneObject& object = n->object();
        if (!includeInactive && !object.activeInHierarchy_ && !object.isTemplate_) continue;
        if (T* found = object.GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace engine
