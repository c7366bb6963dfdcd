#pragma once
// Owners for an SQLite connection and its statements, so every early return and exception
// finalizes and closes what it opened, and errors that carry SQLite's code and message.

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::sqlite {

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;

struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

class Error : public std::runtime_error {
public:
    Error(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int Code() const { return code_; }
    // The file is not a database or its pages are damaged: SQLite will never read it.
    bool MeansUnreadable() const;

private:
    int code_;
};

// Opens for reading and writing, creating the file; throws Error with SQLite's message.
Database OpenFile(const std::filesystem::path& path);
Database OpenReadOnly(const std::filesystem::path& path);
// A database that lives in memory only and goes with its connection.
Database OpenMemory();
// Replaces everything in `to` by a copy of `from`.
void CopyDatabase(sqlite3* from, sqlite3* to);
// Prepared once and kept: the statements of a store run many times each.
Statement Prepare(sqlite3* db, std::string_view sql);
void Execute(sqlite3* db, const char* sql);
// The integer in the first column of the first row (0 when there is no row), as a PRAGMA
// or a count gives.
long long QueryInteger(sqlite3* db, const char* sql);
// Every row of a one-column text query, joined with "; ".
std::string QueryText(sqlite3* db, const char* sql);
// SQLite's message for the last failure on `db`, with the system's reason when a write to the
// file failed ("disk I/O error: No space left on device").
std::string Why(sqlite3* db);
// Throws Error with "<context>: <SQLite's message>".
[[noreturn]] void Throw(sqlite3* db, int code, std::string_view context);

// Binds text without copying; the text must outlive the step.
void BindText(sqlite3_stmt* statement, int index, std::string_view text);

// Resets a statement when a use of it ends, so it starts clean next time and no read lock
// stays behind to block a commit.
class Use {
public:
    explicit Use(sqlite3_stmt* statement) : statement_(statement) {}
    ~Use() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

private:
    sqlite3_stmt* statement_;
};

}  // namespace engine::sqlite
