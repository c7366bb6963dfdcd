// The pointer as the game reads it: the button, the drag axes, what the UI takes, and the
// scripted source tests drive it with.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/EventLog.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Rect.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

// Feeds hand-built or scripted pointer frames to Input and checks the buttons, axes and position
// that come out. InputBoard sets up the scene with an event log, a Pad control and a probe; its
// Frame submits the input first and then runs the scene, which is when the submission takes
// effect. A press that lands on the pad goes to the pad's journal and is hidden from the game's
// readings, and any other press shows up in those readings. Text writes points for the journal, so
// whole coordinates appear without decimals.
std::string Text(Vec2 point) {
    std::ostringstream out;
    out << point.x << " " << point.y;
    return out.str();
}

// A control that writes down every pointer hook it receives.
class Pad : public Control {
    GUNWALE_COMPONENT(Pad)

    std::vector<std::string> journal;

protected:
    void OnPointerPress(Vec2 point) override { journal.push_back("press " + Text(point)); }
    void OnPointerDrag(Vec2 point) override { journal.push_back("drag " + Text(point)); }
    // `over` tells whether the pointer was still on the control when it lifted; a release
    // elsewhere still comes to the control that took the press.
    void OnPointerRelease(Vec2 point, bool over) override {
        journal.push_back(std::string("release ") + (over ? "over" : "off"));
    }
};

// The defaulted comparison lets the matchers check a whole reading at once, button states and axes
// together.
struct Reading {
    bool held = false, down = false, up = false;
    Vec2 axes{0, 0};
    bool operator==(const Reading&) const = default;
};

Reading Read(const Input& input) {
    return {input.GetMouseButton(0),
            input.GetMouseButtonDown(0),
            input.GetMouseButtonUp(0),
            {input.GetAxis("Mouse X"), input.GetAxis("Mouse Y")}};
}

// Reads the input where gameplay code does: in every physics step and every frame.
class InputProbe : public Component {
    GUNWALE_COMPONENT(InputProbe)

    std::vector<Reading> steps;
    std::vector<Reading> frames;

protected:
    // Kept apart from the frame readings because one frame may run several physics steps, or none.
    void OnPhysicsStep() override { steps.push_back(Read(*scene().GetSystem<Input>())); }
    void OnFrame() override { frames.push_back(Read(*scene().GetSystem<Input>())); }
};

// The fields are whether the button is held at the end of the frame, where the pointer ends up,
// and the events in between. Hover has no events, so after a press it also stands for a lift that
// the source lost.
FrameInput Hover(Vec2 at) {
    return {false, at, {}};
}
FrameInput PressAt(Vec2 at) {
    return {true, at, {{PointerAction::Press, at}}};
}
FrameInput DragTo(Vec2 at) {
    return {true, at, {{PointerAction::Drag, at}}};
}
FrameInput ReleaseAt(Vec2 at) {
    return {false, at, {{PointerAction::Release, at}}};
}

// A scene with its input, an event log and one control, the pad, at kPad (100 x 100 pixels).
struct InputBoard {
    static constexpr Vec2 kPad{600, 1100};
    static constexpr float kFrame = 1.0f / 60;

    // Members are initialised in the order they are declared. The scene must stay first, since all
    // the others are made from it, AddPad() included.
    Scene scene;
    Input& input = Input::For(scene);
    EventLog& log = EventLog::For(scene);
    Pad& pad = AddPad();
    InputProbe& probe = scene.CreateObject("Probe").AddComponent<InputProbe>();

    // The pad is a child of the canvas, which gives it the path Canvas/Pad seen in the event log.
    Pad& AddPad() {
        SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        SceneObject& object = scene.CreateObject("Pad", &canvas);
        object.node().SetPosition({kPad, 0});
        object.AddComponent<Rect>().size = {100, 100};
        return object.AddComponent<Pad>();
    }
    // nullopt: a frame for which the source submitted nothing.
    void Frame(const std::optional<FrameInput>& frame, float seconds = kFrame) {
        // Submitting nothing differs from submitting Hover: the button keeps its state instead of
        // being lifted.
        if (frame) input.Submit(*frame);
        scene.Frame(seconds);
    }
};

}  // namespace

TEST(InputAxes, AreTheFramesPointerMotionTimesATenth) {
    struct Case {
        const char* name;
        std::vector<std::optional<FrameInput>> frames;
        Vec2 axes;
    };
    const Vec2 pad = InputBoard::kPad;
    // A drag from (100, 100) to (130, 80) moves (30, -20) and reads (3, -2). In the case of the
    // far press, motion counts from the new press at x 600, so 610 reads 1, not the jump from 100.
    // What matters for the UI is where the press began: a drag that starts off the pad and ends on
    // it still belongs to the game and reads 200 / 10 = 20.
    const Case cases[] = {
        {"a drag", {PressAt({100, 100}), DragTo({130, 80})}, {3, -2}},
        {"a hovering mouse", {Hover({10, 10}), Hover({20, 40})}, {1, 3}},
        {"the first frame, with no last frame to move from", {Hover({300, 300})}, {0, 0}},
        {"a press far from where the last one lifted",
         {PressAt({100, 100}), ReleaseAt({100, 100}),
          FrameInput{true,
                     {610, 900},
                     {{PointerAction::Press, {600, 900}}, {PointerAction::Drag, {610, 900}}}}},
         {1, 0}},
        {"a frame without input", {PressAt({100, 100}), DragTo({130, 80}), std::nullopt}, {0, 0}},
        {"a drag the UI took", {PressAt(pad), DragTo(pad + Vec2{20, 0})}, {0, 0}},
        {"a drag of the game's press across a control",
         {PressAt(pad - Vec2{200, 0}), DragTo(pad)},
         {20, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new board for each case, so no pointer position carries over from the one before.
        InputBoard board;
        for (const auto& frame : c.frames)
            board.Frame(frame);
        // The axes hold the motion of the last frame alone, not the sum over the case.
        EXPECT_FLOAT_EQ(board.input.GetAxis("Mouse X"), c.axes.x);
        EXPECT_FLOAT_EQ(board.input.GetAxis("Mouse Y"), c.axes.y);
    }
}

TEST(InputAxes, EveryPhysicsStepOfAFrameReadsWhatItsFrameReads) {
    InputBoard board;
    // Enough time for three physics steps in each frame.
    const float threeSteps = 3 * Time::kFixedDeltaTime;
    board.Frame(PressAt({100, 100}), threeSteps);
    board.Frame(DragTo({150, 120}), threeSteps);

    const Reading pressed{true, true, false, {0, 0}};
    // From (100, 100) to (150, 120) is (50, 20), a tenth of which is (5, 2).
    const Reading dragged{true, false, false, {5, 2}};
    EXPECT_THAT(board.probe.frames, ElementsAre(pressed, dragged));
    // The down edge reads true in all three steps of its frame, so code in a physics step can see
    // one press several times.
    EXPECT_THAT(board.probe.steps,
                ElementsAre(pressed, pressed, pressed, dragged, dragged, dragged));
}

TEST(InputButton, FollowsThePressesOfEachFrame) {
    struct Step {
        const char* name;
        std::optional<FrameInput> frame;
        bool held, down, up;
    };
    const Vec2 a{100, 100}, b{200, 300};
    // The rows run in order on one board, each starting from the state the row above left, so
    // moving a row changes what the next ones should expect. Down and up report what happened
    // during the frame and held reports its end, which is why a tap within one frame reads down
    // and up but not held. A press while already held counts as a lift and a new press.
    const Step steps[] = {
        {"press", PressAt(a), true, true, false},
        {"nothing new", std::nullopt, true, false, false},
        {"drag", DragTo(b), true, false, false},
        {"release", ReleaseAt(b), false, false, true},
        {"nothing new after the release", std::nullopt, false, false, false},
        {"a tap inside one frame",
         FrameInput{false, a, {{PointerAction::Press, a}, {PointerAction::Release, a}}}, false,
         true, true},
        {"press again", PressAt(a), true, true, false},
        {"a second press replaces the first", PressAt(b), true, true, true},
        {"a lift and a new press in one frame",
         FrameInput{true, a, {{PointerAction::Release, b}, {PointerAction::Press, a}}}, true, true,
         true},
        {"a lift the source lost: the end state wins", Hover(a), false, false, true},
        {"a press the source lost", FrameInput{true, b, {}}, true, true, false},
    };
    InputBoard board;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        board.Frame(step.frame);
        EXPECT_EQ(board.input.GetMouseButton(0), step.held);
        EXPECT_EQ(board.input.GetMouseButtonDown(0), step.down);
        EXPECT_EQ(board.input.GetMouseButtonUp(0), step.up);
        EXPECT_FALSE(board.input.GetMouseButton(1) || board.input.GetMouseButtonDown(1));
    }
    // The last row has no events, so this position comes from the frame itself.
    EXPECT_EQ(board.input.PointerPosition(), b);
}

TEST(InputUi, APressOnAControlIsTheUisUntilItsRelease) {
    InputBoard board;
    const Vec2 pad = InputBoard::kPad;
    board.Frame(PressAt(pad));
    EXPECT_FALSE(board.input.GetMouseButton(0));
    EXPECT_FALSE(board.input.GetMouseButtonDown(0));

    board.Frame(DragTo(pad + Vec2{10, 0}));
    board.Frame(DragTo({100, 100}));  // off the pad, still the UI's press
    EXPECT_FALSE(board.input.GetMouseButton(0));
    // The game never saw the press, so it must not see a release without one either.
    board.Frame(ReleaseAt({100, 100}));
    EXPECT_FALSE(board.input.GetMouseButtonUp(0));
    EXPECT_THAT(board.pad.journal,
                ElementsAre("press 600 1100", "drag 610 1100", "drag 100 100", "release off"));

    // The release ended the UI's claim, so a new press off the pad reaches the game again.
    board.Frame(PressAt({100, 100}));
    EXPECT_TRUE(board.input.GetMouseButton(0));
    EXPECT_TRUE(board.input.GetMouseButtonDown(0));
    // Only presses that land on a control are events of the game.
    EXPECT_THAT(board.log.Lines(),
                ElementsAre(R"(1: ui_press x=600.0 y=1100.0 control="Canvas/Pad")"));
}

TEST(InputUi, ControlsReceiveAFramesEventsInOrder) {
    InputBoard board;
    const Vec2 pad = InputBoard::kPad;
    // The whole gesture arrives in one submission. Both drags must be delivered although the
    // second returns to the start, and the button is already up by the end of the frame.
    board.Frame(FrameInput{false,
                           pad,
                           {{PointerAction::Press, pad},
                            {PointerAction::Drag, pad + Vec2{5, 0}},
                            {PointerAction::Drag, pad},
                            {PointerAction::Release, pad}}});
    EXPECT_THAT(board.pad.journal,
                ElementsAre("press 600 1100", "drag 605 1100", "drag 600 1100", "release over"));
    EXPECT_FALSE(board.input.GetMouseButtonDown(0) || board.input.GetMouseButtonUp(0));
}

TEST(InputSubmit, SubmissionsBeforeOneFrameAddUp) {
    InputBoard board;
    board.input.Submit(PressAt({100, 100}));
    // The press comes from the first submission and the final position from the second. Neither
    // may replace the other: the axis reads (140 - 100) / 10 = 4 and the down edge is kept.
    board.input.Submit(DragTo({140, 100}));
    board.scene.Frame(InputBoard::kFrame);
    EXPECT_TRUE(board.input.GetMouseButtonDown(0));
    EXPECT_TRUE(board.input.GetMouseButton(0));
    EXPECT_FLOAT_EQ(board.input.GetAxis("Mouse X"), 4);
    EXPECT_EQ(board.input.PointerPosition(), Vec2(140, 100));
}

TEST(InputAxes, AnUnknownNameReadsZeroAndIsReportedOnce) {
    InputBoard board;
    board.Frame(PressAt({100, 100}));
    // The pointer really moves here, so the zeros below come from the unknown names and not from a
    // lack of motion.
    board.Frame(DragTo({200, 200}));
    LogCapture capture;
    EXPECT_EQ(board.input.GetAxis("Horizontal"), 0);
    EXPECT_EQ(board.input.GetAxis("Horizontal"), 0);
    // Axis names are case-sensitive, and each unknown name gets a warning of its own.
    EXPECT_EQ(board.input.GetAxis("mouse x"), 0);
    EXPECT_EQ(capture.Text(),
              "warning: Input: there is no axis 'Horizontal'; it reads 0\n"
              "warning: Input: there is no axis 'mouse x'; it reads 0\n");
}

TEST(InputScript, CarriesOnFromWhereItLeftThePointer) {
    ScriptedInput script;
    // Seven frames: one press, three drags a third of the way each, one release, one move and one
    // wait. DragTo takes a single frame when no count is given, and with the button up it only
    // hovers.
    script.Press({0, 0}).DragTo({30, 60}, 3).Release().DragTo({40, 60}).Wait(1);

    EXPECT_THAT(script.Frames(),
                ElementsAre(PressAt({0, 0}), DragTo({10, 20}), DragTo({20, 40}), DragTo({30, 60}),
                            ReleaseAt({30, 60}), Hover({40, 60}), Hover({40, 60})));
    // Taking frames does not shorten Frames(); if it did, this loop would stop early and the
    // script would not be finished.
    for (size_t i = 0; i < script.Frames().size(); ++i)
        script.TakeFrame();
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(script.TakeFrame(), Hover({40, 60})) << "past its end the pointer holds still";
}

TEST(InputScript, DrivesTheSceneFrameByFrame) {
    InputBoard board;
    ScriptedInput script;
    // The drag covers 100 pixels in 10 frames, 10 a frame, so the axis reads 1 in the last one.
    script.Tap(InputBoard::kPad).Press({100, 100}).DragTo({200, 100}, 10);
    while (!script.Finished())
        board.Frame(script.TakeFrame());
    // Only the tap reaches the pad; the second press lands elsewhere and is still held by the game
    // when the script ends.
    EXPECT_THAT(board.pad.journal, ElementsAre("press 600 1100", "release over"));
    EXPECT_TRUE(board.input.GetMouseButton(0));
    EXPECT_FLOAT_EQ(board.input.GetAxis("Mouse X"), 1);
}
