/*
 * Turns a blank SQLite database into a preference store, or decides whether a filled one can be
 * read as such. Adopt creates the table when nothing is there; otherwise it compares id, version
 * and columns, and checks the pages only once those match. Problems with the file's content come
 * back as text, while SQLite failures travel as sqlite::Error.
 */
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

std::string IntegrityProblem(sqlite3* db) {
    std::string result = sqlite::QueryText(db, "PRAGMA quick_check");
    // quick_check answers with the single row "ok" or with a row for each problem, which QueryText
    // joins.
    return result == "ok" ? "" : "damaged: " + result;
}

}  // namespace

std::string Adopt(sqlite3* db) {
    if (IsEmpty(db)) {
        Create(db);
        return "";
    }
    std::string problem = LayoutProblem(db);
    return problem.empty() ? IntegrityProblem(db) : problem;
}

}  // namespace engine::prefs_schema
