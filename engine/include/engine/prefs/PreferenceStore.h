#pragma once
// The player's preferences and progress as int and float keys in one SQLite file. The game
// finds it as a scene system: scene.GetSystem<PreferenceStore>().
//
// The file is <folder>/prefs.sqlite, marked with PRAGMA application_id = 0x474E574C ("GNWL")
// and PRAGMA user_version = 1, holding one table:
//
//   CREATE TABLE prefs (
//       key   TEXT NOT NULL PRIMARY KEY,
//       kind  TEXT NOT NULL CHECK (kind IN ('int', 'float')),
//       value      NOT NULL CHECK (typeof(value) = CASE kind WHEN 'int' THEN 'integer'
//                                                             ELSE 'real' END)
//   );
//
// Ints are stored as SQLite integers, floats as SQLite reals (a float widens to a double and
// back without loss). Keys are compared byte for byte, so "Kills" and "KILLS" are two keys.
//
// Every Set* is a single INSERT INTO prefs ... ON CONFLICT (key) DO UPDATE, for a new key and
// an existing one alike, so a BEFORE INSERT trigger on prefs sees every write. Tests use that
// to make one write fail, through ExecuteForTesting or a connection of their own:
//   CREATE TRIGGER fail_kills BEFORE INSERT ON prefs WHEN NEW.key = 'KILLS'
//   BEGIN SELECT RAISE(ABORT, 'simulated'); END;
// Deletes are DELETE FROM prefs.
//
// On open the store checks the application id, the version, the columns of prefs and runs
// PRAGMA quick_check (rows that only break the table's CHECKs are dropped one by one, see
// Open). A file that fails any of these (random bytes, another program's
// database, an older or newer layout, damaged pages) is renamed aside with SetAside, a warning
// names the new path, and an empty store takes its place. An empty database (a zero-byte file)
// is taken as a new store. Other tables, indexes and triggers in the file are left alone.
//
// Not thread safe: one store, one thread, as the scene is.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/SceneSystem.h"
#include "engine/prefs/DataFolder.h"

struct sqlite3_stmt;

namespace engine {

class PreferenceStore : public SceneSystem {
public:
    SystemPhase Phase() const override { return SystemPhase::Services; }
    // Opens <folder>/prefs.sqlite, creating the folder and the file as needed and setting an
    // unreadable file aside (see above). Throws std::runtime_error naming the path when the
    // folder cannot be created or the file cannot be opened for reading and writing.
    // A file that opens but cannot be written (a read-only folder or file system) throws too:
    // a save would fail only later. Rows whose value is not of their kind are dropped, each
    // reading as its default, after the file is copied aside with CopyAside; a warning names
    // their keys.
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& folder);
    // As Open, but a store that cannot be opened for writing gives one warning ("progress will
    // not be saved: ...", with the reason) and a store in memory holding the good rows the
    // file has, so play goes on and saves last for this run only.
    static std::unique_ptr<PreferenceStore> OpenOrInMemory(const std::filesystem::path& folder);
    // An empty store in memory, with no file; Path() is empty.
    static std::unique_ptr<PreferenceStore> InMemory();
    ~PreferenceStore() override;
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Reads give the default for a missing key. An int key read as a float converts (exactly
    // up to 2^24). A float key read as an int gives the default: truncating would turn 0.9
    // into 0 silently, and a kind mix-up should look like a missing key, not a wrong value.
    // A failed read (an I/O error) throws std::runtime_error.
    int GetInt(std::string_view key, int defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;

    // A write replaces the key's value and kind. Outside a Transaction it reaches the file on
    // its own. A failed write throws std::runtime_error naming the key and SQLite's message;
    // the key keeps its old value. NaN cannot be stored (SQLite turns it into NULL) and throws
    // the same way.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);

    // True for a key of either kind.
    bool HasKey(std::string_view key) const;
    // Deleting a missing key does nothing.
    void DeleteKey(std::string_view key);
    void DeleteAll();

    const std::filesystem::path& Path() const { return path_; }

    // Runs SQL on the store's own connection, for tests that add a trigger to make a write
    // fail (see above). Throws std::runtime_error with SQLite's message. Not for game code.
    void ExecuteForTesting(const std::string& sql);

    // Groups writes so that all or none reach the file: a save interrupted by an exception or
    // a crash leaves the previous save whole. Destroyed without Commit, it rolls back.
    //
    // A Transaction begun while another is open joins it: only the outermost one commits or
    // rolls back. An inner one destroyed without Commit, or a write that fails inside the
    // group, dooms the whole group even if the exception is caught; the outer Commit then
    // rolls back and throws std::runtime_error. A Transaction must not outlive its store.
    class Transaction {
    public:
        explicit Transaction(PreferenceStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        // Throws std::runtime_error when the group is doomed or SQLite cannot commit; the
        // group is rolled back then. Calling it again does nothing.
        void Commit();

    private:
        PreferenceStore& store_;
        bool finished_ = false;
    };

private:
    struct Connection;
    struct StoredValue {
        bool isFloat;
        long long integer;
        double real;
    };

    PreferenceStore(std::filesystem::path path, std::unique_ptr<Connection> connection);
    std::optional<StoredValue> Lookup(std::string_view key) const;
    // Steps a bound write; `action` and `key` name it in the error (no key: every key).
    void Write(sqlite3_stmt* statement, std::string_view action,
               std::optional<std::string_view> key);
    void BeginGroup();
    void EndGroup(bool commit);
    void RollBack() noexcept;

    std::filesystem::path path_;
    std::unique_ptr<Connection> connection_;
    int groupDepth_ = 0;
    bool groupDoomed_ = false;
};

}  // namespace engine
