#pragma once
// Reads one JSON value into a declared field of any kind, reporting what was expected.

#include "Json.h"
#include "engine/Fields.h"
#include "engine/content/Content.h"

namespace engine {
class SceneObject;
}

namespace engine::content {

struct ReadContext {
    ContentProblems& problems;
    const Content& content;
    const ContentTypes& types;
    const ContentSource& source;
    // The root of the template being filled, where paths start; null for assets.
    SceneObject* root = nullptr;
    std::string_view ownerName;
    // Problems reported through this context so far; a field whose reading raised it was not
    // read, and its constraints are not checked.
    mutable size_t reported = 0;
};

void ReadField(const FieldType& type, void* field, const Json& value, const Origin& origin,
               const ReadContext& context);

// Reads `count` numbers that each fit a float.
bool ReadNumbers(const Json& value, float* numbers, size_t count);
// Reads a number that fits a float: 1e39 would become infinity.
bool ReadFloat(const Json& value, float& number);

void Report(const ReadContext& context, const Origin& origin, std::string_view message);

}  // namespace engine::content
