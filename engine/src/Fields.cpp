/*
 * Copies field values from one component to another. Each side declares its fields into a scratch
 * list, the two lists are paired by position, and each field's type copies its own value. List and
 * record types pass the copy down to their elements and fields, carrying the same HandleRemap, so
 * a reference is remapped however deeply it is nested.
 */
#include "engine/Fields.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/Component.h"

namespace engine {

namespace {

// Copying a template declares the fields of both sides of every component and record it
// copies. Lists kept from one copy to the next spare the heap that work; records inside records
// copy inside a copy, so each depth has lists of its own.
class ScratchFields {
public:
    ScratchFields() : depth_(depth++) {
        // Depth grows by one at a time, so one new list is always enough. The unique_ptr keeps
        // each Fields at its address when the vector grows, so lists in use further out stay
        // valid.
        if (lists.size() <= depth_) lists.push_back(std::make_unique<Fields>());
        lists[depth_]->Clear();
    }
    ~ScratchFields() { --depth; }
    ScratchFields(const ScratchFields&) = delete;
    ScratchFields& operator=(const ScratchFields&) = delete;

    Fields& operator*() const { return *lists[depth_]; }

private:
    static thread_local std::vector<std::unique_ptr<Fields>> lists;
    static thread_local size_t depth;
    size_t depth_;
};

thread_local std::vector<std::unique_ptr<Fields>> ScratchFields::lists;
thread_local size_t ScratchFields::depth = 0;

}  // namespace

const Field* Fields::Find(std::string_view name) const {
    for (const Field& field : fields_) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

// A value without an entry gives an empty view.
std::string_view EnumFieldType::NameOf(int value) const {
    for (const EnumEntry& entry : Entries()) {
        if (entry.value == value) return entry.name;
    }
    return {};
}

void ListFieldType::Copy(void* destination, const void* source, const HandleRemap& remap) const {
    size_t size = Size(source);
    // The destination must have its final size before At is asked for its elements.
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

void RecordFieldType::Copy(void* destination, const void* source, const HandleRemap& remap) const {
    // Inside a component copy that holds depths 0 and 1, a record takes 2 and 3, so the lists its
    // caller is looping over are not cleared.
    ScratchFields to, from;
    Declare(destination, *to);
    Declare(const_cast<void*>(source), *from);
    for (size_t i = 0; i < (*to).All().size(); ++i) {
        const Field& field = (*to).All()[i];
        field.type->Copy(field.value, (*from).All()[i].value, remap);
    }
}

void CopyFields(Component& destination, const Component& source, const HandleRemap& remap) {
    ScratchFields declaredTo, declaredFrom;
    destination.DeclareFields(*declaredTo);
    const_cast<Component&>(source).DeclareFields(*declaredFrom);
    const std::vector<Field>& to = (*declaredTo).All();
    const std::vector<Field>& from = (*declaredFrom).All();
    // Pairing is by index and only the counts are compared, so DeclareFields must give the same
    // fields in the same order for every instance of a type.
    if (to.size() != from.size()) {
        throw std::logic_error("a component declared different fields for two instances of " +
                               std::string(source.Type().name));
    }
    for (size_t i = 0; i < to.size(); ++i)
        to[i].type->Copy(to[i].value, from[i].value, remap);
}

}  // namespace engine
