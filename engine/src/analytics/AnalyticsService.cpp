/*
 * Takes events from the game and passes them on without letting a failure reach the caller.
 * ReportEvent only stores an event in the outbox; SendBufferedEvents copies unwritten ones to the
 * lines file in batches and wakes the uploader, which sends them from its own thread. Opening the
 * outbox can throw, but later errors end in Warn.
 */
#include "engine/analytics/AnalyticsService.h"

#include <chrono>
#include <cstdio>
#include <random>

#include "engine/Log.h"

namespace engine {

namespace {

// 64 random bits as 16 hex digits, padded with zeros, plus the terminator: 255 gives
// 00000000000000ff.
std::string NewRunName() {
    std::random_device device;
    const uint64_t value = (static_cast<uint64_t>(device()) << 32) ^ device();
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// A send writes at most this many lines at once, so a long backlog is written in pieces.
constexpr size_t kWriteBatch = 1000;

}  // namespace

int64_t AnalyticsService::Now() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::unique_ptr<AnalyticsService> AnalyticsService::Open(const std::filesystem::path& folder,
                                                         AnalyticsSettings settings) {
    auto outbox = AnalyticsOutbox::Open(AnalyticsOutbox::PathIn(folder));
    return std::unique_ptr<AnalyticsService>(
        new AnalyticsService(std::move(outbox), std::move(settings)));
}

// file_ is built from outbox_'s path, so outbox_ has to be declared before it in the class.
AnalyticsService::AnalyticsService(std::unique_ptr<AnalyticsOutbox> outbox,
                                   AnalyticsSettings settings)
    : outbox_(std::move(outbox)),
      file_(outbox_->Path().parent_path(), settings.file),
      run_(NewRunName()) {
    // Lines that reached the file before a crash could mark them are not written twice.
    try {
        if (auto last = file_.Recover()) outbox_->MarkWritten(*last);
    } catch (const std::exception& error) {
        Warn(error.what());
    }
    if (settings.upload) {
        Log::Info("analytics: uploading to ", settings.upload->url.redacted);
        uploader_ = std::make_unique<AnalyticsUploader>(outbox_->Path(), *settings.upload);
    }
}

AnalyticsService::~AnalyticsService() = default;

// Logs the first failure of a row only; a stored event clears the flag, so the next trouble is
// heard again.
void AnalyticsService::Warn(const std::string& what) {
    if (warned_) return;
    warned_ = true;
    Log::Warning("analytics: ", what, "; will try again at the next report");
}

void AnalyticsService::ReportEvent(std::string_view name, const AnalyticsParameters& parameters) {
    try {
        outbox_->Append(run_, Now(), name, ParametersJson(parameters));
        warned_ = false;
    } catch (const std::exception& error) {
        Warn(error.what());
    }
}

void AnalyticsService::SendBufferedEvents() {
    try {
        for (;;) {
            const std::vector<OutboxEvent> events = outbox_->Unwritten(kWriteBatch);
            if (events.empty()) break;
            // File first, mark second: a crash in between leaves lines whose events are unmarked,
            // which Recover settles at the next start. The other order could lose them from the
            // file.
            file_.Append(events);
            outbox_->MarkWritten(events.back().seq);
            if (events.size() < kWriteBatch) break;
        }
    } catch (const std::exception& error) {
        Warn(error.what());
    }
    // Done even when the file failed, as uploading does not depend on the written flag.
    if (uploader_) uploader_->Wake();
}

}  // namespace engine
