#pragma once
// A phone stops a game that leaves the screen, and a desktop game pauses when its window loses
// focus. The window run does the same: while the window is out of focus, minimised or sent to
// the background, the game is not stepped and its sound is held, and it carries on from the
// same moment once it is back.

#include <SDL.h>

namespace app {

class FocusPause {
public:
    void HandleEvent(const SDL_Event& event);
    bool Paused() const { return !focused_ || minimized_ || background_; }

private:
    // A window starts in play: without a window manager (Xvfb) it may never hear it has focus.
    bool focused_ = true;
    bool minimized_ = false;
    bool background_ = false;
};

}  // namespace app
