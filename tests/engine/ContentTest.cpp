// Loading content: every field kind, templates built on templates and holding instances of
// templates, and every kind of problem.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/ContentFixtures.h"
#include "support/TempFolder.h"

using namespace engine;
using namespace content_fixtures;

namespace {

// Loads small sets of content files and checks both outcomes: the templates, assets and scene of a
// good load, and the problem lines of a bad one. A Folder gathers the files, Loaded runs
// LoadContent on it, and a test then inspects the result or instantiates copies from it.
// DialFolder and HarbourFolder supply good content; ProblemCases is a table of bad content with
// one expected line per case. Tests that use the content first assert that there are no problems.
// The ContentPaths tests at the end check path rules and reading from disk.
Folder DialFolder() {
    Folder folder;
    folder.File("templates/Dial.json", kDial)
        .File("templates/Spare.json", R"({"root": {"components": [{"type": "Gauge"}]}})")
        .File("assets/ammo.json", kAmmo)
        .File("sprites/dial.png", "");
    return folder;
}

// Holds one load and the scene it went into. The scene is declared first because members are built
// in that order and LoadContent needs a finished scene; on destruction the result goes first and
// the scene last. content() dereferences a pointer that is null when the load had problems, so
// call it only after asserting that problems is empty.
struct Loaded {
    Scene scene;
    LoadedContent result;
    explicit Loaded(const Folder& folder)
        : result(LoadContent(folder.source, FixtureTypes(), scene)) {}
    const Content& content() const { return *result.content; }
};

}  // namespace

TEST(ContentLoading, EveryFieldKindLoadsAndSurvivesACopy) {
    Loaded loaded(DialFolder());
    ASSERT_TRUE(loaded.result.problems.Empty()) << loaded.result.problems.Text();
    // FindTemplate gives the loaded template itself, and Instantiate makes a copy of it in the
    // scene. The checks below look at the copy, so they prove both that a field was read and that
    // copying kept it.
    SceneObject& dial = loaded.scene.Instantiate(*loaded.content().FindTemplate("Dial"));
    SceneObject& needle = *dial.FindChild("Needle");
    const Gauge& gauge = *dial.GetComponent<Gauge>();

    EXPECT_EQ(gauge.count, 4);
    EXPECT_EQ(gauge.level, 0.5f);
    EXPECT_TRUE(gauge.on);
    EXPECT_EQ(gauge.label, "depth");
    EXPECT_EQ(gauge.size, Vec2(1, 2));
    EXPECT_EQ(gauge.offset, Vec3(1, 2, 3));
    EXPECT_EQ(gauge.margins, Vec4(1, 2, 3, 4));
    // A quarter turn goes through rounded sines and cosines, so the rotation is compared by the
    // angle between the two, with a small tolerance, where the other fields are compared exactly.
    EXPECT_LT(AngleBetween(gauge.turn, EulerRotation({0, 90, 0})), 1e-3f);
    // Channels run from 0 to 1, so an alpha of 128 out of 255 is about 0.502. The extra
    // parentheses keep the commas inside the braces from splitting the macro's arguments, as they
    // do for the vectors below.
    EXPECT_EQ(gauge.tint, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(gauge.side, Side::player);
    EXPECT_EQ(gauge.icon.path, "sprites/dial.png");
    EXPECT_EQ(gauge.sides, (std::vector<Side>{Side::player, Side::enemy}));
    EXPECT_EQ(gauge.grid, (std::vector<std::vector<int>>{{1, 2}, {3}}));
    // The size is asserted because indexing a shorter vector would be undefined. Each mount is a
    // record whose point refers to a node, so references nested inside list elements have to be
    // remapped into the copy as well.
    ASSERT_EQ(gauge.mounts.size(), 2u);
    EXPECT_EQ(gauge.mounts[0].point.Get(), &needle.FindChild("Tip")->node()) << "remapped";
    EXPECT_EQ(gauge.mounts[0].delay, 0.25f) << "a record keeps its defaults";
    EXPECT_EQ(gauge.mounts[1].point.Get(), &dial.node());
    EXPECT_EQ(gauge.mounts[1].delay, 1.0f);

    // References inside the template point into the copy.
    EXPECT_EQ(gauge.target.Get(), &needle);
    // The type of the field decides which part of an object it points at: target gets the object,
    // pivot a node and recorder a HookRecorder component.
    EXPECT_EQ(gauge.pivot.Get(), &needle.FindChild("Tip")->node());
    EXPECT_EQ(gauge.recorder.Get(), needle.GetComponent<HookRecorder>());
    ASSERT_EQ(gauge.pivots.size(), 2u);
    EXPECT_EQ(gauge.pivots[0].Get(), &dial.node());
    EXPECT_EQ(gauge.pivots[1].Get(), &needle.node());
    // References to other templates and assets keep their target.
    EXPECT_EQ(gauge.prefab.Get(), loaded.content().FindTemplate("Spare")->GetComponent<Gauge>());
    EXPECT_EQ(gauge.ammo.Get(), loaded.content().FindAsset<Ammo>("Shell"));
    EXPECT_EQ(needle.node().LocalPosition(), Vec3(0, 1, 0));
    EXPECT_EQ(needle.GetComponent<HookRecorder>()->label, "needle");
}

TEST(ContentLoading, AssetsKeepTheirDefaultsWhereContentIsSilent) {
    Loaded loaded(DialFolder());
    ASSERT_TRUE(loaded.result.problems.Empty()) << loaded.result.problems.Text();
    const Ammo& shell = *loaded.content().FindAsset<Ammo>("Shell");
    EXPECT_EQ(shell.Name(), "Shell");
    EXPECT_EQ(shell.damage, 9);
    EXPECT_EQ(shell.speed, 1.0f);
    EXPECT_EQ(shell.side, Side::player);
    EXPECT_EQ(shell.shell.Get(), loaded.content().FindTemplate("Spare"));
    EXPECT_EQ(loaded.content().FindAsset<Tuning>("Config")->reward, 0);
    EXPECT_EQ(loaded.content().FindAsset<Tuning>("Shell"), nullptr) << "wrong type reads as none";
    // Asking for the common base type Asset finds assets of both types, Shell as Ammo and Config
    // as Tuning.
    EXPECT_EQ(loaded.content().AssetsOfType<Asset>().size(), 2u);
}

TEST(ContentLoading, EventListsCallTheirOperationsOnTheCopy) {
    Loaded loaded(DialFolder());
    ASSERT_TRUE(loaded.result.problems.Empty()) << loaded.result.problems.Text();
    SceneObject& dial = loaded.scene.Instantiate(*loaded.content().FindTemplate("Dial"));
    Gauge& gauge = *dial.GetComponent<Gauge>();
    Gauge& needleGauge = *dial.FindChild("Needle")->GetComponent<Gauge>();

    gauge.onChange.Invoke(0.25f);
    // SetLevel receives the 0.25 given to Invoke, while SetCount is called with 7, which the call
    // did not give and which therefore comes from its binding. ElementsAre also fixes the order of
    // the two calls. Reset lands in the list of the needle's Gauge, since each Gauge records its
    // own calls.
    EXPECT_THAT(gauge.calls, testing::ElementsAre("SetLevel 0.250000", "SetCount 7"));
    EXPECT_THAT(needleGauge.calls, testing::ElementsAre("Reset"));
    // The template's own components were not called.
    EXPECT_TRUE(loaded.content().FindTemplate("Dial")->GetComponent<Gauge>()->calls.empty());

    // A binding that needs a value the call does not give is reported and skipped.
    LogCapture log;
    // The LogCapture has to exist before this call to hold its report. With no argument given,
    // SetLevel has nothing to take its number from, whereas SetCount still has its 7.
    gauge.onChange.Invoke();
    EXPECT_TRUE(
        log.Contains("cannot call Gauge.SetLevel on 'Dial': it takes a number, given nothing"))
        << log.Text();
    EXPECT_EQ(gauge.calls.back(), "SetCount 7");
}

TEST(ContentLoading, TheSceneBecomesLiveOnlyWhenInstantiated) {
    Folder folder = DialFolder();
    // The path Hub starts at the scene's root, Main, and serves two fields: object takes the
    // object itself, and recorder takes the HookRecorder on it.
    folder.File("scene.json", R"({"root": {"name": "Main", "children": [
        {"name": "Hub", "components": [{"type": "HookRecorder", "fields": {"label": "hub"}},
                                        {"type": "Linker", "fields": {"object": "Hub",
                                                                      "recorder": "Hub"}}]}]}})");
    // The journal is made before the load, so that a hook running during loading would show up in
    // it. It must be empty after the load, and after InstantiateScene it must hold Created before
    // Enabled.
    testing_components::Journal journal;
    Loaded loaded(folder);
    ASSERT_TRUE(loaded.result.problems.Empty()) << loaded.result.problems.Text();
    EXPECT_TRUE(journal.lines.empty()) << "nothing runs while loading";

    SceneObject& main = loaded.content().InstantiateScene(loaded.scene);
    EXPECT_EQ(main.Name(), "Main");
    EXPECT_THAT(journal.lines, testing::ElementsAre("hub:Created", "hub:Enabled"));
    EXPECT_EQ(main.FindChild("Hub")->GetComponent<Linker>()->recorder.Get(),
              main.FindChild("Hub")->GetComponent<HookRecorder>());
}

// Follows a chain of three templates, Boat, FastBoat and FlagBoat, each of the last two written as
// changes to the one before. An override is keyed by the path of an object, with the empty path
// for the root. Under that key, components changes fields of components that exist, while
// addComponents and addChildren append new ones. FlagBoat has to see what FastBoat added, and Boat
// must show none of it.
TEST(ContentLoading, DerivedTemplatesOverrideAndAdd) {
    Folder folder;
    folder
        .File("templates/Boat.json", R"({"root": {
            "components": [{"type": "Linker", "fields": {"number": 1, "text": "base",
                                                         "object": "Gun"}}],
            "children": [{"name": "Gun", "components": [{"type": "HookRecorder",
                                                         "fields": {"label": "gun"}}]},
                         {"name": "Hull", "scale": 2}]}})")
        .File("templates/FastBoat.json", R"({"base": "Boat", "overrides": {
            "": {"position": [0, 0, 5],
                 "components": {"Linker": {"fields": {"number": 2}}},
                 "addChildren": [{"name": "Flag"}]},
            "Gun": {"active": false,
                    "addComponents": [{"type": "HookRecorder", "fields": {"label": "second"}}]}}})")
        .File("templates/FlagBoat.json", R"({"base": "FastBoat", "overrides": {
            "Gun": {"components": {"HookRecorder#1": {"fields": {"label": "third"}}}},
            "Flag": {"addComponents": [{"type": "HookRecorder", "enabled": false}]}}})");
    Loaded loaded(folder);
    ASSERT_TRUE(loaded.result.problems.Empty()) << loaded.result.problems.Text();

    SceneObject& fast = *loaded.content().FindTemplate("FastBoat");
    EXPECT_EQ(fast.Name(), "FastBoat");
    const Linker& linker = *fast.GetComponent<Linker>();
    EXPECT_EQ(linker.number, 2) << "overridden";
    EXPECT_EQ(linker.text, "base") << "inherited";
    EXPECT_EQ(linker.object.Get(), fast.FindChild("Gun")) << "paths resolve in the derived tree";
    EXPECT_EQ(fast.node().LocalPosition(), Vec3(0, 0, 5));
    // A single number for scale stands for all three axes, so 2 becomes (2, 2, 2).
    EXPECT_EQ(fast.FindChild("Hull")->node().LocalScale(), Vec3(2, 2, 2));
    EXPECT_NE(fast.FindChild("Flag"), nullptr);
    EXPECT_FALSE(fast.FindChild("Gun")->ActiveSelf());
    EXPECT_EQ(fast.FindChild("Gun")->GetComponents<HookRecorder>().size(), 2u);

    // The base is untouched.
    SceneObject& boat = *loaded.content().FindTemplate("Boat");
    EXPECT_EQ(boat.GetComponent<Linker>()->number, 1);
    EXPECT_EQ(boat.FindChild("Flag"), nullptr);
    EXPECT_TRUE(boat.FindChild("Gun")->ActiveSelf());

    SceneObject& flag = *loaded.content().FindTemplate("FlagBoat");
    // The number after # counts from 0 among the components of that type, so HookRecorder#1 is the
    // second one, which FastBoat added. Its label goes from "second" to "third", and recorder 0
    // keeps "gun".
    auto recorders = flag.FindChild("Gun")->GetComponents<HookRecorder>();
    ASSERT_EQ(recorders.size(), 2u);
    EXPECT_EQ(recorders[0]->label, "gun");
    EXPECT_EQ(recorders[1]->label, "third");
    EXPECT_FALSE(flag.FindChild("Flag")->GetComponent<HookRecorder>()->Enabled());

    // References are remapped for a derived template too: the path Gun was written in Boat, led to
    // the gun of the derived tree, and now leads to the gun of the copy.
    SceneObject& copy = loaded.scene.Instantiate(flag);
    EXPECT_EQ(copy.GetComponent<Linker>()->object.Get(), copy.FindChild("Gun"));
}

namespace {

// A boat whose gun refers to parts of the boat, and a harbour holding two of them.
Folder HarbourFolder() {
    // The two files write paths from different starting points. Gun in the Boat file is read from
    // the boat's root, wherever that boat is placed. The paths in the Harbour file, including
    // those inside the overrides of Boat2, are read from the harbour's root, so Pier and Boat2
    // name children of the harbour even when written deep inside an instance.
    Folder folder;
    folder
        .File("templates/Boat.json", R"({"root": {
            "position": [1, 0, 0],
            "components": [{"type": "Linker", "fields": {"object": "Gun", "number": 1}}],
            "children": [{"name": "Gun", "components": [{"type": "HookRecorder",
                                                         "fields": {"label": "gun"}}]}]}})")
        .File("templates/Harbour.json", R"({"root": {
            "components": [{"type": "Linker", "fields": {"object": "Boat2/Gun",
                                                         "objects": ["Boat1", "Boat1/Gun"]}}],
            "children": [
              {"name": "Pier"},
              {"instance": "Boat", "name": "Boat1"},
              {"instance": "Boat", "name": "Boat2", "position": [0, 0, 9], "active": false,
               "overrides": {
                 "": {"components": {"Linker": {"fields": {"number": 2, "node": "Pier"}}}},
                 "Gun": {"addChildren": [{"name": "Flag", "components": [
                           {"type": "Linker", "fields": {"object": "Boat2"}}]}]}}}]}})");
    return folder;
}

}  // namespace

TEST(ContentInstances, EachCopyIsPlacedOverriddenAndRefersIntoItself) {
    Loaded loaded(HarbourFolder());
    ASSERT_TRUE(loaded.result.problems.Empty()) << loaded.result.problems.Text();
    SceneObject& harbour = loaded.scene.Instantiate(*loaded.content().FindTemplate("Harbour"));
    SceneObject& boat1 = *harbour.FindChild("Boat1");
    SceneObject& boat2 = *harbour.FindChild("Boat2");

    // Boat1 gives no position and keeps the template's (1, 0, 0). Boat2's position replaces the
    // template's and is not added to it, or the result would be (1, 0, 9).
    EXPECT_EQ(boat1.node().LocalPosition(), Vec3(1, 0, 0)) << "the template's own placement";
    EXPECT_EQ(boat2.node().LocalPosition(), Vec3(0, 0, 9)) << "the instance's placement";
    EXPECT_TRUE(boat1.ActiveSelf());
    EXPECT_FALSE(boat2.ActiveSelf());

    // The boat's own path "Gun" starts at each copy's root.
    EXPECT_EQ(boat1.GetComponent<Linker>()->object.Get(), boat1.FindChild("Gun"));
    EXPECT_EQ(boat2.GetComponent<Linker>()->object.Get(), boat2.FindChild("Gun"));
    EXPECT_EQ(boat1.GetComponent<Linker>()->number, 1);
    EXPECT_EQ(boat2.GetComponent<Linker>()->number, 2) << "overridden in one copy only";
    EXPECT_EQ(boat1.FindChild("Gun/Flag"), nullptr);

    // What the harbour's file writes starts at the harbour, into the copies and out of them.
    const Linker& harbourLinker = *harbour.GetComponent<Linker>();
    // This reference crosses into an instance from outside: Boat2/Gun passes through the root of
    // the copy to a child that comes from the Boat file.
    EXPECT_EQ(harbourLinker.object.Get(), boat2.FindChild("Gun"));
    ASSERT_EQ(harbourLinker.objects.size(), 2u);
    EXPECT_EQ(harbourLinker.objects[0].Get(), &boat1);
    EXPECT_EQ(harbourLinker.objects[1].Get(), boat1.FindChild("Gun"));
    // The opposite direction: Pier is written in an override inside Boat2 but names a sibling of
    // the boat. Read from the boat's own root it would not resolve, as a boat has no Pier.
    EXPECT_EQ(boat2.GetComponent<Linker>()->node.Get(), &harbour.FindChild("Pier")->node());
    // Flag was added inside the instance by the harbour's file, so its path Boat2 is read from the
    // harbour too and leads back up to the boat that holds it.
    EXPECT_EQ(boat2.FindChild("Gun/Flag")->GetComponent<Linker>()->object.Get(), &boat2);

    // The boat template itself is untouched.
    SceneObject& boat = *loaded.content().FindTemplate("Boat");
    EXPECT_EQ(boat.GetComponent<Linker>()->number, 1);
    EXPECT_EQ(boat.FindChild("Gun/Flag"), nullptr);
}

// Stacks the ways of reusing a template. Fleet holds an instance of Harbour, which holds instances
// of Boat; BigFleet is based on Fleet and adds an instance of Boat; and the scene holds an
// instance of BigFleet under the name Fleet. Through all these layers a path keeps starting at the
// root of the template whose file wrote it.
TEST(ContentInstances, InstancesNestAndGoWhereverChildrenGo) {
    Folder folder = HarbourFolder();
    folder
        .File("templates/Fleet.json", R"({"root": {"children": [
            {"instance": "Harbour", "name": "North",
             "overrides": {"Boat1/Gun": {"components": {"HookRecorder": {"fields": {
                                            "label": "north gun"}}}}}}]}})")
        .File("templates/BigFleet.json", R"({"base": "Fleet", "overrides": {
            "": {"addChildren": [{"instance": "Boat", "name": "Scout"}]},
            "North/Boat1": {"components": {"Linker": {"fields": {"object": "Scout"}}}}}})")
        .File("scene.json", R"({"root": {"name": "Main", "children": [
            {"instance": "BigFleet", "name": "Fleet"}]}})");
    Loaded loaded(folder);
    ASSERT_TRUE(loaded.result.problems.Empty()) << loaded.result.problems.Text();

    SceneObject& main = loaded.content().InstantiateScene(loaded.scene);
    SceneObject& fleet = *main.FindChild("Fleet");
    SceneObject& north = *fleet.FindChild("North");
    EXPECT_EQ(fleet.FindChild("North/Boat1/Gun")->GetComponent<HookRecorder>()->label, "north gun");
    // Scout is written in BigFleet as an override on North/Boat1, so it is read from BigFleet's
    // root, two objects above the boat. It replaces the Gun that the Boat file gave this field,
    // for this one boat; the Linker on Scout, checked below, still leads to its own gun.
    EXPECT_EQ(north.FindChild("Boat1")->GetComponent<Linker>()->object.Get(),
              fleet.FindChild("Scout"))
        << "a derived template's override points out of the instance";
    EXPECT_EQ(north.GetComponent<Linker>()->object.Get(), north.FindChild("Boat2/Gun"))
        << "the harbour's paths start at its copy, two instances deep";
    EXPECT_EQ(fleet.FindChild("Scout")->GetComponent<Linker>()->object.Get(),
              fleet.FindChild("Scout/Gun"));
    // The label override belongs to Fleet, so it shows in Fleet's own template and not just in
    // what is built on it.
    EXPECT_EQ(loaded.content()
                  .FindTemplate("Fleet")
                  ->FindChild("North/Boat1/Gun")
                  ->GetComponent<HookRecorder>()
                  ->label,
              "north gun");
}

// ---- problems -----------------------------------------------------------------------------------

namespace {

// A small set of files and the single line it should produce. The line is compared whole and must
// be the only one, so a second line that merely follows from the first mistake would fail the
// case.
struct ProblemCase {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;
    std::string expected;  // one whole problem line
};

// Puts the Gauge at /root/components/0, the place that kField spells out, so a case has to write
// only the fields. The Needle child is there for references: a path to it resolves, and the
// recorder case can then fail because Needle has no HookRecorder.
std::string GaugeTemplate(const std::string& fields) {
    return R"({"root": {"children": [{"name": "Needle"}], "components": [{"type": "Gauge", "fields": )" +
           fields + "}]}}";
}

const std::string kField = "templates/A.json: /root/components/0/fields/";

// Pointers follow JSON Pointer: a slash in a key is written ~1 and a tilde ~0, so a/b~c becomes
// a~1b~0c, and the empty key of a root override shows as two slashes in a row. A cycle is reported
// where it closes: with A based on B and B on A, the line names B.json, whose base leads back. The
// count 3000000000 is refused because a signed 32-bit integer ends at 2147483647, and the argument
// 18446744073709551615 is 2^64 - 1, beyond even a signed 64-bit one.
std::vector<ProblemCase> ProblemCases() {
    return {
        {"unknown component type",
         {{"templates/A.json", R"({"root": {"components": [{"type": "Nope"}]}})"}},
         R"(templates/A.json: /root/components/0/type: unknown component type "Nope")"},
        {"unknown field",
         {{"templates/A.json",
           R"({"root": {"components": [{"type": "HookRecorder", "fields": {"lable": "x"}}]}})"}},
         R"(templates/A.json: /root/components/0/fields/lable: HookRecorder has no field "lable"; it has label)"},
        {"string for an integer",
         {{"templates/A.json", GaugeTemplate(R"({"count": "four"})")}},
         kField + R"(count: expected an integer, found the string "four")"},
        {"fraction for an integer",
         {{"templates/A.json", GaugeTemplate(R"({"count": 1.5})")}},
         kField + "count: expected an integer, found the number 1.5"},
        {"integer out of range",
         {{"templates/A.json", GaugeTemplate(R"({"count": 3000000000})")}},
         kField + "count: expected a 32-bit integer, found the number 3000000000"},
        {"boolean for a number",
         {{"templates/A.json", GaugeTemplate(R"({"level": true})")}},
         kField + "level: expected a number, found true"},
        {"short vector",
         {{"templates/A.json", GaugeTemplate(R"({"offset": [1, 2]})")}},
         kField + "offset: expected an array of 3 numbers, found an array of 2"},
        {"bad colour",
         {{"templates/A.json", GaugeTemplate(R"({"tint": "#zz0000"})")}},
         kField +
             R"(tint: expected a colour "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1, found the string "#zz0000")"},
        {"unknown enumeration value",
         {{"templates/A.json", GaugeTemplate(R"({"side": "neutral"})")}},
         kField + R"(side: expected one of enemy, player, found the string "neutral")"},
        {"list element of the wrong kind",
         {{"templates/A.json", GaugeTemplate(R"({"sides": ["player", 3]})")}},
         kField + "sides/1: expected one of enemy, player, found the number 3"},
        {"unresolved path",
         {{"templates/A.json", GaugeTemplate(R"({"target": "Mast"})")}},
         kField + R"(target: no object at path "Mast" in "A")"},
        {"unknown template",
         {{"templates/A.json", GaugeTemplate(R"({"prefab": {"template": "Ghost"}})")}},
         kField + R"(prefab/template: no template named "Ghost")"},
        {"component missing on the target",
         {{"templates/A.json", GaugeTemplate(R"({"recorder": "Needle"})")}},
         kField +
             "recorder: 'A/Needle' has no HookRecorder component for a HookRecorder reference"},
        {"unknown asset",
         {{"templates/A.json", GaugeTemplate(R"({"ammo": "Nothing"})")}},
         kField + R"(ammo: no asset named "Nothing")"},
        {"asset of the wrong type",
         {{"templates/A.json", GaugeTemplate(R"({"ammo": "Config"})")},
          {"assets/config.json", R"({"name": "Config", "type": "Tuning"})"}},
         kField + R"(ammo: asset "Config" is of type Tuning, expected Ammo)"},
        {"asset referring by path",
         {{"assets/ammo.json", R"({"name": "Shell", "type": "Ammo", "fields": {"shell": "Gun"}})"}},
         R"(assets/ammo.json: /fields/shell: an asset can refer only to templates, as {"template": "Name"})"},
        {"content path climbing out",
         {{"templates/A.json", GaugeTemplate(R"({"icon": "sprites/../../secret.png"})")}},
         kField +
             R"(icon: the path "sprites/../../secret.png" must be relative and stay inside the content folder)"},
        {"absolute content path",
         {{"templates/A.json", GaugeTemplate(R"({"icon": "/etc/passwd"})")}},
         kField +
             R"(icon: the path "/etc/passwd" must be relative and stay inside the content folder)"},
        {"missing content file",
         {{"templates/A.json", GaugeTemplate(R"({"icon": "sprites/none.png"})")}},
         kField + R"(icon: no content file "sprites/none.png")"},
        {"binding to a missing operation",
         {{"templates/A.json",
           GaugeTemplate(R"({"onChange": [{"target": "", "operation": "Explode"}]})")}},
         kField + R"(onChange/0/operation: no component of 'A' has an operation "Explode")"},
        {"binding with the wrong argument",
         {{"templates/A.json",
           GaugeTemplate(
               R"({"onChange": [{"target": "", "operation": "SetCount", "argument": "many"}]})")}},
         kField + "onChange/0/argument: Gauge.SetCount takes an integer, given a string"},
        {"record with an unknown field",
         {{"templates/A.json", GaugeTemplate(R"({"mounts": [{"pont": ""}]})")}},
         kField + R"(mounts/0/pont: Mount has no field "pont")"},
        {"record that is not an object",
         {{"templates/A.json", GaugeTemplate(R"({"mounts": [3]})")}},
         kField + "mounts/0: expected a Mount record, found the number 3"},
        {"binding argument beyond an integer",
         {{"templates/A.json",
           GaugeTemplate(
               R"({"onChange": [{"target": "", "operation": "SetCount", "argument": 18446744073709551615}]})")}},
         kField + "onChange/0/argument: expected a boolean, number or string, found the number "
                  "18446744073709551615"},
        {"template cycle",
         {{"templates/A.json", R"({"base": "B"})"}, {"templates/B.json", R"({"base": "A"})"}},
         "templates/B.json: /base: templates are based on or instance each other in a cycle: "
         "A -> B -> A"},
        {"template based on itself",
         {{"templates/A.json", R"({"base": "A"})"}},
         "templates/A.json: /base: templates are based on or instance each other in a cycle: "
         "A -> A"},
        {"cycle through an instance and a base",
         {{"templates/A.json", R"({"root": {"children": [{"name": "X"}, {"instance": "B"}]}})"},
          {"templates/B.json", R"({"base": "C"})"},
          {"templates/C.json", R"({"root": {"children": [{"instance": "A", "name": "Inner"}]}})"}},
         "templates/C.json: /root/children/0/instance: templates are based on or instance each "
         "other in a cycle: A -> B -> C -> A"},
        {"template instancing itself in an override",
         {{"templates/B.json", R"({"root": {}})"},
          {"templates/A.json",
           R"({"base": "B", "overrides": {"": {"addChildren": [{"instance": "A"}]}}})"}},
         "templates/A.json: /overrides//addChildren/0/instance: templates are based on or "
         "instance each other in a cycle: A -> A"},
        {"instance of a missing template",
         {{"templates/A.json", R"({"root": {"children": [{"instance": "Ghost"}]}})"}},
         R"(templates/A.json: /root/children/0/instance: no template named "Ghost")"},
        {"override of a missing object in an instance",
         {{"templates/B.json", R"({"root": {}})"},
          {"templates/A.json",
           R"({"root": {"children": [{"instance": "B", "overrides": {"Mast": {}}}]}})"}},
         R"(templates/A.json: /root/children/0/overrides/Mast: no object at path "Mast" in template "B")"},
        {"instance with the keys of an object",
         {{"templates/B.json", R"({"root": {}})"},
          {"templates/A.json", R"({"root": {"children": [{"instance": "B", "components": []}]}})"}},
         R"(templates/A.json: /root/children/0/components: unknown key "components"; an instance has instance, name, active, position, rotation, scale and overrides)"},
        {"two instances of one name",
         {{"templates/B.json", R"({"root": {}})"},
          {"templates/A.json",
           R"({"root": {"children": [{"instance": "B"}, {"instance": "B"}]}})"}},
         R"(templates/A.json: /root/children/1/name: two children of "A" are named "B"; paths must be unique)"},
        {"renaming onto a sibling",
         {{"templates/B.json", R"({"root": {"children": [{"name": "Gun"}, {"name": "Mast"}]}})"},
          {"templates/A.json", R"({"base": "B", "overrides": {"Mast": {"name": "Gun"}}})"}},
         R"(templates/A.json: /overrides/Mast/name: two children of "A" are named "Gun"; paths must be unique)"},
        {"renaming an instance's root in its overrides",
         {{"templates/B.json", R"({"root": {}})"},
          {"templates/A.json",
           R"({"root": {"children": [{"instance": "B", "overrides": {"": {"name": "C"}}}]}})"}},
         R"(templates/A.json: /root/children/0/overrides//name: the root is named by the template, or by the instance's own "name")"},
        {"a root that is an instance",
         {{"templates/B.json", R"({"root": {}})"},
          {"templates/A.json", R"({"root": {"instance": "B", "name": "A"}})"}},
         R"(templates/A.json: /root/instance: a template's root is not an instance; build on a template with "base")"},
        {"reference of an instance's own field into the outer template",
         {{"templates/B.json",
           R"({"root": {"components": [{"type": "Linker", "fields": {"object": "Pier"}}]}})"},
          {"templates/A.json", R"({"root": {"children": [{"name": "Pier"}, {"instance": "B"}]}})"}},
         R"(templates/B.json: /root/components/0/fields/object: no object at path "Pier" in "B")"},
        {"missing base",
         {{"templates/A.json", R"({"base": "Ghost"})"}},
         R"(templates/A.json: /base: no template named "Ghost")"},
        {"override of a missing object",
         {{"templates/B.json", R"({"root": {}})"},
          {"templates/A.json", R"({"base": "B", "overrides": {"Mast": {}}})"}},
         R"(templates/A.json: /overrides/Mast: no object at path "Mast" in base template)"},
        {"override of a missing component",
         {{"templates/B.json", R"({"root": {}})"},
          {"templates/A.json",
           R"({"base": "B", "overrides": {"": {"components": {"Gauge": {}}}}})"}},
         R"(templates/A.json: /overrides//components/Gauge: "A" has no Gauge component to override; add one with addComponents)"},
        {"duplicate asset names",
         {{"assets/a.json", R"([{"name": "Config", "type": "Tuning"}])"},
          {"assets/b.json", R"({"name": "Config", "type": "Tuning"})"}},
         R"(assets/b.json: /name: asset name "Config" is already used at assets/a.json: /0)"},
        {"duplicate template names",
         {{"templates/a/X.json", R"({"root": {}})"}, {"templates/b/X.json", R"({"root": {}})"}},
         R"(templates/b/X.json: /: template name "X" is already used by templates/a/X.json)"},
        {"unknown asset type",
         {{"assets/a.json", R"({"name": "Config", "type": "Weather"})"}},
         R"(assets/a.json: /type: unknown asset type "Weather")"},
        {"misspelt object key",
         {{"templates/A.json", R"({"root": {"positon": [0, 0, 0]}})"}},
         R"(templates/A.json: /root/positon: unknown key "positon"; an object has name, active, position, rotation, scale, components and children, or is an instance)"},
        {"two children of one name",
         {{"templates/A.json", R"({"root": {"children": [{"name": "Gun"}, {"name": "Gun"}]}})"}},
         R"(templates/A.json: /root/children/1/name: two children of "A" are named "Gun"; paths must be unique)"},
        {"template root under another name",
         {{"templates/A.json", R"({"root": {"name": "B"}})"}},
         R"(templates/A.json: /root/name: a template's root is named after its file, "A")"},
        {"JSON outside the known folders",
         {{"levels/one.json", "{}"}},
         "levels/one.json: /: a JSON file belongs in templates/ or assets/, or is scene.json"},
        {"key with a slash is escaped in the pointer",
         {{"templates/A.json",
           R"({"root": {"components": [{"type": "Gauge", "fields": {"a/b~c": 1}}]}})"}},
         "templates/A.json: /root/components/0/fields/a~1b~0c: Gauge has no field \"a/b~c\"; it "
         "has "
         "count, level, on, label, size, offset, margins, turn, tint, side, target, pivot, "
         "recorder, prefab, ammo, onChange, icon, sides, pivots, grid, mounts"},
    };
}

}  // namespace

TEST(ContentProblems, EachProblemNamesFilePointerAndExpectation) {
    for (const ProblemCase& c : ProblemCases()) {
        // A plain Folder brings no complaint about the scene, which Folder(false) does, so the
        // only line expected is that of the case itself.
        Folder folder;
        for (const auto& [path, text] : c.files)
            folder.File(path, text);
        Loaded loaded(folder);
        // One problem is enough to withhold the content altogether; the parts that were good are
        // not handed out.
        EXPECT_EQ(loaded.result.content, nullptr) << c.what;
        EXPECT_THAT(loaded.result.problems.Lines(), testing::ElementsAre(c.expected)) << c.what;
    }
}

TEST(ContentProblems, MalformedJsonAndMissingSceneAreReported) {
    // Passing false leaves the folder without a scene.json, as the second expectation shows. Both
    // lines come from one load, so text that fails to parse does not stop the check for the scene.
    // The first expectation leaves out the detail after the colon, which is the parser's wording.
    Folder folder(false);
    folder.File("templates/A.json", R"({"root": )");
    Loaded loaded(folder);
    EXPECT_TRUE(loaded.result.problems.Contains("templates/A.json: /: not valid JSON: "))
        << loaded.result.problems.Text();
    EXPECT_TRUE(loaded.result.problems.Contains("scene.json: /: missing: the live scene at start"));
}

TEST(ContentProblems, AllProblemsComeTogetherInDocumentOrder) {
    Folder folder;
    // Three wrong fields in one component give three lines: a value that cannot be read is
    // reported, and the next field is still checked. ElementsAre holds the lines to the order in
    // which the fields are written: count, level, label.
    folder.File("templates/A.json", GaugeTemplate(R"({"count": "x", "level": "y", "label": 3})"));
    Loaded loaded(folder);
    EXPECT_THAT(loaded.result.problems.Lines(),
                testing::ElementsAre(kField + R"(count: expected an integer, found the string "x")",
                                     kField + R"(level: expected a number, found the string "y")",
                                     kField + "label: expected a string, found the number 3"));
}

TEST(ContentProblems, EachInstanceOfABrokenTemplateSaysSo) {
    Folder folder;
    // The mistake in B is described once, under B's own file. A has nothing wrong of its own, yet
    // each place that instances B gets a line. ElementsAre also requires the cause to come before
    // its two consequences.
    folder.File("templates/B.json", R"({"root": []})")
        .File("templates/A.json", R"({"root": {"children": [{"instance": "B", "name": "B1"},
                                                             {"instance": "B", "name": "B2"}]}})");
    Loaded loaded(folder);
    EXPECT_THAT(
        loaded.result.problems.Lines(),
        testing::ElementsAre(
            R"(templates/B.json: /root: expected an object {"name": ..., "components": ..., "children": ...}, found an array of 0)",
            R"(templates/A.json: /root/children/0/instance: template "B" has problems)",
            R"(templates/A.json: /root/children/1/instance: template "B" has problems)"));
}

TEST(ContentProblems, NothingIsKeptAfterAFailedLoad) {
    Folder folder = DialFolder();
    // The dial files load on their own, as other tests show, yet this one bad file fails the whole
    // load. The scene given to LoadContent can hold template roots, so the test runs a frame and
    // then checks that none stay behind.
    folder.File("templates/Broken.json", GaugeTemplate(R"({"count": false})"));
    Loaded loaded(folder);
    ASSERT_FALSE(loaded.result.problems.Empty());
    EXPECT_EQ(loaded.result.content, nullptr);
    loaded.scene.Frame(Time::kFixedDeltaTime);
    EXPECT_TRUE(loaded.scene.TemplateRoots().empty());
}

TEST(ContentProblems, OddDocumentsNeverCrashTheLoader) {
    const char* documents[] = {
        "",
        "null",
        "[]",
        "42",
        "\"text\"",
        R"({"root": null})",
        R"({"root": []})",
        R"({"root": {"components": {}}})",
        R"({"root": {"components": [null, 3, []]}})",
        R"({"root": {"children": [[], null, {"name": ""}]}})",
        R"({"base": 7})",
        R"({"base": "A", "root": {}})",
        R"({"base": "B", "overrides": []})",
        R"({"root": {"components": [{"type": "Gauge", "fields": {"onChange": [null, {"target": 1}]}}]}})",
        R"({"root": {"components": [{"type": "Gauge", "fields": {"grid": [[[1]]], "pivots": [{}]}}]}})",
        R"({"root": {"components": [{"type": "Gauge", "fields": {"prefab": {"template": 1, "path": 2}}}]}})",
        R"({"root": {"scale": "big", "rotation": [1, "x", 3], "active": 1, "name": "A/B"}})",
    };
    for (const char* document : documents) {
        Folder folder;
        folder.File("templates/A.json", document);
        // B is valid, so a document based on it gets past the lookup and is judged on its
        // overrides. Each document is used both as template A and as an asset file, and has to go
        // wrong in at least one of the two roles.
        folder.File("templates/B.json", R"({"root": {}})");
        folder.File("assets/x.json", document);
        Loaded loaded(folder);
        // What counts is that the load returns and reports something; the wording is left open.
        EXPECT_FALSE(loaded.result.problems.Empty()) << document;
    }
}

TEST(ContentPaths, StayInsideTheContentFolder) {
    struct Case {
        const char* path;
        bool inside;
    };
    // The rule is how far a path climbs, not whether it contains "..": a/../b.png goes down one
    // step and back up, while a/../../x.png climbs one step further and leaves the folder. The
    // empty path and "." name the folder itself and not something in it. Backslashes and a drive
    // letter are refused on every platform, though a POSIX system takes them as ordinary
    // characters of a name.
    const Case cases[] = {
        {"sprites/aim.png", true},
        {"a/../b.png", true},
        {"./b.png", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../x.png", false},
        {"a/../../x.png", false},
        {"/etc/passwd", false},
        {"\\share\\x", false},
        {"C:/x.png", false},
        {"a\\..\\..\\x", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsInsideContent(c.path), c.inside) << c.path;
}

TEST(ContentPaths, ReadingAFolderRefusesFilesThatLeadOutside) {
    namespace fs = std::filesystem;
    support::TempFolder temp;
    const fs::path& root = temp.Path();
    fs::create_directories(root / "content" / "templates");
    std::ofstream(root / "content" / "scene.json") << kEmptyScene;
    std::ofstream(root / "content" / "templates" / "A.json") << R"({"root": {}})";
    std::ofstream(root / "secret.json") << "{}";
    // The target lies beside the content folder, not in it, while the link sits in templates under
    // an ordinary name. The path alone looks fine, and only following the link shows where the
    // file really is.
    fs::create_symlink(root / "secret.json", root / "content" / "templates" / "Leak.json");

    ContentProblems problems;
    ContentSource source = ReadContentFolder(root / "content", problems);
    EXPECT_THAT(
        problems.Lines(),
        testing::ElementsAre("templates/Leak.json: /: the file lies outside the content folder"));
    // One refused file does not end the reading: the other two are still in the source.
    EXPECT_TRUE(source.Has("scene.json"));
    EXPECT_TRUE(source.Has("templates/A.json"));
    EXPECT_FALSE(source.Has("templates/Leak.json"));

    ContentProblems missing;
    // A folder that does not exist is reported through the same list, as one problem and not as an
    // exception. The returned source is of no interest here.
    ReadContentFolder(root / "nowhere", missing);
    EXPECT_EQ(missing.Count(), 1u);
}
