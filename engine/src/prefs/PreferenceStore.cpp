#include "engine/prefs/PreferenceStore.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "PrefsConnection.h"
#include "PrefsSchema.h"
#include "engine/Log.h"
#include "engine/prefs/SetAside.h"

namespace engine {

namespace {

std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

void MakeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Creating the folder need not report an error when a file already has its name, so the kind
    // is checked too.
    if (!error && !std::filesystem::is_directory(folder, error))
        error = std::make_error_code(std::errc::not_a_directory);
    if (error) {
        throw std::runtime_error("cannot create the preference folder " + Quoted(folder) + ": " +
                                 error.message());
    }
}

// SQLite needs to create its journal beside the file at every save; a folder that refuses new
// files refuses every save. Asking the system directly gives its reason ("Permission
// denied", "Read-only file system"), which SQLite's "unable to open database file" hides.
void RequireWritableFolder(const std::filesystem::path& folder, const std::filesystem::path& file) {
    std::string probe = (folder / ".prefs-probe-XXXXXX").string();
    int fd = mkstemp(probe.data());
    if (fd < 0) {
        throw std::runtime_error("cannot write the preference store " + Quoted(file) + ": " +
                                 std::strerror(errno));
    }
    close(fd);
    unlink(probe.c_str());
}

// A directory or a device in the file's place is not a damaged store to set aside.
void RequireFileOrNothing(const std::filesystem::path& file) {
    std::error_code error;
    auto status = std::filesystem::status(file, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        throw std::runtime_error("cannot open the preference store " + Quoted(file) +
                                 ": not a regular file");
}

// Opens `file` as a store; `problem` says why it cannot be read as one, or is empty. Failures
// that say nothing about the file's content (no access, I/O errors) throw.
sqlite::Database OpenAsStore(const std::filesystem::path& file, std::string& problem) {
    sqlite::Database db;
    problem.clear();
    try {
        db = sqlite::OpenFile(file);
        // SQLite falls back to reading only when it may not write; a store that cannot save
        // must say so before the player plays a session that is not kept.
        if (sqlite3_db_readonly(db.get(), "main") == 1)
            throw std::runtime_error("the file is read-only");
        // A file that opens can still be refused here, so a non-empty problem may come with an
        // open db.
        problem = prefs_schema::Adopt(db.get());
    } catch (const sqlite::Error& error) {
        if (!error.MeansUnreadable()) {
            throw std::runtime_error("cannot open the preference store " + Quoted(file) + ": " +
                                     error.what());
        }
        problem = sqlite3_errstr(error.Code());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("cannot open the preference store " + Quoted(file) + ": " +
                                 error.what());
    }
    return db;
}

sqlite::Database OpenReadable(const std::filesystem::path& file) {
    std::string problem;
    sqlite::Database db = OpenAsStore(file, problem);
    if (problem.empty()) return db;
    // Closes the connection before the file moves, so no open handle follows it to its new name.
    db.reset();
    std::filesystem::path aside = SetAside(file);
    Log::Warning("preference store ", Quoted(file), " cannot be read (", problem, "); moved it to ",
                 Quoted(aside), " and started an empty store");
    // Tried only once more: a second refusal throws, so one call sets the store aside at most
    // once.
    db = OpenAsStore(file, problem);
    if (!problem.empty())
        throw std::runtime_error("cannot start a new preference store " + Quoted(file) + ": " +
                                 problem);
    return db;
}

std::string Listed(const std::vector<std::string>& keys) {
    std::string list;
    for (const std::string& key : keys)
        list += (list.empty() ? "'" : ", '") + key + "'";
    return list;
}

// A store that opens but cannot save must not pass for one: the player would play a session
// that is lost without a word.
void RequireWritable(sqlite3* db, const std::filesystem::path& file) {
    std::string problem = prefs_schema::WriteProblem(db);
    if (!problem.empty())
        throw std::runtime_error("cannot write the preference store " + Quoted(file) + ": " +
                                 problem);
}

// A row of the wrong kind costs that key alone, not the whole progress; the file as it was is
// kept beside it first.
void DropBadRows(sqlite3* db, const std::filesystem::path& file) {
    std::vector<std::string> keys = prefs_schema::BadRowKeys(db);
    if (keys.empty()) return;
    std::filesystem::path copy = CopyAside(file);
    prefs_schema::DeleteBadRows(db);
    Log::Warning("preference store ", Quoted(file), " held values of the wrong kind for ",
                 Listed(keys), ", which now read as their defaults; the file as it was is in ",
                 Quoted(copy));
}

// What a store that cannot be written can still give: a copy in memory of its good rows.
// `problem` says why nothing could be read, or is empty.
sqlite::Database InMemoryCopy(const std::filesystem::path& file, std::string& problem) {
    sqlite::Database memory = sqlite::OpenMemory();
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) {
        try {
            sqlite::CopyDatabase(sqlite::OpenReadOnly(file).get(), memory.get());
            problem = prefs_schema::Adopt(memory.get());
        } catch (const sqlite::Error& failure) {
            problem = failure.what();
        }
        if (!problem.empty()) memory = sqlite::OpenMemory();
    }
    prefs_schema::Adopt(memory.get());
    prefs_schema::DeleteBadRows(memory.get());
    return memory;
}

}  // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& folder) {
    MakeFolder(folder);
    std::filesystem::path file = folder / "prefs.sqlite";
    RequireFileOrNothing(file);
    RequireWritableFolder(folder, file);
    sqlite::Database db = OpenReadable(file);
    try {
        RequireWritable(db.get(), file);
        DropBadRows(db.get(), file);
    } catch (const sqlite::Error& error) {
        throw std::runtime_error("cannot open the preference store " + Quoted(file) + ": " +
                                 error.what());
    }
    auto connection = std::make_unique<Connection>(std::move(db));
    return std::unique_ptr<PreferenceStore>(new PreferenceStore(file, std::move(connection)));
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenOrInMemory(
    const std::filesystem::path& folder) {
    try {
        return Open(folder);
    } catch (const std::runtime_error& refused) {
        std::filesystem::path file = folder / "prefs.sqlite";
        std::string unread;
        auto connection = std::make_unique<Connection>(InMemoryCopy(file, unread));
        Log::Warning(
            "progress will not be saved: ", refused.what(),
            unread.empty() ? "" : "; the progress in it cannot be read either (" + unread + ")");
        return std::unique_ptr<PreferenceStore>(new PreferenceStore(file, std::move(connection)));
    }
}

std::unique_ptr<PreferenceStore> PreferenceStore::InMemory() {
    sqlite::Database db = sqlite::OpenMemory();
    prefs_schema::Adopt(db.get());
    auto connection = std::make_unique<Connection>(std::move(db));
    return std::unique_ptr<PreferenceStore>(new PreferenceStore({}, std::move(connection)));
}

PreferenceStore::PreferenceStore(std::filesystem::path path, std::unique_ptr<Connection> connection)
    : path_(std::move(path)), connection_(std::move(connection)) {}

PreferenceStore::~PreferenceStore() = default;

// There is no conversion from float: a stored 2.5 yields the default, while GetFloat turns a
// stored integer 3 into 3.0.
int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    std::optional<StoredValue> stored = Lookup(key);
    if (!stored || stored->isFloat) return defaultValue;
    // Only a hand-edited file holds an integer beyond int.
    if (stored->integer < std::numeric_limits<int>::min() ||
        stored->integer > std::numeric_limits<int>::max())
        return defaultValue;
    return static_cast<int>(stored->integer);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    std::optional<StoredValue> stored = Lookup(key);
    if (!stored) return defaultValue;
    if (stored->isFloat) return static_cast<float>(stored->real);
    return static_cast<float>(stored->integer);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return Lookup(key).has_value();
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    // Binding comes before Write opens its sqlite::Use, and SQLite refuses to bind to a statement
    // in mid-step, so each earlier use must have left it reset.
    sqlite3_stmt* statement = connection_->upsert.get();
    sqlite::BindText(statement, 1, key);
    sqlite::BindText(statement, 2, "int");
    sqlite3_bind_int64(statement, 3, value);
    Write(statement, "write", key);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    sqlite3_stmt* statement = connection_->upsert.get();
    sqlite::BindText(statement, 1, key);
    sqlite::BindText(statement, 2, "float");
    // Widening to double is exact for a finite float, so GetFloat's narrowing returns the same
    // value.
    sqlite3_bind_double(statement, 3, value);
    Write(statement, "write", key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    sqlite3_stmt* statement = connection_->deleteKey.get();
    sqlite::BindText(statement, 1, key);
    Write(statement, "delete", key);
}

void PreferenceStore::DeleteAll() {
    // Without a key, a failure reads "cannot delete all preferences in" and the path, with the
    // plural s added by Write.
    Write(connection_->deleteAll.get(), "delete all", std::nullopt);
}

void PreferenceStore::ExecuteForTesting(const std::string& sql) {
    try {
        sqlite::Execute(connection_->db.get(), sql.c_str());
    } catch (const sqlite::Error& error) {
        throw std::runtime_error("in " + Quoted(path_) + ": " + error.what());
    }
}

std::optional<PreferenceStore::StoredValue> PreferenceStore::Lookup(std::string_view key) const {
    sqlite3_stmt* statement = connection_->lookup.get();
    sqlite::Use use(statement);
    sqlite::BindText(statement, 1, key);
    int code = sqlite3_step(statement);
    if (code == SQLITE_DONE) return std::nullopt;
    if (code != SQLITE_ROW) {
        throw std::runtime_error("cannot read preference '" + std::string(key) + "' from " +
                                 Quoted(path_) + ": " + sqlite::Why(connection_->db.get()));
    }
    auto* kind = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    return StoredValue{
        .isFloat = kind && std::string_view(kind) == "float",
        .integer = sqlite3_column_int64(statement, 1),
        .real = sqlite3_column_double(statement, 1),
    };
}

void PreferenceStore::Write(sqlite3_stmt* statement, std::string_view action,
                            std::optional<std::string_view> key) {
    sqlite::Use use(statement);
    sqlite3* db = connection_->db.get();
    std::string why;
    // SQLite ends a transaction on its own after some errors (a full disk); a write now would
    // commit alone and split the group.
    if (groupDepth_ > 0 && sqlite3_get_autocommit(db)) {
        why = "its transaction was already rolled back";
    } else {
        if (sqlite3_step(statement) == SQLITE_DONE) return;
        why = sqlite::Why(db);
    }
    if (groupDepth_ > 0) groupDoomed_ = true;
    std::string message = "cannot " + std::string(action) + " preference";
    if (key)
        message += " '" + std::string(*key) + "'";
    else
        message += "s";
    throw std::runtime_error(message + " in " + Quoted(path_) + ": " + why);
}

}  // namespace engine
