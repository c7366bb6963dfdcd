#pragma once
// Reading UTF-8 text one codepoint at a time, without building a decoded copy each frame.

#include <cstddef>
#include <string_view>

namespace app {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The codepoint starting at `at`, which is moved past it. A malformed sequence (a stray
// continuation byte, a truncated, overlong or surrogate sequence) reads as one
// kReplacementCharacter and consumes a single byte, so the text after it still shows.
char32_t NextCodepoint(std::string_view text, size_t& at);

}  // namespace app
