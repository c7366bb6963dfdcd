#include "Sqlite.h"

#include <cstring>

namespace engine::sqlite {

std::string Why(sqlite3* db) {
    std::string why = sqlite3_errmsg(db);
    // SQLite's words for a failed write ("disk I/O error") do not say what the system refused;
    // the system's do. Only for these: a failed open tries several calls, and the error left
    // behind is often the last fallback's, not the cause.
    switch (sqlite3_extended_errcode(db) & 0xff) {
        case SQLITE_IOERR:
        case SQLITE_FULL:
            if (int error = sqlite3_system_errno(db))
                why += ": " + std::string(std::strerror(error));
            break;
        default:
            break;
    }
    return why;
}

bool Error::MeansUnreadable() const {
    // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
    // 0xff is 11, SQLITE_CORRUPT.
    int primary = code_ & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

void Throw(sqlite3* db, int code, std::string_view context) {
    std::string message(context);
    if (!message.empty()) message.append(": ");
    message.append(db ? Why(db) : sqlite3_errstr(code));
    throw Error(code, message);
}

namespace {
Database OpenWith(const char* name, int flags) {
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(name, &raw, flags, nullptr);
    Database db(raw);
    if (code != SQLITE_OK) Throw(raw, code, "");
    sqlite3_extended_result_codes(raw, 1);
    // Another copy of the game may be mid-write; wait a moment rather than fail at once.
    sqlite3_busy_timeout(raw, 2000);
    return db;
}
}  // namespace

Database OpenFile(const std::filesystem::path& path) {
    return OpenWith(path.c_str(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

Database OpenReadOnly(const std::filesystem::path& path) {
    return OpenWith(path.c_str(), SQLITE_OPEN_READONLY);
}

Database OpenMemory() {
    return OpenWith(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

void CopyDatabase(sqlite3* from, sqlite3* to) {
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup) Throw(to, sqlite3_errcode(to), "cannot copy the database");
    int code = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (code != SQLITE_DONE) Throw(from, code, "cannot copy the database");
}

Statement Prepare(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* raw = nullptr;
    // The length is passed, so the view need not end in a null character. With no tail pointer,
    // text after the first statement goes unnoticed.
    int code = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                                  SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    Statement statement(raw);
    if (code != SQLITE_OK) Throw(db, code, "cannot prepare '" + std::string(sql) + "'");
    return statement;
}

void Execute(sqlite3* db, const char* sql) {
    int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) Throw(db, code, sql);
}

long long QueryInteger(sqlite3* db, const char* sql) {
    Statement statement = Prepare(db, sql);
    int code = sqlite3_step(statement.get());
    if (code == SQLITE_ROW) return sqlite3_column_int64(statement.get(), 0);
    if (code == SQLITE_DONE) return 0;
    Throw(db, code, sql);
}

std::string QueryText(sqlite3* db, const char* sql) {
    Statement statement = Prepare(db, sql);
    std::string text;
    int code;
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
        if (!text.empty()) text.append("; ");
        auto* row = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
        text.append(row ? row : "");
    }
    // The loop ends on completion and on failure alike; rows gathered before a failure are
    // discarded.
    if (code != SQLITE_DONE) Throw(db, code, sql);
    return text;
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // An empty view may have no data at all, which SQLite would bind as NULL.
    const char* data = text.empty() ? "" : text.data();
    sqlite3_bind_text(statement, index, data, static_cast<int>(text.size()), SQLITE_STATIC);
}

}  // namespace engine::sqlite
