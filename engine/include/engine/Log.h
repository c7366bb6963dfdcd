#pragma once
// One line per message on standard error, prefixed with its level.

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);

    template <class... Parts>
    static void Debug(const Parts&... parts) {
        if (minimumLevel_ <= LogLevel::Debug) Write(LogLevel::Debug, Join(parts...));
    }
    template <class... Parts>
    static void Info(const Parts&... parts) {
        if (minimumLevel_ <= LogLevel::Info) Write(LogLevel::Info, Join(parts...));
    }
    template <class... Parts>
    static void Warning(const Parts&... parts) {
        Write(LogLevel::Warning, Join(parts...));
    }
    template <class... Parts>
    static void Error(const Parts&... parts) {
        Write(LogLevel::Error, Join(parts...));
    }

    static void SetMinimumLevel(LogLevel level) { minimumLevel_ = level; }
    static LogLevel MinimumLevel() { return minimumLevel_; }
    // Replaces standard error as the destination; an empty sink restores it. Tests use this
    // to read what the engine reported.
    static void SetSink(Sink sink);

    template <class... Parts>
    static std::string Join(const Parts&... parts) {
        std::ostringstream out;
        (out << ... << parts);
        return out.str();
    }

private:
    static inline LogLevel minimumLevel_ = LogLevel::Info;
};

// Captures log lines for the lifetime of the object, then restores the previous sink.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::string& Text() const { return text_; }
    bool Contains(std::string_view needle) const { return text_.find(needle) != text_.npos; }
    void Clear() { text_.clear(); }

private:
    std::string text_;
};

}  // namespace engine
