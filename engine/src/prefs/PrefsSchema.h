#pragma once
// The layout of a preference file (documented in engine/prefs/PreferenceStore.h): making one
// and telling whether a file is one.

#include <sqlite3.h>

#include <string>
#include <vector>

namespace engine::prefs_schema {

// Makes an empty database a store. For any other database, returns why it is not a readable
// store, or "" when it is one. Rows that break the table's checks do not make it unreadable;
// see BadRowKeys. SQLite errors on the way throw sqlite::Error.
std::string Adopt(sqlite3* db);

// The keys of rows whose kind is not one the store knows or whose value is not of their kind,
// as a file edited by hand (with the checks switched off) can hold.
std::vector<std::string> BadRowKeys(sqlite3* db);
void DeleteBadRows(sqlite3* db);

// Why a write cannot reach the file (a folder that refuses the journal, a read-only file
// system), or "" when one can. Writes nothing.
std::string WriteProblem(sqlite3* db);

}  // namespace engine::prefs_schema
