#pragma once
// The open file of a PreferenceStore and the statements it runs, prepared once: a save writes
// some twenty keys, and a load reads as many.

#include "Sqlite.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {

struct PreferenceStore::Connection {
    explicit Connection(sqlite::Database database);

    // Declared first so the statements are finalized before the database closes.
    sqlite::Database db;
    sqlite::Statement lookup;
    sqlite::Statement upsert;
    sqlite::Statement deleteKey;
    sqlite::Statement deleteAll;
    sqlite::Statement begin;
    sqlite::Statement commit;
    sqlite::Statement rollback;
};

}  // namespace engine
