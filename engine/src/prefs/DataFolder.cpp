/*
 * Picks the per-user data folder from the environment, XDG_DATA_HOME first and then HOME, without
 * creating it. Unset and relative values are both passed over, since an empty path is not
 * absolute.
 */
#include "engine/prefs/DataFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace engine {

namespace {
std::filesystem::path Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::filesystem::path(value) : std::filesystem::path();
}
}  // namespace

std::filesystem::path DefaultDataFolder() {
    std::filesystem::path xdg = Variable("XDG_DATA_HOME");
    if (xdg.is_absolute()) return xdg / "gunwale";
    std::filesystem::path home = Variable("HOME");
    if (home.is_absolute()) return home / ".local" / "share" / "gunwale";
    throw std::runtime_error("no data folder: neither XDG_DATA_HOME nor HOME is an absolute path");
}

}  // namespace engine
