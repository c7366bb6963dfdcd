// The analytics pipeline on real files: the outbox, the JSON-lines file and what a crash or
// a kill at any moment leaves of them.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/analytics/AnalyticsService.h"
#include "support/Files.h"
#include "support/TempFolder.h"

namespace {

using engine::AnalyticsParameters;
using engine::AnalyticsService;
using Json = nlohmann::ordered_json;

std::vector<std::string> LinesOf(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::istringstream in(support::ReadFile(file));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<int64_t> SeqsOf(const std::vector<std::string>& lines) {
    std::vector<int64_t> seqs;
    for (const std::string& line : lines)
        seqs.push_back(Json::parse(line)["seq"].get<int64_t>());
    return seqs;
}

AnalyticsParameters Numbered(int n) {
    return {{"n", int64_t{n}}};
}

TEST(AnalyticsService, WritesEachEventAsOneLineWithItsParametersTyped) {
    support::TempFolder data;
    auto service = AnalyticsService::Open(data.Path());
    service->ReportEvent("level_finish", {{"result", std::string("win")},
                                          {"levels_in_a_row", int64_t{3}},
                                          {"time_spent_on_lvl", 42.0},
                                          {"level_number", int64_t{1}}});
    service->SendBufferedEvents();

    const std::vector<std::string> lines = LinesOf(data / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    const Json line = Json::parse(lines[0]);
    std::vector<std::string> keys;
    for (const auto& [key, value] : line.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"event", "time", "params", "run", "seq"}));
    EXPECT_EQ(line["event"], "level_finish");
    EXPECT_EQ(line["run"], service->Run());
    EXPECT_EQ(line["seq"], 1);
    EXPECT_NEAR(line["time"].get<double>(), static_cast<double>(AnalyticsService::Now()), 60000);
    // The types survive as JSON types, and the float keeps its point in the text.
    EXPECT_NE(lines[0].find(R"("params":{"result":"win","levels_in_a_row":3,)"
                            R"("time_spent_on_lvl":42.0,"level_number":1})"),
              std::string::npos)
        << lines[0];
    EXPECT_TRUE(line["params"]["levels_in_a_row"].is_number_integer());
    EXPECT_TRUE(line["params"]["time_spent_on_lvl"].is_number_float());
    EXPECT_TRUE(line["params"]["result"].is_string());
}

TEST(AnalyticsService, SendsInOrderAndNeverTwice) {
    support::TempFolder data;
    auto service = AnalyticsService::Open(data.Path());
    service->ReportEvent("a", Numbered(1));
    service->ReportEvent("b", Numbered(2));
    service->SendBufferedEvents();
    service->SendBufferedEvents();
    service->ReportEvent("c", Numbered(3));
    service->SendBufferedEvents();
    EXPECT_EQ(SeqsOf(LinesOf(data / "analytics.jsonl")), (std::vector<int64_t>{1, 2, 3}));
    EXPECT_EQ(service->Outbox().Counts().unwritten, 0);
}

// The child reports and is killed before it can send: the event must already be on disk.
TEST(AnalyticsService, AnEventReportedRightBeforeAKillIsSentOnceByTheNextRun) {
    support::TempFolder data;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto service = AnalyticsService::Open(data.Path());
        service->ReportEvent("level_start", Numbered(7));
        kill(getpid(), SIGKILL);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_FALSE(std::filesystem::exists(data / "analytics.jsonl"));

    {
        auto next = AnalyticsService::Open(data.Path());
        next->SendBufferedEvents();
    }
    {
        auto after = AnalyticsService::Open(data.Path());
        after->SendBufferedEvents();
    }
    const std::vector<std::string> lines = LinesOf(data / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(Json::parse(lines[0])["params"]["n"], 7);
}

// A crash after the lines reached the file but before the outbox marked them.
TEST(AnalyticsService, LinesWrittenBeforeACrashAreNotWrittenAgain) {
    support::TempFolder data;
    std::string written;
    {
        auto service = AnalyticsService::Open(data.Path());
        service->ReportEvent("a", Numbered(1));
        service->ReportEvent("b", Numbered(2));
        service->ReportEvent("c", Numbered(3));
        for (const engine::OutboxEvent& event : service->Outbox().Unwritten(2))
            written += engine::EventLine(event) + "\n";
    }
    const std::string halfLine = "{\"event\":\"c\",\"ti";
    support::WriteFile(data / "analytics.jsonl", written + halfLine);

    auto service = AnalyticsService::Open(data.Path());
    service->SendBufferedEvents();
    EXPECT_EQ(SeqsOf(LinesOf(data / "analytics.jsonl")), (std::vector<int64_t>{1, 2, 3}));
}

TEST(AnalyticsService, RotatesTheFileBySizeKeepingEveryLineInOrder) {
    support::TempFolder data;
    engine::AnalyticsSettings settings;
    settings.file.maxBytes = 400;
    settings.file.keptFiles = 3;
    auto service = AnalyticsService::Open(data.Path(), settings);
    for (int n = 1; n <= 20; ++n) {
        service->ReportEvent("tick", Numbered(n));
        service->SendBufferedEvents();
    }
    std::vector<int64_t> seqs;
    for (int n = 3; n >= 1; --n) {
        const auto rotated = data / ("analytics." + std::to_string(n) + ".jsonl");
        ASSERT_TRUE(std::filesystem::exists(rotated)) << rotated;
        EXPECT_LE(std::filesystem::file_size(rotated), 400u);
        for (int64_t seq : SeqsOf(LinesOf(rotated)))
            seqs.push_back(seq);
    }
    for (int64_t seq : SeqsOf(LinesOf(data / "analytics.jsonl")))
        seqs.push_back(seq);
    EXPECT_FALSE(std::filesystem::exists(data / "analytics.4.jsonl"));
    // The oldest lines went with the oldest file; the rest follow on without a gap.
    ASSERT_FALSE(seqs.empty());
    EXPECT_EQ(seqs.back(), 20);
    EXPECT_GT(seqs.front(), 1);
    for (size_t i = 1; i < seqs.size(); ++i)
        EXPECT_EQ(seqs[i], seqs[i - 1] + 1);
}

TEST(AnalyticsService, ADamagedOutboxIsSetAsideAndANewOneTakesItsPlace) {
    support::TempFolder data;
    support::WriteFile(data / "analytics.sqlite", std::string(4096, 'x'));
    engine::LogCapture log;
    auto service = AnalyticsService::Open(data.Path());
    service->ReportEvent("a", Numbered(1));
    service->SendBufferedEvents();
    EXPECT_TRUE(log.Contains("set aside") || log.Contains("kept it as")) << log.Text();
    EXPECT_EQ(LinesOf(data / "analytics.jsonl").size(), 1u);
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data.Path()))
        aside += entry.path().filename().string().starts_with("analytics.sqlite.corrupt-");
    EXPECT_EQ(aside, 1);
}

// A file the game cannot write loses no event: the outbox keeps it for a later send.
TEST(AnalyticsService, AFileThatCannotBeWrittenKeepsTheEventsForLater) {
    support::TempFolder data;
    auto service = AnalyticsService::Open(data.Path());
    std::filesystem::create_directory(data / "analytics.jsonl");  // a folder in the file's way
    engine::LogCapture log;
    service->ReportEvent("a", Numbered(1));
    service->SendBufferedEvents();
    EXPECT_TRUE(log.Contains("analytics.jsonl")) << log.Text();
    EXPECT_EQ(service->Outbox().Counts().unwritten, 1);

    std::filesystem::remove(data / "analytics.jsonl");
    service->SendBufferedEvents();
    EXPECT_EQ(LinesOf(data / "analytics.jsonl").size(), 1u);
}

}  // namespace
