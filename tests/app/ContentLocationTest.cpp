// Where a run finds its content: --content when given, then the installed content beside the
// binary's prefix, then the folder the binary was built from.

#include "ContentLocation.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/Files.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// A prefix with bin/ and, when asked, share/gunwale/ holding a scene, beside a source folder
// that holds one when asked.
struct Places {
    explicit Places(bool installed, bool built) {
        fs::create_directories(temp / "prefix/bin");
        fs::create_directories(temp / "prefix/share/gunwale");
        fs::create_directories(temp / "source/content");
        if (installed) support::WriteFile(temp / "prefix/share/gunwale/scene.json", "{}");
        if (built) support::WriteFile(temp / "source/content/scene.json", "{}");
    }
    app::ContentSearch Search() const {
        return {temp / "prefix/bin/", "../share/gunwale", temp / "source/content"};
    }
    support::TempFolder temp;
};

}  // namespace

TEST(ContentLocation, LooksBesideTheBinaryThenWhereItWasBuilt) {
    struct Case {
        const char* what;
        bool installed, built;
        const char* found;  // under the temporary folder; empty: none
    };
    const Case cases[] = {
        {"both: the installed one", true, true, "prefix/share/gunwale"},
        {"installed only", true, false, "prefix/share/gunwale"},
        {"built only: the source folder", false, true, "source/content"},
    };
    for (const Case& c : cases) {
        Places places(c.installed, c.built);
        app::ContentLocation found = app::FindContent("", places.Search());
        EXPECT_EQ(found.folder, places.temp / c.found) << c.what;
        EXPECT_EQ(found.error, "") << c.what;
    }
}

TEST(ContentLocation, TheCommandLineWinsEvenOverInstalledContent) {
    Places places(true, true);
    app::ContentLocation found = app::FindContent("my/levels", places.Search());
    EXPECT_EQ(found.folder, "my/levels");
    EXPECT_EQ(found.error, "");
}

TEST(ContentLocation, AnUnknownBinaryFolderFallsBackToTheBuiltOne) {
    Places places(true, true);
    app::ContentSearch search = places.Search();
    search.executableFolder.clear();
    EXPECT_EQ(app::FindContent("", search).folder, places.temp / "source/content");
}

TEST(ContentLocation, NoneFoundNamesEveryPlaceAndTheWayOut) {
    Places places(false, false);
    app::ContentLocation found = app::FindContent("", places.Search());
    EXPECT_TRUE(found.folder.empty());
    const std::string installed = (places.temp / "prefix/share/gunwale").string();
    const std::string built = (places.temp / "source/content").string();
    EXPECT_EQ(found.error, "no game content (a folder with scene.json) in " + installed + " and " +
                               built + "; name the folder with --content DIR");
}
