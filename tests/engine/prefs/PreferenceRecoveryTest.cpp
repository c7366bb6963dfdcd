// Opening what is not a readable store: unreadable files are set aside whole and an empty
// store starts; places that cannot hold a store at all are errors naming the path.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <random>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "PrefsTestFiles.h"
#include "engine/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/SetAside.h"
#include "support/Files.h"

namespace fs = std::filesystem;
using engine::PreferenceStore;
using prefs_testing::ExecuteSql;
using prefs_testing::FilesIn;
using support::ReadFile;
using support::TempFolder;
using support::WriteFile;

namespace {

// The fixed seed makes every run use the same bytes, so a failing case can be repeated. The cast
// keeps the low eight bits of each generated number.
std::string RandomBytes(size_t count, unsigned seed) {
    std::mt19937 generator(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(generator());
    return bytes;
}

// Leaves a closed, valid store with keys + 1 rows: KILLS0 up to the last number, then KILLS
// itself. The transaction is declared after the store because it refers to it and must be
// destroyed first.
void WriteStore(const fs::path& folder, int keys) {
    auto store = PreferenceStore::Open(folder);
    PreferenceStore::Transaction save(*store);
    for (int i = 0; i < keys; ++i)
        store->SetInt("KILLS" + std::to_string(i), i);
    store->SetInt("KILLS", 3);
    save.Commit();
}

// Overwrites every page after the first, which holds the header and the schema, so the
// file still opens as SQLite and only a check of its pages finds the damage.
void DamagePages(const fs::path& file) {
    std::string bytes = ReadFile(file);
    // The file must be larger than three pages, 12288 bytes, so there is something past the first
    // page to damage. A failed assertion only returns from this helper; the calling test carries
    // on with an undamaged file.
    ASSERT_GT(bytes.size(), 3 * 4096u);
    std::string junk = RandomBytes(bytes.size() - 4096, 7);
    // The junk is exactly as long as what it replaces, so the file keeps its size and only the
    // page contents are wrong.
    bytes.replace(4096, junk.size(), junk);
    WriteFile(file, bytes);
}

// One way to spoil a store: make puts a prefs.sqlite into an empty folder. The cases built from
// real databases also plant KILLS, so a store that lacks that key afterwards has taken nothing
// from the old file.
struct UnreadableCase {
    const char* name;
    std::function<void(const fs::path& folder)> make;
};

// The cases run from bytes that are not SQLite, through sound databases with the wrong tables,
// mark or version, to a proper store with broken pages.
const std::vector<UnreadableCase> kUnreadable = {
    {"random bytes",
     [](const fs::path& f) { WriteFile(f / "prefs.sqlite", RandomBytes(8192, 1)); }},
    {"an SQLite header over junk",
     [](const fs::path& f) {
         // The explicit length of 16 keeps the header's closing NUL, which a plain literal would
         // lose. With 4080 bytes of junk the file is 4096 bytes long.
         WriteFile(f / "prefs.sqlite", std::string("SQLite format 3\0", 16) + RandomBytes(4080, 2));
     }},
    {"another program's database",
     [](const fs::path& f) {
         ExecuteSql(f / "prefs.sqlite",
                    "CREATE TABLE scores (name TEXT, points INTEGER);"
                    "INSERT INTO scores VALUES ('KILLS', 3);");
     }},
    {"a prefs table of other columns",
     [](const fs::path& f) {
         ExecuteSql(f / "prefs.sqlite",
                    "CREATE TABLE prefs (key TEXT PRIMARY KEY, value);"
                    "INSERT INTO prefs VALUES ('KILLS', 3);"
                    "PRAGMA application_id = 1196316492; PRAGMA user_version = 1;");
     }},
    {"our columns without Gunwale's mark",
     [](const fs::path& f) {
         // The version is set but application_id is left at SQLite's default of 0, so the right
         // columns alone must not be enough.
         ExecuteSql(f / "prefs.sqlite",
                    "CREATE TABLE prefs (key TEXT NOT NULL PRIMARY KEY, kind TEXT NOT NULL, "
                    "value NOT NULL); INSERT INTO prefs VALUES ('KILLS', 'int', 3);"
                    "PRAGMA user_version = 1;");
     }},
    {"a newer layout",
     [](const fs::path& f) {
         // With no numbered keys this is still a complete store holding KILLS; the version is then
         // the only thing changed.
         WriteStore(f, 0);
         ExecuteSql(f / "prefs.sqlite", "PRAGMA user_version = 2;");
     }},
    {"damaged pages",
     [](const fs::path& f) {
         // The 401 rows are there to push the file past the size DamagePages insists on.
         WriteStore(f, 400);
         DamagePages(f / "prefs.sqlite");
     }},
};

}  // namespace

TEST(PreferenceRecovery, AnUnreadableFileIsSetAsideWholeAndAnEmptyStoreStarts) {
    // No "-2" suffix is allowed for, since a fresh folder holds no earlier file to collide with.
    const std::regex asideName(R"(prefs\.sqlite\.corrupt-\d{8}T\d{6}Z)");
    for (const UnreadableCase& c : kUnreadable) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        c.make(folder.Path());
        const fs::path file = folder.Path() / "prefs.sqlite";
        // Read before Open, which moves the file to another name.
        const std::string original = ReadFile(file);

        engine::LogCapture log;
        auto store = PreferenceStore::Open(folder.Path());
        EXPECT_FALSE(store->HasKey("KILLS"));

        std::vector<fs::path> files = FilesIn(folder.Path());
        // Exactly two files means the new store and the one set aside, with no stray journal
        // beside them.
        ASSERT_EQ(files.size(), 2u);
        const fs::path aside = files[0] == file ? files[1] : files[0];
        EXPECT_TRUE(std::regex_match(aside.filename().string(), asideName)) << aside;
        // Comparing every byte shows the file was moved as it stood, not repaired or rewritten on
        // the way.
        EXPECT_EQ(ReadFile(aside), original);
        EXPECT_TRUE(log.Contains("warning: ")) << log.Text();
        EXPECT_TRUE(log.Contains(aside.string())) << log.Text();

        // The new store is a readable one: it opens again without being set aside.
        store->SetInt("KILLS", 1);
        store.reset();
        log.Clear();
        EXPECT_EQ(PreferenceStore::Open(folder.Path())->GetInt("KILLS", 0), 1);
        EXPECT_EQ(log.Text(), "");
        EXPECT_EQ(FilesIn(folder.Path()).size(), 2u);
    }
}

TEST(PreferenceRecovery, AnEmptyFileIsANewStore) {
    TempFolder folder;
    // SQLite takes a zero-length file for an empty database, so there is nothing here to set aside
    // or warn about.
    WriteFile(folder.Path() / "prefs.sqlite", "");
    engine::LogCapture log;
    PreferenceStore::Open(folder.Path())->SetInt("KILLS", 1);
    EXPECT_EQ(PreferenceStore::Open(folder.Path())->GetInt("KILLS", 0), 1);
    EXPECT_EQ(log.Text(), "");
    EXPECT_EQ(FilesIn(folder.Path()).size(), 1u);
}

TEST(PreferenceRecovery, PlacesThatCannotHoldAStoreThrowNamingThePath) {
    struct Case {
        const char* name;
        fs::path folder;  // relative to a temp folder
        std::function<void(const fs::path& root)> make;
    };
    const std::vector<Case> cases = {
        {"the folder is a file", "taken", [](const fs::path& r) { WriteFile(r / "taken", "x"); }},
        {"the folder is under a file", "taken/gunwale",
         [](const fs::path& r) { WriteFile(r / "taken", "x"); }},
        {"the store file is a folder", "gunwale",
         [](const fs::path& r) { fs::create_directories(r / "gunwale" / "prefs.sqlite"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder root;
        c.make(root.Path());
        const fs::path folder = root.Path() / c.folder;
        // Taken after the obstacle is made and before Open, so any difference later is Open's
        // doing.
        const std::vector<fs::path> before = FilesIn(root.Path());
        std::string message = prefs_testing::ThrownMessage([&] { PreferenceStore::Open(folder); });
        EXPECT_NE(message.find(folder.string()), std::string::npos) << message;
        EXPECT_EQ(FilesIn(root.Path()), before);  // nothing moved or made
    }
}

TEST(PreferenceSetAside, NamesCarryTheUtcTimeAndNeverReuseAName) {
    using namespace std::chrono;
    TempFolder folder;
    const fs::path file = folder.Path() / "prefs.sqlite";
    // sys_days counts in UTC, so 11:22:33 on 23 December 2026 must appear as 20261223T112233Z
    // whatever the machine's time zone.
    const auto when = sys_days{year{2026} / 12 / 23} + hours{11} + minutes{22} + seconds{33};
    const fs::path first = folder.Path() / "prefs.sqlite.corrupt-20261223T112233Z";

    // Asking for a name does not claim it; the test has to create the file itself before the next
    // call moves on to "-2".
    EXPECT_EQ(engine::SetAsideName(file, when), first);
    WriteFile(first, "older");
    EXPECT_EQ(engine::SetAsideName(file, when), folder.Path() / (first.filename().string() + "-2"));
    // A leftover journal of that name would be replayed into the file set aside there.
    WriteFile(folder.Path() / (first.filename().string() + "-2-journal"), "journal");
    // No file named "-2" exists, only its journal, and that is enough to skip to "-3".
    EXPECT_EQ(engine::SetAsideName(file, when), folder.Path() / (first.filename().string() + "-3"));
}

TEST(PreferenceSetAside, TheJournalMovesWithItsFile) {
    TempFolder folder;
    const fs::path file = folder.Path() / "prefs.sqlite";
    WriteFile(file, "store");
    // SQLite looks for a journal under the database's own name plus "-journal", so a journal left
    // behind would be cut off from its file and could be applied to the next prefs.sqlite.
    WriteFile(folder.Path() / "prefs.sqlite-journal", "journal");

    const fs::path aside = engine::SetAside(file);
    // Comparing the whole sorted listing also shows that neither old name remains.
    EXPECT_EQ(FilesIn(folder.Path()),
              (std::vector<fs::path>{aside, fs::path(aside.string() + "-journal")}));
    EXPECT_EQ(ReadFile(aside), "store");
    EXPECT_EQ(ReadFile(aside.string() + "-journal"), "journal");
}
