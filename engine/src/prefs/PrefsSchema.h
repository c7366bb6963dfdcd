#pragma once
// The layout of a preference file (documented in engine/prefs/PreferenceStore.h): making one
// and telling whether a file is one.

#include <sqlite3.h>

#include <string>

namespace engine::prefs_schema {

// Makes an empty database a store. For any other database, returns why it is not a readable
// store, or "" when it is one. SQLite errors on the way throw sqlite::Error.
std::string Adopt(sqlite3* db);

}  // namespace engine::prefs_schema
