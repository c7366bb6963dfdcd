// Saves grouped in transactions: all or none of a save reaches the file, whether the save
// commits, throws mid-way, nests, or the process dies.

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "PrefsTestFiles.h"
#include "engine/prefs/PreferenceStore.h"

using engine::PreferenceStore;
using prefs_testing::FailWritesOf;
using prefs_testing::ThrownMessage;
using prefs_testing::ValueInFile;

namespace {

class PreferenceTransactionTest : public prefs_testing::StoreFolderTest {
protected:
    // A save of three keys, KILLS last, as the game writes a save.
    static void Save(PreferenceStore& store, int round) {
        PreferenceStore::Transaction save(store);
        WriteRound(store, round);
        save.Commit();
    }
    static void WriteRound(PreferenceStore& store, int round) {
        store.SetInt("COINS", round);
        store.SetFloat("VOLUME", round * 0.25f);
        store.SetInt("KILLS", round);
    }
    static void ExpectRound(const PreferenceStore& store, int round) {
        EXPECT_EQ(store.GetInt("COINS", -1), round);
        EXPECT_EQ(store.GetFloat("VOLUME", -1.0f), round * 0.25f);
        EXPECT_EQ(store.GetInt("KILLS", -1), round);
    }
    void ExpectRoundInFile(int round) const {
        EXPECT_EQ(ValueInFile(File(), "COINS"), "int " + std::to_string(round));
        EXPECT_EQ(ValueInFile(File(), "KILLS"), "int " + std::to_string(round));
    }
};

using PreferenceTransactionDeathTest = PreferenceTransactionTest;

}  // namespace

TEST_F(PreferenceTransactionTest, ACommittedSaveReachesTheFileAtOnce) {
    auto store = OpenStore();
    Save(*store, 1);
    {
        PreferenceStore::Transaction save(*store);
        WriteRound(*store, 2);
        ExpectRound(*store, 2);  // the store reads its own pending writes
        ExpectRoundInFile(1);    // another reader of the file does not, yet
        save.Commit();
    }
    ExpectRoundInFile(2);
    ExpectRound(*OpenStore(), 2);
}

TEST_F(PreferenceTransactionTest, AWriteOutsideATransactionCommitsAlone) {
    auto store = OpenStore();
    store->SetInt("KILLS", 4);
    store->ExecuteForTesting(
        "CREATE TRIGGER fail_kills BEFORE INSERT ON prefs WHEN NEW.key = 'KILLS' "
        "BEGIN SELECT RAISE(ABORT, 'simulated'); END;");

    store->SetInt("COINS", 5);
    EXPECT_EQ(ValueInFile(File(), "COINS"), "int 5");

    std::string message = ThrownMessage([&] { store->SetInt("KILLS", 6); });
    EXPECT_NE(message.find("KILLS"), std::string::npos) << message;
    EXPECT_NE(message.find("simulated"), std::string::npos) << message;
    EXPECT_EQ(store->GetInt("KILLS", -1), 4);
}

TEST_F(PreferenceTransactionTest, AFailedWriteRollsBackTheWholeSave) {
    auto store = OpenStore();
    Save(*store, 1);
    FailWritesOf(File(), "KILLS");

    std::string message = ThrownMessage([&] { Save(*store, 2); });
    EXPECT_NE(message.find("KILLS"), std::string::npos) << message;
    EXPECT_NE(message.find("simulated"), std::string::npos) << message;
    ExpectRound(*store, 1);
    ExpectRoundInFile(1);

    // No transaction is left open to swallow the writes that follow.
    store->SetInt("COINS", 9);
    EXPECT_EQ(ValueInFile(File(), "COINS"), "int 9");
}

TEST_F(PreferenceTransactionTest, ACaughtFailureStillDoomsTheSave) {
    auto store = OpenStore();
    Save(*store, 1);
    FailWritesOf(File(), "KILLS");

    PreferenceStore::Transaction save(*store);
    store->SetInt("COINS", 2);
    EXPECT_THROW(store->SetInt("KILLS", 2), std::runtime_error);
    store->SetFloat("VOLUME", 0.5f);
    EXPECT_THROW(save.Commit(), std::runtime_error);
    ExpectRound(*store, 1);
    ExpectRoundInFile(1);
}

TEST_F(PreferenceTransactionTest, NestedTransactionsJoinTheOutermost) {
    struct Case {
        const char* name;
        bool innerCommits;
        bool outerCommits;
        bool saved;
    };
    const std::vector<Case> cases = {
        {"both commit", true, true, true},
        {"outer abandoned after inner commit", true, false, false},
        {"inner abandoned, outer commits", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto store = OpenStore();
        Save(*store, 1);
        bool outerThrew = false;
        {
            PreferenceStore::Transaction outer(*store);
            store->SetInt("COINS", 2);
            {
                PreferenceStore::Transaction inner(*store);
                store->SetFloat("VOLUME", 0.5f);
                store->SetInt("KILLS", 2);
                if (c.innerCommits) inner.Commit();
            }
            ExpectRoundInFile(1);  // an inner commit waits for the outer one
            if (c.outerCommits) outerThrew = !ThrownMessage([&] { outer.Commit(); }).empty();
        }
        EXPECT_EQ(outerThrew, c.outerCommits && !c.saved);
        ExpectRound(*store, c.saved ? 2 : 1);
        ExpectRoundInFile(c.saved ? 2 : 1);
    }
}

// A save larger than SQLite's page cache spills into the file before it commits, so the
// dying process leaves a hot journal that the next open must roll back, not discard.
TEST_F(PreferenceTransactionDeathTest, ADeathMidSaveLeavesThePreviousSaveWhole) {
    Save(*OpenStore(), 1);
    EXPECT_EXIT(
        {
            auto store = OpenStore();
            PreferenceStore::Transaction save(*store);
            const std::string padding(200, 'p');
            for (int i = 0; i < 10000; ++i)
                store->SetInt(padding + std::to_string(i), i);
            WriteRound(*store, 2);
            std::_Exit(3);
        },
        testing::ExitedWithCode(3), "");
    auto store = OpenStore();
    ExpectRound(*store, 1);
    EXPECT_FALSE(store->HasKey(std::string(200, 'p') + "0"));
}
