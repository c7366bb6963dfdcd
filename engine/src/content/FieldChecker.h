#pragma once
// Checks filled fields against the constraints their declarations give.

#include <span>
#include <string_view>

#include "Json.h"
#include "engine/Fields.h"
#include "engine/content/ContentProblems.h"

namespace engine::content {

// A field content gave a value for: where, and whether it was read without a problem.
struct GivenField {
    std::string_view name;
    Origin origin;
    bool read;
};

// Reports every constraint the declared fields break: at the value content gave, or else at
// `owner` (the component or asset) followed by the field's name. A field that failed to read
// is skipped; its problem is already reported.
void CheckFields(const Fields& declared, std::span<const GivenField> given, const Origin& owner,
                 ContentProblems& problems);

}  // namespace engine::content
