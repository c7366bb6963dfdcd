// The built-in art: icon shapes, their fields, and the font file the UI cannot start without.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/Icon.h"
#include "support/TempFolder.h"
#include "uidraw/FontFace.h"
#include "uidraw/IconShapes.h"
#include "uidraw/UiAtlas.h"

using namespace app;
using engine::Vec2;
using ::testing::HasSubstr;

namespace {

// Points are in the icon's own coordinates, with y pointing up, as the arrow's points show. The
// shape function must give a value below zero at each `inside` point and above zero at each
// `outside` point; both comparisons are strict, so a point exactly on the outline fails in either
// list.
struct IconCase {
    const char* name;
    std::vector<Vec2> inside;
    std::vector<Vec2> outside;
};

// Points that tell each icon from a blob: its holes, gaps and which way it points.
TEST(UiDrawIcons, ShapesHaveTheirPartsAndHolesWhereTheyBelong) {
    const IconCase cases[] = {
        {"coin", {{0, 0}, {0, 0.75f}}, {{0, 0.62f}, {0.95f, 0.95f}}},
        {"skull", {{0, 0.6f}, {0, -0.45f}}, {{-0.27f, 0.1f}, {0.27f, 0.1f}, {0.14f, -0.7f}}},
        {"lock", {{0.4f, -0.5f}, {0, 0.66f}}, {{0, -0.24f}, {0, 0.35f}}},
        {"aim", {{0, 0}, {0.41f, 0.41f}, {0, 0.7f}}, {{0.2f, 0.2f}, {0.8f, 0.8f}}},
        {"hand", {{-0.2f, 0.7f}, {0.1f, -0.45f}}, {{0.3f, 0.5f}, {0.8f, 0.8f}}},
        {"star", {{0, 0}, {0, 0.7f}}, {{0, -0.7f}, {0.8f, 0.8f}}},
        {"arrow",
         {{0, 0.6f}, {0, -0.6f}, {-0.35f, 0.3f}, {0.35f, 0.3f}},
         {{0.5f, -0.5f}, {0, 0.95f}}},
        {"check", {{-0.2f, -0.44f}, {0.5f, 0.4f}}, {{0, 0.5f}, {-0.6f, 0.6f}}},
        {"circle", {{0, 0}, {0.6f, 0}}, {{0.8f, 0.8f}}},
        // The weapons point right: barrels there, nothing above or between them.
        {"rifle", {{0.6f, 0.06f}, {-0.3f, 0}}, {{0.6f, -0.3f}, {0.6f, 0.4f}}},
        {"twingun", {{0.6f, 0.1f}, {0.6f, -0.14f}}, {{0.6f, -0.02f}, {-0.8f, 0.6f}}},
        {"cannon", {{0.4f, 0}, {-0.34f, 0}}, {{0.4f, 0.4f}, {-0.34f, 0.7f}}},
        {"autocannon", {{0.5f, 0.08f}, {0.5f, -0.06f}}, {{0.5f, 0.01f}, {0.5f, 0.4f}}},
        {"minigun", {{0.5f, 0.14f}, {0.5f, 0}}, {{0.5f, 0.07f}, {0.5f, -0.4f}}},
    };
    for (const IconCase& c : cases) {
        IconShape shape = FindIcon(c.name);
        // An assertion rather than an expectation, because the shape is called through this
        // pointer in the loops below and a null one would crash the test.
        ASSERT_NE(shape, nullptr) << c.name;
        for (Vec2 p : c.inside)
            EXPECT_LT(shape(p), 0) << c.name << " at " << p.x << "," << p.y;
        for (Vec2 p : c.outside)
            EXPECT_GT(shape(p), 0) << c.name << " at " << p.x << "," << p.y;
    }
    // Lookup goes by icon name, so the name of a picture file has to give null.
    EXPECT_EQ(FindIcon("flag.png"), nullptr);
}

// A field that has not faded out at its cell's edge would show the cell as a box, or bleed
// into its neighbour in the atlas.
TEST(UiDrawIcons, EveryIconContentMayNameHasAShapeAndNoShapeIsUnnamed) {
    std::vector<std::string_view> named;
    for (const engine::EnumEntry& icon : engine::EnumNames<engine::Icon>::entries) {
        // The entry with value zero is `none`, which stands for no icon and so has no shape to
        // match.
        if (icon.value != 0) named.push_back(icon.name);
    }
    std::vector<std::string_view> shapes;
    for (const NamedIcon& icon : BuiltInIcons())
        shapes.push_back(icon.name);
    // The order of the two lists may differ, but they must pair off one to one: an icon without a
    // shape, a shape without an icon or a name listed twice on one side fails.
    EXPECT_THAT(shapes, ::testing::UnorderedElementsAreArray(named));
    EXPECT_EQ(engine::IconName(engine::Icon::circle), "circle");
}

// A field is one byte per pixel, row after row, high inside the outline and low outside. The
// darkest byte must reach 0 and the brightest pass 192, so each field spans both sides of its
// outline instead of being nearly flat.
TEST(UiDrawIcons, EveryFieldCrossesItsOutlineAndFadesOutBeforeTheCellEdge) {
    constexpr int kCell = 64;
    for (const NamedIcon& icon : BuiltInIcons()) {
        std::vector<uint8_t> field = RasteriseIcon(icon.shape, kCell, 4);
        auto [low, high] = std::minmax_element(field.begin(), field.end());
        EXPECT_EQ(*low, 0) << icon.name;
        EXPECT_GT(*high, 192) << icon.name;
        int border = 0;
        for (int i = 0; i < kCell; ++i) {
            // Takes the brightest byte of the top row, bottom row, left column and right column.
            // With i = 63 the bottom row's index is 63 * 64 + 63 = 4095, the last byte. The casts
            // to int give `std::max` a list of one type, since `border` is an int and the field
            // holds bytes.
            border = std::max({border, int(field[i]), int(field[(kCell - 1) * kCell + i]),
                               int(field[i * kCell]), int(field[i * kCell + kCell - 1])});
        }
        EXPECT_LT(border, 32) << icon.name;
        // Row 0 is the top of the icon: the arrow's head is up there.
        if (icon.name == "arrow") {
            // The division comes first and drops the fraction: 64 / 5 = 12, so this is index 12 *
            // 64 + 32 = 800, row 12 in the middle column. The next check reads column 12 of the
            // same row, left of the head.
            EXPECT_GT(field[kCell / 5 * kCell + kCell / 2], 128);
            EXPECT_LT(field[kCell / 5 * kCell + kCell / 5], 128);
        }
    }
}

TEST(UiDrawFont, AnUnreadableFontIsReportedWithItsPath) {
    support::TempFolder folder;
    std::ofstream(folder / "notes.ttf") << "these are not glyphs";
    // The temporary stream creates the file and closes it at the end of the statement, which
    // leaves a file that exists but holds no bytes.
    std::ofstream(folder / "empty.ttf");
    for (const auto& file : {folder / "missing.ttf", folder / "notes.ttf", folder / "empty.ttf"}) {
        try {
            // Returning from this call is the failure. An exception of a type other than
            // `std::runtime_error` is not caught here and fails the test as well.
            FontFace::Open(file);
            ADD_FAILURE() << file << " opened";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(file.string()));
        }
    }
}

TEST(UiDrawFont, LooksForTheFontInOrderAndNamesEveryPlaceTriedWhenItIsNowhere) {
    support::TempFolder folder;
    // One letter is no font, yet the search must return this file: it picks a path by whether the
    // file is there, and reading glyphs is left to `FontFace::Open`.
    std::ofstream(folder / "second.ttf") << "x";
    const std::filesystem::path some[] = {folder / "first.ttf", folder / "second.ttf"};
    EXPECT_EQ(FindFontFile(some), folder / "second.ttf");
    // Neither file was created, so the search runs through the whole list and has to throw with
    // both paths in its message.
    const std::filesystem::path none[] = {folder / "first.ttf", folder / "third.ttf"};
    try {
        FindFontFile(none);
        ADD_FAILURE() << "a font was found";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr((folder / "first.ttf").string()));
        EXPECT_THAT(error.what(), HasSubstr((folder / "third.ttf").string()));
    }
}

}  // namespace
