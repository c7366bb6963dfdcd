/*
 * Turns events into JSON lines and appends them to a file that is rotated by size. Append writes a
 * batch whole or tries to take it back out, syncing before it returns, so that its caller can mark
 * the events afterwards. Recover runs before the first append: it cuts off a half-written last
 * line and reports the seq of the last whole one, from which the caller catches up its marks.
 */
#include "engine/analytics/EventLines.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

// Reads errno, so it must be called directly after the failed call, before anything else can
// change it.
[[noreturn]] void Fail(const char* what, const std::filesystem::path& path) {
    throw std::runtime_error(std::string("cannot ") + what + " " + Quoted(path) + ": " +
                             std::strerror(errno));
}

// A rename or a new file is only durable once the folder that names it is synced.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// write may take only part of the text or be interrupted by a signal; the loop goes on from the
// bytes already taken.
void WriteAll(int fd, const std::string& text, const std::filesystem::path& path) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Fail("write", path);
        done += static_cast<size_t>(n);
    }
}

}  // namespace

// Keys keep the order of the parameters; for a repeated key the last value wins. dump throws on
// text that is not valid UTF-8.
std::string ParametersJson(const AnalyticsParameters& parameters) {
    Json object = Json::object();
    for (const GameEvent::Parameter& parameter : parameters)
        std::visit([&](const auto& value) { object[parameter.key] = value; }, parameter.value);
    return object.dump();
}

// Invalid UTF-8 is replaced here instead of thrown on, so one bad event cannot hold up its whole
// batch.
std::string EventLine(const OutboxEvent& event) {
    Json line = Json::object();
    line["event"] = event.name;
    line["time"] = event.time;
    // Kept as text in the outbox; a row edited into something else still makes a line.
    Json params = Json::parse(event.params, nullptr, false);
    line["params"] = params.is_object() ? params : Json::object();
    line["run"] = event.run;
    line["seq"] = event.seq;
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Parsing without exceptions gives a discarded value for bad input, which is no object, so such a
// line simply has no seq.
std::optional<int64_t> SeqOfLine(const std::string& line) {
    Json parsed = Json::parse(line, nullptr, false);
    if (!parsed.is_object() || !parsed.contains("seq") || !parsed["seq"].is_number_integer())
        return std::nullopt;
    return parsed["seq"].get<int64_t>();
}

EventLinesFile::EventLinesFile(std::filesystem::path folder, EventFileLimits limits)
    : folder_(std::move(folder)), path_(PathIn(folder_)), limits_(limits) {}

std::filesystem::path EventLinesFile::PathIn(const std::filesystem::path& folder) {
    return folder / "analytics.jsonl";
}

std::filesystem::path EventLinesFile::RotatedPath(int n) const {
    return folder_ / ("analytics." + std::to_string(n) + ".jsonl");
}

// For "A\nB\nC" the last break is at 3, so the file is cut to 4 bytes, "A\nB\n". The search for
// the break before the last line then starts at 2, skipping the final one, finds 1, and "B" is
// parsed. Returns nothing for a missing or empty file.
std::optional<int64_t> EventLinesFile::Recover() {
    std::ifstream in(path_, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    std::string content = text.str();
    const size_t lastBreak = content.rfind('\n');
    const size_t whole = lastBreak == std::string::npos ? 0 : lastBreak + 1;
    if (whole < content.size()) {
        // A crash cut the last line short; its event is still unmarked and is written again.
        std::error_code error;
        std::filesystem::resize_file(path_, whole, error);
        if (error)
            throw std::runtime_error("cannot cut the half-written line off " + Quoted(path_) +
                                     ": " + error.message());
        content.resize(whole);
    }
    if (content.empty()) return std::nullopt;
    const size_t start = content.rfind('\n', content.size() - 2);
    const size_t from = start == std::string::npos ? 0 : start + 1;
    return SeqOfLine(content.substr(from, content.size() - 1 - from));
}

// With maxBytes 100 and 80 bytes present, adding 20 still fits and adding 21 rotates. An empty
// file is never rotated, so a batch larger than the limit is written anyway.
void EventLinesFile::RotateIfFull(uint64_t adding) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path_, error);
    if (error || size == 0 || size + adding <= limits_.maxBytes) return;
    std::filesystem::remove(RotatedPath(limits_.keptFiles), error);
    // Goes from the oldest down so that no file overwrites one still to be moved: with 3 kept,
    // number 3 is deleted, 2 becomes 3, 1 becomes 2, and the current file becomes 1.
    for (int n = limits_.keptFiles - 1; n >= 1; --n) {
        if (std::filesystem::exists(RotatedPath(n)))
            std::filesystem::rename(RotatedPath(n), RotatedPath(n + 1));
    }
    if (limits_.keptFiles >= 1) {
        std::filesystem::rename(path_, RotatedPath(1));
    } else {
        std::filesystem::remove(path_);
    }
    SyncFolder(folder_);
}

void EventLinesFile::Append(const std::vector<OutboxEvent>& events) {
    if (events.empty()) return;
    std::string text;
    for (const OutboxEvent& event : events)
        text += EventLine(event) + "\n";
    try {
        RotateIfFull(text.size());
    } catch (const std::filesystem::filesystem_error& error) {
        throw std::runtime_error("cannot rotate " + Quoted(path_) + ": " + error.what());
    }
    // Asked after the rotation, which may have moved the file away, so that the folder is synced
    // for the new one too.
    const bool existed = std::filesystem::exists(path_);
    int fd = open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) Fail("open", path_);
    // The size to return to if the batch fails partway.
    const off_t before = lseek(fd, 0, SEEK_END);
    try {
        WriteAll(fd, text, path_);
        if (fsync(fd) != 0) Fail("sync", path_);
    } catch (...) {
        // What part of the batch got in is taken out again: the events stay unwritten and
        // the next send starts them on a fresh line.
        if (before >= 0 && ftruncate(fd, before) == 0) fsync(fd);
        close(fd);
        throw;
    }
    if (close(fd) != 0) Fail("close", path_);
    if (!existed) SyncFolder(folder_);
}

}  // namespace engine
