#pragma once
// The run-time description of a component class: its name and how to make a fresh one.
// Every concrete component names itself with GUNWALE_COMPONENT(ClassName) at the top of its
// class body.

#include <memory>
#include <string_view>

namespace engine {

class Component;

struct ComponentType {
    std::string_view name;
    std::unique_ptr<Component> (*create)();

    template <class T>
    static const ComponentType& Of() {
        static const ComponentType type{
            T::TypeName, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }};
        return type;
    }
};

}  // namespace engine

#define GUNWALE_COMPONENT(ClassName)                         \
public:                                                      \
    static constexpr std::string_view TypeName = #ClassName; \
    const ::engine::ComponentType& Type() const override {   \
        return ::engine::ComponentType::Of<ClassName>();     \
    }
