#pragma once
// The mouse and the touch screen as the game's one pointer. The window loop hands every SDL
// event to HandleEvent and takes a FrameInput before each frame.
//
// The left mouse button and a finger both drive pointer button 0; the one that went down first
// owns the pointer until it lifts, and other fingers are ignored meanwhile. Points come out in
// drawable pixels, origin bottom-left, as the UI is laid out.
//
// Touch only, as on a phone, there is no mouse: the pointer is where a finger is and moves only
// while one is down, with no hovering. SDL then hands the mouse over as a finger too (the
// window run asks it to), so a desktop can still play.

#include <SDL.h>

#include "engine/input/InputSource.h"

namespace app {

// A window's size in SDL's window coordinates (mouse events) and in drawable pixels (what is
// drawn, and what the UI is laid out in); they differ on high-density screens.
struct ScreenSize {
    engine::Vec2 window{720, 1280};
    engine::Vec2 pixels{720, 1280};
};

// The sizes of `window` now; call again after it changes size.
ScreenSize ScreenSizeOf(SDL_Window* window);

class SdlInput : public engine::InputSource {
public:
    explicit SdlInput(ScreenSize screen, bool touchOnly = false)
        : screen_(screen), touchOnly_(touchOnly) {}
    void SetScreen(ScreenSize screen) { screen_ = screen; }

    // Events other than the mouse's, the fingers' and the loss of focus are ignored.
    void HandleEvent(const SDL_Event& event);
    engine::FrameInput TakeFrame() override;

private:
    enum class Owner { None, Mouse, Finger };

    void OnMouseButton(const SDL_MouseButtonEvent& event, bool down);
    void OnMouseMotion(const SDL_MouseMotionEvent& event);
    void OnFinger(const SDL_TouchFingerEvent& event);

    void Press(Owner owner, engine::Vec2 point);
    void Move(engine::Vec2 point);
    void Release(engine::Vec2 point);

    engine::Vec2 FromWindow(int x, int y) const;
    engine::Vec2 FromNormalised(float x, float y) const;

    ScreenSize screen_;
    bool touchOnly_;
    engine::FrameInput frame_;
    Owner owner_ = Owner::None;
    SDL_FingerID finger_ = 0;
};

}  // namespace app
