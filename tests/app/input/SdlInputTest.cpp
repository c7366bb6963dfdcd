// The mouse and the touch screen, from SDL's events to the frames the game reads.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "input/SdlInput.h"

using engine::FrameInput;
using engine::PointerAction;
using engine::Vec2;

namespace {

// A window of 360 x 640 on a screen of twice the density.
const app::ScreenSize kScreen{{360, 640}, {720, 1280}};

// Positions are in window points from the top left, as SDL reports them. `which` names the mouse:
// 0 stands for a real one here, while SDL_TOUCH_MOUSEID marks events SDL made from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}
SDL_Event MouseDown(int x, int y, Uint32 which = 0) {
    return MouseButton(SDL_MOUSEBUTTONDOWN, x, y, SDL_BUTTON_LEFT, which);
}
SDL_Event MouseUp(int x, int y) {
    return MouseButton(SDL_MOUSEBUTTONUP, x, y);
}
SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}
// Finger positions are fractions of the window from its top left, 0 to 1, not points. The default
// touch device stands for a real screen; SDL_MOUSE_TOUCHID marks touches SDL made from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = touch;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}
// Focus loss is a subtype of the window event, so both fields must be set.
SDL_Event FocusLost() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    return event;
}

// Feeds the events to a fresh input and takes them as one frame, so no case inherits a held button
// or a position from another.
FrameInput FrameOf(const std::vector<SDL_Event>& events, bool touchOnly = false) {
    app::SdlInput input(kScreen, touchOnly);
    for (const SDL_Event& event : events)
        input.HandleEvent(event);
    return input.TakeFrame();
}

}  // namespace

// A mouse point stands for the middle of its window pixel, scaled by two and flipped: (0, 0) gives
// x = 0.5 * 2 = 1 and y = 1280 - 1 = 1279. A finger has no half pixel added: (0.25, 0.75) gives
// 0.25 * 720 = 180 and 1280 - 0.75 * 1280 = 320.
TEST(InputFromSdl, PointsAreDrawablePixelsFromTheBottomLeft) {
    struct Case {
        const char* name;
        SDL_Event event;
        Vec2 point;
    };
    const Case cases[] = {
        {"the window's top-left pixel", MouseMotion(0, 0), {1, 1279}},
        {"its bottom-right pixel", MouseMotion(359, 639), {719, 1}},
        {"a finger at the top-left corner", Finger(SDL_FINGERDOWN, 1, 0, 0), {0, 1280}},
        {"a finger at the bottom-right corner", Finger(SDL_FINGERDOWN, 1, 1, 1), {720, 0}},
        {"a finger a quarter in", Finger(SDL_FINGERDOWN, 1, 0.25f, 0.75f), {180, 320}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the position is compared, because a finger going down also presses while a mouse
        // motion does not.
        EXPECT_EQ(FrameOf({c.event}).pointer, c.point);
    }
}

// Whichever device presses first owns the pointer until it lets go, and the copies SDL makes
// between mouse and touch are dropped so that one gesture is not counted twice. Losing focus
// releases a held pointer where it last was.
TEST(InputFromSdl, MouseAndTouchDriveOnePointer) {
    struct Case {
        const char* name;
        std::vector<SDL_Event> events;
        FrameInput frame;
    };
    using enum PointerAction;
    const Vec2 top{1, 1279}, topRight{21, 1279};  // window points (0, 0) and (10, 0)
    const Vec2 finger{180, 320}, fingerMoved{360, 640};
    // Each expected frame lists whether the pointer is held at the end, where it is, and the
    // events in order. The two motions of the drag case become a single Drag to the last point,
    // yet a press and a release in the same frame both survive.
    const Case cases[] = {
        {"a click", {MouseDown(0, 0), MouseUp(0, 0)}, {false, top, {{Press, top}, {Release, top}}}},
        {"a hovering mouse moves without events", {MouseMotion(10, 0)}, {false, topRight, {}}},
        {"a drag, kept only where it ended in the frame",
         {MouseDown(0, 0), MouseMotion(5, 0), MouseMotion(10, 0)},
         {true, topRight, {{Press, top}, {Drag, topRight}}}},
        {"a finger",
         {Finger(SDL_FINGERDOWN, 1, 0.25f, 0.75f), Finger(SDL_FINGERMOTION, 1, 0.5f, 0.5f),
          Finger(SDL_FINGERUP, 1, 0.5f, 0.5f)},
         {false, fingerMoved, {{Press, finger}, {Drag, fingerMoved}, {Release, fingerMoved}}}},
        {"the mouse events SDL copies from a touch",
         {Finger(SDL_FINGERDOWN, 1, 0.25f, 0.75f), MouseDown(0, 0, SDL_TOUCH_MOUSEID),
          MouseMotion(10, 0, SDL_TOUCH_MOUSEID)},
         {true, finger, {{Press, finger}}}},
        {"the touches SDL copies from the mouse",
         {MouseDown(0, 0), Finger(SDL_FINGERDOWN, 1, 0.25f, 0.75f, SDL_MOUSE_TOUCHID)},
         {true, top, {{Press, top}}}},
        {"a second finger while the first holds",
         {Finger(SDL_FINGERDOWN, 1, 0.25f, 0.75f), Finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f),
          Finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f), Finger(SDL_FINGERUP, 2, 0.8f, 0.8f)},
         {true, finger, {{Press, finger}}}},
        {"the mouse while a finger holds",
         {Finger(SDL_FINGERDOWN, 1, 0.25f, 0.75f), MouseMotion(10, 0), MouseDown(10, 0),
          MouseUp(10, 0)},
         {true, finger, {{Press, finger}}}},
        {"the right button",
         {MouseButton(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_RIGHT)},
         {false, {0, 0}, {}}},
        {"losing focus while held",
         {MouseDown(0, 0), FocusLost()},
         {false, top, {{Press, top}, {Release, top}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FrameOf(c.events), c.frame);
    }
}

// As on a phone: only fingers move the pointer, the mouse among them as SDL copies it.
TEST(InputFromSdl, TouchOnlyFollowsFingersAndNeverHovers) {
    struct Case {
        const char* name;
        std::vector<SDL_Event> events;
        FrameInput frame;
    };
    using enum PointerAction;
    const Vec2 finger{180, 320}, fingerMoved{360, 640};
    // With touch only, the rule for copies turns round: touches made from the mouse now count, and
    // the mouse events themselves are ignored.
    const SDL_TouchID mouse = SDL_MOUSE_TOUCHID;
    // In the third case the mouse motion to (180, 320) would land on (361, 639), one pixel off the
    // finger's (360, 640), so a mouse event let through would show up in the frame.
    const Case cases[] = {
        {"a hovering mouse does not move the pointer", {MouseMotion(10, 0)}, {false, {0, 0}, {}}},
        {"a mouse click alone presses nothing",
         {MouseDown(0, 0), MouseUp(0, 0)},
         {false, {0, 0}, {}}},
        {"the mouse as SDL hands it over, a finger",
         {MouseDown(0, 0), Finger(SDL_FINGERDOWN, 1, 0.25f, 0.75f, mouse), MouseMotion(180, 320),
          Finger(SDL_FINGERMOTION, 1, 0.5f, 0.5f, mouse),
          Finger(SDL_FINGERUP, 1, 0.5f, 0.5f, mouse)},
         {false, fingerMoved, {{Press, finger}, {Drag, fingerMoved}, {Release, fingerMoved}}}},
        {"a real finger",
         {Finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f), Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f)},
         {true, fingerMoved, {{Press, finger}, {Drag, fingerMoved}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FrameOf(c.events, true), c.frame);
    }
}

TEST(InputFromSdl, EachFrameCarriesOnFromTheLast) {
    app::SdlInput input(kScreen);
    input.HandleEvent(MouseDown(0, 0));
    // Takes away the frame holding the press; the next one must still report the pointer as held,
    // but with no event of its own.
    input.TakeFrame();
    EXPECT_EQ(input.TakeFrame(), (FrameInput{true, {1, 1279}, {}}));
    // The window now has as many points as the drawable has pixels, so the scale falls from two to
    // one and the middle of pixel (0, 0) moves from (1, 1279) to (0.5, 1279.5).
    input.SetScreen({{720, 1280}, {720, 1280}});
    // The release uses the new scale although the press was made under the old one, and it moves
    // the pointer along with it.
    input.HandleEvent(MouseUp(0, 0));
    EXPECT_EQ(input.TakeFrame(),
              (FrameInput{false, {0.5f, 1279.5f}, {{PointerAction::Release, {0.5f, 1279.5f}}}}));
}
