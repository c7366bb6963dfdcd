/*
 * Keeps analytics events in a SQLite table until they have gone both to the local lines file and
 * to the collector. Append adds a row with both flags clear; Unwritten and Unuploaded hand out the
 * oldest rows lacking one flag, and the matching Mark call then sets that flag up to the last seq
 * handled. DropDelivered deletes rows that have both flags. The service and the uploader each open
 * their own connection, so the table itself is the state they share.
 */
#include "engine/analytics/AnalyticsOutbox.h"

#include <stdexcept>
#include <system_error>

#include "engine/Log.h"
#include "engine/prefs/SetAside.h"
#include "prefs/Sqlite.h"

namespace engine {

namespace {

// "GNWA": tells an outbox from any other SQLite file.
constexpr long long kApplicationId = 0x474E5741;
// Must equal the user_version that kCreate writes, or Adopt would refuse on the next start a file
// it had just made.
constexpr long long kVersion = 1;

// 1196316481 is kApplicationId in decimal. AUTOINCREMENT keeps SQLite from giving out the seq of a
// deleted row again; marking by "seq <= ?" and recovery from the lines file both rely on seq only
// growing.
constexpr const char* kCreate = R"(
CREATE TABLE events (
    seq      INTEGER PRIMARY KEY AUTOINCREMENT,
    run      TEXT    NOT NULL,
    time     INTEGER NOT NULL,
    name     TEXT    NOT NULL,
    params   TEXT    NOT NULL,
    written  INTEGER NOT NULL DEFAULT 0,
    uploaded INTEGER NOT NULL DEFAULT 0
);
PRAGMA application_id = 1196316481;
PRAGMA user_version = 1;
)";

std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

// Why `db` is not an outbox, or "" when it is one (an empty database becomes one).
std::string Adopt(sqlite3* db) {
    const long long id = sqlite::QueryInteger(db, "PRAGMA application_id");
    const long long tables = sqlite::QueryInteger(db, "SELECT count(*) FROM sqlite_master");
    // No id and no tables means a new or empty file. The transaction makes table, id and version
    // appear together, so a crash halfway leaves an empty database that the next Open can set up,
    // not a table without its id.
    if (id == 0 && tables == 0) {
        sqlite::Execute(db, "BEGIN");
        sqlite::Execute(db, kCreate);
        sqlite::Execute(db, "COMMIT");
        return "";
    }
    // A foreign database lands here, and so does one with tables but no id: it is reported, never
    // written to.
    if (id != kApplicationId) return "not an analytics outbox";
    if (sqlite::QueryInteger(db, "PRAGMA user_version") != kVersion)
        return "an outbox of another version";
    // quick_check gives the single row "ok" for a sound file and a description of the damage
    // otherwise.
    if (sqlite::QueryText(db, "PRAGMA quick_check") != "ok") return "damaged";
    return "";
}

void Configure(sqlite3* db) {
    // WAL lets the uploader's connection read while the game appends; a full sync makes a
    // commit survive a power cut, not only a crash.
    sqlite::Execute(db, "PRAGMA journal_mode = WAL");
    // Unlike the journal mode, which WAL stores in the file, this setting belongs to the
    // connection and has to be made on each open.
    sqlite::Execute(db, "PRAGMA synchronous = FULL");
}

}  // namespace

// Defined only here, so that code using the outbox needs no SQLite types.
struct AnalyticsOutbox::Connection {
    explicit Connection(sqlite::Database database) : db(std::move(database)) {}
    sqlite::Database db;
};

std::filesystem::path AnalyticsOutbox::PathIn(const std::filesystem::path& folder) {
    return folder / "analytics.sqlite";
}

AnalyticsOutbox::AnalyticsOutbox(std::filesystem::path path, std::unique_ptr<Connection> connection)
    : path_(std::move(path)), connection_(std::move(connection)) {}

// Defaulted here and not in the class, because unique_ptr can only delete a Connection whose
// definition is known.
AnalyticsOutbox::~AnalyticsOutbox() = default;

// Makes at most two attempts. A file that is foreign, damaged, of another version or unreadable is
// set aside after the first, and the second starts with a new one. Other failures throw and leave
// the file where it is.
std::unique_ptr<AnalyticsOutbox> AnalyticsOutbox::Open(const std::filesystem::path& file) {
    std::error_code ignored;
    // A failure here is not reported by itself; whether the file can be opened decides what
    // happens.
    std::filesystem::create_directories(file.parent_path(), ignored);
    for (int attempt = 0;; ++attempt) {
        std::string problem;
        sqlite::Database db;
        try {
            db = sqlite::OpenFile(file);
            // SQLite can fall back to a read-only connection when the file may not be written, so
            // a successful open does not prove that Append will work.
            if (sqlite3_db_readonly(db.get(), "main") == 1) problem = "the file is read-only";
            if (problem.empty()) problem = Adopt(db.get());
            if (problem.empty()) {
                Configure(db.get());
                return std::unique_ptr<AnalyticsOutbox>(
                    new AnalyticsOutbox(file, std::make_unique<Connection>(std::move(db))));
            }
            // Thrown instead of set aside, since the events in a read-only file may be intact.
            // This is no sqlite::Error, so the handler below does not catch it.
            if (problem == "the file is read-only")
                throw std::runtime_error("cannot open the analytics outbox " + Quoted(file) + ": " +
                                         problem);
        } catch (const sqlite::Error& error) {
            // Only an error that says the content is unreadable may cost the file its place; for
            // anything else the events in it are left alone.
            if (!error.MeansUnreadable())
                throw std::runtime_error("cannot open the analytics outbox " + Quoted(file) + ": " +
                                         error.what());
            problem = sqlite3_errstr(error.Code());
        }
        // The connection has to be closed before SetAside deals with the file under it.
        db.reset();
        // The file set aside by the first attempt is out of the way, so a second failure lies
        // elsewhere; giving up here keeps the loop from setting files aside forever.
        if (attempt > 0)
            throw std::runtime_error("cannot open the analytics outbox " + Quoted(file) + ": " +
                                     problem);
        const std::filesystem::path aside = SetAside(file);
        Log::Warning("the analytics outbox ", Quoted(file), " is ", problem, "; kept it as ",
                     Quoted(aside), " and started a new one");
    }
}

// Neither creates, adopts nor sets aside anything, and checks the application id but not the
// version. The id error thrown inside the try is caught below, to gain the path in its message.
std::unique_ptr<AnalyticsOutbox> AnalyticsOutbox::OpenReadOnly(const std::filesystem::path& file) {
    if (!std::filesystem::is_regular_file(file))
        throw std::runtime_error("no analytics outbox at " + Quoted(file));
    try {
        sqlite::Database db = sqlite::OpenReadOnly(file);
        if (sqlite::QueryInteger(db.get(), "PRAGMA application_id") != kApplicationId)
            throw std::runtime_error("not an analytics outbox");
        return std::unique_ptr<AnalyticsOutbox>(
            new AnalyticsOutbox(file, std::make_unique<Connection>(std::move(db))));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("cannot read the analytics outbox " + Quoted(file) + ": " +
                                 error.what());
    }
}

// Returns the seq of the new event. No transaction is open around the insert, so each event is its
// own commit and is on disk when this returns.
int64_t AnalyticsOutbox::Append(std::string_view run, int64_t time, std::string_view name,
                                std::string_view params) {
    sqlite3* db = connection_->db.get();
    sqlite::Statement insert =
        sqlite::Prepare(db, "INSERT INTO events (run, time, name, params) VALUES (?, ?, ?, ?)");
    sqlite::BindText(insert.get(), 1, run);
    sqlite3_bind_int64(insert.get(), 2, time);
    sqlite::BindText(insert.get(), 3, name);
    sqlite::BindText(insert.get(), 4, params);
    const int code = sqlite3_step(insert.get());
    if (code != SQLITE_DONE)
        sqlite::Throw(db, code,
                      "cannot keep the event '" + std::string(name) + "' in " + Quoted(path_));
    // seq is an INTEGER PRIMARY KEY, which SQLite makes an alias of the rowid.
    return sqlite3_last_insert_rowid(db);
}

// `where` is pasted into the SQL, so it must be a constant of this class and never outside text.
// Rows come lowest seq first; callers depend on that when they mark everything up to the last one.
std::vector<OutboxEvent> AnalyticsOutbox::Select(const char* where, size_t limit) const {
    sqlite3* db = connection_->db.get();
    sqlite::Statement select = sqlite::Prepare(
        db, std::string("SELECT seq, run, time, name, params, written, uploaded FROM events ") +
                where + " ORDER BY seq LIMIT ?");
    sqlite3_bind_int64(select.get(), 1, static_cast<sqlite3_int64>(limit));
    std::vector<OutboxEvent> events;
    int code;
    auto text = [&](int column) {
        const auto* chars =
            reinterpret_cast<const char*>(sqlite3_column_text(select.get(), column));
        return std::string(chars ? chars : "");
    };
    // The loop also ends on an error, which the check after it turns into an exception; a partly
    // read list is never returned.
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        OutboxEvent event;
        event.seq = sqlite3_column_int64(select.get(), 0);
        event.run = text(1);
        event.time = sqlite3_column_int64(select.get(), 2);
        event.name = text(3);
        event.params = text(4);
        event.written = sqlite3_column_int64(select.get(), 5) != 0;
        event.uploaded = sqlite3_column_int64(select.get(), 6) != 0;
        events.push_back(std::move(event));
    }
    if (code != SQLITE_DONE) sqlite::Throw(db, code, "cannot read " + Quoted(path_));
    return events;
}

std::vector<OutboxEvent> AnalyticsOutbox::Unwritten(size_t limit) const {
    return Select("WHERE written = 0", limit);
}

std::vector<OutboxEvent> AnalyticsOutbox::Unuploaded(size_t limit) const {
    return Select("WHERE uploaded = 0", limit);
}

// The limit is bound as a signed 64-bit number, so this is the largest one that keeps its value.
std::vector<OutboxEvent> AnalyticsOutbox::All() const {
    return Select("", static_cast<size_t>(INT64_MAX));
}

namespace {
// Marks every row up to `seq`, not only those the caller holds. With 4, 5 and 7 unmarked and a
// limit of 2, Select returns 4 and 5, and marking up to 5 leaves 7 for the next batch. Events
// appended meanwhile have higher numbers and stay unmarked.
void MarkUpTo(sqlite3* db, const char* sql, int64_t seq, const std::filesystem::path& path) {
    sqlite::Statement mark = sqlite::Prepare(db, sql);
    sqlite3_bind_int64(mark.get(), 1, seq);
    const int code = sqlite3_step(mark.get());
    if (code != SQLITE_DONE) sqlite::Throw(db, code, "cannot mark events in " + Quoted(path));
}
}  // namespace

void AnalyticsOutbox::MarkWritten(int64_t seq) {
    MarkUpTo(connection_->db.get(), "UPDATE events SET written = 1 WHERE seq <= ? AND written = 0",
             seq, path_);
}

void AnalyticsOutbox::MarkUploaded(int64_t seq) {
    MarkUpTo(connection_->db.get(),
             "UPDATE events SET uploaded = 1 WHERE seq <= ? AND uploaded = 0", seq, path_);
}

// A row uploaded before it was written stays until a call made after MarkWritten has reached it.
void AnalyticsOutbox::DropDelivered() {
    sqlite::Execute(connection_->db.get(), "DELETE FROM events WHERE written = 1 AND uploaded = 1");
}

// An event waiting for both the file and the upload is in both of the last two counts, so together
// they can exceed the first.
OutboxCounts AnalyticsOutbox::Counts() const {
    sqlite3* db = connection_->db.get();
    return {sqlite::QueryInteger(db, "SELECT count(*) FROM events"),
            sqlite::QueryInteger(db, "SELECT count(*) FROM events WHERE written = 0"),
            sqlite::QueryInteger(db, "SELECT count(*) FROM events WHERE uploaded = 0")};
}

}  // namespace engine
