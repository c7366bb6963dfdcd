// A phone's game stops while it is off the screen and carries on once back.

#include "window/FocusPause.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Feeds hand-made SDL events to a FocusPause and checks whether it then reports the game as
// paused. Window and App build the events, and the test runs a table of sequences, each on a pause
// object of its own. Lost focus and minimising count as separate reasons to pause, so a restored
// window that has not regained focus stays paused.
SDL_Event Window(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}
// An app event is told by its type alone, whereas a window event shares one type and carries its
// kind in window.event.
SDL_Event App(SDL_EventType what) {
    SDL_Event event{};
    event.type = what;
    return event;
}

}  // namespace

TEST(FocusPause, PausesWhileTheWindowIsAwayAndPlaysOnceBack) {
    struct Case {
        const char* name;
        std::vector<SDL_Event> events;
        bool paused;
    };
    const Case cases[] = {
        {"a new window plays, with or without word of focus", {}, false},
        {"focus lost", {Window(SDL_WINDOWEVENT_FOCUS_LOST)}, true},
        {"focus back",
         {Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_FOCUS_GAINED)},
         false},
        {"minimised, though it kept focus", {Window(SDL_WINDOWEVENT_MINIMIZED)}, true},
        {"restored", {Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_RESTORED)}, false},
        {"restored but not yet focused",
         {Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_MINIMIZED),
          Window(SDL_WINDOWEVENT_RESTORED)},
         true},
        {"sent to the background", {App(SDL_APP_WILLENTERBACKGROUND)}, true},
        {"back in the foreground",
         {App(SDL_APP_WILLENTERBACKGROUND), App(SDL_APP_DIDENTERFOREGROUND)},
         false},
        {"other window events change nothing",
         {Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_SIZE_CHANGED)},
         true},
    };
    for (const Case& c : cases) {
        app::FocusPause pause;
        for (const SDL_Event& event : c.events)
            pause.HandleEvent(event);
        EXPECT_EQ(pause.Paused(), c.paused) << c.name;
    }
}
