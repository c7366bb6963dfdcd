#pragma once
// The analytics pipeline of a run: every report goes first into the outbox (committed before
// ReportEvent returns), SendBufferedEvents writes what the file lacks, in order, as JSON
// lines, and an uploader, only when a collector's address was given, posts the same lines
// from its own thread. The outbox, the file and the uploader each know what they have
// delivered, so an event reaches each place once, even across a crash or a kill.
//
// A failure to keep or write an event is logged, once until it works again, and never stops
// the game: what the outbox holds is written by a later send.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/analytics/Analytics.h"
#include "engine/analytics/AnalyticsOutbox.h"
#include "engine/analytics/AnalyticsUploader.h"
#include "engine/analytics/EventLines.h"

namespace engine {

struct AnalyticsSettings {
    EventFileLimits file;
    // No address, no uploads: nothing leaves the machine unless a collector is named.
    std::optional<UploaderSettings> upload;
};

class AnalyticsService : public Analytics {
public:
    // Opens the outbox in `folder`, finishes what a crash left half-done in the file, and
    // starts the uploader when asked. Throws std::runtime_error when the outbox cannot be
    // opened for writing.
    static std::unique_ptr<AnalyticsService> Open(const std::filesystem::path& folder,
                                                  AnalyticsSettings settings = {});
    ~AnalyticsService() override;

    void ReportEvent(std::string_view name, const AnalyticsParameters& parameters) override;
    void SendBufferedEvents() override;

    // Ms since 1970-01-01 00:00 UTC, as every event is stamped.
    static int64_t Now();
    // This run's name in every line it reports: 16 random hex digits.
    const std::string& Run() const { return run_; }
    AnalyticsOutbox& Outbox() { return *outbox_; }
    const EventLinesFile& File() const { return file_; }
    AnalyticsUploader* Uploader() { return uploader_.get(); }

private:
    AnalyticsService(std::unique_ptr<AnalyticsOutbox> outbox, AnalyticsSettings settings);
    void Warn(const std::string& what);

    std::unique_ptr<AnalyticsOutbox> outbox_;
    EventLinesFile file_;
    std::string run_;
    std::unique_ptr<AnalyticsUploader> uploader_;
    bool warned_ = false;
};

}  // namespace engine
