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
};

void ReadField(const FieldType& type, void* field, const Json& value, const Origin& origin,
               const ReadContext& context);

bool ReadNumbers(const Json& value, float* numbers, size_t count);

void Report(const ReadContext& context, const Origin& origin, std::string_view message);

}  // namespace engine::content
