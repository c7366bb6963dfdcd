/*
 * Turns the text of a recorded input session back into a Replay: a header line, a seed line, then
 * one frame per line. ReadReplayFile opens the file and hands the stream to ReadReplay, which runs
 * ReadHeader, ReadSeed and ReadFrame in that order over one shared LineReader. The reader counts
 * lines as they are taken, so an error can name the line it came from. The first malformed line
 * throws ReplayError, and no partial replay is returned.
 */
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <istream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ShortText.h"
#include "engine/input/ReplayFile.h"
#include "input/NumberText.h"

namespace engine {

namespace {

const std::string kHeader = std::string(kReplayMagic) + " " + std::to_string(kReplayVersion);

// A line may be megabytes long; a message shows enough of it to find.
std::string Quoted(std::string_view text) {
    return "'" + ShortText(text) + "'";
}

// The words are views into `line`, so they hold only while the caller's string lives unchanged.
// Runs of spaces and tabs count as one separator, and a blank line gives an empty list.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < line.size()) {
        size_t start = line.find_first_not_of(" \t", at);
        if (start == line.npos) break;
        size_t end = line.find_first_of(" \t", start);
        if (end == line.npos) end = line.size();
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

// Reads one line at a time and says where a problem is.
class LineReader {
public:
    // Keeps references to both arguments, so the stream and the file name must outlive the reader.
    LineReader(std::istream& in, const std::string& file) : in_(in), file_(file) {}

    // A last line without a newline still counts, and a newline at the very end adds no empty
    // line.
    bool Next(std::string& line) {
        if (!std::getline(in_, line)) return false;
        ++line_;
        // ReadReplayFile opens the file in binary mode, so Windows line ends arrive with their
        // '\r'.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
    }
    [[noreturn]] void Fail(const std::string& problem) const {
        throw ReplayError(file_, line_, problem);
    }
    // For a line that could not be read: Next did not count it, so line_ still names the one
    // before.
    [[noreturn]] void FailAt(int line, const std::string& problem) const {
        throw ReplayError(file_, line, problem);
    }
    int Line() const { return line_; }

private:
    std::istream& in_;
    const std::string& file_;
    int line_ = 0;
};

void ReadHeader(LineReader& reader) {
    std::string line;
    if (!reader.Next(line))
        reader.FailAt(1, "the file is empty; a replay begins with " + Quoted(kHeader));
    auto words = Words(line);
    if (words.size() != 2 || words[0] != kReplayMagic) {
        reader.Fail("not a replay: the first line should be " + Quoted(kHeader));
    }
    if (words[1] != std::to_string(kReplayVersion)) {
        reader.Fail("replay version " + Quoted(words[1]) + " is not supported; this build reads " +
                    "version " + std::to_string(kReplayVersion));
    }
}

uint64_t ReadSeed(LineReader& reader) {
    std::string line;
    const std::string expected = "expected 'seed N' with N a whole number >= 0";
    if (!reader.Next(line))
        reader.FailAt(reader.Line() + 1, "the file ends before its seed: " + expected);
    auto words = Words(line);
    uint64_t seed = 0;
    if (words.size() != 2 || words[0] != "seed") reader.Fail(expected);
    const char* end = words[1].data() + words[1].size();
    auto [stop, error] = std::from_chars(words[1].data(), end, seed);
    // from_chars takes no sign for an unsigned type and reports a number beyond 64 bits. The check
    // on `stop` catches trailing characters: '12x' parses as 12 but stops at the 'x'.
    if (error != std::errc{} || stop != end) reader.Fail(expected + ", found " + Quoted(words[1]));
    return seed;
}

Vec2 ReadPoint(const LineReader& reader, const std::vector<std::string_view>& words, size_t at,
               std::string_view owner) {
    if (at + 2 > words.size()) reader.Fail(Quoted(owner) + " needs a point: two numbers");
    Vec2 point;
    for (int i = 0; i < 2; ++i) {
        if (!detail::ParseFiniteFloat(words[at + i], point[i])) {
            reader.Fail(Quoted(words[at + i]) + " is not a finite number");
        }
    }
    return point;
}

bool ReadAction(std::string_view word, PointerAction& action) {
    constexpr std::pair<std::string_view, PointerAction> kWords[] = {
        {"press", PointerAction::Press},
        {"drag", PointerAction::Drag},
        {"release", PointerAction::Release},
    };
    for (auto [name, value] : kWords) {
        if (word == name) {
            action = value;
            return true;
        }
    }
    return false;
}

FrameInput ReadFrame(const LineReader& reader, const std::string& line) {
    auto words = Words(line);
    if (words.empty()) reader.Fail("an empty line; every line after the seed is one frame");
    if (words[0] != "down" && words[0] != "up") {
        reader.Fail("a frame begins with 'down' or 'up', not " + Quoted(words[0]));
    }
    FrameInput frame;
    frame.pointerDown = words[0] == "down";
    frame.pointer = ReadPoint(reader, words, 1, words[0]);
    // Each event takes three words, a name and two numbers. 'down 10 20 press 5 6' has its event
    // at 3 and ends at 6; an event cut short fails in ReadPoint.
    for (size_t at = 3; at < words.size(); at += 3) {
        PointerEvent event;
        if (!ReadAction(words[at], event.action)) {
            reader.Fail("unknown event " + Quoted(words[at]) + "; expected press, drag or release");
        }
        event.point = ReadPoint(reader, words, at + 1, words[at]);
        frame.events.push_back(event);
    }
    return frame;
}

}  // namespace

// A line of 0 stands for the file as a whole and leaves the number out of the message.
ReplayError::ReplayError(const std::string& file, int line, const std::string& problem)
    : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " +
                         problem),
      line_(line) {}

Replay ReadReplay(std::istream& in, const std::string& fileName) {
    LineReader reader(in, fileName);
    ReadHeader(reader);
    Replay replay;
    replay.seed = ReadSeed(reader);
    std::string line;
    while (reader.Next(line))
        replay.frames.push_back(ReadFrame(reader, line));
    // Next returns false at the end and on a read error alike; without this check a failed read
    // would pass for a shorter replay.
    if (in.bad()) reader.Fail("the file could not be read to its end");
    return replay;
}

Replay ReadReplayFile(const std::filesystem::path& path) {
    // A folder opens for reading on Linux and then reads as an empty file.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored))
        throw ReplayError(path.string(), 0, "cannot open the replay: it is a folder, not a file");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ReplayError(path.string(), 0,
                          std::string("cannot open the replay: ") + std::strerror(errno));
    return ReadReplay(in, path.string());
}

}  // namespace engine
