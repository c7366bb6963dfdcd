/*
 * Walks filled fields beside their declared types and reports values that break a constraint.
 * CheckFields settles where a problem in each field is to be reported, CheckValue chooses the
 * check by kind, and CheckRecord and CheckList call back into it for nested values, extending the
 * origin by a field name or an index. MayBreak is asked before each such step, so pointers are
 * built just where a check could report something. Values travel as const void*, so the FieldType
 * passed along must be the one that describes the memory behind it.
 */
#include "FieldChecker.h"

#include <cmath>
#include <sstream>

namespace engine::content {

namespace {

void Problem(ContentProblems& problems, const Origin& origin, std::string_view message) {
    problems.Add(*origin.file, origin.pointer, message);
}

// The stream's default of six significant digits hides the noise of widening: 0.1f prints as 0.1,
// not as 0.10000000149.
std::string Number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Both bounds are inclusive: with min 0 and max 1, a value of 1 passes and 1.5 gives "must be from
// 0 to 1, found 1.5".
void CheckNumber(double value, const FieldConstraints& constraints, const Origin& origin,
                 ContentProblems& problems) {
    const std::optional<double>& min = constraints.min;
    const std::optional<double>& max = constraints.max;
    if (min && max && (value < *min || value > *max)) {
        Problem(
            problems, origin,
            "must be from " + Number(*min) + " to " + Number(*max) + ", found " + Number(value));
    } else if (min && value < *min) {
        Problem(problems, origin, "must be at least " + Number(*min) + ", found " + Number(value));
    } else if (max && value > *max) {
        Problem(problems, origin, "must be at most " + Number(*max) + ", found " + Number(value));
    }
}

// The same bounds hold for each coordinate by itself, and the index joins the pointer, so a bad y
// in "/offset" is reported at "/offset/1".
template <class Vector>
void CheckCoordinates(const void* value, const FieldConstraints& constraints, const Origin& origin,
                      ContentProblems& problems) {
    const Vector& vector = *static_cast<const Vector*>(value);
    for (int i = 0; i < Vector::length(); ++i) {
        CheckNumber(vector[i], constraints, origin / static_cast<size_t>(i), problems);
    }
}

// Meant for the four reference kinds alone: whatever is not an AssetRef has its memory read as a
// HandleId.
bool IsSet(const FieldType& type, const void* value) {
    if (type.Kind() == FieldKind::AssetRef) {
        return static_cast<const AssetRefFieldType&>(type).Get(value) != nullptr;
    }
    // Every Handle<T> has the layout of a HandleId.
    return !static_cast<const HandleId*>(value)->IsNone();
}

std::string Entries(size_t count) {
    return std::to_string(count) + (count == 1 ? " entry" : " entries");
}

// Whether checking a value could find anything: most fields declare no constraint, and
// building pointers for all of them would slow loading for nothing.
bool MayBreak(const FieldType& type, const FieldConstraints& constraints) {
    if (constraints.required || constraints.minCount > 0 || constraints.min || constraints.max ||
        constraints.maxLength) {
        return true;
    }
    if (type.Kind() == FieldKind::Record) return true;  // its fields declare their own
    if (type.Kind() == FieldKind::List) {
        // The list's own minCount is known to be 0 here, so the question passes to its entries; a
        // list of records still answers yes.
        return MayBreak(static_cast<const ListFieldType&>(type).Element(), constraints);
    }
    return false;
}

void CheckValue(const FieldType& type, const void* value, const FieldConstraints& constraints,
                const Origin& origin, ContentProblems& problems);

void CheckRecord(const RecordFieldType& type, const void* record, const Origin& origin,
                 ContentProblems& problems) {
    Fields declared;
    // Declare wants a writable record because reading fills fields through the same call. Here the
    // fields it lists are just read, so the cast changes nothing.
    type.Declare(const_cast<void*>(record), declared);
    for (const Field& field : declared.All()) {
        if (!MayBreak(*field.type, field.constraints)) continue;
        CheckValue(*field.type, field.value, field.constraints, origin / field.name, problems);
    }
}

void CheckList(const ListFieldType& type, const void* list, const FieldConstraints& constraints,
               const Origin& origin, ContentProblems& problems) {
    const size_t size = type.Size(list);
    if (size < constraints.minCount) {
        Problem(problems, origin,
                "needs at least " + Entries(constraints.minCount) + ", found " +
                    (size == 0 ? "none" : std::to_string(size)));
    }
    // minCount speaks of this list and the other constraints of its entries. Left in place, a
    // minCount of 2 on a list of lists would also demand two entries of each inner list.
    FieldConstraints entry = constraints;
    entry.minCount = 0;
    if (!MayBreak(type.Element(), entry)) return;
    for (size_t i = 0; i < size; ++i) {
        CheckValue(type.Element(), type.At(list, i), entry, origin / i, problems);
    }
}

void CheckValue(const FieldType& type, const void* value, const FieldConstraints& constraints,
                const Origin& origin, ContentProblems& problems) {
    switch (type.Kind()) {
        case FieldKind::ObjectRef:
        case FieldKind::NodeRef:
        case FieldKind::ComponentRef:
        case FieldKind::AssetRef:
            if (constraints.required && !IsSet(type, value)) Problem(problems, origin, "required");
            return;
        case FieldKind::Int:
            return CheckNumber(*static_cast<const int*>(value), constraints, origin, problems);
        case FieldKind::Float:
            return CheckNumber(*static_cast<const float*>(value), constraints, origin, problems);
        case FieldKind::Vec2:
            return CheckCoordinates<Vec2>(value, constraints, origin, problems);
        case FieldKind::Vec3:
            return CheckCoordinates<Vec3>(value, constraints, origin, problems);
        case FieldKind::Vec4:
            return CheckCoordinates<Vec4>(value, constraints, origin, problems);
        case FieldKind::String: {
            // Bytes, not characters: "é" in UTF-8 counts as 2.
            size_t length = static_cast<const std::string*>(value)->size();
            if (constraints.maxLength && length > *constraints.maxLength) {
                Problem(problems, origin,
                        "must be at most " + std::to_string(*constraints.maxLength) +
                            " bytes long, found " + std::to_string(length));
            }
            return;
        }
        case FieldKind::Record:
            // The constraints on the record field itself stop here; those its own fields declare
            // take over.
            return CheckRecord(static_cast<const RecordFieldType&>(type), value, origin, problems);
        case FieldKind::List:
            return CheckList(static_cast<const ListFieldType&>(type), value, constraints, origin,
                             problems);
        default:
            return;  // no constraint applies to the other kinds
    }
}

}  // namespace

void CheckFields(const Fields& declared, std::span<const GivenField> given, const Origin& owner,
                 ContentProblems& problems) {
    for (const Field& field : declared.All()) {
        if (!MayBreak(*field.type, field.constraints)) continue;
        Origin origin = owner / field.name;
        bool read = true;
        // A field content left out matches nothing here, so its present value is checked and
        // reported under the owner; that is how a missing required reference is found. If a name
        // was given twice, the last entry decides both the origin and whether to check.
        for (const GivenField& value : given) {
            if (value.name != field.name) continue;
            origin = value.origin;
            read = value.read;
        }
        if (read) CheckValue(*field.type, field.value, field.constraints, origin, problems);
    }
}

}  // namespace engine::content
