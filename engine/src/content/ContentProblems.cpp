#include "engine/content/ContentProblems.h"

namespace engine {

void ContentProblems::Add(std::string_view file, std::string_view pointer,
                          std::string_view message) {
    std::string line;
    line.append(file).append(": ").append(pointer.empty() ? "/" : pointer).append(": ");
    line.append(message);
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
