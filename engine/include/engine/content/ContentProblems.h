#pragma once
// Everything wrong with a content folder, each problem as
// "file: /json/pointer: what was expected", gathered so a designer sees them all at once.
// A line is kept once: every copy of an instanced template would report its faults again.

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace engine {

class ContentProblems {
public:
    void Add(std::string_view file, std::string_view pointer, std::string_view message);
    bool Empty() const { return lines_.empty(); }
    size_t Count() const { return lines_.size(); }
    const std::vector<std::string>& Lines() const { return lines_; }
    // One problem per line.
    std::string Text() const;
    bool Contains(std::string_view needle) const;

private:
    std::vector<std::string> lines_;
    std::unordered_set<std::string> seen_;
};

}  // namespace engine
