#pragma once
// `gunwale --analytics-dump`: what the game has reported, for a person checking it: every
// event the outbox holds with where it has reached, and the JSON-lines files.

#include <cstdio>
#include <filesystem>

namespace app {

// Prints to `out`; returns 0, or 1 (said why on standard error) when the outbox cannot be
// read. Changes nothing.
int DumpAnalytics(const std::filesystem::path& dataFolder, std::FILE* out = stdout);

}  // namespace app
