// Stores that cannot be written, and stores holding rows of the wrong kind: the first play on
// from memory with one warning, the second keep every good row.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PrefsTestFiles.h"
#include "engine/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "support/Files.h"

namespace fs = std::filesystem;
using engine::PreferenceStore;
using prefs_testing::ExecuteSql;
using prefs_testing::FilesIn;
using prefs_testing::UnwritableFolder;
using prefs_testing::ValueInFile;
using support::TempFolder;
using support::WriteFile;

namespace {

// The search resumes one character after each hit, so overlapping matches count too: "aa" occurs
// twice in "aaa".
size_t Occurrences(const std::string& text, const std::string& needle) {
    size_t count = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
        ++count;
    return count;
}

// The store is a temporary that dies at the end of the statement, so nothing holds the file open
// when the caller then locks the folder.
void WriteCoins(const fs::path& folder, int coins) {
    PreferenceStore::Open(folder)->SetInt("COINS", coins);
}

}  // namespace

TEST(PreferenceFallback, RowsOfTheWrongKindReadAsDefaultsAndTheRestIsKept) {
    TempFolder folder;
    const fs::path file = folder.Path() / "prefs.sqlite";
    // Opening a real store first creates the prefs table the raw inserts below need, and leaves
    // one good row that the repair has to keep.
    PreferenceStore::Open(folder.Path())->SetInt("LEVEL_NUMBER", 2);
    // What the sqlite3 shell can do with the checks switched off.
    ExecuteSql(file,
               "PRAGMA ignore_check_constraints = 1;"
               "INSERT INTO prefs VALUES ('COINS', 'int', 'lots'), ('KILLS', 'text', 3),"
               " ('SOUND_VOLUME', 'float', x'00');");

    // The capture has to be in place before Open, because the warning is logged while the file is
    // being opened.
    engine::LogCapture log;
    auto store = PreferenceStore::Open(folder.Path());
    EXPECT_TRUE(
        log.Contains("held values of the wrong kind for 'COINS', 'KILLS', "
                     "'SOUND_VOLUME', which now read as their defaults"))
        << log.Text();
    EXPECT_EQ(store->GetInt("LEVEL_NUMBER", -1), 2);
    // The default of -1 differs from anything stored here, so getting it back means the row was
    // dropped, not converted.
    EXPECT_EQ(store->GetInt("COINS", -1), -1);
    EXPECT_FALSE(store->HasKey("KILLS"));
    EXPECT_EQ(store->GetFloat("SOUND_VOLUME", 0.5f), 0.5f);
    // A key whose bad row was dropped can be written again, and the new row reaches the file with
    // the right kind.
    store->SetInt("COINS", 10);
    EXPECT_EQ(ValueInFile(file, "COINS"), "int 10");

    // The file as it was is kept beside it, bad rows and all.
    const std::vector<fs::path> files = FilesIn(folder.Path());
    // FilesIn sorts, and "prefs.sqlite" is a prefix of the other name, so the live store is
    // files[0] and the copy files[1]. The count is asserted because files[1] is indexed below.
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0], file);
    EXPECT_TRUE(files[1].filename().string().starts_with("prefs.sqlite.corrupt-")) << files[1];
    EXPECT_EQ(ValueInFile(files[1], "COINS"), "int lots");
    EXPECT_EQ(ValueInFile(files[1], "LEVEL_NUMBER"), "int 2");

    store.reset();
    log.Clear();
    PreferenceStore::Open(folder.Path());
    EXPECT_EQ(log.Text(), "") << "a repaired store opens quietly";
}

TEST(PreferenceFallback, AStoreInAFolderThatRefusesWritesPlaysFromAMemoryCopy) {
    TempFolder folder;
    const fs::path file = folder.Path() / "prefs.sqlite";
    WriteCoins(folder.Path(), 40);
    // Declared after the temp folder, so it is destroyed first and the folder is writable again
    // before its own cleanup.
    UnwritableFolder readOnly(folder.Path());
    if (!readOnly.Refused()) GTEST_SKIP() << "this file system cannot refuse writes to root";

    const std::string refusal =
        prefs_testing::ThrownMessage([&] { PreferenceStore::Open(folder.Path()); });
    EXPECT_NE(refusal.find("cannot write the preference store '" + file.string() + "'"),
              std::string::npos)
        << refusal;
    // An ordinary user is stopped by the folder's mode and root by the immutable flag, and the two
    // refusals carry different system messages.
    EXPECT_TRUE(refusal.ends_with("Permission denied") ||
                refusal.ends_with("Operation not permitted"))
        << "the system's reason: " << refusal;

    engine::LogCapture log;
    auto store = PreferenceStore::OpenOrInMemory(folder.Path());
    EXPECT_EQ(Occurrences(log.Text(), "warning: progress will not be saved: cannot write"), 1u)
        << log.Text();
    // The 40 written earlier is still readable, so the memory store starts as a copy of the file
    // and not empty.
    EXPECT_EQ(store->GetInt("COINS", -1), 40);
    store->SetInt("COINS", 90);
    EXPECT_EQ(store->GetInt("COINS", -1), 90);
    EXPECT_EQ(ValueInFile(file, "COINS"), "int 40") << "the file is left as it was";
}

TEST(PreferenceFallback, PlacesThatCannotHoldAStorePlayFromAnEmptyOne) {
    struct Case {
        const char* name;
        const char* folder;
        const char* reason;
    };
    const Case cases[] = {
        {"the folder is under a file", "taken/gunwale", "Not a directory"},
        {"the store file is a folder", "gunwale", "not a regular file"},
        {"the store is another program's", "other", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds all the obstacles in a fresh root, and c.folder picks the one to open.
        TempFolder root;
        WriteFile(root.Path() / "taken", "x");
        fs::create_directories(root.Path() / "gunwale" / "prefs.sqlite");
        fs::create_directories(root.Path() / "other");
        ExecuteSql(root.Path() / "other" / "prefs.sqlite", "CREATE TABLE scores (points);");
        // In a writable folder Open would set this foreign database aside and start a new file, so
        // the folder must refuse writes for the fallback to be reached.
        UnwritableFolder readOnly(root.Path() / "other");
        // Only this case depends on the refusal, so the others still run where a folder cannot be
        // locked.
        if (std::string(c.folder) == "other" && !readOnly.Refused()) continue;

        engine::LogCapture log;
        auto store = PreferenceStore::OpenOrInMemory(root.Path() / c.folder);
        EXPECT_EQ(Occurrences(log.Text(), "progress will not be saved: "), 1u) << log.Text();
        EXPECT_TRUE(log.Contains(c.reason)) << log.Text();
        EXPECT_FALSE(store->HasKey("COINS"));
        store->SetInt("COINS", 5);
        EXPECT_EQ(store->GetInt("COINS", -1), 5);
    }
}
