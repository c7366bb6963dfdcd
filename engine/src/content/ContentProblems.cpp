#include "engine/content/ContentProblems.h"

#include <cctype>

#include "ShortText.h"

namespace engine {

namespace {

// A whole message stays readable even where a quoted value held its own quote marks.
constexpr size_t kMessageCharacters = 1000;

bool IsWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// A double quote always opens a quoted value; a single one only at the start of a word, so that
// "a template's root" quotes nothing.
bool OpensQuote(std::string_view message, size_t at) {
    if (message[at] == '"') return true;
    return message[at] == '\'' && (at == 0 || !IsWordCharacter(message[at - 1]));
}

size_t ClosingQuote(std::string_view message, size_t open) {
    char quote = message[open];
    for (size_t i = open + 1; i < message.size(); ++i) {
        if (quote == '"' && message[i] == '\\') {
            ++i;
        } else if (message[i] == quote &&
                   (quote == '"' || i + 1 == message.size() || !IsWordCharacter(message[i + 1]))) {
            return i;
        }
    }
    return message.npos;
}

// Every quoted value cut to kQuotedCharacters.
std::string ShortenQuotes(std::string_view message) {
    std::string text;
    size_t at = 0;
    while (at < message.size()) {
        if (!OpensQuote(message, at)) {
            text.push_back(message[at++]);
            continue;
        }
        size_t close = ClosingQuote(message, at);
        size_t end = close == message.npos ? message.size() : close;
        text.push_back(message[at]);
        text += ShortText(message.substr(at + 1, end - at - 1));
        if (close == message.npos) break;
        text.push_back(message[close]);
        at = close + 1;
    }
    return ShortText(text, kMessageCharacters);
}

// A pointer names keys of the file, as long as the file made them.
std::string ShortenPointer(std::string_view pointer) {
    if (pointer.empty()) return "/";
    std::string text;
    while (!pointer.empty()) {
        size_t slash = pointer.find('/', 1);
        text += ShortText(pointer.substr(0, slash), kQuotedCharacters + 1);
        pointer = slash == pointer.npos ? std::string_view{} : pointer.substr(slash);
    }
    return text;
}

}  // namespace

void ContentProblems::Add(std::string_view file, std::string_view pointer,
                          std::string_view message) {
    std::string line;
    line.append(file).append(": ").append(ShortenPointer(pointer)).append(": ");
    line.append(ShortenQuotes(message));
    if (seen_.insert(line).second) lines_.push_back(std::move(line));
}

std::string ContentProblems::Text() const {
    std::string text;
    for (const std::string& line : lines_)
        text.append(line).push_back('\n');
    return text;
}

bool ContentProblems::Contains(std::string_view needle) const {
    for (const std::string& line : lines_) {
        if (line.find(needle) != line.npos) return true;
    }
    return false;
}

}  // namespace engine
