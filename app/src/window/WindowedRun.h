#pragma once

#include "CommandLine.h"

namespace app {

// Exit status of a run that could not open its window (no display) or build its renderer.
inline constexpr int kExitNoWindow = 1;

// Plays the game in a window until the player closes it or, with --frames N, for N frames;
// with --screenshot FILE also writes a PNG of the last frame. Returns the exit status.
int RunWindowed(const Options& options);

}  // namespace app
