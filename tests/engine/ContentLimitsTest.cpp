// Content that cannot hurt the reader: whatever its size or shape, a file is refused with a
// problem line instead of exhausting the stack, the memory or the patience of the loader.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/ContentFixtures.h"
#include "support/TempFolder.h"

using namespace engine;
using namespace content_fixtures;

namespace {

// Builds content that is too deep, too numerous or too large and checks the exact problem lines
// that come back. The builders below write JSON text by pattern (nested, side by side or chained),
// a Folder holds the files, and Problems loads that folder into a scene of its own and returns the
// lines. The last test goes through ReadContentFolder and real files instead, because the size
// limit applies when a folder is read.
std::vector<std::string> Problems(const Folder& folder) {
    Scene scene;
    LoadedContent loaded = LoadContent(folder.source, FixtureTypes(), scene);
    return loaded.problems.Lines();
}

// A root and `levels - 1` objects nested one inside the next, the innermost written as given.
std::string Tower(int levels, const std::string& innermost = R"({"name": "Top"})") {
    std::string text = R"({"root": {"children": [)";
    // Writes levels - 2 floors, since the root and the innermost object are the other two levels;
    // the closing loop must run as often. Tower(100) has 98 floors, and its last object sits at
    // level 100. Each floor opens an object and an array, so the JSON nests about twice as deep as
    // the objects.
    for (int i = 2; i < levels; ++i)
        text += R"({"name": "Floor", "children": [)";
    text += innermost;
    for (int i = 2; i < levels; ++i)
        text += "]}";
    return text + "]}}";
}

// A root with `count` children, each made by `child(i)`.
template <class Child>
std::string Row(size_t count, Child child) {
    std::string text = R"({"root": {"children": [)";
    for (size_t i = 0; i < count; ++i)
        text += (i ? ", " : "") + child(i);
    return text + "]}}";
}

std::string Named(size_t i) {
    return R"({"name": "N)" + std::to_string(i) + R"(", "components": [{"type": "Gauge"}]})";
}

// Each instance needs its own name: without one it takes the template's, and siblings may not
// share a name.
std::string InstanceOfT(size_t i) {
    return R"({"instance": "T", "name": "T)" + std::to_string(i) + "\"}";
}

// Templates T000 to T299, each based on the next.
Folder LongChain() {
    Folder folder;
    // T299 has a root and no base, so the chain ends properly and only its length can be refused.
    for (int i = 0; i < 300; ++i) {
        char name[8], base[8];
        std::snprintf(name, sizeof name, "T%03d", i);
        std::snprintf(base, sizeof base, "T%03d", i + 1);
        folder.File("templates/" + std::string(name) + ".json",
                    i + 1 < 300 ? R"({"base": ")" + std::string(base) + "\"}" : R"({"root": {}})");
    }
    return folder;
}

Folder Files(std::vector<std::pair<std::string, std::string>> files) {
    Folder folder;
    for (auto& [path, text] : files)
        folder.File(path, std::move(text));
    return folder;
}

}  // namespace

TEST(ContentLimits, EachRefusalIsOneProblemLine) {
    struct Case {
        const char* what;
        Folder folder;
        std::string expected;
    };
    // Five levels are open before the first bracket of grid, and the text up to there is 62
    // characters. Brackets 1 to 251 fill levels 6 to 256, so the 252nd is refused, at column 62 +
    // 252 = 314.
    const std::string deepField =
        R"({"root": {"components": [{"type": "Gauge", "fields": {"grid": )" +
        std::string(300, '[') + std::string(300, ']') + "}}]}}";
    // Ninety-nine steps down from the root lead to the innermost object of Tower(100), where V has
    // its instance. T is 100 objects deep, U is 99 + 100 = 199 and passes, and V would be 99 + 199
    // = 298.
    std::string deepPointer = "/root";
    for (int i = 2; i <= 100; ++i)
        deepPointer += "/children/0";
    // Tower(10000) has 3 levels open after 23 characters and gains 2 with each floor of 31
    // characters, so level 257 is the array of floor 127, at column 23 + 127 * 31 = 3960. In the
    // row case T holds 100 objects, so U counts 1 + 99 * 100 = 9901 after 99 instances, and the
    // one at index 99 passes 10000. In the chain T000 to T255 are the 256 allowed, so the base of
    // T255 is refused.
    const Case cases[] = {
        {"a NUL after the document",
         Files({{"templates/A.json", std::string(R"({"root": {}})") + '\0' + "junk"}}),
         "templates/A.json: /: not valid JSON: a NUL byte at line 1, column 13"},
        {"a second document after the first",
         Files({{"templates/A.json", R"({"root": {}} {"root": {}})"}}),
         "templates/A.json: /: not valid JSON: [json.exception.parse_error.101] parse error at "
         "line 1, column 14: syntax error while parsing value - unexpected '{'; expected end of "
         "input"},
        {"arrays nested too deep", Files({{"templates/A.json", deepField}}),
         "templates/A.json: /: arrays and objects nest deeper than 256 levels at line 1, "
         "column 314"},
        {"ten thousand levels of children", Files({{"templates/A.json", Tower(10000)}}),
         "templates/A.json: /: arrays and objects nest deeper than 256 levels at line 1, "
         "column 3960"},
        {"objects nested too deep once instances are copied in",
         Files({{"templates/T.json", Tower(100)},
                {"templates/U.json", Tower(100, R"({"instance": "T"})")},
                {"templates/V.json", Tower(100, R"({"instance": "U"})")}}),
         "templates/V.json: " + deepPointer +
             "/instance: objects nest deeper than 256 levels once \"U\" is copied in"},
        {"too many objects once instances are copied in",
         Files({{"templates/T.json", Row(99, Named)}, {"templates/U.json", Row(101, InstanceOfT)}}),
         "templates/U.json: /root/children/99: a template holds at most 10000 objects, "
         "counting those its instances copy in"},
        {"a long chain of bases", LongChain(),
         "templates/T255.json: /base: more than 256 templates are based on or instance one "
         "another, from \"T000\" to \"T256\""},
    };
    for (const Case& c : cases)
        EXPECT_THAT(Problems(c.folder), testing::ElementsAre(c.expected)) << c.what;
}

TEST(ContentLimits, ABadValueIsQuotedShort) {
    const std::string huge(1'000'000, 'x');
    std::string accents;
    // Each of these letters is two bytes in UTF-8, so the expected text shows that the cut falls
    // after 80 characters; 80 bytes would keep only 40 of them.
    for (int i = 0; i < 100; ++i)
        accents += "\u00e9";
    Folder folder;
    folder.File("templates/A.json", R"({"root": {"components": [{"type": ")" + huge + R"("},
        {"type": "HookRecorder", "fields": {")" +
                                        huge + R"(": 1, "label": 2}},
        {"type": "Gauge", "fields": {"count": ")" +
                                        accents + R"("}}]}})");
    const std::string x80(80, 'x');
    std::string e80;
    for (int i = 0; i < 80; ++i)
        e80 += "\u00e9";
    EXPECT_THAT(
        Problems(folder),
        testing::ElementsAre(
            "templates/A.json: /root/components/0/type: unknown component type \"" + x80 + "…\"",
            "templates/A.json: /root/components/1/fields/" + x80 +
                "…: HookRecorder has no field \"" + x80 + "…\"; it has label",
            "templates/A.json: /root/components/1/fields/label: expected a string, found the "
            "number 2",
            "templates/A.json: /root/components/2/fields/count: expected an integer, found the "
            "string \"" +
                e80 + "…\""));

    // The parser's own message quotes what it read last.
    Folder broken;
    // The string is never closed, so the parser has read a million characters when it gives up.
    // The opening quote counts towards the 80 that are quoted, which leaves 79 x.
    broken.File("templates/B.json", R"({"root": ")" + huge);
    std::vector<std::string> lines = Problems(broken);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], testing::EndsWith("last read: '\"" + std::string(79, 'x') + "…'"));
    EXPECT_LT(lines[0].size(), 300u);
}

TEST(ContentLimits, ManySiblingsLoadAndTooManyAreRefusedWithoutSlowingDown) {
    // Checking is linear in the objects; the speed itself is measured in bench/ContentBench.cpp.
    Folder folder;
    // With the root, 9999 children make exactly 10000 objects and load without a word. In Wider
    // the child at index 9999 is object 10001, and the 40000 after it add no further lines.
    folder.File("templates/Wide.json", Row(9999, Named))
        .File("templates/Wider.json", Row(50000, Named));
    EXPECT_THAT(Problems(folder),
                testing::ElementsAre("templates/Wider.json: /root/children/9999: a template "
                                     "holds at most 10000 objects, counting those its "
                                     "instances copy in"));
}

TEST(ContentLimits, AFileOverTheSizeLimitIsRefusedUnread) {
    namespace fs = std::filesystem;
    support::TempFolder temp;
    fs::create_directories(temp / "templates");
    std::ofstream(temp / "scene.json") << kEmptyScene;
    std::ofstream(temp / "templates/Small.json") << R"({"root": {}})";
    // resize_file needs an existing file, so an empty one is made and closed first.
    std::ofstream(temp / "templates/Big.json").close();
    fs::resize_file(temp / "templates/Big.json", kMaxContentFileBytes + 1);  // sparse: no data

    ContentProblems problems;
    ContentSource source = ReadContentFolder(temp.Path(), problems);
    EXPECT_THAT(problems.Lines(),
                testing::ElementsAre("templates/Big.json: /: larger than 64 MiB, the most a "
                                     "content file may hold"));
    EXPECT_FALSE(source.Has("templates/Big.json"));
    EXPECT_TRUE(source.Has("templates/Small.json"));
}
