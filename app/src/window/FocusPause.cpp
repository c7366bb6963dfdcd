/*
 * Keeps three independent flags from SDL's events; the game counts as paused while any one of them
 * says it is away.
 */
#include "window/FocusPause.h"

namespace app {

void FocusPause::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focused_ = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    focused_ = true;
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimized_ = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                // A minimised window can come back maximised, so either event clears the flag.
                case SDL_WINDOWEVENT_MAXIMIZED:
                    minimized_ = false;
                    break;
                default:
                    break;
            }
            break;
        // What Android and iOS send as the game leaves the screen and comes back.
        case SDL_APP_WILLENTERBACKGROUND:
            // Only the matching foreground event clears this; gaining focus in between does not
            // end the pause.
            background_ = true;
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            background_ = false;
            break;
        default:
            break;
    }
}

}  // namespace app
