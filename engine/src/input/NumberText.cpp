/*
 * Converts floats to text and back with the charconv functions, which ignore the locale, so the
 * decimal point stays a point.
 */
#include "input/NumberText.h"

#include <charconv>
#include <cmath>

namespace engine::detail {

void AppendFloat(std::string& out, float value) {
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, value);
    out.append(text, result.ptr);
}

bool ParseFiniteFloat(std::string_view text, float& value) {
    const char* end = text.data() + text.size();
    // from_chars stops at the first character it can't use and accepts "inf" and "nan", so "1.5x"
    // fails on the end test and "inf" on isfinite.
    auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && stop == end && std::isfinite(value);
}

}  // namespace engine::detail
