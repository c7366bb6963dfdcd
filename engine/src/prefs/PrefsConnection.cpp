#include "PrefsConnection.h"

namespace engine {

// The write is an INSERT even for an existing key, so BEFORE INSERT triggers see every write.
PreferenceStore::Connection::Connection(sqlite::Database database)
    : db(std::move(database)),
      lookup(sqlite::Prepare(db.get(), "SELECT kind, value FROM prefs WHERE key = ?1")),
      upsert(sqlite::Prepare(db.get(),
                             "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                             "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, "
                             "value = excluded.value")),
      deleteKey(sqlite::Prepare(db.get(), "DELETE FROM prefs WHERE key = ?1")),
      deleteAll(sqlite::Prepare(db.get(), "DELETE FROM prefs")),
      begin(sqlite::Prepare(db.get(), "BEGIN IMMEDIATE")),
      commit(sqlite::Prepare(db.get(), "COMMIT")),
      rollback(sqlite::Prepare(db.get(), "ROLLBACK")) {}

}  // namespace engine
