#pragma once
// The events reported and not yet delivered everywhere, kept in <folder>/analytics.sqlite so
// that a crash or a kill right after a report loses nothing. Each event is committed on its
// own before Append returns, and carries two marks: written to the JSON-lines file, and
// uploaded to the collector.
//
//   CREATE TABLE events (
//       seq      INTEGER PRIMARY KEY AUTOINCREMENT,  -- the order of reporting, never reused
//       run      TEXT    NOT NULL,                   -- the run that reported it
//       time     INTEGER NOT NULL,                   -- ms since 1970-01-01 00:00 UTC
//       name     TEXT    NOT NULL,
//       params   TEXT    NOT NULL,                   -- a JSON object, keys in report order
//       written  INTEGER NOT NULL DEFAULT 0,
//       uploaded INTEGER NOT NULL DEFAULT 0
//   );
//
// The file runs in WAL mode with full syncs, so a second connection (the uploader's, on its
// own thread) reads and marks while the game appends. One connection per thread.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct OutboxEvent {
    int64_t seq = 0;
    std::string run;
    int64_t time = 0;
    std::string name;
    std::string params;  // JSON object text
    bool written = false;
    bool uploaded = false;
};

struct OutboxCounts {
    int64_t total = 0;
    int64_t unwritten = 0;
    int64_t unuploaded = 0;
};

class AnalyticsOutbox {
public:
    static std::filesystem::path PathIn(const std::filesystem::path& folder);

    // Opens or creates the outbox file. A file that is not an outbox (damaged, another
    // program's) is set aside with a warning and a new one takes its place. Throws
    // std::runtime_error naming the file when it cannot be opened for writing.
    static std::unique_ptr<AnalyticsOutbox> Open(const std::filesystem::path& file);
    // For a person looking: never creates nor changes anything. Throws when there is none.
    static std::unique_ptr<AnalyticsOutbox> OpenReadOnly(const std::filesystem::path& file);
    ~AnalyticsOutbox();
    AnalyticsOutbox(const AnalyticsOutbox&) = delete;
    AnalyticsOutbox& operator=(const AnalyticsOutbox&) = delete;

    // Commits the event and returns its seq. Throws std::runtime_error when the file refuses.
    int64_t Append(std::string_view run, int64_t time, std::string_view name,
                   std::string_view params);

    // Oldest first, at most `limit`.
    std::vector<OutboxEvent> Unwritten(size_t limit) const;
    std::vector<OutboxEvent> Unuploaded(size_t limit) const;
    std::vector<OutboxEvent> All() const;
    // Marks every event up to and including `seq`.
    void MarkWritten(int64_t seq);
    void MarkUploaded(int64_t seq);
    // Drops events that have reached both places; nothing else is ever removed.
    void DropDelivered();
    OutboxCounts Counts() const;

    const std::filesystem::path& Path() const { return path_; }

private:
    struct Connection;
    AnalyticsOutbox(std::filesystem::path path, std::unique_ptr<Connection> connection);
    std::vector<OutboxEvent> Select(const char* where, size_t limit) const;

    std::filesystem::path path_;
    std::unique_ptr<Connection> connection_;
};

}  // namespace engine
