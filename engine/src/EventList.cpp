/*
 * Calls component operations that are bound by name, and copies such bindings between components.
 * A component lists its operations through DeclareOperations, FindOperation picks one out of that
 * list, and Invoke later calls each binding's operation with a value converted to the parameter
 * kind it declares.
 */
#include "engine/EventList.h"

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace engine {

std::string_view ArgumentKindName(ArgumentKind kind) {
    switch (kind) {
        case ArgumentKind::None:
            return "nothing";
        case ArgumentKind::Int:
            return "an integer";
        case ArgumentKind::Float:
            return "a number";
        case ArgumentKind::Bool:
            return "a boolean";
        case ArgumentKind::String:
            return "a string";
    }
    return "?";
}

ArgumentKind KindOf(const Argument& argument) {
    // Relies on ArgumentKind's enumerators standing in the same order as the variant's
    // alternatives.
    return static_cast<ArgumentKind>(argument.index());
}

// Exact matches pass, an int widens to a float (3 becomes 3.0f), and a None parameter drops the
// value. Everything else is refused, such as a float for an int, and `converted` is then left
// untouched.
bool ConvertArgument(const Argument& from, ArgumentKind to, Argument& converted) {
    ArgumentKind kind = KindOf(from);
    if (kind == to) {
        converted = from;
        return true;
    }
    if (kind == ArgumentKind::Int && to == ArgumentKind::Float) {
        converted = static_cast<float>(std::get<int>(from));
        return true;
    }
    if (to == ArgumentKind::None) {
        converted = std::monostate{};  // an operation without a parameter ignores the value
        return true;
    }
    return false;
}

namespace {
class OperationFinder final : public Operations {
public:
    explicit OperationFinder(std::string_view name) : name_(name) {}
    Operation found;

protected:
    void Add(Operation operation) override {
        // The first operation declared under a name wins; later duplicates are ignored.
        if (!found.call && operation.name == name_) found = std::move(operation);
    }

private:
    std::string_view name_;
};
}  // namespace

// Runs the component's whole declaration through a finder. For an unknown name the result has an
// empty `call`, which Invoke skips.
Operation FindOperation(Component& component, std::string_view name) {
    OperationFinder finder(name);
    component.DeclareOperations(finder);
    return std::move(finder.found);
}

namespace {
class EventListType final : public FieldType {
public:
    EventListType() : FieldType(FieldKind::EventList) {}
    void Copy(void* destination, const void* source, const HandleRemap& remap) const override {
        auto& to = *static_cast<EventList*>(destination);
        to = *static_cast<const EventList*>(source);
        for (Binding& binding : to.Bindings()) {
            // The plain copy above still targets the source's components; remapping lets the new
            // list follow the handles the remap gives for them.
            binding.target = Handle<Component>::FromId(remap.Component(binding.target.Id()));
        }
    }
};
}  // namespace

const FieldType& EventListFieldType() {
    static const EventListType type;
    return type;
}

void EventList::Invoke(const Argument& value) const {
    for (const Binding& binding : bindings_) {
        Component* target = binding.target.Get();
        if (!target || !binding.operation.call) continue;
        // An argument stored in the binding overrides the value passed to Invoke.
        const Argument& supplied =
            KindOf(binding.argument) != ArgumentKind::None ? binding.argument : value;
        Argument argument;
        if (!ConvertArgument(supplied, binding.operation.parameter, argument)) {
            Log::Error("cannot call ", target->Type().name, ".", binding.operation.name, " on '",
                       target->object().Path(), "': it takes ",
                       ArgumentKindName(binding.operation.parameter), ", given ",
                       ArgumentKindName(KindOf(supplied)));
            continue;
        }
        // A listener that throws a std::exception is logged, and the bindings after it still run.
        try {
            binding.operation.call(*target, argument);
        } catch (const std::exception& error) {
            Log::Error(target->Type().name, ".", binding.operation.name, " on '",
                       target->object().Path(), "' threw: ", error.what());
        }
    }
}

}  // namespace engine
