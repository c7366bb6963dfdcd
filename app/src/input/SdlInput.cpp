#include "input/SdlInput.h"

namespace app {

using engine::PointerAction;
using engine::Vec2;

ScreenSize ScreenSizeOf(SDL_Window* window) {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &w, &h);
#if SDL_VERSION_ATLEAST(2, 26, 0)
    SDL_GetWindowSizeInPixels(window, &pw, &ph);
#else
    SDL_GL_GetDrawableSize(window, &pw, &ph);
#endif
    if (pw <= 0 || ph <= 0) pw = w, ph = h;
    return {Vec2(w, h), Vec2(pw, ph)};
}

void SdlInput::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            OnMouseButton(event.button, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEMOTION:
            OnMouseMotion(event.motion);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            OnFinger(event.tfinger);
            break;
        case SDL_WINDOWEVENT:
            // The release of a press held while the window lost focus may never arrive.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && owner_ != Owner::None)
                Release(frame_.pointer);
            break;
        default:
            break;
    }
}

engine::FrameInput SdlInput::TakeFrame() {
    engine::FrameInput taken = frame_;
    frame_.events.clear();
    return taken;
}

// SDL copies touches into mouse events and, on some platforms, the mouse into touches; the
// copies are skipped so that one finger is one press.
void SdlInput::OnMouseButton(const SDL_MouseButtonEvent& event, bool down) {
    if (touchOnly_ || event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    if (down && owner_ == Owner::None) {
        Press(Owner::Mouse, FromWindow(event.x, event.y));
    } else if (!down && owner_ == Owner::Mouse) {
        Release(FromWindow(event.x, event.y));
    }
}

void SdlInput::OnMouseMotion(const SDL_MouseMotionEvent& event) {
    if (touchOnly_ || event.which == SDL_TOUCH_MOUSEID || owner_ == Owner::Finger) return;
    Move(FromWindow(event.x, event.y));
}

void SdlInput::OnFinger(const SDL_TouchFingerEvent& event) {
    if (event.touchId == SDL_MOUSE_TOUCHID && !touchOnly_) return;
    const Vec2 point = FromNormalised(event.x, event.y);
    if (event.type == SDL_FINGERDOWN) {
        if (owner_ != Owner::None) return;
        finger_ = event.fingerId;
        Press(Owner::Finger, point);
        return;
    }
    if (owner_ != Owner::Finger || event.fingerId != finger_) return;
    if (event.type == SDL_FINGERMOTION) {
        Move(point);
    } else {
        Release(point);
    }
}

void SdlInput::Press(Owner owner, Vec2 point) {
    owner_ = owner;
    frame_.pointerDown = true;
    frame_.pointer = point;
    frame_.events.push_back({PointerAction::Press, point});
}

void SdlInput::Move(Vec2 point) {
    frame_.pointer = point;
    if (owner_ == Owner::None) return;
    // Only where a drag ends within a frame matters, and it keeps recordings short.
    if (!frame_.events.empty() && frame_.events.back().action == PointerAction::Drag) {
        frame_.events.back().point = point;
    } else {
        frame_.events.push_back({PointerAction::Drag, point});
    }
}

void SdlInput::Release(Vec2 point) {
    owner_ = Owner::None;
    frame_.pointerDown = false;
    frame_.pointer = point;
    frame_.events.push_back({PointerAction::Release, point});
}

// Mouse coordinates name a whole window pixel from the top: its centre is taken, so the top
// row does not land on the screen's exclusive top edge after the flip.
Vec2 SdlInput::FromWindow(int x, int y) const {
    Vec2 scale =
        screen_.window.x > 0 && screen_.window.y > 0 ? screen_.pixels / screen_.window : Vec2(1, 1);
    return {(x + 0.5f) * scale.x, screen_.pixels.y - (y + 0.5f) * scale.y};
}

Vec2 SdlInput::FromNormalised(float x, float y) const {
    return {x * screen_.pixels.x, (1 - y) * screen_.pixels.y};
}

}  // namespace app
