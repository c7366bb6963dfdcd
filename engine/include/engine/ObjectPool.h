#pragma once
// What every pool of the game shares. An element is a component on its own scene object; it
// is free while that object is inactive and busy while it is active, and the pool keeps no
// other state. The list of elements is a field of the pool component, so the scene can place
// elements there beforehand; growth appends copies of a template to it, and nothing ever
// leaves it.
//
//     engine::ObjectPool<Bullet> pool_{*this, Pool, {.pick = engine::PoolPick::FirstFree}};
//     ...
//     Bullet& bullet = pool_.Take(AutoExpand, [&]() -> Bullet& { return Grow(); });

#include <stdexcept>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace engine {

enum class PoolPick {
    FirstFree,  // the first free element in list order
    Random,     // any free element, drawn uniformly
};

struct PoolRules {
    PoolPick pick = PoolPick::FirstFree;
    // The pool activates the element it hands out; otherwise the caller does.
    bool activateOnTake = true;
    // Free means the element's own active flag is off, whatever its parents say; otherwise
    // it means inactive in the hierarchy.
    bool freeByOwnFlag = false;
};

template <class T>
class ObjectPool {
public:
    // `elements` is the owner's list field; the pool reads and grows it in place.
    ObjectPool(Component& owner, std::vector<Handle<T>>& elements, PoolRules rules)
        : owner_(owner), elements_(elements), rules_(rules) {}
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // A free element chosen by the rules, activated if they say so; nullptr when none is
    // free. Elements whose objects were destroyed are passed over.
    T* TakeFree() const {
        T* found = rules_.pick == PoolPick::FirstFree ? FirstFree() : RandomFree();
        if (found && rules_.activateOnTake) found->object().SetActive(true);
        return found;
    }

    // TakeFree; when nothing is free, `grow()` (which returns the new element) if growth is
    // allowed, else fails with std::runtime_error("No Free Elements") and changes nothing.
    template <class Grow>
    T& Take(bool autoExpand, Grow&& grow) const {
        if (T* found = TakeFree()) return *found;
        if (autoExpand) return grow();
        throw std::runtime_error("No Free Elements");
    }

    // Copies the object carrying `prefab` under `parent`, sets the copy active or not as
    // asked, appends the copy's counterpart of `prefab` to the list and returns it.
    T& AddCopy(const T& prefab, SceneObject& parent, bool active) const {
        const SceneObject& original = prefab.object();
        size_t index = 0;
        while (&original.ComponentAt(index) != &prefab)
            ++index;
        SceneObject& copy = owner_.scene().Instantiate(original, &parent);
        copy.SetActive(active);
        T& element = static_cast<T&>(copy.ComponentAt(index));
        elements_.push_back(element);
        return element;
    }

    // Deactivates every element, in list order.
    void DisableAll() const {
        for (const Handle<T>& entry : elements_) {
            if (T* element = entry.Get()) element->object().SetActive(false);
        }
    }

    bool IsFree(const T& element) const {
        const SceneObject& object = element.object();
        return rules_.freeByOwnFlag ? !object.ActiveSelf() : !object.ActiveInHierarchy();
    }

private:
    T* FirstFree() const {
        for (const Handle<T>& entry : elements_) {
            T* element = entry.Get();
            if (element && IsFree(*element)) return element;
        }
        return nullptr;
    }

    // Counts the free elements, draws one index among them, then walks to it: the same
    // choice as drawing from a list of the free ones, without making that list.
    T* RandomFree() const {
        int free = 0;
        for (const Handle<T>& entry : elements_) {
            T* element = entry.Get();
            if (element && IsFree(*element)) ++free;
        }
        if (free == 0) return nullptr;
        int chosen = owner_.random().Range(0, free);
        for (const Handle<T>& entry : elements_) {
            T* element = entry.Get();
            if (element && IsFree(*element) && chosen-- == 0) return element;
        }
        return nullptr;
    }

    Component& owner_;
    std::vector<Handle<T>>& elements_;
    PoolRules rules_;
};

}  // namespace engine
