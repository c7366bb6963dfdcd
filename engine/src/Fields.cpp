/*
 * Copies component state without knowing the concrete class. A component or record declares its
 * fields to a collector, which records a type and an address for each; copying then pairs two such
 * lists by position and lets each field's type do the work. The remap travels down through lists
 * and records, so references nested inside them are translated as well.
 */
#include "engine/Fields.h"

#include <stdexcept>

#include "engine/Component.h"

namespace engine {

std::string_view FieldKindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Int:
            return "integer";
        case FieldKind::Float:
            return "number";
        case FieldKind::Bool:
            return "boolean";
        case FieldKind::String:
            return "string";
        case FieldKind::Vec2:
            return "2-component vector";
        case FieldKind::Vec3:
            return "3-component vector";
        case FieldKind::Vec4:
            return "4-component vector";
        case FieldKind::Quat:
            return "rotation";
        case FieldKind::Color:
            return "colour";
        case FieldKind::Enum:
            return "enumeration value";
        case FieldKind::ObjectRef:
            return "object reference";
        case FieldKind::NodeRef:
            return "node reference";
        case FieldKind::ComponentRef:
            return "component reference";
        case FieldKind::AssetRef:
            return "asset reference";
        case FieldKind::EventList:
            return "event list";
        case FieldKind::ContentPath:
            return "content path";
        case FieldKind::List:
            return "list";
    }
    return "?";
}

// Returns the first entry with this number, or an empty view when none has it.
std::string_view EnumFieldType::NameOf(int value) const {
    for (const EnumEntry& entry : Entries()) {
        if (entry.value == value) return entry.name;
    }
    return {};
}

void ListFieldType::Copy(void* destination, const void* source, const HandleRemap& remap) const {
    size_t size = Size(source);
    // Sized before the loop so that every At(destination, i) has an element to write to; surplus
    // old elements go too.
    Resize(destination, size);
    const FieldType& element = Element();
    for (size_t i = 0; i < size; ++i)
        element.Copy(At(destination, i), At(source, i), remap);
}

void ComponentRefFieldType::Copy(void* destination, const void* source,
                                 const HandleRemap& remap) const {
    // Every Handle<T> has the layout of a HandleId.
    *static_cast<HandleId*>(destination) = remap.Component(*static_cast<const HandleId*>(source));
}

void detail::ObjectRefFieldType::Copy(void* destination, const void* source,
                                      const HandleRemap& remap) const {
    *static_cast<HandleId*>(destination) = remap.Object(*static_cast<const HandleId*>(source));
}

namespace {
class FieldCollector final : public Fields {
public:
    std::vector<Field> fields;

protected:
    void Visit(const Field& field) override { fields.push_back(field); }
};
}  // namespace

// Declares both records in turn and matches fields by index, so a record must declare the same
// fields in the same order for each instance.
void RecordFieldType::Copy(void* destination, const void* source, const HandleRemap& remap) const {
    FieldCollector to, from;
    Declare(destination, to);
    // Declare takes a mutable pointer because it also serves writers; here the source is only
    // read.
    Declare(const_cast<void*>(source), from);
    for (size_t i = 0; i < to.fields.size(); ++i) {
        to.fields[i].type->Copy(to.fields[i].value, from.fields[i].value, remap);
    }
}

// The returned fields point into the component itself, so they must not be used after it is
// destroyed.
std::vector<Field> CollectFields(Component& component) {
    FieldCollector collector;
    component.DeclareFields(collector);
    return std::move(collector.fields);
}

void CopyFields(Component& destination, const Component& source, const HandleRemap& remap) {
    std::vector<Field> to = CollectFields(destination);
    std::vector<Field> from = CollectFields(const_cast<Component&>(source));
    // Checked before the first write, so a mismatch throws with the destination unchanged.
    if (to.size() != from.size()) {
        throw std::logic_error("a component declared different fields for two instances of " +
                               std::string(source.Type().name));
    }
    for (size_t i = 0; i < to.size(); ++i)
        to[i].type->Copy(to[i].value, from[i].value, remap);
}

}  // namespace engine
