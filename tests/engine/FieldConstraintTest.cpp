// Constraints declared with a field: each broken one is reported at the value content gave,
// or at its component or asset when content gave none, and only where the value was read.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/UiTypes.h"
#include "support/ContentFixtures.h"

using namespace engine;
using namespace content_fixtures;

namespace {

// A record inside a component's list, with constraints of its own. The default reach meets its
// minimum, so leaving it out is no problem, while leaving out the point is.
struct Hook {
    GUNWALE_RECORD(Hook)
    Handle<Node> point;
    float reach = 1;
    void DeclareFields(Fields& f) {
        f("point", point).Required();
        f("reach", reach).Min(0);
    }
};

// Carries a field for each kind of constraint. The defaults of bolts, width and size lie within
// their limits, so content may leave them out. The hinge, ammo and posts have no usable default,
// so every gate must be given them.
class Gate : public Component {
    GUNWALE_COMPONENT(Gate)

    Handle<Node> hinge;
    AssetRef<Ammo> ammo;
    std::vector<Handle<Node>> posts;
    int bolts = 1;
    float width = 0;
    Vec2 size{1, 1};
    std::vector<float> weights;
    std::string sign;
    std::vector<Hook> hooks;

    // Each call ties a name in the content to a member and returns a declaration on which the
    // constraints are chained.
    void DeclareFields(Fields& f) override {
        f("hinge", hinge).Required();
        f("ammo", ammo).Required();
        // The two constraints work at different levels: Required applies to each entry, so a null
        // one is reported at its index, while MinCount applies to the list as a whole.
        f("posts", posts).Required().MinCount(2);
        f("bolts", bolts).Range(1, 10);
        f("width", width).Min(0);
        // One range for both coordinates, each checked and reported by itself, as size/0 or
        // size/1.
        f("size", size).Range(1, 100);
        f("weights", weights).Max(1);
        f("sign", sign).MaxLength(8);
        // Nothing is demanded of the list itself; the constraints of each Hook in it still apply.
        f("hooks", hooks);
    }
};

class Charge : public Asset {
    GUNWALE_ASSET(Charge)
    int power = 0;
    // The default of 0 breaks this minimum, so a charge that leaves its power out is reported
    // although no value was written.
    void DeclareFields(Fields& f) override { f("power", power).Min(1); }
};

// A constraint on a kind it does not fit is no declaration at all.
template <class T>
concept CanRequire = requires(FieldDeclaration<T> d) {
    // Only checked for whether it would compile, never run. That lets the asserts below show that
    // a constraint is absent for a type, which an ordinary call could not do without breaking the
    // build.
    d.Required();
};
template <class T>
concept CanCount = requires(FieldDeclaration<T> d) {
    d.MinCount(1);
};
template <class T>
concept CanBound = requires(FieldDeclaration<T> d) {
    d.Range(0, 1);
};
template <class T>
concept CanLimitLength = requires(FieldDeclaration<T> d) {
    d.MaxLength(1);
};
// A list can be required when its entries are references, since the constraint is about them.
static_assert(CanRequire<Handle<Node>> && CanRequire<AssetRef<Ammo>> &&
              CanRequire<std::vector<Handle<Gate>>>);
// A number or a string has no "none" state to report, and neither has a list of numbers.
static_assert(!CanRequire<int> && !CanRequire<std::string> && !CanRequire<std::vector<int>>);
static_assert(CanCount<std::vector<int>> && !CanCount<int>);
static_assert(CanBound<int> && CanBound<Vec3> && CanBound<std::vector<float>>);
// In C++ bool is an arithmetic type, so letting in every arithmetic type would give it a range
// too. This keeps it out.
static_assert(!CanBound<bool> && !CanBound<Color> && !CanBound<std::string>);
static_assert(CanLimitLength<std::string> && !CanLimitLength<int>);

// A gate with everything it needs, and `fields` on top.
std::string GateTemplate(const std::string& fields) {
    // The extra fields come after the good ones and may repeat a name. The cases below rely on the
    // later one winning: "hinge": null after "hinge": "Left" leaves the gate without a hinge. The
    // comma is added only when something follows, as JSON allows none before a closing brace.
    return R"({"root": {"children": [{"name": "Left"}, {"name": "Right"}],
        "components": [{"type": "Gate", "fields": {"hinge": "Left", "ammo": "Shell",
                                                    "posts": ["Left", "Right"])" +
           (fields.empty() ? "" : ", " + fields) + "}}]}}";
}

// Where a value written in the template is reported. When content gave no value the path has no
// "fields" part, so those cases spell out /root/components/0/hinge instead.
const std::string kGate = "templates/A.json: /root/components/0/fields/";

struct Case {
    const char* what;
    // Path and text of each file. The test itself adds the ammo asset that the gates refer to.
    std::vector<std::pair<std::string, std::string>> files;
    // Compared in order and in full, so an extra line fails a case just as a missing one does.
    std::vector<std::string> expected;  // whole problem lines
};

std::vector<Case> Cases() {
    // Has no hinge entry at all, unlike a null one. Its posts name the same object twice, which
    // still counts as two entries, so the hinge is the only problem.
    const char* noHinge = R"({"root": {"children": [{"name": "Left"}],
        "components": [{"type": "Gate", "fields": {"ammo": "Shell", "posts": ["Left", "Left"]}}]}})";
    // A value that cannot be read is reported once and its constraint is not checked: -1e39 is
    // also below the minimum of size, yet only the reading problem appears. 1e39 is above the
    // largest float, about 3.4e38, but fits a double, so the message can still print it. The empty
    // key under "overrides" stands for the template's root, hence the double slash in that
    // pointer.
    return {
        {"a reference left out",
         {{"templates/A.json", noHinge}},
         {"templates/A.json: /root/components/0/hinge: required"}},
        {"a reference set to none",
         {{"templates/A.json", GateTemplate(R"("hinge": null, "ammo": null)")}},
         {kGate + "hinge: required", kGate + "ammo: required"}},
        {"a reference that failed to read is not reported again",
         {{"templates/A.json", GateTemplate(R"("hinge": "Nowhere")")}},
         {kGate + R"(hinge: no object at path "Nowhere" in "A")"}},
        {"too few entries",
         {{"templates/A.json", GateTemplate(R"("posts": ["Left"])")}},
         {kGate + "posts: needs at least 2 entries, found 1"}},
        {"an empty entry of a required list",
         {{"templates/A.json", GateTemplate(R"("posts": ["Left", null, "Right"])")}},
         {kGate + "posts/1: required"}},
        {"a number out of its range",
         {{"templates/A.json", GateTemplate(R"("bolts": 0)")}},
         {kGate + "bolts: must be from 1 to 10, found 0"}},
        {"a number under its minimum",
         {{"templates/A.json", GateTemplate(R"("width": -0.5)")}},
         {kGate + "width: must be at least 0, found -0.5"}},
        {"each coordinate of a vector",
         {{"templates/A.json", GateTemplate(R"("size": [0, 101])")}},
         {kGate + "size/0: must be from 1 to 100, found 0",
          kGate + "size/1: must be from 1 to 100, found 101"}},
        {"each entry of a list of numbers",
         {{"templates/A.json", GateTemplate(R"("weights": [0.5, 2])")}},
         {kGate + "weights/1: must be at most 1, found 2"}},
        {"a string too long",
         {{"templates/A.json", GateTemplate(R"("sign": "NO ENTRY AT ALL")")}},
         {kGate + "sign: must be at most 8 bytes long, found 15"}},
        {"a record's own constraints",
         {{"templates/A.json", GateTemplate(R"("hooks": [{"point": "Left"}, {"reach": -1}])")}},
         {kGate + "hooks/1/point: required",
          kGate + "hooks/1/reach: must be at least 0, found -1"}},
        {"a template built on one reports the base's problem once",
         {{"templates/A.json", noHinge},
          {"templates/B.json", R"({"base": "A"})"},
          {"templates/C.json", R"({"base": "A"})"}},
         {"templates/A.json: /root/components/0/hinge: required"}},
        {"an override is reported where it is written",
         {{"templates/A.json", GateTemplate("")},
          {"templates/B.json",
           R"({"base": "A", "overrides": {"": {"components": {"Gate": {"fields": {"hinge": null}}}}}})"}},
         {"templates/B.json: /overrides//components/Gate/fields/hinge: required"}},
        {"an asset's default breaking its constraint",
         {{"assets/charges.json", R"([{"name": "Small", "type": "Charge", "fields": {"power": 2}},
                                     {"name": "Dud", "type": "Charge"}])"}},
         {"assets/charges.json: /1/power: must be at least 1, found 0"}},
        {"a number beyond a float",
         {{"templates/A.json", GateTemplate(R"("width": 1e39)")}},
         {kGate + "width: expected a number, found the number 1e+39, too large for a float"}},
        {"a vector with a number beyond a float",
         {{"templates/A.json", GateTemplate(R"("size": [1, -1e39])")}},
         {kGate + "size: expected an array of 2 numbers, found an array of 2 with a number too "
                  "large for a float"}},
        {"a placement beyond a float",
         {{"scene.json", R"({"root": {"name": "Main", "scale": 1e39}})"}},
         {"scene.json: /root/scale: expected an array of 3 numbers, found the number 1e+39, too "
          "large for a float"}},
    };
}

}  // namespace

TEST(FieldConstraints, EachBrokenConstraintIsOneProblemLine) {
    // The types are registered once and shared, while every case gets its own folder and scene, so
    // no file or object carries over to the next.
    ContentTypes types = FixtureTypes();
    types.AddComponent<Gate>();
    types.AddAsset<Charge>();
    for (const Case& c : Cases()) {
        Folder folder;
        // GateTemplate refers to "Shell"; without this asset each gate would add a problem of its
        // own.
        folder.File("assets/ammo.json", R"({"name": "Shell", "type": "Ammo"})");
        for (const auto& [path, text] : c.files)
            folder.File(path, text);
        Scene scene;
        LoadedContent loaded = LoadContent(folder.source, types, scene);
        // An EXPECT, so the remaining cases still run after a failure, and the case's description
        // tells which one it was.
        EXPECT_THAT(loaded.problems.Lines(), testing::ElementsAreArray(c.expected)) << c.what;
    }
}

TEST(FieldConstraints, ContentMeetingThemLoads) {
    ContentTypes types = FixtureTypes();
    types.AddComponent<Gate>();
    Folder folder;
    // Most values sit exactly on a limit, which shows that limits are inclusive: bolts 10, width
    // 0, size 1 and 100, a weight of 1, a reach of 0 and a sign of 8 bytes. The weight of -5
    // passes because that field has only a maximum.
    folder.File("assets/ammo.json", R"({"name": "Shell", "type": "Ammo"})")
        .File("templates/A.json",
              GateTemplate(R"("bolts": 10, "width": 0, "size": [1, 100], "weights": [1, -5],
                              "sign": "EXACTLY8", "hooks": [{"point": "Right", "reach": 0}])"));
    Scene scene;
    LoadedContent loaded = LoadContent(folder.source, types, scene);
    EXPECT_TRUE(loaded.problems.Empty()) << loaded.problems.Text();
}

TEST(ContentOrigins, NameWhereContentDescribesEachThing) {
    Folder folder;
    // Shell is the second asset in its file, so its origin must end in /1; an origin that always
    // named the first entry would fail.
    folder
        .File("assets/ammo.json", R"([{"name": "Spare", "type": "Tuning"},
                                        {"name": "Shell", "type": "Ammo"}])")
        .File("templates/A.json", GateTemplate(""))
        .File("templates/B.json",
              R"({"base": "A", "overrides": {"": {"addComponents": [{"type": "Gauge"}]}}})");
    ContentTypes types = FixtureTypes();
    types.AddComponent<Gate>();
    Scene scene;
    LoadedContent loaded = LoadContent(folder.source, types, scene);
    // Has to stop the test here, because the next line dereferences the loaded content.
    ASSERT_TRUE(loaded.problems.Empty()) << loaded.problems.Text();
    const Content& content = *loaded.content;
    // Joins file and pointer into one string. An origin with both parts empty therefore reads ":
    // ", which the last check expects.
    auto at = [](const ContentOrigin& origin) { return origin.file + ": " + origin.pointer; };

    EXPECT_EQ(at(content.OriginOf(content.SceneTemplate())), "scene.json: /root");
    // B is built on A. What it inherits keeps its origin in A's file, and only the gauge it adds
    // itself points into B's.
    SceneObject& derived = *content.FindTemplate("B");
    EXPECT_EQ(at(content.OriginOf(*derived.FindChild("Right"))),
              "templates/A.json: /root/children/1")
        << "inherited from the base";
    EXPECT_EQ(at(content.OriginOf(*derived.GetComponent<Gate>())),
              "templates/A.json: /root/components/0");
    EXPECT_EQ(at(content.OriginOf(*derived.GetComponent<Gauge>())),
              "templates/B.json: /overrides//addComponents/0");
    EXPECT_EQ(at(content.OriginOf(*content.FindAsset("Shell"))), "assets/ammo.json: /1");
    // An object made by code in another scene was described by no content file. Asking for its
    // origin must give an empty one.
    Scene other;
    EXPECT_EQ(at(content.OriginOf(other.CreateObject("Loose"))), ": ") << "not from content";
}

TEST(FieldConstraints, UiContentTheAppCouldNotDrawIsRefused) {
    struct UiCase {
        const char* component;
        std::string fields;
        std::string expected;  // after "scene.json: /root/components/0/fields/"
    };
    // Each entry breaks exactly one rule. In the canvas size only the first coordinate is out of
    // range, and the long text has 1025 bytes, one more than allowed.
    const UiCase cases[] = {
        {"Image", R"({"sprite": "../../etc/passwd"})",
         R"(sprite: the path "../../etc/passwd" must be relative and stay inside the content folder)"},
        {"Image", R"({"sprite": "sprites/none.png"})",
         R"(sprite: no content file "sprites/none.png")"},
        {"Image", R"({"icon": "skul"})",
         R"(icon: expected one of none, coin, skull, lock, aim, hand, star, arrow, check, circle, )"
         R"(rifle, twingun, cannon, autocannon, minigun, found the string "skul")"},
        {"Canvas", R"({"size": [0, 1280]})", "size/0: must be from 1 to 16384, found 0"},
        {"Text", R"({"fontSize": 0})", "fontSize: must be from 1 to 1024, found 0"},
        {"Text", R"({"text": ")" + std::string(1025, 'x') + R"("})",
         "text: must be at most 1024 bytes long, found 1025"},
    };
    // Starts from an empty set, so RegisterUiTypes alone has to supply Image, Canvas and Text.
    ContentTypes types;
    RegisterUiTypes(types);
    for (const UiCase& c : cases) {
        Folder folder;
        // The component is the only one on the root, so every problem shares the prefix used
        // below. The name becomes a std::string because two character pointers cannot be joined
        // with +.
        folder.File("scene.json", R"({"root": {"name": "Main", "components": [{"type": ")" +
                                      std::string(c.component) + R"(", "fields": )" + c.fields +
                                      "}]}}");
        Scene scene;
        LoadedContent loaded = LoadContent(folder.source, types, scene);
        // A single expected line means that there must be one problem and no more.
        EXPECT_THAT(loaded.problems.Lines(),
                    testing::ElementsAre("scene.json: /root/components/0/fields/" + c.expected))
            << c.component << " " << c.fields.substr(0, 40);
    }
}
