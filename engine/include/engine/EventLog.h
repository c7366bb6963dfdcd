#pragma once
// What happened in a game, one line per gameplay event, each prefixed by its frame number.
// Two runs with the same seed and input give the same lines, so comparing their Hash() is
// the determinism check. Found with scene.GetSystem<EventLog>(); EventLog::For adds it.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameEvent.h"
#include "engine/SceneSystem.h"

namespace engine {

class Scene;

class EventLog : public SceneSystem {
public:
    SystemPhase Phase() const override { return SystemPhase::Services; }
    static EventLog& For(Scene& scene);

    explicit EventLog(const Scene& scene) : scene_(&scene) {}
    ~EventLog() override;

    // Lines kept in memory: a long session writes the rest to its file and the hash only.
    static constexpr size_t kKeptLines = 8192;

    // Appends "FRAME: " and the event's line (GameEvent::ToLine); one event, one line.
    void Record(const GameEvent& event);
    // The latest lines, up to kKeptLines, oldest first.
    const std::vector<std::string>& Lines() const { return lines_; }
    // 64-bit FNV-1a over every line, each followed by '\n': the same on every machine.
    uint64_t Hash() const { return hash_; }

    // Writes the lines kept so far, and every later one, to `path`; throws std::runtime_error
    // naming the file and the system's reason if it cannot be created.
    void ToFile(const std::filesystem::path& path);
    // Pushes what was written to the file; also done when the log goes. Throws
    // std::runtime_error naming the file and the system's reason if the writes failed.
    void Flush();

private:
    void WriteLine(const std::string& line);

    const Scene* scene_;
    std::vector<std::string> lines_;
    uint64_t hash_ = 14695981039346656037ull;
    std::filesystem::path path_;
    std::ofstream file_;
    int writeError_ = 0;  // errno of the first write that failed
};

}  // namespace engine
