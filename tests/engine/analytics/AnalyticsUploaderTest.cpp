// The uploader against a small HTTP server of the test's own on 127.0.0.1, which answers each
// post as the test scripts it: accept, refuse with 500, or drop the connection unanswered.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/analytics/AnalyticsService.h"
#include "engine/analytics/UploadUrl.h"
#include "support/TempFolder.h"

namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;

enum class Answer { Accept, Refuse, Drop };

class Collector {
public:
    explicit Collector(std::deque<Answer> script) : script_(std::move(script)) {
        listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(listener_, 8) != 0)
            throw std::runtime_error("the test collector cannot listen");
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~Collector() {
        stopping_ = true;
        shutdown(listener_, SHUT_RDWR);
        close(listener_);
        thread_.join();
    }

    std::string Url() const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/?query=INSERT";
    }
    // Waits (with a generous limit, so a slow machine only waits longer) for `count` posts.
    std::vector<std::pair<Answer, std::string>> WaitForPosts(size_t count) {
        std::unique_lock lock(mutex_);
        arrived_.wait_for(lock, 60s, [&] { return posts_.size() >= count; });
        return posts_;
    }
    std::vector<std::pair<Answer, std::string>> Posts() {
        std::lock_guard lock(mutex_);
        return posts_;
    }

private:
    void Serve() {
        while (!stopping_) {
            const int client = accept(listener_, nullptr, nullptr);
            if (client < 0) return;
            std::string body;
            const bool whole = ReadRequest(client, body);
            Answer answer = Answer::Accept;
            {
                std::lock_guard lock(mutex_);
                if (!script_.empty()) {
                    answer = script_.front();
                    script_.pop_front();
                }
            }
            if (whole && answer != Answer::Drop) {
                const std::string reply =
                    answer == Answer::Accept
                        ? "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n"
                          "Connection: close\r\n\r\n"
                        : "HTTP/1.1 500 Internal Server Error\r\n"
                          "Content-Length: 4\r\nConnection: close\r\n\r\nno\r\n";
                send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            }
            close(client);
            std::lock_guard lock(mutex_);
            posts_.emplace_back(answer, body);
            arrived_.notify_all();
        }
    }

    static bool ReadRequest(int client, std::string& body) {
        std::string request;
        char buffer[4096];
        size_t headerEnd = std::string::npos;
        size_t length = 0;
        for (;;) {
            const ssize_t got = recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) return false;
            request.append(buffer, static_cast<size_t>(got));
            if (headerEnd == std::string::npos) {
                headerEnd = request.find("\r\n\r\n");
                if (headerEnd == std::string::npos) continue;
                const size_t at = request.find("Content-Length: ");
                if (at != std::string::npos && at < headerEnd)
                    length = std::stoul(request.substr(at + 16));
            }
            if (request.size() >= headerEnd + 4 + length) {
                body = request.substr(headerEnd + 4, length);
                return true;
            }
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_ = false;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<Answer> script_;
    std::vector<std::pair<Answer, std::string>> posts_;
    std::thread thread_;
};

std::vector<int64_t> SeqsIn(const std::string& body) {
    std::vector<int64_t> seqs;
    std::istringstream in(body);
    for (std::string line; std::getline(in, line);)
        seqs.push_back(Json::parse(line)["seq"].get<int64_t>());
    return seqs;
}

engine::AnalyticsSettings UploadTo(const Collector& collector, size_t batch) {
    engine::AnalyticsSettings settings;
    engine::UploaderSettings upload{engine::CheckUploadUrl(collector.Url())};
    upload.batchSize = batch;
    upload.firstRetry = 20ms;
    upload.lastRetry = 80ms;
    upload.timeout = 10s;
    settings.upload = upload;
    return settings;
}

void Report(engine::AnalyticsService& service, int from, int to) {
    for (int n = from; n <= to; ++n)
        service.ReportEvent("tick", {{"n", int64_t{n}}});
    service.SendBufferedEvents();
}

// Every accepted post, in arrival order, holds the next events: each once, none lost.
std::vector<int64_t> AcceptedSeqs(const std::vector<std::pair<Answer, std::string>>& posts) {
    std::vector<int64_t> seqs;
    for (const auto& [answer, body] : posts) {
        if (answer != Answer::Accept) continue;
        for (int64_t seq : SeqsIn(body))
            seqs.push_back(seq);
    }
    return seqs;
}

TEST(AnalyticsUploader, PostsBatchesInOrderAndLosesNothingToRefusalsOrDrops) {
    support::TempFolder data;
    Collector collector({Answer::Refuse, Answer::Drop, Answer::Accept, Answer::Accept});
    // Reported by an earlier run, so the batches do not depend on when the thread wakes.
    Report(*engine::AnalyticsService::Open(data.Path()), 1, 3);
    auto service = engine::AnalyticsService::Open(data.Path(), UploadTo(collector, 2));
    // Refused, dropped, then accepted: the first batch (1, 2), then the rest (3).
    auto posts = collector.WaitForPosts(4);
    ASSERT_GE(posts.size(), 4u);
    EXPECT_EQ(SeqsIn(posts[0].second), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(SeqsIn(posts[1].second), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(SeqsIn(posts[2].second), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(SeqsIn(posts[3].second), (std::vector<int64_t>{3}));

    Report(*service, 4, 4);
    posts = collector.WaitForPosts(5);
    EXPECT_EQ(AcceptedSeqs(posts), (std::vector<int64_t>{1, 2, 3, 4}));
    // The lines posted are the lines of the file.
    EXPECT_EQ(posts[3].second.back(), '\n');
}

TEST(AnalyticsUploader, EventsUnsentWhenTheRunEndsGoFirstInTheNextRun) {
    support::TempFolder data;
    {
        Collector refusing({Answer::Refuse, Answer::Refuse, Answer::Refuse, Answer::Refuse,
                            Answer::Refuse, Answer::Refuse, Answer::Refuse, Answer::Refuse});
        auto service = engine::AnalyticsService::Open(data.Path(), UploadTo(refusing, 10));
        Report(*service, 1, 2);
        refusing.WaitForPosts(1);
        service.reset();  // ends the run with nothing delivered
        EXPECT_EQ(AcceptedSeqs(refusing.Posts()), std::vector<int64_t>{});
    }
    Collector collector({});
    auto service = engine::AnalyticsService::Open(data.Path(), UploadTo(collector, 10));
    auto posts = collector.WaitForPosts(1);
    EXPECT_EQ(AcceptedSeqs(posts), (std::vector<int64_t>{1, 2}));
}

TEST(AnalyticsUploader, NothingIsPostedWithoutACollector) {
    support::TempFolder data;
    auto service = engine::AnalyticsService::Open(data.Path());
    Report(*service, 1, 1);
    EXPECT_EQ(service->Uploader(), nullptr);
    EXPECT_EQ(service->Outbox().Counts().unuploaded, 1);  // kept, should one be named later
}

TEST(UploadUrl, OnlyWebAddressesWithAHostAreTakenAndLogsNeverShowTheirSecrets) {
    struct Case {
        const char* url;
        const char* redactedOrError;
        bool good;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8123/?query=INSERT%20INTO%20t%20FORMAT%20JSONEachRow",
         "http://127.0.0.1:8123/?…", true},
        {"https://collector.example/ingest", "https://collector.example/ingest", true},
        {"https://studio:s3cret@collector.example/?password=hunter2",
         "https://collector.example/?…", true},
        {"", "empty", false},
        {"collector:8123", "not a URL", false},
        {"file:///etc/passwd", "must start with http:// or https://", false},
        {"ftp://collector.example/", "must start with http:// or https://", false},
        {"http://", "not a URL", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        if (c.good) {
            const engine::UploadUrl url = engine::CheckUploadUrl(c.url);
            EXPECT_EQ(url.redacted, c.redactedOrError);
            EXPECT_EQ(url.redacted.find("s3cret"), std::string::npos);
            EXPECT_EQ(url.redacted.find("hunter2"), std::string::npos);
        } else {
            try {
                engine::CheckUploadUrl(c.url);
                ADD_FAILURE() << "taken";
            } catch (const std::invalid_argument& error) {
                EXPECT_NE(std::string(error.what()).find(c.redactedOrError), std::string::npos)
                    << error.what();
            }
        }
    }
}

}  // namespace
