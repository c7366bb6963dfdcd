/*
 * Gives the preference tests a view of a store's file and folder from outside the store. SQL runs
 * through a short-lived SQLite connection of its own, so a value read back is one that was
 * committed, not one still pending in an open store. SQLite errors met while opening, executing or
 * stepping are recorded as test failures and the test goes on. The folder guard takes write access
 * away, probes whether that worked, and gives it back on destruction, so it must not outlive the
 * folder.
 */
#include "PrefsTestFiles.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace prefs_testing {

namespace {

struct Connection {
    explicit Connection(const std::filesystem::path& file) {
        if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) ADD_FAILURE() << sqlite3_errmsg(db);
    }
    // sqlite3_close refuses while a statement is still open, so users of the connection must
    // finalize theirs first.
    ~Connection() { sqlite3_close(db); }
    sqlite3* db = nullptr;
};

}  // namespace

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.push_back(entry.path());
    // Directory iteration has no fixed order; sorting lets tests compare listings and index into
    // them.
    std::sort(files.begin(), files.end());
    return files;
}

void ExecuteSql(const std::filesystem::path& file, const std::string& sql) {
    Connection connection(file);
    char* error = nullptr;
    if (sqlite3_exec(connection.db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK)
        ADD_FAILURE() << sql << ": " << (error ? error : "?");
    sqlite3_free(error);
}

// The key is pasted into both the trigger's name and a quoted literal, so it must be made of
// identifier characters: KILLS gives fail_KILLS. The trigger is kept in the file's schema and so
// also acts on stores already open.
void FailWritesOf(const std::filesystem::path& file, std::string_view key) {
    ExecuteSql(file, "CREATE TRIGGER fail_" + std::string(key) +
                         " BEFORE INSERT ON prefs WHEN NEW.key = '" + std::string(key) +
                         "' BEGIN SELECT RAISE(ABORT, 'simulated'); END;");
}

std::string ValueInFile(const std::filesystem::path& file, std::string_view key) {
    Connection connection(file);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection.db, "SELECT kind || ' ' || value FROM prefs WHERE key = ?", -1,
                       &statement, nullptr);
    // The length is passed because a string_view need not end in a NUL.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::string value = "none";
    int code = sqlite3_step(statement);
    if (code == SQLITE_ROW)
        value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    else if (code != SQLITE_DONE)
        ADD_FAILURE() << "reading " << key << ": " << sqlite3_errmsg(connection.db);
    sqlite3_finalize(statement);
    return value;
}

namespace {
// Sets or clears the immutable flag; false when the file system or the user cannot.
bool SetImmutable(const std::filesystem::path& folder, bool on) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    // The current flags are read first so that only the immutable bit changes.
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(fd);
    return done;
}
}  // namespace

UnwritableFolder::UnwritableFolder(const std::filesystem::path& folder) : folder_(folder) {
    if (geteuid() == 0) {
        immutable_ = SetImmutable(folder_, true);
    } else {
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
    }
    // Whatever was done, only a refused file says it worked.
    std::filesystem::path probe = folder_ / "probe";
    // A stream that cannot open its file does not throw, so a refusal shows only as a missing
    // probe.
    std::ofstream(probe.c_str()) << "x";
    std::error_code error;
    refused_ = !std::filesystem::exists(probe, error);
    std::filesystem::remove(probe, error);
}

UnwritableFolder::~UnwritableFolder() {
    // The flag must go first, since an immutable folder refuses a change of mode.
    if (immutable_) SetImmutable(folder_, false);
    std::error_code ignored;
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
}

// Exceptions of other types pass through to the test.
std::string ThrownMessage(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

}  // namespace prefs_testing
