/*
 * Sends outbox events to the collector from a background thread with its own outbox connection.
 * Run reads a batch of events not yet uploaded, posts it as one JSON line per event, and marks the
 * batch after a 2xx answer; a failure leaves the rows and waits longer each time. The mutex guards
 * the flags and counters shared with Wake, the destructor and the getters, while abort_ is atomic
 * so that a running transfer can read it without the lock.
 */
#include "engine/analytics/AnalyticsUploader.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "engine/Log.h"
#include "engine/analytics/AnalyticsOutbox.h"
#include "engine/analytics/EventLines.h"

namespace engine {

namespace {

// Without a wake-up the outbox is looked at again this often, for events another copy of the
// game may have left.
constexpr std::chrono::minutes kIdleCheck{5};

struct CleanupCurl {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct FreeHeaders {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// libcurl's global set-up is not thread safe; it runs once, on the thread that makes the
// first uploader, before that uploader's thread starts.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// libcurl takes any other return value as a write error, and without a callback it would print the
// answer to stdout.
size_t IgnoreBody(char*, size_t size, size_t count, void*) {
    return size * count;
}

struct Abort {
    const std::atomic<bool>* stopping;
};

// libcurl calls this repeatedly during a transfer; a non-zero return ends it, so shutting down
// need not wait for the timeout.
int AbortWhenStopping(void* data, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Abort*>(data)->stopping->load() ? 1 : 0;
}

struct PostResult {
    bool delivered = false;
    std::string why;  // when not delivered
};

// Makes one blocking attempt. Anything but a 2xx status counts as not delivered, redirects
// included, since they are not followed.
PostResult Post(const UploaderSettings& settings, const std::string& body,
                const std::atomic<bool>& stopping) {
    std::unique_ptr<CURL, CleanupCurl> curl(curl_easy_init());
    if (!curl) return {false, "libcurl could not start a transfer"};
    std::unique_ptr<curl_slist, FreeHeaders> headers(
        curl_slist_append(nullptr, "Content-Type: application/x-ndjson"));
    char error[CURL_ERROR_SIZE] = {};
    Abort abort{&stopping};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, settings.url.url.c_str());
    // Only the web: a redirect or a crafted address never turns this into a file read.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for timeouts, which does not work well with several
    // threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    // libcurl keeps this pointer without copying, so `body` must live until the transfer ends.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.timeout.count() * 1000));
    // At most 5 seconds of the whole timeout may go to connecting: 30 gives 5000 ms, 3 gives 3000.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(std::min<int64_t>(settings.timeout.count(), 5) * 1000));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, IgnoreBody);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    // Progress is off by default, and then AbortWhenStopping would never be called.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, AbortWhenStopping);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &abort);
    const CURLcode code = curl_easy_perform(c);
    if (code != CURLE_OK) return {false, error[0] ? error : curl_easy_strerror(code)};
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    if (status >= 200 && status < 300) return {true, ""};
    return {false, "the collector answered " + std::to_string(status)};
}

}  // namespace

AnalyticsUploader::AnalyticsUploader(std::filesystem::path outbox, UploaderSettings settings)
    : outbox_(std::move(outbox)), settings_(std::move(settings)) {
    InitCurlOnce();
    // Started last, since Run uses the other members at once.
    thread_ = std::thread([this] { Run(); });
}

AnalyticsUploader::~AnalyticsUploader() {
    {
        // Set under the lock so that Pause cannot check the flag, miss the change and then sleep
        // through the notification. abort_ then stops a transfer, and the join waits for Run to
        // return.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    abort_ = true;
    changed_.notify_all();
    thread_.join();
}

void AnalyticsUploader::Wake() {
    {
        std::lock_guard lock(mutex_);
        woken_ = true;
    }
    changed_.notify_all();
}

int64_t AnalyticsUploader::Delivered() const {
    std::lock_guard lock(mutex_);
    return delivered_;
}

int64_t AnalyticsUploader::Attempts() const {
    std::lock_guard lock(mutex_);
    return attempts_;
}

// Returns false when the thread must end. A pause that is not wakeable leaves woken_ set, so a
// Wake during a retry delay is not lost: the next idle pause returns at once.
bool AnalyticsUploader::Pause(std::chrono::milliseconds pause, bool wakeable) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, pause, [&] { return stopping_ || (wakeable && woken_); });
    if (wakeable) woken_ = false;
    return !stopping_;
}

void AnalyticsUploader::Run() {
    std::unique_ptr<AnalyticsOutbox> outbox;
    std::chrono::milliseconds retry = settings_.firstRetry;
    bool failing = false;
    for (;;) {
        std::vector<OutboxEvent> batch;
        try {
            // Opened lazily and dropped after an error, so each later round tries a fresh
            // connection.
            if (!outbox) outbox = AnalyticsOutbox::Open(outbox_);
            batch = outbox->Unuploaded(settings_.batchSize);
        } catch (const std::exception& error) {
            Log::Warning("analytics upload paused: ", error.what());
            outbox.reset();
            if (!Pause(settings_.lastRetry, false)) return;
            continue;
        }
        if (batch.empty()) {
            // Nothing to send: sleep until a send wakes the thread.
            if (!Pause(kIdleCheck, true)) return;
            continue;
        }
        std::string body;
        for (const OutboxEvent& event : batch)
            body += EventLine(event) + "\n";
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
            ++attempts_;
        }
        const PostResult result = Post(settings_, body, abort_);
        if (!result.delivered) {
            // A transfer cut off by shutdown is not a failed upload, so it is not logged as one.
            if (abort_) return;
            if (!failing)
                Log::Warning("analytics upload to ", settings_.url.redacted, " failed (",
                             result.why, "); the events are kept and sent again later");
            failing = true;
            if (!Pause(retry, false)) return;
            // Doubles up to lastRetry: with 2 s first and 10 s last the waits are 2, 4, 8, 10, 10.
            // A success starts again from firstRetry.
            retry = std::min(retry * 2, settings_.lastRetry);
            continue;
        }
        try {
            // Marked only after the collector has accepted the batch. If marking fails, the same
            // events are sent again, with the same run and seq in each line.
            outbox->MarkUploaded(batch.back().seq);
            outbox->DropDelivered();
        } catch (const std::exception& error) {
            Log::Warning("analytics upload: ", error.what());
        }
        {
            std::lock_guard lock(mutex_);
            ++delivered_;
        }
        if (failing) Log::Info("analytics upload to ", settings_.url.redacted, " works again");
        failing = false;
        retry = settings_.firstRetry;
    }
}

}  // namespace engine
