#pragma once
// The events as a person or a log shipper reads them: one JSON object per line,
//
//   {"event":"level_start","time":1767450000000,"params":{"game_mode":"classic",
//    "levels_in_a_row":2,"level_number":1},"run":"5f0c9e2a71d4b3c8","seq":7}
//
// (one line in the file), with parameter values of their own JSON type: integers bare,
// numbers always with a point or an exponent, strings quoted.
//
// The file is <folder>/analytics.jsonl. Before a batch would take it past its size limit it
// is rotated: analytics.jsonl becomes analytics.1.jsonl, .1 becomes .2 and so on, and the
// oldest beyond the kept count is removed. Lines are whole: a batch is synced to the disk
// before its events are marked written, and a line cut short by a crash is cut off at the
// next open, so a reader never meets half a line.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/analytics/Analytics.h"
#include "engine/analytics/AnalyticsOutbox.h"

namespace engine {

// The parameters as a JSON object, keys in their order.
std::string ParametersJson(const AnalyticsParameters& parameters);
// The event's line, without the line break.
std::string EventLine(const OutboxEvent& event);

struct EventFileLimits {
    uint64_t maxBytes = 1 << 20;  // a file is rotated before it would grow past this
    int keptFiles = 5;            // rotated files kept besides the current one
};

class EventLinesFile {
public:
    EventLinesFile(std::filesystem::path folder, EventFileLimits limits = {});

    static std::filesystem::path PathIn(const std::filesystem::path& folder);
    // analytics.N.jsonl: the Nth newest rotated file.
    std::filesystem::path RotatedPath(int n) const;
    const std::filesystem::path& Path() const { return path_; }

    // Cuts off a line left half-written by a crash and returns the seq of the last whole
    // line of the current file, if it has one: every event up to it has been written.
    std::optional<int64_t> Recover();
    // Appends the events' lines and syncs them to the disk. Throws std::runtime_error
    // naming the file and the system's reason when it cannot.
    void Append(const std::vector<OutboxEvent>& events);

private:
    void RotateIfFull(uint64_t adding);

    std::filesystem::path folder_;
    std::filesystem::path path_;
    EventFileLimits limits_;
};

// The seq of one line, when the line is a whole event.
std::optional<int64_t> SeqOfLine(const std::string& line);

}  // namespace engine
