/*
 * Turns JSON values from content files into the typed fields of components, assets and records.
 * ReadField chooses a reader by the field's kind; ReadRecord and the list case call it again for
 * nested values with a longer origin, so that a problem points at the exact value in the file.
 * References and event targets are looked up at once through the context, so the objects,
 * components and assets they name must already exist when a field is read. Bad content goes
 * through Report, which also counts it, and the remaining entries of a list or record are still
 * read.
 */
#include "FieldReader.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/SceneObject.h"

namespace engine::content {

// Appends one token to a JSON Pointer. Escaping keeps a key with a slash from looking like two
// levels: "a/b~c" becomes "/a~1b~0c". Going character by character also keeps the "~" of a fresh
// "~1" from being escaped again. The file is shared by pointer, so it must outlive the new origin.
Origin Origin::operator/(std::string_view token) const {
    Origin next{file, pointer};
    next.pointer.push_back('/');
    for (char c : token) {
        if (c == '~') {
            next.pointer += "~0";
        } else if (c == '/') {
            next.pointer += "~1";
        } else {
            next.pointer.push_back(c);
        }
    }
    return next;
}

namespace {
// A number such as 1e39 is fine as a double but turns infinite as a float, and that is what this
// detects.
bool FitsFloat(const Json& number) {
    return std::isfinite(number.get<float>());
}
}  // namespace

std::string Describe(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return value.get<bool>() ? "true" : "false";
        case Json::value_t::string:
            // dump() adds the quote marks and escapes inner ones, which lets ContentProblems find
            // where the quoted value ends when it shortens the message.
            return "the string " + value.dump();
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            // Gives the reason a number was refused where a number was wanted; otherwise the
            // message would read "expected a number, found the number 1e+39".
            if (!FitsFloat(value)) return "the number " + value.dump() + ", too large for a float";
            return "the number " + value.dump();
        case Json::value_t::array:
            // The same for arrays: a right count with one oversized number would otherwise read
            // "expected an array of 3 numbers, found an array of 3".
            for (const Json& item : value) {
                if (item.is_number() && !FitsFloat(item)) {
                    return "an array of " + std::to_string(value.size()) +
                           " with a number too large for a float";
                }
            }
            return "an array of " + std::to_string(value.size());
        case Json::value_t::object:
            return "an object";
        default:
            return "a value of another kind";
    }
}

// The count rises even when ContentProblems drops the line as a repeat, so comparing it before and
// after a read tells whether that read met a problem.
void Report(const ReadContext& context, const Origin& origin, std::string_view message) {
    context.problems.Add(*origin.file, origin.pointer, message);
    ++context.reported;
}

// Integers are accepted too. On failure number keeps its old value, which lets ReadField pass the
// field itself.
bool ReadFloat(const Json& value, float& number) {
    if (!value.is_number() || !FitsFloat(value)) return false;
    number = value.get<float>();
    return true;
}

// The count must match exactly. A bad entry stops the loop with the earlier ones already written,
// so the callers here read into a local array and copy it once the whole has succeeded.
bool ReadNumbers(const Json& value, float* numbers, size_t count) {
    if (!value.is_array() || value.size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!ReadFloat(value[i], numbers[i])) return false;
    }
    return true;
}

namespace {

void Expected(const ReadContext& context, const Origin& origin, std::string_view what,
              const Json& found) {
    Report(context, origin, "expected " + std::string(what) + ", found " + Describe(found));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ReadColor(const Json& value, Color& color) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        // Seven characters are "#" and three pairs of digits; nine add a pair for alpha.
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
        float channels[4] = {1, 1, 1, 1};
        // With seven characters i runs from 0 to 2 and alpha stays 1; with nine it reaches 3.
        // "#ff8000" gives 255/255 = 1, 128/255 = about 0.502, and 0.
        for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
            int high = HexDigit(text[1 + i * 2]), low = HexDigit(text[2 + i * 2]);
            if (high < 0 || low < 0) return false;
            channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
        }
        color = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    float channels[4] = {1, 1, 1, 1};
    // A wrong count fails before anything is written, so when three numbers fail the first call
    // and pass the second, alpha is still 1.
    if (!ReadNumbers(value, channels, 4) && !ReadNumbers(value, channels, 3)) return false;
    // The array form can hold numbers outside 0..1, which two hex digits cannot, so just this form
    // needs the range check. The colour is set after it, leaving the field untouched on failure.
    for (float c : channels) {
        if (c < 0 || c > 1) return false;
    }
    color = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

std::string EnumChoices(const EnumFieldType& type) {
    std::string names;
    for (const EnumEntry& entry : type.Entries()) {
        if (!names.empty()) names += ", ";
        names += entry.name;
    }
    return names;
}

// Whether a JSON integer fits a 32-bit int; unsigned values above 2^63 would wrap if read as
// signed.
bool FitsInt(const Json& value) {
    // value must already be known to be an integer. 3000000000 is parsed as unsigned and refused
    // here, being above 2147483647; negative numbers take the signed branch, where -2147483648 is
    // the lowest that fits.
    if (value.is_number_unsigned()) {
        return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    }
    int64_t number = value.get<int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

// ---- references -------------------------------------------------------------------------------

const char* kReferenceForms =
    "a path inside the template, {\"path\": ..., \"component\": ...}, {\"template\": ...} or "
    "null";

// The object a reference names, or null after reporting why not. `componentName` receives the
// optional "component" key.
SceneObject* ResolveObject(const Json& value, const Origin& origin, const ReadContext& context,
                           std::string* componentName) {
    const Json* path = nullptr;
    const Json* templateName = nullptr;
    if (value.is_string()) {
        path = &value;
    } else if (value.is_object()) {
        // Keys may come in either order, so they are gathered first and judged after the loop.
        // When the caller passes no componentName, a "component" key ends up in the last branch
        // and is reported as unknown.
        for (auto& [key, item] : value.items()) {
            if (key == "path") {
                path = &item;
            } else if (key == "template") {
                templateName = &item;
            } else if (key == "component" && componentName) {
                if (!item.is_string()) {
                    Expected(context, origin / key, "a component type name", item);
                    return nullptr;
                }
                *componentName = item.get<std::string>();
            } else {
                Report(context, origin / key, "unknown key \"" + key + "\" in a reference");
                return nullptr;
            }
        }
    }
    // True when neither or both were found, so it catches {}, a bare number, and an object with
    // "path" and "template" together. Past this point exactly one of the two is set.
    if ((path == nullptr) == (templateName == nullptr)) {
        Expected(context, origin, kReferenceForms, value);
        return nullptr;
    }
    if (templateName) {
        if (!templateName->is_string()) {
            Expected(context, origin / "template", "a template name", *templateName);
            return nullptr;
        }
        const std::string& name = templateName->get_ref<const std::string&>();
        // A template reference stands for the object FindTemplate returns; this form has no way to
        // name a child below it.
        SceneObject* found = context.content.FindTemplate(name);
        if (!found) Report(context, origin / "template", "no template named \"" + name + "\"");
        return found;
    }
    // A plain string is itself the path, so a problem belongs to the value; in the object form it
    // belongs to the "path" key.
    Origin pathOrigin = value.is_object() ? origin / "path" : origin;
    if (!path->is_string()) {
        Expected(context, pathOrigin, "a path", *path);
        return nullptr;
    }
    // Paths start at the root object. While an asset is read there is none, so just the template
    // form can work.
    if (!context.root) {
        Report(context, pathOrigin,
               "an asset can refer only to templates, as {\"template\": \"Name\"}");
        return nullptr;
    }
    const std::string& text = path->get_ref<const std::string&>();
    // An empty path and "." both mean the root itself, which lets an object refer to its own top.
    SceneObject* found = text.empty() || text == "." ? context.root : context.root->FindChild(text);
    if (!found) {
        Report(context, pathOrigin,
               "no object at path \"" + text + "\" in \"" + std::string(context.ownerName) + "\"");
    }
    return found;
}

// Finds the component a reference means: the first one on the object that the field's type
// accepts. A component name narrows the search but does not replace that test, so naming a known
// type the field cannot hold still ends in the report at the bottom.
Component* PickComponent(SceneObject& object, const ComponentRefFieldType& type,
                         const std::string& componentName, const Origin& origin,
                         const ReadContext& context) {
    std::string wanted = componentName.empty() ? std::string(type.TargetTypeName()) : componentName;
    // Checked ahead of the search, so a misspelled type name is told apart from a real type the
    // object happens to lack.
    if (!componentName.empty() && !context.types.FindComponent(componentName)) {
        Report(context, origin / "component", "unknown component type \"" + componentName + "\"");
        return nullptr;
    }
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (!componentName.empty() && component.Type().name != componentName) continue;
        if (type.Accepts(component)) return &component;
    }
    Report(context, origin,
           "'" + object.Path() + "' has no " + wanted + " component for a " +
               std::string(type.TargetTypeName()) + " reference");
    return nullptr;
}

// Object, node and component references are all stored as a HandleId, so one function can write
// them. null clears the handle, while a reference that fails to resolve leaves it as it was.
void ReadReference(const FieldType& type, void* field, const Json& value, const Origin& origin,
                   const ReadContext& context) {
    auto* handle = static_cast<HandleId*>(field);
    if (value.is_null()) {
        *handle = {};
        return;
    }
    bool wantsComponent = type.Kind() == FieldKind::ComponentRef;
    std::string componentName;
    // For object and node references no name is passed, which makes a "component" key an error
    // there.
    SceneObject* object =
        ResolveObject(value, origin, context, wantsComponent ? &componentName : nullptr);
    if (!object) return;
    if (!wantsComponent) {
        *handle = object->Id();
        return;
    }
    auto& componentType = static_cast<const ComponentRefFieldType&>(type);
    if (Component* component =
            PickComponent(*object, componentType, componentName, origin, context)) {
        *handle = component->Id();
    }
}

void ReadAssetReference(const AssetRefFieldType& type, void* field, const Json& value,
                        const Origin& origin, const ReadContext& context) {
    if (value.is_null()) {
        type.Set(field, nullptr);
        return;
    }
    if (!value.is_string()) return Expected(context, origin, "an asset name or null", value);
    const std::string& name = value.get_ref<const std::string&>();
    const Asset* asset = context.content.FindAsset(name);
    if (!asset) return Report(context, origin, "no asset named \"" + name + "\"");
    // FindAsset goes by name alone, so the type has to be tested before Set stores the asset in a
    // field declared for one kind.
    if (!type.Accepts(*asset)) {
        return Report(context, origin,
                      "asset \"" + name + "\" is of type " + std::string(asset->Type().name) +
                          ", expected " + std::string(type.TargetTypeName()));
    }
    type.Set(field, asset);
}

// ---- event lists ------------------------------------------------------------------------------

bool ReadArgument(const Json& value, Argument& argument) {
    // The JSON type decides the kind of argument: 2 becomes an int and 2.0 a float. The integer
    // test must come before is_number, which is true for integers as well. An integer beyond 32
    // bits is refused, not turned into a float, and null is no argument.
    if (value.is_boolean()) {
        argument = value.get<bool>();
    } else if (value.is_number_integer()) {
        if (!FitsInt(value)) return false;
        argument = value.get<int>();
    } else if (value.is_number()) {
        float number = 0;
        if (!ReadFloat(value, number)) return false;
        argument = number;
    } else if (value.is_string()) {
        argument = value.get<std::string>();
    } else {
        return false;
    }
    return true;
}

// Reads one binding in three steps: gather the keys in whatever order they come, resolve the
// target object, then search its components for the operation. The list is touched at the very
// end, so a binding with a problem is reported and adds nothing.
void ReadBinding(EventList& list, const Json& value, const Origin& origin,
                 const ReadContext& context) {
    if (!value.is_object()) {
        return Expected(context, origin,
                        "a binding {\"target\": ..., \"operation\": ..., \"argument\": ...}",
                        value);
    }
    const Json* target = nullptr;
    const Json* operationName = nullptr;
    std::string componentName;
    Argument argument;
    for (auto& [key, item] : value.items()) {
        if (key == "target") {
            target = &item;
        } else if (key == "operation") {
            operationName = &item;
        } else if (key == "component") {
            if (!item.is_string()) return Expected(context, origin / key, "a component type", item);
            componentName = item.get<std::string>();
        } else if (key == "argument") {
            if (!ReadArgument(item, argument)) {
                return Expected(context, origin / key, "a boolean, number or string", item);
            }
        } else {
            return Report(context, origin / key,
                          "unknown key \"" + key +
                              "\"; a binding has target, component, operation and argument");
        }
    }
    if (!target) return Report(context, origin, "a binding needs a \"target\"");
    if (!operationName || !operationName->is_string()) {
        // A missing name is described as null, which is what a default Json holds.
        return Expected(context, origin / "operation", "an operation name",
                        operationName ? *operationName : Json());
    }
    // The component is a key of the binding, not of its target, so none is asked for here and a
    // "component" key inside the target is an error.
    SceneObject* object = ResolveObject(*target, origin / "target", context, nullptr);
    if (!object) return;
    const std::string& name = operationName->get_ref<const std::string&>();
    for (size_t i = 0; i < object->ComponentCount(); ++i) {
        Component& component = object->ComponentAt(i);
        if (!componentName.empty() && component.Type().name != componentName) continue;
        Operation operation = FindOperation(component, name);
        // An empty call means this component has no such operation, so the search moves on. The
        // first component that has it settles the matter: an argument that does not fit is
        // reported without trying later components.
        if (!operation.call) continue;
        Argument converted;
        // An argument of kind None skips the check, whatever the operation takes. Otherwise it
        // must convert to the parameter's kind, and an operation without a parameter refuses it.
        if (KindOf(argument) != ArgumentKind::None &&
            (operation.parameter == ArgumentKind::None ||
             !ConvertArgument(argument, operation.parameter, converted))) {
            return Report(context, origin / "argument",
                          std::string(component.Type().name) + "." + name + " takes " +
                              std::string(ArgumentKindName(operation.parameter)) + ", given " +
                              std::string(ArgumentKindName(KindOf(argument))));
        }
        // The binding carries the converted argument, not the one as written, so its kind already
        // matches the parameter whenever one was given. The operation is moved from here, so
        // nothing may read it afterwards.
        list.Add(Binding{Handle<Component>(component), std::move(operation), converted});
        return;
    }
    std::string where = componentName.empty() ? "no component of '" + object->Path() + "'"
                                              : componentName + " on '" + object->Path() + "'";
    Report(context, origin / "operation", where + " has an operation \"" + name + "\"");
}

void ReadEventList(EventList& list, const Json& value, const Origin& origin,
                   const ReadContext& context) {
    if (!value.is_array()) return Expected(context, origin, "a list of bindings", value);
    // Bindings already in the field are replaced, not added to: an empty array clears them, and a
    // value that is not an array leaves them alone. After that a bad binding is skipped and those
    // following it are still read.
    list.Clear();
    for (size_t i = 0; i < value.size(); ++i)
        ReadBinding(list, value[i], origin / i, context);
}

// N must be the number of coordinates T has, since the loop writes that many. Numbers are read
// into a local array first, so a failure halfway leaves the vector as it was.
template <class T, size_t N>
void ReadVector(void* field, const Json& value, const Origin& origin, const ReadContext& context,
                const char* what) {
    float numbers[N];
    if (!ReadNumbers(value, numbers, N)) return Expected(context, origin, what, value);
    T& vector = *static_cast<T*>(field);
    for (size_t i = 0; i < N; ++i)
        vector[static_cast<int>(i)] = numbers[i];
}

void ReadRecord(const RecordFieldType& type, void* record, const Json& value, const Origin& origin,
                const ReadContext& context) {
    if (!value.is_object()) {
        return Expected(context, origin, "a " + std::string(type.TypeName()) + " record", value);
    }
    Fields declared;
    // The declared fields point into this record, so ReadField writes straight into it. Fields the
    // JSON does not mention keep their values, and an unknown name is reported without stopping
    // the others.
    type.Declare(record, declared);
    for (auto& [name, item] : value.items()) {
        if (const Field* field = declared.Find(name)) {
            ReadField(*field->type, field->value, item, origin / name, context);
        } else {
            Report(context, origin / name,
                   std::string(type.TypeName()) + " has no field \"" + name + "\"");
        }
    }
}

}  // namespace

// field must point to a value of the kind type describes, because each case casts it unchecked. A
// simple value that fails to read stays as it was; a list or record may be left partly filled.
void ReadField(const FieldType& type, void* field, const Json& value, const Origin& origin,
               const ReadContext& context) {
    switch (type.Kind()) {
        case FieldKind::Int:
            // The test is on how the number is written: 3 is accepted, while 3.0 is a JSON float
            // and is refused.
            if (!value.is_number_integer()) return Expected(context, origin, "an integer", value);
            if (!FitsInt(value)) return Expected(context, origin, "a 32-bit integer", value);
            *static_cast<int*>(field) = value.get<int>();
            return;
        case FieldKind::Float:
            if (!ReadFloat(value, *static_cast<float*>(field))) {
                return Expected(context, origin, "a number", value);
            }
            return;
        case FieldKind::Bool:
            if (!value.is_boolean()) return Expected(context, origin, "true or false", value);
            *static_cast<bool*>(field) = value.get<bool>();
            return;
        case FieldKind::String:
            if (!value.is_string()) return Expected(context, origin, "a string", value);
            *static_cast<std::string*>(field) = value.get<std::string>();
            return;
        case FieldKind::Vec2:
            return ReadVector<Vec2, 2>(field, value, origin, context, "an array of 2 numbers");
        case FieldKind::Vec3:
            return ReadVector<Vec3, 3>(field, value, origin, context, "an array of 3 numbers");
        case FieldKind::Vec4:
            return ReadVector<Vec4, 4>(field, value, origin, context, "an array of 4 numbers");
        case FieldKind::Quat: {
            // The field holds a quaternion but content gives three angles, so an array of four
            // numbers is refused here.
            float degrees[3];
            if (!ReadNumbers(value, degrees, 3)) {
                return Expected(context, origin, "Euler angles in degrees, [x, y, z]", value);
            }
            *static_cast<Quat*>(field) = EulerRotation({degrees[0], degrees[1], degrees[2]});
            return;
        }
        case FieldKind::Color:
            if (!ReadColor(value, *static_cast<Color*>(field))) {
                return Expected(context, origin,
                                "a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)] in 0..1",
                                value);
            }
            return;
        case FieldKind::Enum: {
            auto& enumType = static_cast<const EnumFieldType&>(type);
            if (value.is_string()) {
                for (const EnumEntry& entry : enumType.Entries()) {
                    // Names must match exactly, letter case included. The enum's own C++ type is
                    // unknown here, so the write is left to Set.
                    if (entry.name == value.get_ref<const std::string&>()) {
                        enumType.Set(field, entry.value);
                        return;
                    }
                }
            }
            return Expected(context, origin, "one of " + EnumChoices(enumType), value);
        }
        case FieldKind::ObjectRef:
        case FieldKind::NodeRef:
        case FieldKind::ComponentRef:
            return ReadReference(type, field, value, origin, context);
        case FieldKind::AssetRef:
            return ReadAssetReference(static_cast<const AssetRefFieldType&>(type), field, value,
                                      origin, context);
        case FieldKind::EventList:
            return ReadEventList(*static_cast<EventList*>(field), value, origin, context);
        case FieldKind::ContentPath: {
            if (!value.is_string())
                return Expected(context, origin, "a path of a content file", value);
            const std::string& path = value.get_ref<const std::string&>();
            // Tested before the lookup so that a path leading outside the folder gets its own
            // message and not "no content file".
            if (!IsInsideContent(path)) {
                return Report(context, origin,
                              "the path \"" + path +
                                  "\" must be relative and stay inside the content folder");
            }
            // Has compares the path as spelled, so "a/./b.png" passes the test above yet is not
            // found when the file is listed as "a/b.png".
            if (!context.source.Has(path)) {
                return Report(context, origin, "no content file \"" + path + "\"");
            }
            static_cast<ContentPath*>(field)->path = path;
            return;
        }
        case FieldKind::Record:
            return ReadRecord(static_cast<const RecordFieldType&>(type), field, value, origin,
                              context);
        case FieldKind::List: {
            auto& listType = static_cast<const ListFieldType&>(type);
            if (!value.is_array()) return Expected(context, origin, "a list", value);
            // All the growing is done before the first At, so no entry moves while a pointer to it
            // is in use. An empty array leaves an empty list.
            listType.Resize(field, value.size());
            for (size_t i = 0; i < value.size(); ++i) {
                // Each entry reports under its own index, and a bad one does not stop the rest; it
                // keeps whatever Resize left in its place.
                ReadField(listType.Element(), listType.At(field, i), value[i], origin / i, context);
            }
            return;
        }
    }
}

}  // namespace engine::content
