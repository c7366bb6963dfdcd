/*
 * Records the first stop signal in a flag that frame loops poll, and lets a second one kill the
 * process.
 */
#include "StopSignals.h"

#include <signal.h>

#include <csignal>
#include <iterator>

namespace app {

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM};
volatile std::sig_atomic_t stopRequested = 0;
struct sigaction previous[std::size(kSignals)];

extern "C" void OnStopSignal(int signal) {
    // The flag is shared, so SIGINT followed by SIGTERM also counts as asking twice.
    if (stopRequested) {
        // Asked twice: the default action, which ends the process, as if nothing were here.
        std::signal(signal, SIG_DFL);
        // The signal is blocked while its own handler runs, so the default action strikes on
        // return.
        std::raise(signal);
        return;
    }
    stopRequested = 1;
}

}  // namespace

StopSignals::StopSignals() {
    // Clears a request left by an earlier run in the same process.
    stopRequested = 0;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < std::size(kSignals); ++i) {
        sigaction(kSignals[i], nullptr, &previous[i]);
        if (previous[i].sa_handler != SIG_IGN) sigaction(kSignals[i], &action, nullptr);
    }
}

StopSignals::~StopSignals() {
    for (size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &previous[i], nullptr);
}

bool StopSignals::Requested() {
    return stopRequested != 0;
}

}  // namespace app
