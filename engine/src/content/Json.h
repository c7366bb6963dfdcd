#pragma once
// JSON as the content loader reads it: key order kept, so problems come in document order.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine::content {

using Json = nlohmann::ordered_json;

// Arrays and objects nest at most this deep in a content file: reading a document walks it
// recursively.
inline constexpr int kMaxJsonDepth = 256;

// The document `text` holds, or nothing with `problem` saying why not: not JSON, bytes after
// the document (a NUL among them), or nested too deep.
std::optional<Json> ParseDocument(std::string_view text, std::string& problem);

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
