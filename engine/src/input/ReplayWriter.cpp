/*
 * Records input frames as text in the form ReadReplay takes back. The constructor writes the
 * header and seed lines, each Write adds one frame line, and Finish flushes what is left. Write
 * does not throw when the system refuses data: it keeps the first error in writeError_ and Finish
 * raises it, so a caller that skips Finish gets no report.
 */
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "engine/input/ReplayFile.h"
#include "input/NumberText.h"

namespace engine {

namespace {

void AppendPoint(std::string& line, Vec2 point) {
    line += ' ';
    detail::AppendFloat(line, point.x);
    line += ' ';
    detail::AppendFloat(line, point.y);
}

// These words must match the ones ReadAction accepts, or the recording could not be read back.
const char* ActionWord(PointerAction action) {
    switch (action) {
        case PointerAction::Press:
            return "press";
        case PointerAction::Drag:
            return "drag";
        case PointerAction::Release:
            return "release";
    }
    return "?";
}

void AppendFrameLine(std::string& line, const FrameInput& frame) {
    line += frame.pointerDown ? "down" : "up";
    AppendPoint(line, frame.pointer);
    for (const PointerEvent& event : frame.events) {
        line += ' ';
        line += ActionWord(event.action);
        AppendPoint(line, event.point);
    }
}

}  // namespace

ReplayWriter::ReplayWriter(const std::filesystem::path& path, uint64_t seed)
    : path_(path), out_(path, std::ios::binary | std::ios::trunc) {
    if (!out_) {
        throw std::runtime_error("cannot create the recording " + path.string() + ": " +
                                 std::strerror(errno));
    }
    out_ << kReplayMagic << ' ' << kReplayVersion << '\n' << "seed " << seed << '\n';
}

void ReplayWriter::Write(const FrameInput& frame) {
    // Reused for every frame, so recording allocates nothing per frame.
    line_.clear();
    AppendFrameLine(line_, frame);
    line_ += '\n';
    out_ << line_;
    // The system's reason is only known right after the write it refused.
    if (!out_ && writeError_ == 0) writeError_ = errno;
}

void ReplayWriter::Finish() {
    // The stream buffers its output, so a full disk may show only when the last lines are pushed
    // out here.
    out_.flush();
    if (!out_ && writeError_ == 0) writeError_ = errno;
    if (writeError_ != 0) {
        throw std::runtime_error("cannot write the recording " + path_.string() + ": " +
                                 std::strerror(writeError_));
    }
}

}  // namespace engine
