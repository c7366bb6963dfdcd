#include "Json.h"

namespace engine::content {

namespace {

std::string LineAndColumn(std::string_view text, size_t offset) {
    size_t line = 1, lineStart = 0;
    for (size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

// Where arrays and objects first nest deeper than kMaxJsonDepth, or npos.
size_t TooDeepAt(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return text.npos;
}

}  // namespace

std::optional<Json> ParseDocument(std::string_view text, std::string& problem) {
    // The parser takes a NUL for the end of the text, and would accept whatever follows it.
    if (size_t nul = text.find('\0'); nul != text.npos) {
        problem = "not valid JSON: a NUL byte at " + LineAndColumn(text, nul);
        return std::nullopt;
    }
    if (size_t deep = TooDeepAt(text); deep != text.npos) {
        problem = "arrays and objects nest deeper than " + std::to_string(kMaxJsonDepth) +
                  " levels at " + LineAndColumn(text, deep);
        return std::nullopt;
    }
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        // Not only parse_error: a number beyond a double ("1e400") throws out_of_range, and an
        // escaped exception would end the game instead of reporting the file.
        problem = std::string("not valid JSON: ") + error.what();
        return std::nullopt;
    }
}

}  // namespace engine::content
