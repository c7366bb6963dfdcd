/*
 * Tries folders in a fixed order and settles on the first that holds a scene.json, handing failure
 * back as text in the result instead of throwing.
 */
#include "ContentLocation.h"

#include <SDL.h>

#include <system_error>
#include <vector>

namespace app {

namespace fs = std::filesystem;

namespace {

// The error_code overload turns a missing or unreadable path into a plain false, so the search
// moves on to the next place.
bool HoldsContent(const fs::path& folder) {
    std::error_code ignored;
    return fs::is_regular_file(folder / "scene.json", ignored);
}

}  // namespace

ContentLocation FindContent(const std::string& chosen, const ContentSearch& search) {
    if (!chosen.empty()) return {chosen, ""};
    std::vector<fs::path> places;
    // Normalizing is purely textual: /opt/g/bin joined with ../share becomes /opt/g/share, which
    // also reads better in the error below.
    if (!search.executableFolder.empty())
        places.push_back((search.executableFolder / search.fromExecutable).lexically_normal());
    places.push_back(search.compiledIn);
    std::string looked;
    for (const fs::path& place : places) {
        if (HoldsContent(place)) return {place, ""};
        looked += (looked.empty() ? "" : " and ") + place.string();
    }
    return {{},
            "no game content (a folder with scene.json) in " + looked +
                "; name the folder with --content DIR"};
}

ContentSearch InstalledContentSearch() {
    ContentSearch search{{}, GUNWALE_CONTENT_FROM_BINARY, GUNWALE_CONTENT_DIR};
    // SDL finds the running binary on every platform it knows, without starting anything.
    if (char* base = SDL_GetBasePath()) {
        search.executableFolder = base;
        SDL_free(base);
    }
    return search;
}

}  // namespace app
