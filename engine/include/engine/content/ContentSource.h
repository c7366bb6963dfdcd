#pragma once
// The files of a content folder, read into memory, named by their path relative to the
// folder with '/' separators. Tests and the fuzzer build sources in memory.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/ContentProblems.h"

namespace engine {

// A content file is read whole and parsed into memory several times its size; a larger one
// is refused.
inline constexpr std::uintmax_t kMaxContentFileBytes = std::uintmax_t{64} << 20;
inline constexpr const char* kContentFileTooLarge =
    "larger than 64 MiB, the most a content file may hold";

struct ContentFile {
    std::string path;
    std::string text;  // JSON files only; other files are listed with empty text
};

struct ContentSource {
    std::vector<ContentFile> files;

    void Add(std::string path, std::string text) {
        files.push_back({std::move(path), std::move(text)});
    }
    bool Has(std::string_view path) const;
};

// Reads every file under `folder`. A file whose real location is outside the folder (through
// a symbolic link), or a JSON file over kMaxContentFileBytes, is reported, not read.
ContentSource ReadContentFolder(const std::filesystem::path& folder, ContentProblems& problems);

// Whether a path names something inside the content folder: relative, and never climbing
// above it with "..".
bool IsInsideContent(std::string_view path);

}  // namespace engine
