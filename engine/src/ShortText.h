#pragma once
// Values quoted in messages are cut short: a bad value may be megabytes of text, and a message
// needs only enough of it to be found.

#include <string>
#include <string_view>

namespace engine {

inline constexpr size_t kQuotedCharacters = 80;

// `text` cut after `limit` characters (never inside one) and marked with "…".
inline std::string ShortText(std::string_view text, size_t limit = kQuotedCharacters) {
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (starts && characters++ == limit) return std::string(text.substr(0, i)) + "…";
    }
    return std::string(text);
}

}  // namespace engine
