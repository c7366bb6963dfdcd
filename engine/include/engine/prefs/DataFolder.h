#pragma once
// Where the game keeps what it writes for the player: preferences, saves.

#include <filesystem>

namespace engine {

// $XDG_DATA_HOME/gunwale when XDG_DATA_HOME is set to an absolute path (the XDG rules say a
// relative one is to be ignored), else $HOME/.local/share/gunwale. Throws std::runtime_error
// when neither is usable, since a data folder relative to wherever the game was started would
// scatter saves across the disk.
std::filesystem::path DefaultDataFolder();

}  // namespace engine
