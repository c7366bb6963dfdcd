#pragma once
// Real files for preference store tests: a temp folder per test, the files in it, and SQL run
// through a connection of its own, as another program or a test's trigger would.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "support/TempFolder.h"

namespace prefs_testing {

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder);

// Runs SQL on `file` through a separate connection; fails the test on an SQLite error.
void ExecuteSql(const std::filesystem::path& file, const std::string& sql);
// A trigger that makes every write of `key` to the store `file` fail with "simulated".
void FailWritesOf(const std::filesystem::path& file, std::string_view key);
// What another connection reads for `key`: "int 5", "float 2.5", or "none".
std::string ValueInFile(const std::filesystem::path& file, std::string_view key);

// Makes a folder refuse new files for as long as it lives, as a read-only folder does: by its
// mode for an ordinary user, by the immutable flag for root, whom modes do not stop.
// Refused() is false where neither works (the flag needs a file system that has it).
class UnwritableFolder {
public:
    explicit UnwritableFolder(const std::filesystem::path& folder);
    ~UnwritableFolder();
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;
    bool Refused() const { return refused_; }

private:
    std::filesystem::path folder_;
    bool immutable_ = false;
    bool refused_ = false;
};

// The message of the std::runtime_error `action` throws, or "" when it throws none.
std::string ThrownMessage(const std::function<void()>& action);

// A test with a fresh folder to open stores in.
class StoreFolderTest : public testing::Test {
protected:
    std::filesystem::path File() const { return folder_.Path() / "prefs.sqlite"; }
    std::unique_ptr<engine::PreferenceStore> OpenStore() const {
        return engine::PreferenceStore::Open(folder_.Path());
    }
    const std::filesystem::path& Folder() const { return folder_.Path(); }

private:
    support::TempFolder folder_;
};

}  // namespace prefs_testing
