#pragma once
// The game's window: SDL2 with an OpenGL 3.3 core context, or an OpenGL ES 3.0 one through
// EGL as a phone has, made current through libepoxy.
// Portrait by default, as on a phone; resizable; high-DPI aware, so what GL draws is the
// drawable size, which may be larger than the window's size in screen coordinates.
//
// The window deals with closing and resizing itself and then hands every event, those
// included, to the handlers the run registers (the pointer input, for one).

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace app {

struct WindowSettings {
    std::string title = "Gunwale";
    int width = 720;
    int height = 1280;
    bool fullscreen = false;
    bool vsync = true;
    bool gles = false;
    bool resizable = true;
    bool hidden = false;  // for tests that draw off screen
};

class Window {
public:
    using EventHandler = std::function<void(const SDL_Event&)>;

    // The window, or nullptr with `error` saying why in one line. Without a display to open
    // it on, the line says so and points to --headless and xvfb-run.
    static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void AddEventHandler(EventHandler handler) { handlers_.push_back(std::move(handler)); }
    // Handles every waiting event; false once the player has asked to close.
    bool PollEvents();
    // The same, first waiting up to `milliseconds` for an event to come.
    bool WaitEvents(int milliseconds);

    int DrawableWidth() const { return drawableWidth_; }
    int DrawableHeight() const { return drawableHeight_; }
    SDL_Window* Handle() const { return window_; }

    // Shows the frame just drawn.
    void Swap();

private:
    Window() = default;
    void UpdateDrawableSize();
    void Dispatch(const SDL_Event& event);

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::vector<EventHandler> handlers_;
    bool closeRequested_ = false;
    int drawableWidth_ = 0;
    int drawableHeight_ = 0;
};

}  // namespace app
