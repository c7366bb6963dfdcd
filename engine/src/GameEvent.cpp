/*
 * Holds an event's keyed values and writes them as one line: the name, then a key=value pair for
 * each parameter in stored order. Integers, floating-point numbers and quoted strings each keep a
 * distinct look in the text.
 */
#include "engine/GameEvent.h"

#include <charconv>

namespace engine {

namespace {

void AppendNumber(std::string& out, double value) {
    char text[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // which fits in 32 characters. 1e20 comes out as 1e+20 and needs no suffix, nor do inf and
    // nan, which the search below spots by their n.
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    std::string_view written(text, static_cast<size_t>(end - text));
    out += written;
    // 42.0 must not read as the integer 42.
    if (written.find_first_of(".eEni") == std::string_view::npos) out += ".0";
}

void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
        }
    }
    out += '"';
}

}  // namespace

// Goes through the float's shortest decimal text: widening 0.1f directly would give
// 0.10000000149011612, while reading back "0.1" stores the double that prints as 0.1.
GameEvent& GameEvent::Add(std::string key, float value) {
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, value);
    double read = value;
    std::from_chars(text, written.ptr, read);
    return AddValue(std::move(key), read);
}

// With duplicate keys the first one stored is found.
const GameEvent::Value* GameEvent::Find(std::string_view key) const {
    for (const Parameter& parameter : parameters_) {
        if (parameter.key == key) return &parameter.value;
    }
    return nullptr;
}

std::string GameEvent::ToLine() const {
    std::string line = name_;
    for (const Parameter& parameter : parameters_) {
        line += ' ';
        line += parameter.key;
        line += '=';
        if (const auto* integer = std::get_if<int64_t>(&parameter.value)) {
            line += std::to_string(*integer);
        } else if (const auto* number = std::get_if<double>(&parameter.value)) {
            AppendNumber(line, *number);
        } else {
            AppendQuoted(line, std::get<std::string>(parameter.value));
        }
    }
    return line;
}

}  // namespace engine
