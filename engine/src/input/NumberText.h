#pragma once
// Floats as text that reads back to the same float, so written input replays exactly.

#include <string>
#include <string_view>

namespace engine::detail {

// The shortest text that reads back as `value`.
void AppendFloat(std::string& out, float value);
// Reads the whole of `text` as a finite float; false for anything else.
bool ParseFiniteFloat(std::string_view text, float& value);

}  // namespace engine::detail
