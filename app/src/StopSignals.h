#pragma once
// SIGINT and SIGTERM end a run as closing the window does: the frame loop sees Requested()
// and stops, and the run ends as usual, flushing the event log and the recording. A second
// signal ends the process at once, for a run that no longer reaches its loop.

namespace app {

class StopSignals {
public:
    // Installs the handlers; a signal the run was started with ignored stays ignored.
    StopSignals();
    // Restores the handlers that were there before.
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    static bool Requested();
};

}  // namespace app
