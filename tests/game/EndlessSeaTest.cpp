// The endless sea: a chain of pieces recycled ahead of the boat, decor only in the sea level
// kinds, and movers that go per frame and stop only when the game is paused.

#include <gtest/gtest.h>

#include <string>

#include "core/GameContent.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "levels/LocationGenerator.h"
#include "levels/LocationPiece.h"
#include "support/GameFixture.h"

using game::GameConstants;

namespace {

// A piece with two decor variants of one element each, at z.
std::string Piece(int index, int z, float speed) {
    const std::string name = "P" + std::to_string(index);
    // References inside the piece are written as paths from the level's root, so the text only
    // fits a piece placed under Sea/Pieces. Piece 1, for example, names its variants
    // Sea/Pieces/P1/A and Sea/Pieces/P1/B.
    const std::string path = "Sea/Pieces/" + name;
    return R"({"name": ")" + name + R"(", "position": [0, 0, )" + std::to_string(z) +
           R"(], "components": [
      {"type": "ObjectForwardMovement", "fields": {"objectTR": ")" +
           path + R"(", "moveSpeed": )" + std::to_string(speed) + R"(}},
      {"type": "LocationPiece", "fields": {"LocationPiecesObjectForwardMovement": ")" +
           path + R"(", "decorationVariants": [")" + path + R"(/A", ")" + path + R"(/B"]}}],
     "children": [
      {"name": "A", "components": [{"type": "DecorHolder", "fields": {
        "decorationElements": [")" +
           path +
           R"(/A/E"]}}], "children": [{"name": "E", "components": [{"type": "DecorationElement"}]}]},
      {"name": "B", "components": [{"type": "DecorHolder", "fields": {
        "decorationElements": [")" +
           path +
           R"(/B/E"]}}], "children": [{"name": "E", "components": [{"type": "DecorationElement"}]}]}]})";
}

// Tests name only the fields they change, as in {.type = type, .boatZ = 0}. C++ wants designated
// initializers in declaration order, so reordering these fields breaks the callers.
struct SeaSpec {
    GameConstants::LevelTypes type = GameConstants::LevelTypes::classic;
    float boatZ = -1000;  // far behind: nothing recycles
    float speed = 0;
    // Measured from the boat to the farthest piece. That one starts at z 200, so the default boat
    // at -1000 is 1200 away, well beyond it.
    float distanceToSpawn = 550;
};

class EndlessSea : public game_fixture::GameFixture {
protected:
    // Lays three pieces 100 apart at z 0, 100 and 200 and launches the game. It does not call
    // InitLocationGenerator: recycling works without it, while tests of decor and movement call
    // InitSea themselves.
    void LaunchSea(const SeaSpec& sea) {
        small_game::LevelSpec level{"Sea", sea.type};
        level.children = R"({"name": "Boat", "position": [0, 0, )" + std::to_string(sea.boatZ) +
                         R"(]},
    {"name": "Sea", "components": [{"type": "LocationGenerator", "fields": {
      "character": "Boat", "piecesHolder": "Sea/Pieces", "distanceToSpawn": )" +
                         std::to_string(sea.distanceToSpawn) + R"(}}],
     "children": [{"name": "Pieces", "children": [)" +
                         Piece(0, 0, sea.speed) + ", " + Piece(1, 100, sea.speed) + ", " +
                         Piece(2, 200, sea.speed) + "]}]}";
        spec.levels = {level};
        Launch();
    }
    // Looks the generator up under the current level without a null check, so LaunchSea must have
    // run first.
    game::LocationGenerator& sea() const {
        return *level().object().FindChild("Sea")->GetComponent<game::LocationGenerator>();
    }
    // Takes the same level-relative paths as the JSON above, and likewise expects the object to
    // exist.
    engine::SceneObject& Part(const std::string& path) const {
        return *level().object().FindChild(path);
    }
    float Z(int piece) const {
        return Part("Sea/Pieces/P" + std::to_string(piece)).node().Position().z;
    }
    // Reads the generator's own list from the nearest piece to the farthest. Each name is followed
    // by a space, which is why the expected texts end in one.
    std::string Chain() const {
        std::string names;
        for (const auto& piece : sea().TempLocationPieces)
            names += piece->object().Name() + " ";
        return names;
    }
    // A frame exactly one fixed step long, so that each call gives the generator one physics step.
    void Step() { scene.Frame(engine::Time::kFixedDeltaTime); }
    void InitSea() { sea().InitLocationGenerator(); }
};

class SeaDistance : public EndlessSea, public ::testing::WithParamInterface<float> {};

// The far end stands at z 200: the boat at -349 is 549 away, at -350 exactly 550.
TEST_P(SeaDistance, TheNearPieceGoesBeyondTheFarOneWhenTheBoatComesCloserThanTheDistance) {
    const float boatZ = GetParam();
    // The comparison is strict: at exactly 550 the sea is still long enough and nothing moves.
    const bool recycles = boatZ > -350;
    LaunchSea({.boatZ = boatZ});
    EXPECT_EQ(Chain(), "P0 P1 P2 ");
    Step();
    // The recycled piece lands one spacing past the far end, 200 + 100 = 300. The sea's speed is
    // 0, so P1 has to stay at 100.
    EXPECT_EQ(Z(0), recycles ? 300 : 0);
    EXPECT_EQ(Chain(), recycles ? "P1 P2 P0 " : "P0 P1 P2 ");
    EXPECT_EQ(Z(1), 100);
}

INSTANTIATE_TEST_SUITE_P(JustInsideAndAtTheDistance, SeaDistance,
                         ::testing::Values(-349.0f, -350.0f));

// With the boat at 0 the far end is 200 away, then 300, both under 550, so there is reason to
// recycle at each step, yet one step moves one piece. P0 goes to 300 and P1 to 400.
TEST_F(EndlessSea, OnePieceIsRecycledPerPhysicsStep) {
    LaunchSea({.boatZ = 0});
    Step();
    EXPECT_EQ(Chain(), "P1 P2 P0 ");
    Step();
    EXPECT_EQ(Chain(), "P2 P0 P1 ");
    EXPECT_EQ(Z(1), 400);
}

// The flag says whether the level kind dresses its pieces, that is, picks one of the two variants.
class SeaDecor : public EndlessSea,
                 public ::testing::WithParamInterface<std::pair<GameConstants::LevelTypes, bool>> {
};

TEST_P(SeaDecor, OnlyTheSeaLevelKindsDressTheirPieces) {
    const auto [type, decor] = GetParam();
    LaunchSea({.type = type, .boatZ = 0});
    // Both variants start shown: a level without decor leaves them as they are.
    InitSea();
    // The far end starts at 200 and grows by 100 a step until it reaches 600, past the 550 limit.
    // So the first four steps recycle P0, P1, P2 and P0 again, and the last two change nothing.
    // The check covers pieces both before and after their trip.
    for (int step = 0; step < 6; ++step) {
        for (int piece = 0; piece < 3; ++piece) {
            const std::string path = "Sea/Pieces/P" + std::to_string(piece);
            // Adds two flags, so 1 means exactly one variant is shown and 2 means both still are.
            // Which of the two was picked does not matter here.
            const int shown = Part(path + "/A").ActiveSelf() + Part(path + "/B").ActiveSelf();
            EXPECT_EQ(shown, decor ? 1 : 2) << path;
        }
        Step();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, SeaDecor,
                         ::testing::Values(std::pair{GameConstants::LevelTypes::classic, true},
                                           std::pair{GameConstants::LevelTypes::classicRaid, true},
                                           std::pair{GameConstants::LevelTypes::boss, true},
                                           std::pair{GameConstants::LevelTypes::ground, false},
                                           std::pair{GameConstants::LevelTypes::groundRaid, false}),
                         [](const auto& info) {
                             // Test names in a suite must be unique and free of spaces. The level
                             // kind is enough, since each kind is listed once.
                             return std::string(game::LevelTypeName(info.param.first));
                         });

TEST_F(EndlessSea, RecyclingTurnsTheDecorElementsAnew) {
    LaunchSea({.boatZ = 0});
    InitSea();
    engine::Node& a = Part("Sea/Pieces/P0/A/E").node();
    engine::Node& b = Part("Sea/Pieces/P0/B/E").node();
    // The product of both rotations is compared, so the test need not know which variant was
    // dressed: a turn of either element changes it.
    const engine::Quat before = a.LocalRotation() * b.LocalRotation();
    Step();  // P0 goes round
    EXPECT_NE(a.LocalRotation() * b.LocalRotation(), before);
    EXPECT_EQ(a.LocalEulerAngles().x, 0);
}

// The speed is a distance per frame, not per second: P1 goes from 100 to 98 in InitSea and to 96
// with the next frame. A frame of 0.01 s at half speed still takes the full 2, down to 94. The
// boat stays far off, so no recycling disturbs the numbers.
TEST_F(EndlessSea, PiecesMovePerFrameAndStopOnlyWhileThePauseHolds) {
    LaunchSea({.speed = -2});
    InitSea();  // the first step is taken at once
    EXPECT_FLOAT_EQ(Z(1), 98);
    Step();
    EXPECT_FLOAT_EQ(Z(1), 96);
    scene.time().SetTimeScale(0);
    Step();
    EXPECT_FLOAT_EQ(Z(1), 96) << "paused";
    scene.time().SetTimeScale(0.5f);
    scene.Frame(0.01f);
    EXPECT_FLOAT_EQ(Z(1), 94) << "slow motion moves them a full step per frame";
}

// The same boat position recycles P0 on an ordinary step, so an unchanged chain here is due to the
// zero time scale.
TEST_F(EndlessSea, APausedGameRecyclesNothing) {
    LaunchSea({.boatZ = 0});
    scene.time().SetTimeScale(0);
    Step();
    EXPECT_EQ(Chain(), "P0 P1 P2 ");
}

TEST_F(EndlessSea, PiecesStopForGoodWhenTheLevelEnds) {
    LaunchSea({.speed = -2});
    InitSea();
    PlayUntilLive();
    // Going live takes frames in which the pieces keep moving, so the position is read at this
    // point and not worked out beforehand.
    const float live = Z(1);
    level().OnLevelLose();
    Step();
    EXPECT_FLOAT_EQ(Z(1), live) << "a lost level's sea stands still";
}

TEST(SeaContent, ASeaOfNoPiecesOrOfSomethingElseIsRefused) {
    struct Case {
        std::string pieces;
        std::string problem;
    };
    // The index 3 is Sea's place among all the level's children: two that the small game adds
    // itself come first, then Boat. Adding a child ahead of them shifts it.
    const std::string at = "templates/Bare.json: /root/children/3/components/0/piecesHolder: ";
    const Case cases[] = {
        {"", at + "LocationGenerator on 'Bare/Sea': 'Bare/Sea/Pieces' holds no sea piece"},
        {R"({"name": "Rock"})",
         at + "LocationGenerator on 'Bare/Sea': 'Bare/Sea/Pieces/Rock' has no "
              "LocationPiece"},
    };
    // Every case gets a fresh spec and scene, so nothing from one refused load reaches the next.
    for (const Case& c : cases) {
        small_game::GameSpec spec;
        small_game::LevelSpec level{"Bare"};
        level.children = R"({"name": "Boat"}, {"name": "Sea", "components": [
          {"type": "LocationGenerator", "fields": {"character": "Boat", "piecesHolder": "Sea/Pieces"}}],
          "children": [{"name": "Pieces", "children": [)" +
                         c.pieces + "]}]}";
        spec.levels = {level};
        engine::Scene scene;
        const engine::LoadedContent loaded =
            game::LoadGameContent(small_game::SmallGameContent(spec), scene);
        EXPECT_EQ(loaded.content, nullptr) << c.pieces;
        // Compares the whole list, so a second problem reported for the same fault would fail the
        // test too.
        EXPECT_EQ(loaded.problems.Lines(), std::vector<std::string>{c.problem});
    }
}

}  // namespace
