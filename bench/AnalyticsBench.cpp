// What a report costs the main thread: the outbox commits every event before the game goes
// on, and a send writes and syncs the JSON lines. Both run at a level's start and end and at
// a purchase, never per frame; the goal is that neither is felt as a hitch:
//   BM_ReportEvent                    <= 5 ms per event (one synced commit)
//   BM_ReportAndSend                  <= 10 ms per event (commit, append, sync, mark)

#include <benchmark/benchmark.h>

#include "engine/analytics/AnalyticsService.h"
#include "support/TempFolder.h"

namespace {

const engine::AnalyticsParameters kLevelFinish = {{"result", std::string("win")},
                                                  {"game_mode", std::string("classic")},
                                                  {"levels_in_a_row", int64_t{3}},
                                                  {"time_spent_on_lvl", 42.0},
                                                  {"level_number", int64_t{1}}};

void BM_ReportEvent(benchmark::State& state) {
    support::TempFolder data;
    auto service = engine::AnalyticsService::Open(data.Path());
    for (auto _ : state)
        service->ReportEvent("level_finish", kLevelFinish);
}
BENCHMARK(BM_ReportEvent)->Unit(benchmark::kMicrosecond);

void BM_ReportAndSend(benchmark::State& state) {
    support::TempFolder data;
    auto service = engine::AnalyticsService::Open(data.Path());
    for (auto _ : state) {
        service->ReportEvent("level_finish", kLevelFinish);
        service->SendBufferedEvents();
    }
}
BENCHMARK(BM_ReportAndSend)->Unit(benchmark::kMicrosecond);

}  // namespace
