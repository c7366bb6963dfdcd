// Transactions of the preference store. Only the outermost one talks to SQLite; inner ones
// count depth and can doom the group, so a save made of smaller saves is still one unit.

#include <stdexcept>

#include "PrefsConnection.h"
#include "engine/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {

namespace {
int Step(sqlite3_stmt* statement) {
    sqlite::Use use(statement);
    return sqlite3_step(statement);
}
}  // namespace

PreferenceStore::Transaction::Transaction(PreferenceStore& store) : store_(store) {
    store_.BeginGroup();
}

PreferenceStore::Transaction::~Transaction() {
    if (!finished_) {
        finished_ = true;
        store_.EndGroup(false);
    }
}

void PreferenceStore::Transaction::Commit() {
    if (finished_) return;
    finished_ = true;
    store_.EndGroup(true);
}

void PreferenceStore::BeginGroup() {
    if (groupDepth_ == 0) {
        if (Step(connection_->begin.get()) != SQLITE_DONE) {
            throw std::runtime_error("cannot begin a transaction in '" + path_.string() +
                                     "': " + sqlite::Why(connection_->db.get()));
        }
        groupDoomed_ = false;
    }
    ++groupDepth_;
}

void PreferenceStore::EndGroup(bool commit) {
    --groupDepth_;
    if (groupDepth_ > 0) {
        if (!commit) groupDoomed_ = true;
        return;
    }
    if (!commit) {
        RollBack();
        return;
    }
    sqlite3* db = connection_->db.get();
    std::string why;
    if (groupDoomed_ || sqlite3_get_autocommit(db))
        why = "a write or an inner transaction in it failed";
    else if (Step(connection_->commit.get()) != SQLITE_DONE)
        why = sqlite::Why(db);
    else
        return;
    RollBack();
    throw std::runtime_error("preference transaction in '" + path_.string() +
                             "' rolled back: " + why);
}

// Runs from destructors: reports instead of throwing.
void PreferenceStore::RollBack() noexcept {
    groupDoomed_ = false;
    sqlite3* db = connection_->db.get();
    if (sqlite3_get_autocommit(db)) return;
    if (Step(connection_->rollback.get()) != SQLITE_DONE)
        Log::Error("cannot roll back preferences in '", path_.string(), "': ", sqlite3_errmsg(db));
}

}  // namespace engine
