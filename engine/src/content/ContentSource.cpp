/*
 * Lists the files below a content folder, loads the text of the .json ones into a ContentSource,
 * and judges whether a path written in content stays inside that folder. ReadContentFolder
 * resolves the root, gathers and sorts the paths, then resolves each one again, so that a link
 * leading outside the root is reported and left out. Files of other kinds are added with empty
 * text, which is enough to find them by path. Trouble with one file is reported and the next is
 * still read.
 */
#include "engine/content/ContentSource.h"

#include <algorithm>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

bool ContentSource::Has(std::string_view path) const {
    return std::any_of(files.begin(), files.end(),
                       [&](const ContentFile& file) { return file.path == path; });
}

// Judges the text alone, without the disk. depth counts folders below the root: "a/../b" goes 1,
// 0, 1 and passes, "a/../../b" fails on reaching -1, and "a/.." ends at 0, the root itself, which
// is no file.
bool IsInsideContent(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    if (path.size() > 1 && path[1] == ':') return false;  // a drive letter
    int depth = 0;
    while (!path.empty()) {
        size_t slash = path.find_first_of("/\\");
        std::string_view part = path.substr(0, slash);
        if (part == "..") {
            if (--depth < 0) return false;
        } else if (!part.empty() && part != ".") {
            ++depth;
        }
        path = slash == path.npos ? std::string_view{} : path.substr(slash + 1);
    }
    return depth > 0;
}

namespace {

// Reads a file whole, but refuses one over the limit, by its size before reading any of it
// and again while reading, in case it grew in between.
bool ReadText(const fs::path& path, const std::string& relative, std::string& text,
              ContentProblems& problems) {
    std::error_code error;
    std::uintmax_t size = fs::file_size(path, error);
    if (!error && size > kMaxContentFileBytes) {
        problems.Add(relative, "", kContentFileTooLarge);
        return false;
    }
    if (!error) text.reserve(size);
    std::ifstream in(path, std::ios::binary);
    char chunk[1 << 16];
    // A short last chunk makes read fail, but gcount still tells how many bytes came, so they are
    // kept.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, static_cast<size_t>(in.gcount()));
        if (text.size() > kMaxContentFileBytes) {
            problems.Add(relative, "", kContentFileTooLarge);
            return false;
        }
    }
    if (!in.eof()) {
        problems.Add(relative, "", "could not be read");
        return false;
    }
    return true;
}

}  // namespace

ContentSource ReadContentFolder(const fs::path& folder, ContentProblems& problems) {
    ContentSource source;
    std::error_code error;
    fs::path root = fs::weakly_canonical(folder, error);
    if (error || !fs::is_directory(root)) {
        problems.Add(folder.string(), "", "expected a content folder");
        return source;
    }
    std::vector<fs::path> paths;
    for (auto it = fs::recursive_directory_iterator(root, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error) || it->is_symlink(error)) paths.push_back(it->path());
    }
    if (error) problems.Add(folder.string(), "", "could not list the folder: " + error.message());
    // A directory is listed in no set order; sorting makes the results repeatable.
    std::sort(paths.begin(), paths.end());

    for (const fs::path& path : paths) {
        std::string relative = path.lexically_relative(root).generic_string();
        fs::path real = fs::weakly_canonical(path, error);
        // Comparing whole path parts keeps "/content2" from passing as inside "/content", as a
        // plain text prefix would.
        auto [rootEnd, realIt] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
        if (error || rootEnd != root.end()) {
            problems.Add(relative, "", "the file lies outside the content folder");
            continue;
        }
        if (!fs::is_regular_file(real)) continue;
        std::string text;
        if (path.extension() == ".json" && !ReadText(real, relative, text, problems)) continue;
        source.Add(std::move(relative), std::move(text));
    }
    return source;
}

}  // namespace engine
