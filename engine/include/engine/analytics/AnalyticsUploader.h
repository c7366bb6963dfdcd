#pragma once
// Posts the outbox's events to a collector over HTTP, on a thread of its own so the game
// never waits for the network. Each post is a batch of JSON lines (EventLines.h), oldest
// first, with Content-Type application/x-ndjson: ClickHouse's JSONEachRow insert takes it
// as it is, and so does any collector that reads JSON lines.
//
// A batch is marked uploaded only when the collector answers 2xx. A refusal, an error
// answer, a dropped connection or a timeout keeps it, and the same batch is posted again
// after a pause that doubles from `firstRetry` up to `lastRetry`. Unsent events stay in the
// outbox for the next run. A crash between the collector's answer and the mark sends that
// batch once more at the next run; every line carries its run and seq, so a collector can
// drop the repeat (the README's table does).

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/analytics/UploadUrl.h"

namespace engine {

struct UploaderSettings {
    UploadUrl url;
    size_t batchSize = 200;
    std::chrono::milliseconds firstRetry{1000};
    std::chrono::milliseconds lastRetry{60000};
    std::chrono::seconds timeout{15};  // one post, connection included
};

class AnalyticsUploader {
public:
    // Starts the thread, which opens its own connection to the outbox file.
    AnalyticsUploader(std::filesystem::path outbox, UploaderSettings settings);
    // Stops the thread, cutting a post in flight short; what it had not confirmed stays.
    ~AnalyticsUploader();
    AnalyticsUploader(const AnalyticsUploader&) = delete;
    AnalyticsUploader& operator=(const AnalyticsUploader&) = delete;

    // New events are in the outbox: post them unless a retry pause is running.
    void Wake();

    // Posts answered 2xx, and posts tried, so far; for tests and the dump.
    int64_t Delivered() const;
    int64_t Attempts() const;

private:
    void Run();
    // Waits until woken, stopped or `pause` passes; returns false once stopping.
    bool Pause(std::chrono::milliseconds pause, bool wakeable);

    std::filesystem::path outbox_;
    UploaderSettings settings_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool stopping_ = false;
    std::atomic<bool> abort_ = false;  // read by a post in flight
    bool woken_ = true;                // events from earlier runs go first
    int64_t delivered_ = 0;
    int64_t attempts_ = 0;
    std::thread thread_;
};

}  // namespace engine
