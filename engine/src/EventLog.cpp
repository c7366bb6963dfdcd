#include "engine/EventLog.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {

namespace {
constexpr uint64_t kFnvPrime = 1099511628211ull;

uint64_t HashIn(uint64_t hash, std::string_view text) {
    for (unsigned char c : text) {
        hash ^= c;
        hash *= kFnvPrime;
    }
    return hash;
}
}  // namespace

EventLog& EventLog::For(Scene& scene) {
    if (EventLog* log = scene.GetSystem<EventLog>()) return *log;
    auto made = std::make_unique<EventLog>(scene);
    EventLog& log = *made;
    scene.AddSystem(std::move(made));
    return log;
}

EventLog::~EventLog() {
    // A destructor cannot report by throwing; a failed write is logged instead.
    try {
        Flush();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

void EventLog::Record(const GameEvent& event) {
    std::string line = std::to_string(scene_->time().frameCount);
    line += ": ";
    const size_t start = line.size();
    line += event.ToLine();
    // Values are escaped; a name or key with a line break must not split the line either.
    for (size_t i = start; i < line.size(); ++i) {
        if (line[i] == '\n' || line[i] == '\r') line[i] = ' ';
    }
    hash_ = HashIn(HashIn(hash_, line), "\n");
    WriteLine(line);
    // The oldest half goes at once, so the memory stays bounded at a cost spread thin.
    if (lines_.size() >= kKeptLines)
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(kKeptLines / 2));
    lines_.push_back(std::move(line));
}

void EventLog::ToFile(const std::filesystem::path& path) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        throw std::runtime_error("cannot create the event log " + path.string() + ": " +
                                 std::strerror(errno));
    }
    file_ = std::move(file);
    path_ = path;
    for (const std::string& line : lines_)
        WriteLine(line);
}

void EventLog::Flush() {
    if (!file_.is_open()) return;
    file_.flush();
    if (!file_ && writeError_ == 0) writeError_ = errno;
    if (writeError_ != 0) {
        // Said once: the file is given up, so the log's end does not say it again.
        file_.close();
        throw std::runtime_error("cannot write the event log " + path_.string() + ": " +
                                 std::strerror(writeError_));
    }
}

void EventLog::WriteLine(const std::string& line) {
    if (!file_.is_open()) return;
    file_ << line << '\n';
    // The system's reason is only known right after the write it refused.
    if (!file_ && writeError_ == 0) writeError_ = errno;
}

}  // namespace engine
