/*
 * Reports in two parts: first the outbox's counts and events, then the JSON-lines files, where
 * Inspect reads a file from start to end and PrintFile turns the result into one line. A missing
 * outbox is an ordinary result and the files are still listed. An exception while reading it goes
 * to standard error and returns 1 before the file part begins.
 */
#include "AnalyticsDump.h"

#include <fstream>
#include <string>

#include "engine/analytics/AnalyticsOutbox.h"
#include "engine/analytics/EventLines.h"

namespace app {

namespace {

struct FileState {
    bool exists = false;
    uintmax_t bytes = 0;
    size_t lines = 0;
    std::string lastLine;
};

FileState Inspect(const std::filesystem::path& path) {
    FileState state;
    std::ifstream in(path, std::ios::binary);
    if (!in) return state;
    state.exists = true;
    std::error_code ignored;
    state.bytes = std::filesystem::file_size(path, ignored);
    // Reading by lines counts a last line with no newline too: "a\nb" and "a\nb\n" both give 2. An
    // empty file leaves 0 lines and an empty lastLine.
    for (std::string line; std::getline(in, line);) {
        ++state.lines;
        state.lastLine = line;
    }
    return state;
}

void PrintFile(std::FILE* out, const std::filesystem::path& path) {
    const FileState state = Inspect(path);
    if (!state.exists) return;
    std::fprintf(out, "  %s: %ju bytes, %zu lines", path.c_str(), state.bytes, state.lines);
    if (auto seq = engine::SeqOfLine(state.lastLine))
        std::fprintf(out, ", last seq %lld", static_cast<long long>(*seq));
    std::fprintf(out, "\n");
}

}  // namespace

int DumpAnalytics(const std::filesystem::path& dataFolder, std::FILE* out) {
    const std::filesystem::path outboxPath = engine::AnalyticsOutbox::PathIn(dataFolder);
    std::fprintf(out, "outbox %s\n", outboxPath.c_str());
    if (!std::filesystem::exists(outboxPath)) {
        std::fprintf(out, "  none yet: nothing has been reported from this data folder\n");
    } else {
        try {
            auto outbox = engine::AnalyticsOutbox::OpenReadOnly(outboxPath);
            const engine::OutboxCounts counts = outbox->Counts();
            std::fprintf(
                out, "  %lld events kept, %lld not yet in the file, %lld not yet uploaded\n",
                static_cast<long long>(counts.total), static_cast<long long>(counts.unwritten),
                static_cast<long long>(counts.unuploaded));
            for (const engine::OutboxEvent& event : outbox->All()) {
                // Both flags print as four characters either way, so the events stay in columns.
                std::fprintf(out, "  %s %s %s\n", event.written ? "file" : "----",
                             event.uploaded ? "sent" : "----", engine::EventLine(event).c_str());
            }
        } catch (const std::exception& error) {
            std::fprintf(stderr, "gunwale: %s\n", error.what());
            return 1;
        }
    }
    std::fprintf(out, "files\n");
    engine::EventLinesFile file(dataFolder);
    if (!std::filesystem::exists(file.Path()))
        std::fprintf(out, "  %s: not written yet\n", file.Path().c_str());
    PrintFile(out, file.Path());
    // Rotated files are found by counting up from 1, and the first missing number ends the list:
    // with 1, 2 and 4 on disk, 4 is not shown.
    for (int n = 1; std::filesystem::exists(file.RotatedPath(n)); ++n)
        PrintFile(out, file.RotatedPath(n));
    return 0;
}

}  // namespace app
