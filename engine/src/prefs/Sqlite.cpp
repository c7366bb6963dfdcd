/*
 * Wraps the SQLite C API so that failures become Error and handles come back owned. OpenFile and
 * Prepare take ownership of the raw handle before looking at the result code, so a throw still
 * releases it. The query helpers prepare, step and finalize within one call.
 */
#include "Sqlite.h"

namespace engine::sqlite {

bool Error::MeansUnreadable() const {
    // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
    // 0xff is 11, SQLITE_CORRUPT.
    int primary = code_ & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

void Throw(sqlite3* db, int code, std::string_view context) {
    std::string message(context);
    if (!message.empty()) message.append(": ");
    // The connection's message describes its latest failure, so call this before running anything
    // else on it. Without a connection, only the generic text for the code is left.
    message.append(db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
    throw Error(code, message);
}

Database OpenFile(const std::filesystem::path& path) {
    sqlite3* raw = nullptr;
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int code = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    // A failed open usually still yields a handle that must be closed, and Throw reads its message
    // before unwinding closes it.
    Database db(raw);
    if (code != SQLITE_OK) Throw(raw, code, "");
    sqlite3_extended_result_codes(raw, 1);
    // Another copy of the game may be mid-write; wait a moment rather than fail at once.
    sqlite3_busy_timeout(raw, 2000);
    return db;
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
