#pragma once
// One declaration of a component's fields serves copying, loading and inspection.
//
//     void DeclareFields(Fields& f) override {
//         f("moveSpeed", moveSpeed).Min(0);
//         f("objectTR", objectTR).Required();
//     }
//
// Each declared field is seen as a name, its address, a FieldType that knows how to copy it,
// and the constraints content must meet, which the content check reports where they break.
// Copying remaps handles that point inside the copied tree.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {

// Asset.h includes this header, so these can only be declared here. Code that declares an AssetRef
// field needs Asset.h as well, because the descriptor calls members of AssetRef once it is
// instantiated.
class Asset;
class EventList;
template <class T>
class AssetRef;

// A file under the content folder, named relative to it (a sprite, a sound clip).
struct ContentPath {
    std::string path;
    // Compares the text alone: "a/b.png" and "a//b.png" count as different files.
    bool operator==(const ContentPath&) const = default;
};

// Tells a visitor holding a plain FieldType which derived interface to cast to. The constructors
// of the enum, list, record and reference interfaces fix their own kind, so kind and class agree
// there. A new kind also needs a branch in FieldTypeOf.
enum class FieldKind {
    Int,
    Float,
    Bool,
    String,
    Vec2,
    Vec3,
    Vec4,
    Quat,
    Color,
    Enum,
    ObjectRef,
    NodeRef,
    ComponentRef,
    AssetRef,
    EventList,
    ContentPath,
    Record,
    List,
};

// Maps handles of a copied tree to their copies; a handle outside the tree maps to itself.
class HandleRemap {
public:
    virtual ~HandleRemap() = default;
    virtual HandleId Object(HandleId original) const = 0;
    // Object and component handles share the type HandleId, so the caller must pick the method
    // that fits the id. Inside this class the name Component means this method; the component
    // class has to be written engine::Component.
    virtual HandleId Component(HandleId original) const = 0;
};

class FieldType {
public:
    explicit FieldType(FieldKind kind) : kind_(kind) {}
    virtual ~FieldType() = default;
    FieldKind Kind() const { return kind_; }
    // The destination must already be a constructed value: the copies written in this header
    // assign to it and do not construct it.
    virtual void Copy(void* destination, const void* source, const HandleRemap& remap) const = 0;

private:
    FieldKind kind_;
};

// Enumerations name their values for content: specialise EnumNames<E> with
//     static constexpr EnumEntry entries[] = {{0, "groundEnemy"}, ...};
struct EnumEntry {
    int value;
    // A view, so the text must outlive the entry, as a string literal does.
    std::string_view name;
};
// Left undefined on purpose of use: an enumeration declared as a field without its own
// specialisation fails to compile.
template <class E>
struct EnumNames;

class EnumFieldType : public FieldType {
public:
    EnumFieldType() : FieldType(FieldKind::Enum) {}
    virtual std::span<const EnumEntry> Entries() const = 0;
    virtual int Get(const void* field) const = 0;
    virtual void Set(void* field, int value) const = 0;
    // The entry's name, or an empty view when the value has none.
    std::string_view NameOf(int value) const;
};

class ListFieldType : public FieldType {
public:
    ListFieldType() : FieldType(FieldKind::List) {}
    virtual const FieldType& Element() const = 0;
    virtual size_t Size(const void* list) const = 0;
    virtual void Resize(void* list, size_t size) const = 0;
    virtual void* At(void* list, size_t index) const = 0;
    // Shares the one virtual At; the const is given back on the result. An override of At in a
    // derived class hides this overload, so call it through ListFieldType.
    const void* At(const void* list, size_t index) const {
        return At(const_cast<void*>(list), index);
    }
    void Copy(void* destination, const void* source, const HandleRemap& remap) const override;
};

class ComponentRefFieldType : public FieldType {
public:
    ComponentRefFieldType() : FieldType(FieldKind::ComponentRef) {}
    // Whether a component may be the target of this reference.
    virtual bool Accepts(const engine::Component& component) const = 0;
    virtual std::string_view TargetTypeName() const = 0;
    void Copy(void* destination, const void* source, const HandleRemap& remap) const override;
};

class AssetRefFieldType : public FieldType {
public:
    AssetRefFieldType() : FieldType(FieldKind::AssetRef) {}
    virtual bool Accepts(const Asset& asset) const = 0;
    virtual std::string_view TargetTypeName() const = 0;
    virtual const Asset* Get(const void* field) const = 0;
    // `asset` must be accepted.
    virtual void Set(void* field, const Asset* asset) const = 0;
};

class Fields;

// A plain record held by value (a muzzle's settings, a weapon level): a struct that names
// itself with GUNWALE_RECORD and declares its own fields.
class RecordFieldType : public FieldType {
public:
    RecordFieldType() : FieldType(FieldKind::Record) {}
    virtual std::string_view TypeName() const = 0;
    // The visited addresses lie inside the record, so they hold only while the record stays where
    // it is. For a record in a list, resizing the list can end that.
    virtual void Declare(void* record, Fields& fields) const = 0;
    void Copy(void* destination, const void* source, const HandleRemap& remap) const override;
};

// Defined with EventList: copies remap each binding's target.
const FieldType& EventListFieldType();

// What content must give a field. Numeric bounds hold for every number of the field: each
// coordinate of a vector, each entry of a list.
struct FieldConstraints {
    bool required = false;  // a reference is set; for a list of references, every entry
    size_t minCount = 0;    // entries of a list
    std::optional<double> min;
    std::optional<double> max;
    std::optional<size_t> maxLength;  // bytes of a string
};

struct Field {
    std::string_view name;
    void* value;
    const FieldType* type;
    FieldConstraints constraints;
};

// Declared early because Fields calls it, while its definition needs the descriptor classes below,
// which in turn use Fields.
template <class T>
const FieldType& FieldTypeOf();

namespace detail {
// These traits match the exact template only; a class derived from Handle, or a vector with its
// own allocator, is not recognised.
template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {};
template <class T>
struct IsAssetRef : std::false_type {};
template <class T>
struct IsAssetRef<AssetRef<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
concept Reference = IsHandle<T>::value || IsAssetRef<T>::value;
template <class T>
concept Numeric = std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, Vec2> ||
    std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4>;
template <class T>
struct ElementOf {
    using type = T;
};
template <class T>
struct ElementOf<std::vector<T>> {
    using type = T;
};
// The field itself, or the entries of a list.
template <class T>
using Element = typename ElementOf<T>::type;
}  // namespace detail

class Fields;

// The constraints of one declared field, each allowed only on the kinds it fits.
template <class T>
class FieldDeclaration {
public:
    FieldDeclaration(Fields& fields, size_t index) : fields_(fields), index_(index) {}

    FieldDeclaration& Required() requires detail::Reference<detail::Element<T>> {
        Constraints().required = true;
        return *this;
    }
    FieldDeclaration& MinCount(size_t count) requires detail::IsVector<T>::value {
        Constraints().minCount = count;
        return *this;
    }
    FieldDeclaration& Min(double min) requires detail::Numeric<detail::Element<T>> {
        Constraints().min = min;
        return *this;
    }
    FieldDeclaration& Max(double max) requires detail::Numeric<detail::Element<T>> {
        Constraints().max = max;
        return *this;
    }
    FieldDeclaration& Range(double min, double max) requires detail::Numeric<detail::Element<T>> {
        return Min(min).Max(max);
    }
    FieldDeclaration& MaxLength(size_t bytes) requires std::is_same_v<T, std::string> {
        Constraints().maxLength = bytes;
        return *this;
    }

private:
    FieldConstraints& Constraints();

    Fields& fields_;
    size_t index_;  // not a reference: declaring the next field may move the list
};

// The declared fields of a component, an asset or a record, in declaration order.
class Fields {
public:
    template <class T>
    FieldDeclaration<T> operator()(std::string_view name, T& value) {
        fields_.push_back(Field{name, &value, &FieldTypeOf<T>(), {}});
        return FieldDeclaration<T>(*this, fields_.size() - 1);
    }

    const std::vector<Field>& All() const& { return fields_; }
    // Walk a temporary's fields with a range-for over the temporary itself.
    const std::vector<Field>& All() && = delete;
    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }
    // The field named `name`, or null.
    const Field* Find(std::string_view name) const;
    // Forgets every field, keeping the room they took for the next declaration.
    void Clear() { fields_.clear(); }

private:
    template <class T>
    friend class FieldDeclaration;
    std::vector<Field> fields_;
};

template <class T>
FieldConstraints& FieldDeclaration<T>::Constraints() {
    return fields_.fields_[index_].constraints;
}

// The fields `target` declares.
template <class Declares>
Fields FieldsOf(Declares& target) {
    Fields fields;
    target.DeclareFields(fields);
    return fields;
}

// Copies every declared field of `source` into `destination`, a component of the same type.
void CopyFields(engine::Component& destination, const engine::Component& source,
                const HandleRemap& remap);

// ---- field types of the built-in kinds -------------------------------------------------------

namespace detail {

template <class T>
class ValueFieldType final : public FieldType {
public:
    explicit ValueFieldType(FieldKind kind) : FieldType(kind) {}
    // The remap is ignored because none of the types that FieldTypeOf sends here holds a handle.
    void Copy(void* destination, const void* source, const HandleRemap&) const override {
        *static_cast<T*>(destination) = *static_cast<const T*>(source);
    }
};

template <class E>
class EnumFieldTypeOf final : public EnumFieldType {
public:
    std::span<const EnumEntry> Entries() const override { return EnumNames<E>::entries; }
    int Get(const void* field) const override {
        return static_cast<int>(*static_cast<const E*>(field));
    }
    // Stores the number as it is, without looking in Entries; a caller that accepts only named
    // values has to check first.
    void Set(void* field, int value) const override {
        *static_cast<E*>(field) = static_cast<E>(value);
    }
    void Copy(void* destination, const void* source, const HandleRemap&) const override {
        *static_cast<E*>(destination) = *static_cast<const E*>(source);
    }
};

// Serves both object and node handles; the kind given at construction is what tells them apart.
class ObjectRefFieldType final : public FieldType {
public:
    explicit ObjectRefFieldType(FieldKind kind) : FieldType(kind) {}
    void Copy(void* destination, const void* source, const HandleRemap& remap) const override;
};

template <class T>
class ComponentRefFieldTypeOf final : public ComponentRefFieldType {
public:
    bool Accepts(const engine::Component& component) const override {
        // Accepts T itself and classes derived from it, so a reference to the base Component takes
        // every component.
        return dynamic_cast<const T*>(&component) != nullptr;
    }
    std::string_view TargetTypeName() const override {
        if constexpr (requires { T::TypeName; }) {
            return T::TypeName;
        } else {
            // Reached for Component itself, which has no TypeName, and for any other target
            // without one. Accepts still tests for the real T, so this text can be broader than
            // what the reference takes.
            return "Component";
        }
    }
};

template <class T>
class AssetRefFieldTypeOf final : public AssetRefFieldType {
public:
    bool Accepts(const Asset& asset) const override {
        return dynamic_cast<const T*>(&asset) != nullptr;
    }
    std::string_view TargetTypeName() const override { return T::TypeName; }
    const Asset* Get(const void* field) const override {
        return static_cast<const AssetRef<T>*>(field)->Get();
    }
    // The cast yields null for an asset of another type, so skipping Accepts leaves the reference
    // empty with no error. Passing null clears it.
    void Set(void* field, const Asset* asset) const override {
        *static_cast<AssetRef<T>*>(field) = AssetRef<T>(dynamic_cast<const T*>(asset));
    }
    // The copy refers to the same asset as the source. Assets are not part of the copied tree, so
    // there is nothing to remap.
    void Copy(void* destination, const void* source, const HandleRemap&) const override {
        *static_cast<AssetRef<T>*>(destination) = *static_cast<const AssetRef<T>*>(source);
    }
};

template <class T>
class RecordFieldTypeOf final : public RecordFieldType {
public:
    std::string_view TypeName() const override { return T::TypeName; }
    void Declare(void* record, Fields& fields) const override {
        static_cast<T*>(record)->DeclareFields(fields);
    }
};

template <class T>
class VectorFieldType final : public ListFieldType {
public:
    // Recurses through FieldTypeOf: a vector of vectors of int gives a list descriptor here, whose
    // own element is Int.
    const FieldType& Element() const override { return FieldTypeOf<T>(); }
    size_t Size(const void* list) const override {
        return static_cast<const std::vector<T>*>(list)->size();
    }
    // Shrinking destroys the elements at the end, and growing adds value-initialised ones:
    // resizing {7, 8} to 3 gives {7, 8, 0}. Growth may move the storage, so fetch pointers from At
    // again afterwards.
    void Resize(void* list, size_t size) const override {
        static_cast<std::vector<T>*>(list)->resize(size);
    }
    // The index is not checked and must be below Size.
    void* At(void* list, size_t index) const override {
        return &(*static_cast<std::vector<T>*>(list))[index];
    }
};

// Depends on T so that the static_assert using it fires only when the last branch is instantiated,
// with the offending type in the message.
template <class>
inline constexpr bool kUnsupportedField = false;

template <class T>
const FieldType& ValueType(FieldKind kind) {
    // There is one static per T, built with the kind of the first call; a later call with another
    // kind would get the first one back. Each T must therefore keep to a single kind.
    static const ValueFieldType<T> type(kind);
    return type;
}

}  // namespace detail

// The order of the branches matters where a type fits several, and the first match wins. A
// std::vector<Handle<Node>> falls through to the vector branch, and its Element call comes back
// here to give NodeRef.
template <class T>
const FieldType& FieldTypeOf() {
    if constexpr (std::is_same_v<T, int>) {
        return detail::ValueType<int>(FieldKind::Int);
    } else if constexpr (std::is_same_v<T, float>) {
        return detail::ValueType<float>(FieldKind::Float);
    } else if constexpr (std::is_same_v<T, bool>) {
        return detail::ValueType<bool>(FieldKind::Bool);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return detail::ValueType<std::string>(FieldKind::String);
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return detail::ValueType<Vec2>(FieldKind::Vec2);
    } else if constexpr (std::is_same_v<T, Vec3>) {
        return detail::ValueType<Vec3>(FieldKind::Vec3);
    } else if constexpr (std::is_same_v<T, Vec4>) {
        return detail::ValueType<Vec4>(FieldKind::Vec4);
    } else if constexpr (std::is_same_v<T, Quat>) {
        return detail::ValueType<Quat>(FieldKind::Quat);
    } else if constexpr (std::is_same_v<T, Color>) {
        return detail::ValueType<Color>(FieldKind::Color);
    } else if constexpr (std::is_same_v<T, ContentPath>) {
        return detail::ValueType<ContentPath>(FieldKind::ContentPath);
    } else if constexpr (std::is_same_v<T, EventList>) {
        // EventList is only declared in this header, and its bindings hold handles to remap, so
        // plain assignment would not do.
        return EventListFieldType();
    } else if constexpr (detail::IsAssetRef<T>::value) {
        static const detail::AssetRefFieldTypeOf<typename T::Target> type;
        return type;
    } else if constexpr (std::is_enum_v<T>) {
        static const detail::EnumFieldTypeOf<T> type;
        return type;
    } else if constexpr (std::is_same_v<T, Handle<SceneObject>>) {
        // Object and node handles must be tested before the general handle branch, which would
        // match them too and treat them as component references.
        static const detail::ObjectRefFieldType type(FieldKind::ObjectRef);
        return type;
    } else if constexpr (std::is_same_v<T, Handle<Node>>) {
        static const detail::ObjectRefFieldType type(FieldKind::NodeRef);
        return type;
    } else if constexpr (detail::IsHandle<T>::value) {
        static const detail::ComponentRefFieldTypeOf<typename T::Target> type;
        return type;
    } else if constexpr (requires(T & record, Fields & fields) {
                             T::TypeName;
                             record.DeclareFields(fields);
                         }) {
        // A record is recognised by its shape: an accessible TypeName and DeclareFields.
        // GUNWALE_RECORD supplies only the name, so a struct without DeclareFields ends at the
        // static_assert below.
        static const detail::RecordFieldTypeOf<T> type;
        return type;
    } else if constexpr (detail::IsVector<T>::value) {
        static_assert(!std::is_same_v<T, std::vector<bool>>,
                      "std::vector<bool> has no addressable elements; use a list of int");
        static const detail::VectorFieldType<typename T::value_type> type;
        return type;
    } else {
        static_assert(detail::kUnsupportedField<T>, "this type cannot be a declared field");
    }
}

}  // namespace engine

// Names a plain record type for content, as GUNWALE_COMPONENT names a component.
#define GUNWALE_RECORD(ClassName) static constexpr std::string_view TypeName = #ClassName;
