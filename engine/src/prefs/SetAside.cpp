/*
 * Gets a store file out of the way, or duplicates it, under a free name beside it, so nothing
 * already kept there is overwritten. Both ways take their name from the same time-stamped search.
 * A move also takes SQLite's side files along, while a copy takes the main file alone and leaves
 * the original in use.
 */
#include "engine/prefs/SetAside.h"

#include <ctime>
#include <stdexcept>
#include <string>
#include <system_error>

namespace engine {

namespace {

constexpr const char* kCompanions[] = {"-journal", "-wal", "-shm"};

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

// Whole seconds only, so two calls within one second give the same stamp; SetAsideName tells them
// apart.
std::string UtcStamp(std::chrono::system_clock::time_point when) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// symlink_status does not follow links, so a dangling link counts as taken too. A leftover
// companion also rules a name out, since SQLite would pair it with the file put there.
bool Taken(const std::filesystem::path& name) {
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(name, error))) return true;
    for (const char* companion : kCompanions) {
        auto status = std::filesystem::symlink_status(WithSuffix(name, companion), error);
        if (std::filesystem::exists(status)) return true;
    }
    return false;
}

void Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error) {
        throw std::runtime_error("cannot move '" + from.string() + "' to '" + to.string() +
                                 "': " + error.message());
    }
}

}  // namespace

std::filesystem::path SetAsideName(const std::filesystem::path& file,
                                   std::chrono::system_clock::time_point when) {
    std::filesystem::path base = WithSuffix(file, ".corrupt-" + UtcStamp(when));
    std::filesystem::path name = base;
    // With base taken, tries base-2, then base-3, until one is free.
    for (int n = 2; Taken(name); ++n)
        name = WithSuffix(base, "-" + std::to_string(n));
    return name;
}

// Close every connection to the file first, as OpenReadable does.
std::filesystem::path SetAside(const std::filesystem::path& file) {
    std::filesystem::path aside = SetAsideName(file, std::chrono::system_clock::now());
    Rename(file, aside);
    // A journal left behind would be taken for that of the new store created under the old name.
    for (const char* companion : kCompanions) {
        std::filesystem::path from = WithSuffix(file, companion);
        std::error_code error;
        if (std::filesystem::exists(std::filesystem::symlink_status(from, error)))
            Rename(from, WithSuffix(aside, companion));
    }
    return aside;
}

std::filesystem::path CopyAside(const std::filesystem::path& file) {
    std::filesystem::path copy = SetAsideName(file, std::chrono::system_clock::now());
    std::error_code error;
    std::filesystem::copy_file(file, copy, error);
    if (error) {
        throw std::runtime_error("cannot copy '" + file.string() + "' to '" + copy.string() +
                                 "': " + error.message());
    }
    return copy;
}

}  // namespace engine
