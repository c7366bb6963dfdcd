// Copying object trees: templates into the live scene, or into new templates.

#include <algorithm>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace engine {

namespace {

// Originals and their copies, looked up by the original's handle.
class CopyMap final : public HandleRemap {
public:
    // Pairs arrive in the order of copying, and lookups work only after Seal has sorted them.
    void AddObject(HandleId from, HandleId to) { objects_.push_back({from, to}); }
    void AddComponent(HandleId from, HandleId to) { components_.push_back({from, to}); }
    void Seal() {
        std::sort(objects_.begin(), objects_.end(), Before);
        std::sort(components_.begin(), components_.end(), Before);
    }

    HandleId Object(HandleId original) const override { return Lookup(objects_, original); }
    HandleId Component(HandleId original) const override { return Lookup(components_, original); }

private:
    struct Pair {
        HandleId from, to;
    };
    // Orders by serial alone, which is enough to narrow the search; Lookup then compares the whole
    // handle.
    static bool Before(const Pair& a, const Pair& b) { return a.from.serial < b.from.serial; }

    static HandleId Lookup(const std::vector<Pair>& pairs, HandleId original) {
        if (original.IsNone()) return original;
        auto it = std::lower_bound(pairs.begin(), pairs.end(), Pair{original, {}}, Before);
        // A handle from outside the copied tree comes back unchanged. A copied wheel that refers
        // to its own car gets the new car, while its reference to an object elsewhere still means
        // that same object.
        return it != pairs.end() && it->from == original ? it->to : original;
    }

    std::vector<Pair> objects_, components_;
};

}  // namespace

SceneObject& Scene::Copy(const SceneObject& original, SceneObject* parent, bool asTemplate) {
    CopyMap map;
    std::vector<std::pair<const Component*, Component*>> componentPairs;

    // First the whole structure, so every reference has its target before fields are copied.
    auto copyTree = [&](auto& self, const SceneObject& from, SceneObject* under) -> SceneObject& {
        // NewObject does not refresh activity, so no hook sees the copy before its fields are
        // filled.
        SceneObject& to = NewObject(from.name_, under, asTemplate);
        to.activeSelf_ = from.activeSelf_;
        to.node_.SetLocalPosition(from.node_.LocalPosition());
        to.node_.SetLocalRotation(from.node_.LocalRotation());
        to.node_.SetLocalScale(from.node_.LocalScale());
        to.node_.SetInterpolated(from.node_.IsInterpolated());
        map.AddObject(from.id_, to.id_);
        for (const auto& component : from.components_) {
            std::unique_ptr<Component> made = component->Type().create();
            Component& copy = *made;
            copy.object_ = &to;
            copy.enabled_ = component->enabled_;
            to.components_.push_back(std::move(made));
            // Registers directly, not through OnComponentAdded, which could run OnCreated on a
            // component that still has its default fields.
            RegisterComponent(copy);
            map.AddComponent(component->id_, copy.id_);
            componentPairs.emplace_back(component.get(), &copy);
        }
        for (const Node* child : from.node_.children_)
            self(self, *child->object_, &to);
        return to;
    };
    SceneObject& root = copyTree(copyTree, original, parent);

    // Has to come between the last added pair and the first CopyFields, which looks references up
    // in the map.
    map.Seal();
    for (auto [from, to] : componentPairs)
        CopyFields(*to, *from, map);
    return root;
}

SceneObject& Scene::Instantiate(const SceneObject& original, SceneObject* parent, Vec3 position,
                                Quat rotation) {
    SceneObject& copy = Copy(original, parent, false);
    // Placed before activation, so OnCreated and OnEnabled already find the object at its final
    // position.
    copy.node_.SetPositionAndRotation(position, rotation);
    RefreshActive(copy);
    return copy;
}

SceneObject& Scene::Instantiate(const SceneObject& original, SceneObject* parent) {
    // Keeps the original's local position, rotation and scale, now relative to the new parent.
    SceneObject& copy = Copy(original, parent, false);
    RefreshActive(copy);
    return copy;
}

SceneObject& Scene::CopyAsTemplate(const SceneObject& original, SceneObject* parent) {
    // No activation follows, as templates stay inactive. The original may be live or a template,
    // but a given parent has to be a template or NewObject throws.
    return Copy(original, parent, true);
}

}  // namespace engine
