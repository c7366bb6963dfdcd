#pragma once
// JSON as the content loader reads it: key order kept, so problems come in document order.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine::content {

using Json = nlohmann::ordered_json;

// Where a value sits: its file and its JSON pointer.
struct Origin {
    const std::string* file = nullptr;
    std::string pointer;

    Origin operator/(std::string_view token) const;
    Origin operator/(size_t index) const { return *this / std::string_view(std::to_string(index)); }
};

// "a number", "the string \"fast\"", ... for messages.
std::string Describe(const Json& value);

}  // namespace engine::content
