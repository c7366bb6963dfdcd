#pragma once
// The replay file: a seed and every frame's input, in a line-based text a person can read.
//
//     gunwale-replay 1
//     seed 42
//     up 0 0
//     down 360 260 press 360 260
//     down 371.5 262 drag 371.5 262
//     up 371.5 262 release 371.5 262
//
// After the version and the seed, each line is one frame: "down" or "up" (the pointer held at
// the end of the frame or not), where the pointer ended, then the frame's events in order,
// each a word (press, drag, release) and a point. Numbers are written so that they read back
// to the very same float: a replay that rounded would drift from the game it recorded.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/FrameInput.h"

namespace engine {

inline constexpr std::string_view kReplayMagic = "gunwale-replay";
inline constexpr int kReplayVersion = 1;

struct Replay {
    uint64_t seed = 0;
    std::vector<FrameInput> frames;
};

// A replay that cannot be read. The message is "FILE:LINE: what is wrong", or "FILE: ..." when
// the file cannot be opened at all.
class ReplayError : public std::runtime_error {
public:
    ReplayError(const std::string& file, int line, const std::string& problem);
    int Line() const { return line_; }

private:
    int line_;
};

// Reads a whole replay; `fileName` names it in errors. Throws ReplayError.
Replay ReadReplay(std::istream& in, const std::string& fileName);
Replay ReadReplayFile(const std::filesystem::path& path);

// Writes a replay as the game runs, one frame at a time.
class ReplayWriter {
public:
    // Creates (or empties) the file and writes the version and the seed; throws
    // std::runtime_error naming the file and the system's reason if it cannot.
    ReplayWriter(const std::filesystem::path& path, uint64_t seed);
    void Write(const FrameInput& frame);
    // Flushes; throws std::runtime_error naming the file and the system's reason ("No space
    // left on device") if anything failed to be written.
    void Finish();

private:
    std::filesystem::path path_;
    std::ofstream out_;
    std::string line_;
    int writeError_ = 0;  // errno of the first write that failed
};

}  // namespace engine
