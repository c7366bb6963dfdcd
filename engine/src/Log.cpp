/*
 * Drops messages below the minimum level and sends the rest to the installed sink, or to stderr
 * when there is none.
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine {

namespace {
Log::Sink& CurrentSink() {
    // Built on first use, so logging works even during static initialisation.
    static Log::Sink sink;
    return sink;
}
}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    if (level < minimumLevel_) return;
    if (auto& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    std::string line;
    line.reserve(message.size() + 12);
    line.append(LogLevelName(level)).append(": ").append(message).push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void Log::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

LogCapture::LogCapture() {
    // The sink holds `this`, so the capture must stay alive while installed.
    Log::SetSink([this](LogLevel level, std::string_view message) {
        text_.append(LogLevelName(level)).append(": ").append(message).push_back('\n');
    });
}

LogCapture::~LogCapture() {
    // An empty sink brings back stderr output, not whichever sink was set earlier.
    Log::SetSink({});
}

}  // namespace engine
