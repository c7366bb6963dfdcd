#pragma once
// Where a run finds the game's content. An installed game carries it in its own prefix, so the
// binary looks there first, as it lies beside itself: a moved or copied prefix keeps working
// from any working folder. A binary run from its build folder falls back to the folder it was
// built from.

#include <filesystem>
#include <string>

namespace app {

struct ContentLocation {
    std::filesystem::path folder;  // empty when none was found
    std::string error;             // why, with every place looked at
};

// The places to look, in order, when --content does not name one.
struct ContentSearch {
    std::filesystem::path executableFolder;  // empty: unknown, so skipped
    std::filesystem::path fromExecutable;    // relative to executableFolder
    std::filesystem::path compiledIn;
};

// `chosen` (from --content) when given, whether or not it holds content, since the loader then
// says what is wrong with it; else the first place of `search` that holds a scene.json.
ContentLocation FindContent(const std::string& chosen, const ContentSearch& search);

// This binary's search: its own folder, the path from there to the installed content, and the
// source folder it was built from.
ContentSearch InstalledContentSearch();

}  // namespace app
