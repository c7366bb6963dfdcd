#include "PrefsSchema.h"

#include "Sqlite.h"

namespace engine::prefs_schema {

namespace {

constexpr long long kApplicationId = 0x474E574C;  // "GNWL"
constexpr long long kVersion = 1;

constexpr const char* kCreate = R"sql(
BEGIN IMMEDIATE;
CREATE TABLE prefs (
    key   TEXT NOT NULL PRIMARY KEY,
    kind  TEXT NOT NULL CHECK (kind IN ('int', 'float')),
    value      NOT NULL CHECK (typeof(value) = CASE kind WHEN 'int' THEN 'integer'
                                                         ELSE 'real' END)
);
PRAGMA application_id = 1196316492;
PRAGMA user_version = 1;
COMMIT;
)sql";
static_assert(kApplicationId == 1196316492);

// The columns of prefs as "name type [notnull] [pk]", in order, so a mismatch can be logged.
constexpr const char* kColumns =
    "SELECT rtrim(name || ' ' || type) || iif(\"notnull\", ' notnull', '') || iif(pk, ' pk', '') "
    "FROM pragma_table_info('prefs') ORDER BY cid";
// The value column has no declared type, so rtrim drops the space left after its name and the row
// reads "value notnull".
constexpr const char* kExpectedColumns = "key TEXT notnull pk; kind TEXT notnull; value notnull";

// A file without tables but with an id or version set is not blank; it goes to LayoutProblem
// instead of being written to.
bool IsEmpty(sqlite3* db) {
    return sqlite::QueryInteger(db, "SELECT count(*) FROM sqlite_schema") == 0 &&
           sqlite::QueryInteger(db, "PRAGMA application_id") == 0 &&
           sqlite::QueryInteger(db, "PRAGMA user_version") == 0;
}

void Create(sqlite3* db) {
    try {
        sqlite::Execute(db, kCreate);
    } catch (const sqlite::Error&) {
        // A statement that fails inside the script leaves its transaction open. The plain
        // sqlite3_exec ignores its own result, so the first error is the one rethrown.
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::string LayoutProblem(sqlite3* db) {
    long long id = sqlite::QueryInteger(db, "PRAGMA application_id");
    if (id != kApplicationId) return "application id " + std::to_string(id) + ", not Gunwale's";
    long long version = sqlite::QueryInteger(db, "PRAGMA user_version");
    if (version != kVersion) return "layout version " + std::to_string(version);
    // A missing table gives no rows, hence an empty string, which fails the comparison like any
    // other mismatch.
    std::string columns = sqlite::QueryText(db, kColumns);
    if (columns != kExpectedColumns) return "table prefs has columns (" + columns + ")";
    return "";
}

// A good row, as the table's checks say; kept here too, so rows written with the checks off
// can be found and a store's copy can leave them out.
constexpr const char* kGoodRow =
    "kind IN ('int', 'float') AND typeof(value) = CASE kind WHEN 'int' THEN 'integer' "
    "ELSE 'real' END";

// quick_check reports rows that break a CHECK constraint; those are dropped one by one, not
// taken as damage to the whole file.
std::string IntegrityProblem(sqlite3* db) {
    std::string damage;
    sqlite::Statement check = sqlite::Prepare(db, "PRAGMA quick_check");
    int code;
    while ((code = sqlite3_step(check.get())) == SQLITE_ROW) {
        auto* line = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        std::string text = line ? line : "";
        if (text == "ok" || text == "CHECK constraint failed in prefs") continue;
        if (!damage.empty()) damage.append("; ");
        damage.append(text);
    }
    if (code != SQLITE_DONE) sqlite::Throw(db, code, "PRAGMA quick_check");
    return damage.empty() ? "" : "damaged: " + damage;
}

}  // namespace

std::vector<std::string> BadRowKeys(sqlite3* db) {
    std::string sql =
        std::string("SELECT key FROM prefs WHERE NOT (") + kGoodRow + ") ORDER BY key";
    sqlite::Statement query = sqlite::Prepare(db, sql);
    std::vector<std::string> keys;
    int code;
    while ((code = sqlite3_step(query.get())) == SQLITE_ROW) {
        auto* key = reinterpret_cast<const char*>(sqlite3_column_text(query.get(), 0));
        keys.emplace_back(key ? key : "");
    }
    if (code != SQLITE_DONE) sqlite::Throw(db, code, sql);
    return keys;
}

void DeleteBadRows(sqlite3* db) {
    std::string sql = std::string("DELETE FROM prefs WHERE NOT (") + kGoodRow + ")";
    sqlite::Execute(db, sql.c_str());
}

std::string WriteProblem(sqlite3* db) {
    // Rewriting the version with its own value touches the file's first page, which makes
    // SQLite create its journal beside the file, as every save does.
    try {
        sqlite::Execute(db, "BEGIN IMMEDIATE; PRAGMA user_version = 1;");
    } catch (const sqlite::Error& error) {
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return error.what();
    }
    sqlite::Execute(db, "ROLLBACK");
    return "";
}

std::string Adopt(sqlite3* db) {
    if (IsEmpty(db)) {
        Create(db);
        return "";
    }
    std::string problem = LayoutProblem(db);
    return problem.empty() ? IntegrityProblem(db) : problem;
}

}  // namespace engine::prefs_schema
