#pragma once
// Weak references to scene objects, nodes and components.
//
// A handle is a slot plus the serial number of the thing that was in the slot when the handle
// was made. Serials are never reused, so once the target is destroyed the handle reads as
// empty, even after the slot holds something new. Zero means "no target".
//
// Get() and the bool test answer "is it there?"; -> and * assume it is, and throw when it is
// not, so a content slip ends one hook or routine with a logged error instead of a crash.

#include <cstdint>
#include <string_view>
#include <type_traits>

namespace engine {

class SceneObject;
class Node;
class Component;

struct HandleId {
    // Top 8 bits: the scene; low 24 bits: the slot in that scene's table.
    uint32_t slot = 0;
    uint32_t serial = 0;

    bool IsNone() const { return serial == 0; }
    bool operator==(const HandleId&) const = default;
};

namespace detail {
SceneObject* ResolveObject(HandleId id);
Component* ResolveComponent(HandleId id);
HandleId IdOf(const SceneObject* object);
HandleId IdOf(const Node* node);
HandleId IdOf(const Component* component);
Node* NodeOf(SceneObject* object);

// Throws std::logic_error("empty handle to T"), with "(its target was destroyed)" when it
// once had one. Out of line and cold, so a checked dereference costs a test and a branch.
[[noreturn, gnu::cold]] void ThrowEmptyHandle(std::string_view target, bool destroyed);

template <class T>
constexpr std::string_view TargetName() {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return "SceneObject";
    } else if constexpr (std::is_same_v<T, Node>) {
        return "Node";
    } else if constexpr (requires { T::TypeName; }) {
        return T::TypeName;
    } else {
        return "Component";
    }
}
}  // namespace detail

template <class T>
class Handle {
public:
    using Target = T;

    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : id_(target ? detail::IdOf(target) : HandleId{}) {}
    Handle(T& target) : Handle(&target) {}
    // A handle to a component type converts to a handle to any of its bases.
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Handle(const Handle<U>& other) : id_(other.Id()) {}

    static Handle FromId(HandleId id) {
        Handle h;
        h.id_ = id;
        return h;
    }

    // The target, or nullptr once it has been destroyed.
    T* Get() const {
        // Checked here, where T is complete: a component may hold a handle to its own type.
        // (disjunction stops at the first match, so SceneObject may be incomplete here.)
        static_assert(std::disjunction_v<std::is_same<T, SceneObject>, std::is_same<T, Node>,
                                         std::is_base_of<Component, T>>,
                      "a handle refers to a scene object, a node or a component");
        if (id_.IsNone()) return nullptr;
        if constexpr (std::is_same_v<T, SceneObject>) {
            return detail::ResolveObject(id_);
        } else if constexpr (std::is_same_v<T, Node>) {
            SceneObject* object = detail::ResolveObject(id_);
            return object ? detail::NodeOf(object) : nullptr;
        } else {
            return static_cast<T*>(detail::ResolveComponent(id_));
        }
    }
    // The target; throws when there is none (see the top of this file).
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return Get() != nullptr; }

    HandleId Id() const { return id_; }
    void Reset() { id_ = {}; }

    bool operator==(const Handle& other) const { return id_ == other.id_; }

private:
    T* Checked() const {
        T* target = Get();
        if (!target) [[unlikely]]
            detail::ThrowEmptyHandle(detail::TargetName<T>(), !id_.IsNone());
        return target;
    }

    HandleId id_;
};

}  // namespace engine
