/*
 * Gives a scene object its name path, its active switch, its components and a lookup of
 * descendants by path. Parent and child links live in the node, so both path methods walk nodes
 * and step back to the owning object for its name. Changes the scene must know about, activation
 * and added components, are passed on to it after the object's own state is updated.
 */
#include "engine/SceneObject.h"

#include "engine/Component.h"
#include "engine/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name, bool isTemplate)
    : scene_(&scene), name_(std::move(name)), node_(*this), isTemplate_(isTemplate) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    std::string path = name_;
    for (const Node* n = node_.Parent(); n; n = n->Parent())
        path = n->object().name_ + "/" + path;
    return path;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    scene_->RefreshActive(*this);
}

Component& SceneObject::AddComponent(const ComponentType& type) {
    std::unique_ptr<Component> made = type.create();
    Component& component = *made;
    component.object_ = this;
    components_.push_back(std::move(made));
    scene_->OnComponentAdded(component);
    return component;
}

// Takes one name per round: "a/b" finds child "a", then looks for "b" under it. The first child
// with a matching name wins, with no return to a later namesake if the rest fails. An empty path
// gives the object itself.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const Node* child : current->node_.Children()) {
            if (child->object().name_ == name) {
                next = &child->object();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == path.npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(current);
}

}  // namespace engine
