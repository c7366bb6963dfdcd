#pragma once
// Operations a component offers to content by name, so that buttons, sliders and event lists
// authored in content can call them:
//
//     void DeclareOperations(Operations& ops) override {
//         ops("StartGame", &GameStateController::StartGame);
//         ops("SetVolume", &SoundController::SetVolume);   // takes a float
//     }

#include <functional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Component;

// An operation's single argument, if it has one.
using Argument = std::variant<std::monostate, int, float, bool, std::string>;

enum class ArgumentKind { None, Int, Float, Bool, String };

std::string_view ArgumentKindName(ArgumentKind kind);
ArgumentKind KindOf(const Argument& argument);
// Converts an argument to the kind an operation takes; integers widen to floats. Returns
// false when it cannot.
bool ConvertArgument(const Argument& from, ArgumentKind to, Argument& converted);

struct Operation {
    std::string_view name;
    ArgumentKind parameter = ArgumentKind::None;
    std::function<void(Component&, const Argument&)> call;
};

class Operations {
public:
    virtual ~Operations() = default;

    template <class T>
    void operator()(std::string_view name, void (T::*method)()) {
        Add({name, ArgumentKind::None,
             [method](Component& c, const Argument&) { (static_cast<T&>(c).*method)(); }});
    }
    template <class T>
    void operator()(std::string_view name, void (T::*method)(int)) {
        Add({name, ArgumentKind::Int, [method](Component& c, const Argument& a) {
                 (static_cast<T&>(c).*method)(std::get<int>(a));
             }});
    }
    template <class T>
    void operator()(std::string_view name, void (T::*method)(float)) {
        Add({name, ArgumentKind::Float, [method](Component& c, const Argument& a) {
                 (static_cast<T&>(c).*method)(std::get<float>(a));
             }});
    }
    template <class T>
    void operator()(std::string_view name, void (T::*method)(bool)) {
        Add({name, ArgumentKind::Bool, [method](Component& c, const Argument& a) {
                 (static_cast<T&>(c).*method)(std::get<bool>(a));
             }});
    }
    template <class T>
    void operator()(std::string_view name, void (T::*method)(const std::string&)) {
        Add({name, ArgumentKind::String, [method](Component& c, const Argument& a) {
                 (static_cast<T&>(c).*method)(std::get<std::string>(a));
             }});
    }

protected:
    virtual void Add(Operation operation) = 0;
};

// The operation of that name on a component, or an empty operation (no call).
Operation FindOperation(Component& component, std::string_view name);

}  // namespace engine
