// A game event's one line: typed values written the same on every machine, one line always.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/GameEvent.h"

using engine::GameEvent;

// Checks an event's one-line text and the typed list behind it. The first test chains Add calls on
// temporary events and compares ToLine() with the exact string, which pins separators, quoting,
// escapes and number format. The second reads parameters back through Parameters() and Find().
TEST(GameEvent, WritesEachValueByItsType) {
    struct Case {
        GameEvent event;
        std::string line;
    };
    const Case cases[] = {
        {GameEvent("level_live"), "level_live"},
        {GameEvent("n").Add("a", 3).Add("b", -7).Add("c", std::numeric_limits<int64_t>::min()),
         "n a=3 b=-7 c=-9223372036854775808"},
        // Numbers read back the same and never look like integers.
        {GameEvent("t")
             .Add("whole", 42.0)
             .Add("tenth", 0.1f)
             .Add("huge", 1e21)
             .Add("small", 2.5e-7),
         "t whole=42.0 tenth=0.1 huge=1e+21 small=2.5e-07"},
        {GameEvent("s").Add("plain", "win").Add("empty", ""), R"(s plain="win" empty="")"},
        {GameEvent("s").Add("odd", "say \"hi\"\\\n\r\t"), R"(s odd="say \"hi\"\\\n\r\t")"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.event.ToLine(), c.line);
}

TEST(GameEvent, KeepsParametersInOrderWithTheirTypes) {
    const GameEvent event =
        GameEvent("level_finish").Add("result", "lose").Add("level_number", 2).Add("time", 3.0f);
    // An assertion, not an expectation, because the next line indexes the list.
    ASSERT_EQ(event.Parameters().size(), 3u);
    EXPECT_EQ(event.Parameters()[0].key, "result");
    ASSERT_NE(event.Find("level_number"), nullptr);
    // std::get throws on a type mismatch, so this checks the stored type too: the int 2 is held as
    // int64_t and 3.0f as double.
    EXPECT_EQ(std::get<int64_t>(*event.Find("level_number")), 2);
    EXPECT_EQ(std::get<double>(*event.Find("time")), 3.0);
    EXPECT_EQ(std::get<std::string>(*event.Find("result")), "lose");
    EXPECT_EQ(event.Find("game_mode"), nullptr);
}
