#pragma once
// A file the game cannot read is renamed beside itself rather than overwritten, so the player's
// data survives for a developer or a support request to look at.

#include <chrono>
#include <filesystem>

namespace engine {

// The first free name "<file>.corrupt-<UTC time, like 20261223T112233Z>" for setting `file`
// aside at `when`, with "-2", "-3"... appended when that is taken. A name counts as taken when
// it or any of its SQLite companions ("-journal", "-wal", "-shm") exists.
std::filesystem::path SetAsideName(const std::filesystem::path& file,
                                   std::chrono::system_clock::time_point when);

// Renames `file` and the SQLite companions beside it to SetAsideName(file, now) and returns
// the new path of `file`. A journal left by a crash belongs to the file it was written for;
// left behind, SQLite would replay it into the fresh store that takes the old name. Throws
// std::runtime_error naming both paths when a rename fails.
std::filesystem::path SetAside(const std::filesystem::path& file);

// Copies `file` alone to SetAsideName(file, now) and returns the copy's path, for a file that
// is about to be repaired in place. Throws std::runtime_error naming both paths on failure.
std::filesystem::path CopyAside(const std::filesystem::path& file);

}  // namespace engine
