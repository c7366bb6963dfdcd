// The UI model: screen areas, the controls' values and notifications, which control a finger
// lands on, what a press does, and a UI authored in content.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/EventList.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiTypes.h"
#include "support/ContentFixtures.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Stands in for the game's handlers: records every call content or code wires to it.
class Listener : public Component {
    GUNWALE_COMPONENT(Listener)

    int pokes = 0;
    // The values are kept in the order they arrive, so tests can check both how often a control
    // notified and with what.
    std::vector<float> levels;
    std::vector<bool> switches;

    // These names are the ones content writes as an operation and the ones Wire looks up, so
    // changing one here breaks both.
    void DeclareOperations(Operations& ops) override {
        ops("Poke", &Listener::Poke);
        ops("Level", &Listener::Level);
        ops("Switch", &Listener::Switch);
    }
    void Poke() { ++pokes; }
    void Level(float value) { levels.push_back(value); }
    void Switch(bool value) { switches.push_back(value); }
};

// Binds the operation without a fixed argument, so the value the event sends reaches the target: a
// slider's new level arrives in Level.
void Wire(EventList& list, Component& target, std::string_view operation) {
    list.Add(Binding{Handle<Component>(target), FindOperation(target, operation), {}});
}

// A canvas with a listener beside it; controls are placed by their centre and size.
struct UiBoard {
    // Members are initialised in the order they are declared, and the two references below call
    // into the scene, so it has to stay first.
    Scene scene;
    SceneObject& canvas = scene.CreateObject("Canvas");
    Listener& listener = scene.CreateObject("Hub").AddComponent<Listener>();

    // Controls are only found under a canvas, so the root gets one before any are placed.
    UiBoard() { canvas.AddComponent<Canvas>(); }

    // Places a control in canvas pixels and gives it its area. The position is set in world terms,
    // so the centre means the same under any parent: a badge at 100, 100 inside a button at 100,
    // 100 covers the button's middle.
    SceneObject& Place(std::string name, Vec2 centre, Vec2 size, SceneObject* parent = nullptr) {
        SceneObject& object = scene.CreateObject(std::move(name), parent ? parent : &canvas);
        object.node().SetPosition({centre, 0});
        object.AddComponent<Rect>().size = size;
        return object;
    }
    // Each button made here pokes the same listener, so the count sums the clicks of all of them.
    // A test that wants a silent button clears its onClick.
    Button& AddButton(std::string name, Vec2 centre, Vec2 size = {100, 100},
                      SceneObject* parent = nullptr) {
        auto& button = Place(std::move(name), centre, size, parent).AddComponent<Button>();
        Wire(button.onClick, listener, "Poke");
        return button;
    }
    Slider& AddSlider(Vec2 centre, Vec2 size) {
        auto& slider = Place("Slider", centre, size).AddComponent<Slider>();
        Wire(slider.onValueChanged, listener, "Level");
        return slider;
    }
    Toggle& AddToggle(Vec2 centre, Vec2 size = {100, 100}) {
        auto& toggle = Place("Toggle", centre, size).AddComponent<Toggle>();
        Wire(toggle.onValueChanged, listener, "Switch");
        return toggle;
    }
    // Lifts where it pressed, with no drag in between.
    void Tap(Vec2 point) {
        Press(scene, point);
        Release(scene, point);
    }
};

}  // namespace

// ---- screen areas ---------------------------------------------------------------------------

TEST(UiRect, ScreenRectFollowsPivotParentsAndScale) {
    struct Case {
        const char* name;
        Vec2 size;
        Vec2 pivot;
        Vec3 parentPosition;
        Vec3 parentScale;
        Vec3 localPosition;
        Vec3 localScale;
        Vec2 expectedMin;
        Vec2 expectedSize;
    };
    const Vec3 one{1, 1, 1};
    // The smallest corner is the position minus pivot times scaled size: 200 - 0.5 * 100 = 150 in
    // the first case. Under the parent scaled by 2, the pivot point lands at 100 + 2 * 10 = 120 on
    // both axes, and a pivot at the top edge puts the corner 100 lower, at y 20. The mirrored
    // panel runs from x 200 down to 100, so its corner is 100 and its width stays positive.
    const Case cases[] = {
        {"centred pivot",
         {100, 50},
         {0.5f, 0.5f},
         {},
         one,
         {200, 300, 0},
         one,
         {150, 275},
         {100, 50}},
        {"bottom-left pivot",
         {100, 50},
         {0, 0},
         {},
         one,
         {200, 300, 0},
         one,
         {200, 300},
         {100, 50}},
        {"top-right pivot", {100, 50}, {1, 1}, {}, one, {200, 300, 0}, one, {100, 250}, {100, 50}},
        {"moved parent",
         {100, 50},
         {0.5f, 0.5f},
         {100, 100, 0},
         one,
         {50, 0, 0},
         one,
         {100, 75},
         {100, 50}},
        {"scaled parent stretches about the pivot",
         {100, 50},
         {0, 1},
         {100, 100, 0},
         {2, 2, 1},
         {10, 10, 0},
         one,
         {120, 20},
         {200, 100}},
        {"own uneven scale",
         {100, 50},
         {0.5f, 0.5f},
         {},
         one,
         {200, 300, 0},
         {0.5f, 2, 1},
         {175, 250},
         {50, 100}},
        {"mirrored keeps a positive size",
         {100, 50},
         {0, 0},
         {},
         one,
         {200, 300, 0},
         {-1, 1, 1},
         {100, 300},
         {100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        SceneObject& parent = scene.CreateObject("Canvas");
        parent.node().SetLocalPosition(c.parentPosition);
        parent.node().SetLocalScale(c.parentScale);
        SceneObject& object = scene.CreateObject("Panel", &parent);
        object.node().SetLocalPosition(c.localPosition);
        object.node().SetLocalScale(c.localScale);
        Rect& rect = object.AddComponent<Rect>();
        rect.size = c.size;
        rect.pivot = c.pivot;

        // No frame has run since the nodes were set, so the area must be worked out from where
        // they stand now.
        PixelRect area = rect.ScreenRect();
        EXPECT_NEAR(area.min.x, c.expectedMin.x, 1e-3f);
        EXPECT_NEAR(area.min.y, c.expectedMin.y, 1e-3f);
        EXPECT_NEAR(area.size.x, c.expectedSize.x, 1e-3f);
        EXPECT_NEAR(area.size.y, c.expectedSize.y, 1e-3f);

        // The probe points come from the expected numbers and not from the area just returned, so
        // the containment test is checked independently.
        Vec2 inside = c.expectedMin + 0.5f * c.expectedSize;
        EXPECT_TRUE(rect.ContainsScreenPoint(inside));
        EXPECT_FALSE(rect.ContainsScreenPoint(c.expectedMin - Vec2(1, 0)));
        EXPECT_FALSE(rect.ContainsScreenPoint(c.expectedMin - Vec2(0, 1)));
        EXPECT_FALSE(rect.ContainsScreenPoint(c.expectedMin + c.expectedSize + Vec2(1, 0)));
        EXPECT_FALSE(rect.ContainsScreenPoint(c.expectedMin + c.expectedSize + Vec2(0, 1)));
    }
}

TEST(UiRect, AnEdgeSharedByNeighboursBelongsToOneOfThem) {
    // An area includes its min edges and excludes its max edges. At x 100 the left one ends and
    // the right one begins, so a finger there hits exactly one of them.
    PixelRect left{{0, 0}, {100, 100}};
    PixelRect right{{100, 0}, {100, 100}};
    EXPECT_TRUE(left.Contains({0, 0})) << "the min corner is inside";
    EXPECT_FALSE(left.Contains({100, 50}));
    EXPECT_TRUE(right.Contains({100, 50}));
    EXPECT_FALSE(left.Contains({50, 100})) << "nor the top edge";
    EXPECT_FALSE((PixelRect{{10, 10}, {0, 0}}).Contains({10, 10})) << "an empty area holds nothing";
}

// ---- control values -------------------------------------------------------------------------

TEST(UiSlider, SetValueClampsRoundsAndNotifiesOnlyOnChange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        float minValue, maxValue;
        bool wholeNumbers;
        float start, set;
        float expected;
        float expectedNormalized;
    };
    // Whole numbers must stay inside the range: between 0.5 and 3.5 a value of 9 becomes 3, not
    // 3.5 or 4, which is (3 - 0.5) / 3 of the way. When the range holds no whole number the value
    // is only clamped, so 0.7 stays and reads as 0.5 / 0.6. In the reversed range 10 is the
    // starting end, hence 0, and the empty range also reads 0 instead of dividing by zero.
    const Case cases[] = {
        {"inside the range", 0, 10, false, 0, 2.5f, 2.5f, 0.25f},
        {"above clamps to max", 0, 10, false, 0, 12, 10, 1},
        {"below clamps to min", 2, 10, false, 5, -3, 2, 0},
        {"the same value", 0, 10, false, 4, 4, 4, 0.4f},
        {"clamped onto the current value", 0, 10, false, 10, 11, 10, 1},
        {"whole numbers round down", 0, 10, true, 0, 2.4f, 2, 0.2f},
        {"whole numbers round up", 0, 10, true, 0, 2.6f, 3, 0.3f},
        {"whole numbers stay under a fractional max", 0.5f, 3.5f, true, 2, 9, 3, 2.5f / 3},
        {"whole numbers stay over a fractional min", 0.5f, 3.5f, true, 2, -4, 1, 0.5f / 3},
        {"whole numbers in a range holding none", 0.2f, 0.8f, true, 0.5f, 0.7f, 0.7f, 5.0f / 6},
        {"reversed range clamps to its high end", 10, 0, false, 5, 12, 10, 0},
        {"empty range", 3, 3, false, 3, 7, 3, 0},
        {"NaN is ignored", 0, 10, false, 4, nan, 4, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiBoard ui;
        Slider& slider = ui.AddSlider({100, 100}, {200, 20});
        slider.minValue = c.minValue;
        slider.maxValue = c.maxValue;
        slider.wholeNumbers = c.wholeNumbers;
        // The start is set after the range, because even the silent setter constrains its value.
        // The check below makes sure the case really begins where it says.
        slider.SetValueWithoutNotify(c.start);
        ASSERT_EQ(slider.Value(), c.start);

        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.Value(), c.expected);
        EXPECT_NEAR(slider.NormalizedValue(), c.expectedNormalized, 1e-5f);
        // A change is judged on the constrained result and not on the value asked for, so setting
        // 11 while already at the maximum of 10 must stay silent.
        if (c.expected == c.start) {
            EXPECT_THAT(ui.listener.levels, IsEmpty());
        } else {
            EXPECT_THAT(ui.listener.levels, ElementsAre(c.expected)) << "the new value, once";
        }
    }
}

TEST(UiSlider, SetValueWithoutNotifyConstrainsSilently) {
    UiBoard ui;
    Slider& slider = ui.AddSlider({100, 100}, {200, 20});
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    // Clamping and rounding apply here as well, taking 12.7 to 10; only the notification is left
    // out.
    slider.SetValueWithoutNotify(12.7f);
    EXPECT_EQ(slider.Value(), 10);
    slider.SetValue(10);
    EXPECT_THAT(ui.listener.levels, IsEmpty()) << "setting it again changed nothing";

    // 0.26 of a range of 10 is 2.6, which rounds to 3. Unlike the silent setter, this one
    // notifies.
    slider.SetNormalizedValue(0.26f);
    EXPECT_THAT(ui.listener.levels, ElementsAre(3.0f));
}

// The toggle starts off, so the first call changes nothing. Turning on notifies once, the silent
// switch-off goes unheard, and the last two calls notify again: true, true, false.
TEST(UiToggle, NotifiesTheNewStateOnlyOnChange) {
    UiBoard ui;
    Toggle& toggle = ui.AddToggle({100, 100});
    toggle.SetIsOn(false);
    toggle.SetIsOn(true);
    toggle.SetIsOn(true);
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle.IsOn());
    toggle.SetIsOn(true);
    toggle.SetIsOn(false);
    EXPECT_THAT(ui.listener.switches, ElementsAre(true, true, false));
}

TEST(UiButton, ClickCallsItsBindingsOnlyWhenItCanAct) {
    UiBoard ui;
    Button& button = ui.AddButton("Play", {100, 100});
    button.Click();
    EXPECT_EQ(ui.listener.pokes, 1);

    button.interactable = false;
    button.Click();
    // Restored before the object is hidden, so that each of the two obstacles is tried alone.
    button.interactable = true;
    button.object().SetActive(false);
    button.Click();
    EXPECT_EQ(ui.listener.pokes, 1) << "a greyed-out or hidden button does nothing";
}

// One click runs every binding on the button, including the poke that AddButton wired before the
// three added here.
TEST(UiButton, ClickReachesTheOtherControlsOperations) {
    UiBoard ui;
    Button& reset = ui.AddButton("Reset", {100, 100});
    Slider& slider = ui.AddSlider({300, 100}, {200, 20});
    Toggle& toggle = ui.AddToggle({500, 100});
    slider.maxValue = 10;
    // Bindings with fixed arguments, as a "reset settings" button in content would have.
    reset.onClick.Add(Binding{Handle<Component>(slider), FindOperation(slider, "SetValue"), 7.0f});
    // The fixed argument is passed to the operation in place of any value from the event, and its
    // type has to suit the operation: a bool here, a float for the slider.
    reset.onClick.Add(Binding{Handle<Component>(toggle), FindOperation(toggle, "SetIsOn"), true});
    reset.onClick.Add(
        Binding{Handle<Component>(toggle), FindOperation(toggle, "SetInteractable"), false});

    reset.Click();
    EXPECT_EQ(ui.listener.pokes, 1);
    EXPECT_EQ(slider.Value(), 7);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_FALSE(toggle.interactable);
    // Operations called through a binding notify like direct calls, so the slider's and the
    // toggle's own listeners hear the reset too.
    EXPECT_THAT(ui.listener.levels, ElementsAre(7.0f));
    EXPECT_THAT(ui.listener.switches, ElementsAre(true));
}

// ---- which control a finger lands on --------------------------------------------------------

TEST(UiHitTest, PicksTheTopmostControlThatCanBePressed) {
    struct Case {
        const char* name;
        // Alters the board once it is built and before the hit test, so each case differs from the
        // plain layout in one respect.
        std::function<void(UiBoard&, Button& front)> change;
        std::string expected;  // the name of the object hit
    };
    const Case cases[] = {
        {"the later sibling is on top", [](UiBoard&, Button&) {}, "Front"},
        {"an inactive control is passed over",
         [](UiBoard&, Button& front) { front.object().SetActive(false); }, "Back"},
        {"a control under an inactive parent is passed over",
         [](UiBoard& ui, Button&) { ui.scene.Find("Canvas/Group")->SetActive(false); }, "Back"},
        {"a disabled control is passed over",
         [](UiBoard&, Button& front) { front.SetEnabled(false); }, "Back"},
        {"a control that is not interactable is passed over",
         [](UiBoard&, Button& front) { front.interactable = false; }, "Back"},
        {"a control being destroyed is passed over",
         [](UiBoard& ui, Button& front) { ui.scene.Destroy(front.object()); }, "Back"},
        {"a control moved out of every canvas is passed over",
         [](UiBoard& ui, Button&) { ui.scene.Find("Canvas/Group")->node().SetParent(nullptr); },
         "Back"},
        {"a control without a Rect has no hit area",
         [](UiBoard& ui, Button&) {
             // Built by hand because Place would give it a Rect. As the last child of the canvas
             // it would be on top if it had an area.
             SceneObject& bare = ui.scene.CreateObject("Bare", &ui.canvas);
             bare.node().SetPosition({100, 100, 0});
             bare.AddComponent<Button>();
         },
         "Front"},
        {"a child is drawn over its parent",
         [](UiBoard& ui, Button& front) {
             // Parented to the front button, and thus drawn after it.
             ui.AddButton("Badge", {100, 100}, {20, 20}, &front.object());
         },
         "Badge"},
        {"a later sibling is drawn over an earlier one's children",
         [](UiBoard& ui, Button&) {
             // Drawn over Back but under Front: a whole subtree is finished before the next
             // sibling begins, so being a deeper child doesn't lift a control above later
             // siblings.
             ui.AddButton("Shadow", {100, 100}, {20, 20}, ui.scene.Find("Canvas/Back"));
         },
         "Front"},
        {"a disabled canvas hides its tree",
         [](UiBoard& ui, Button&) { ui.canvas.GetComponent<Canvas>()->SetEnabled(false); },
         "nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiBoard ui;
        ui.AddButton("Back", {100, 100}, {200, 200});
        // Front sits in a group created after Back, which makes it the topmost control and lets a
        // case hide, move or detach it through its parent.
        SceneObject& group = ui.scene.CreateObject("Group", &ui.canvas);
        Button& front = ui.AddButton("Front", {100, 100}, {100, 100}, &group);
        c.change(ui, front);

        // No frame runs after the change, so the hit test has to notice it at once, even for a
        // button whose destruction was only just asked for.
        Control* hit = HitTest(ui.scene, {100, 100});
        EXPECT_EQ(hit ? hit->object().Name() : "nothing", c.expected);
    }
}

TEST(UiHitTest, FindsNothingBesideTheControlsOrOutsideEveryCanvas) {
    UiBoard ui;
    // Has an area and a button at the very point tested, so the missing canvas is the only thing
    // that can keep it from being hit.
    SceneObject& loose = ui.scene.CreateObject("Loose");
    loose.node().SetPosition({100, 100, 0});
    loose.AddComponent<Rect>();
    loose.AddComponent<Button>();
    EXPECT_EQ(HitTest(ui.scene, {100, 100}), nullptr) << "a control under no canvas";
    ui.AddButton("Play", {100, 100});
    EXPECT_EQ(HitTest(ui.scene, {400, 400}), nullptr) << "a point beside every control";
}

TEST(UiHitTest, AcrossCanvasesTheLaterRootIsOnTop) {
    UiBoard ui;
    ui.AddButton("Under", {100, 100});
    // Created after the first canvas, so its root comes later and its controls lie on top.
    SceneObject& popup = ui.scene.CreateObject("Popup");
    popup.AddComponent<Canvas>();
    Button& over = ui.AddButton("Over", {100, 100}, {100, 100}, &popup);
    EXPECT_EQ(HitTest(ui.scene, {100, 100}), &over);

    // A canvas nested in an earlier tree takes its place in that tree's order.
    SceneObject& nested = ui.scene.CreateObject("Nested", &ui.canvas);
    nested.AddComponent<Canvas>();
    // Inner is the newest control of all, yet it belongs to the first root's tree, so the popup
    // still covers it.
    ui.AddButton("Inner", {100, 100}, {100, 100}, &nested);
    EXPECT_EQ(HitTest(ui.scene, {100, 100}), &over);
}

// ---- what a press does ----------------------------------------------------------------------

TEST(UiPointer, PressReportsWhetherItLandedOnAControl) {
    UiBoard ui;
    ui.AddButton("Play", {100, 100});
    EXPECT_TRUE(Press(ui.scene, {100, 100}));
    Release(ui.scene, {100, 100});
    // A false result is how the caller learns that no control took the press, leaving the finger
    // to the game.
    EXPECT_FALSE(Press(ui.scene, {400, 400})) << "the game's finger";
    Release(ui.scene, {400, 400});
    EXPECT_NE(ui.scene.GetSystem<UiPointer>(), nullptr) << "the scene holds the press state";
}

TEST(UiPointer, ButtonClicksOnlyOnAReleaseOverItself) {
    UiBoard ui;
    ui.AddButton("Play", {100, 100});
    ui.Tap({100, 100});
    EXPECT_EQ(ui.listener.pokes, 1);

    // The release point decides: the press landed on the button, but lifting at 400, 400 leaves
    // the click out.
    Press(ui.scene, {100, 100});
    Drag(ui.scene, {400, 400});
    Release(ui.scene, {400, 400});
    EXPECT_EQ(ui.listener.pokes, 1) << "slid off before lifting";

    Press(ui.scene, {100, 100});
    Drag(ui.scene, {400, 400});
    // The press stays with the button while the finger is away, so coming back before lifting
    // still clicks.
    Drag(ui.scene, {120, 100});
    Release(ui.scene, {120, 100});
    EXPECT_EQ(ui.listener.pokes, 2) << "slid off and back";

    // Being over the button at the release isn't enough; the press must have begun there too.
    Press(ui.scene, {400, 400});
    Release(ui.scene, {100, 100});
    EXPECT_EQ(ui.listener.pokes, 2) << "pressed beside it";

    // The cover spans 80 to 120 and the button 50 to 150, so 140 presses the button and 100
    // releases over the cover. Its own poke is cleared so that it can't add to the count.
    ui.AddButton("Cover", {100, 100}, {40, 40}).onClick.Clear();
    EXPECT_TRUE(Press(ui.scene, {140, 100}));
    Release(ui.scene, {100, 100});
    EXPECT_EQ(ui.listener.pokes, 2) << "released on the control drawn over it";
}

TEST(UiPointer, APressWhoseControlStopsBeingPressableIsDropped) {
    struct Case {
        const char* name;
        std::function<void(UiBoard&, Button&)> change;
    };
    const Case cases[] = {
        {"hidden", [](UiBoard&, Button& b) { b.object().SetActive(false); }},
        {"made not interactable", [](UiBoard&, Button& b) { b.interactable = false; }},
        {"destroyed",
         [](UiBoard& ui, Button& b) {
             ui.scene.Destroy(b.object());
             // The frame completes the destruction. The button reference must not be used after
             // this, and the checks below only ask the pointer what it holds.
             ui.scene.Frame(0.02f);
         }},
        {"a new press elsewhere",
         [](UiBoard& ui, Button&) {
             // This lands on nothing, and that alone must drop the earlier press.
             Press(ui.scene, {400, 400});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiBoard ui;
        Button& button = ui.AddButton("Play", {100, 100});
        ASSERT_TRUE(Press(ui.scene, {100, 100}));
        c.change(ui, button);
        // Checked before the release, since the press has to be gone as soon as its control can't
        // be pressed.
        EXPECT_EQ(UiPointer::Of(ui.scene).Pressed(), nullptr);
        // Lifting where the press began would otherwise click, so the count of 0 shows the dropped
        // press isn't revived.
        Release(ui.scene, {100, 100});
        EXPECT_EQ(ui.listener.pokes, 0);
    }
}

TEST(UiPointer, ToggleFlipsOnATap) {
    UiBoard ui;
    Toggle& toggle = ui.AddToggle({100, 100});
    ui.Tap({100, 100});
    EXPECT_TRUE(toggle.IsOn());
    // A toggle flips on the release and only over itself, like a button, so this press leaves it
    // on.
    Press(ui.scene, {100, 100});
    Release(ui.scene, {400, 400});
    EXPECT_TRUE(toggle.IsOn()) << "released beside it";
    ui.Tap({100, 100});
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_THAT(ui.listener.switches, ElementsAre(true, false));
}

TEST(UiPointer, SliderFollowsTheFingerFromPressToRelease) {
    UiBoard ui;
    Slider& slider = ui.AddSlider({200, 100}, {200, 20});  // a track from x 100 to 300
    slider.maxValue = 10;

    // The value is the finger's share of the track: (150 - 100) / 200 = 0.25 of a range from 0 to
    // 10, so 2.5.
    EXPECT_TRUE(Press(ui.scene, {150, 100}));
    EXPECT_FLOAT_EQ(slider.Value(), 2.5f) << "the press itself moves the thumb";
    Drag(ui.scene, {250, 300});
    EXPECT_FLOAT_EQ(slider.Value(), 7.5f) << "only x counts, even off the track";
    // Back on the track at the same x, so the value stays at 7.5 and nothing is sent.
    Drag(ui.scene, {250, 100});
    Drag(ui.scene, {900, 100});
    EXPECT_FLOAT_EQ(slider.Value(), 10) << "past the right edge";
    // The release moves the thumb as well: its own point counts, and left of the track it clamps
    // to the minimum.
    Release(ui.scene, {-50, 100});
    EXPECT_FLOAT_EQ(slider.Value(), 0) << "released past the left edge";
    EXPECT_THAT(ui.listener.levels, ElementsAre(2.5f, 7.5f, 10.0f, 0.0f))
        << "every change once, none for an unchanged value";

    Drag(ui.scene, {200, 100});
    EXPECT_FLOAT_EQ(slider.Value(), 0) << "after the release the finger is no longer followed";
}

TEST(UiPointer, SliderWithWholeNumbersSnapsUnderTheFinger) {
    UiBoard ui;
    Slider& slider = ui.AddSlider({200, 100}, {200, 20});
    slider.maxValue = 4;
    slider.wholeNumbers = true;
    // A quarter of the range is 50 pixels here, so x 160 gives 60 / 50 = 1.2 and rounds to 1.
    Press(ui.scene, {160, 100});  // 1.2 of the way
    Drag(ui.scene, {170, 100});   // 1.4
    Drag(ui.scene, {182, 100});   // 1.64
    Release(ui.scene, {182, 100});
    // 1.2 and 1.4 both round to 1 and notify once, 1.64 rounds to 2, and the release at the same
    // point adds nothing.
    EXPECT_THAT(ui.listener.levels, ElementsAre(1.0f, 2.0f));
}

// ---- a UI authored in content ---------------------------------------------------------------

TEST(UiContent, AButtonWiredInContentCallsItsOperationWhenPressed) {
    content_fixtures::Folder folder;
    // Play refers to Volume, which is written after it, so targets must resolve whatever the order
    // in the file. Its first binding carries no argument and its second a fixed 0.5. Paths such as
    // Canvas/Menu/Volume start below the scene root.
    folder.File("scene.json", R"({"root": {"name": "Main", "children": [
      {"name": "Hub", "components": [{"type": "Listener"}]},
      {"name": "Canvas", "components": [{"type": "Canvas", "fields": {"size": [1080, 1920]}}],
       "children": [
        {"name": "Menu", "children": [
          {"name": "Title", "position": [540, 1600, 0],
           "components": [{"type": "Rect", "fields": {"size": [600, 120]}},
                          {"type": "Text", "fields": {"text": "Gunwale", "fontSize": 64,
                                                      "color": "#ffcc00", "alignment": "center"}}]},
          {"name": "Play", "position": [540, 400, 0],
           "components": [{"type": "Rect", "fields": {"size": [400, 160], "pivot": [0.5, 0]}},
                          {"type": "Image", "fields": {"sprite": "sprites/play.png"}},
                          {"type": "Button", "fields": {"onClick": [
                             {"target": "Hub", "operation": "Poke"},
                             {"target": "Canvas/Menu/Volume", "operation": "SetValue", "argument": 0.5}]}}]},
          {"name": "Volume", "position": [540, 200, 0],
           "components": [{"type": "Rect", "fields": {"size": [400, 40]}},
                          {"type": "Slider", "fields": {"maxValue": 1, "value": 5,
                             "onValueChanged": [{"target": "Hub", "operation": "Level"}]}}]}
        ]}]}
    ]}})");
    // The Play button's image names this path, so the folder gets a file there before loading.
    folder.File("sprites/play.png", "");
    ContentTypes types;
    RegisterUiTypes(types);
    // The listener belongs to the tests, so it is registered by hand next to the UI types. Both
    // have to happen before the content that names them is loaded.
    types.AddComponent<Listener>();
    Scene scene;
    LoadedContent loaded = LoadContent(folder.source, types, scene);
    ASSERT_TRUE(loaded.problems.Empty()) << loaded.problems.Text();

    SceneObject& main = loaded.content->InstantiateScene(scene);
    Listener& hub = *main.FindChild("Hub")->GetComponent<Listener>();
    Slider& volume = *main.FindChild("Canvas/Menu/Volume")->GetComponent<Slider>();
    const Text& title = *main.FindChild("Canvas/Menu/Title")->GetComponent<Text>();
    EXPECT_EQ(title.GetText(), "Gunwale");
    EXPECT_EQ(title.alignment, TextAlignment::Center);
    // The green part of the colour is cc, and 204 / 255 = 0.8.
    EXPECT_NEAR(title.color.g, 0.8f, 1e-6f);
    EXPECT_EQ(main.FindChild("Canvas")->GetComponent<Canvas>()->size, Vec2(1080, 1920));
    EXPECT_EQ(volume.Value(), 1) << "a designer's value outside the range is clamped";

    // The pivot sits at the bottom edge, so the button spans y 400..560.
    EXPECT_FALSE(Press(scene, {540, 390}));
    Release(scene, {540, 390});
    // 550 is inside only because of the pivot: centred on y 400, a button 160 high would end at
    // 480.
    EXPECT_TRUE(Press(scene, {540, 550}));
    Release(scene, {540, 550});
    EXPECT_EQ(hub.pokes, 1);
    EXPECT_EQ(volume.Value(), 0.5f);
    // Only the click's value arrived, so clamping the authored 5 down to 1 at load sent no
    // notification.
    EXPECT_THAT(hub.levels, ElementsAre(0.5f));

    // The buttons themselves stay active; hiding the parent menu must be enough, and the point is
    // one that hit Play just before.
    main.FindChild("Canvas/Menu")->SetActive(false);
    EXPECT_FALSE(Press(scene, {540, 550})) << "a hidden screen's buttons are never hit";
}
