#include "window/Window.h"

#include <cstdlib>
#include <cstring>
#include <optional>

#include "window/ForeignAllocations.h"

namespace app {

namespace {

constexpr const char* kNoDisplayAdvice =
    "run with --headless, or under a virtual display: xvfb-run -s \"-screen 0 1280x1440x24\" "
    "gunwale ...";

std::string NoDisplay(const std::string& why) {
    return "no display to open a window on (" + why + "); " + kNoDisplayAdvice;
}

// Without X11 or Wayland, SDL falls back to drawing off screen, where the player would see
// nothing. That fallback is used only when asked for by name.
bool DisplayNamed() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") ||
           std::getenv("SDL_VIDEODRIVER");
}

bool OffScreenDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// Video stays up for the life of the process once it started: SDL unloads the GL library
// with the last GL window and when video quits, and the driver with it, so whatever the
// driver still held looks leaked and a window opened later loads it all again.
bool StartVideo() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// SDL picks the library by the context asked for, so one made for the other dialect is let go
// first; that happens only in a process that opens windows of both.
void KeepGlLoaded(bool gles) {
    static std::optional<bool> keptForGles;
    if (keptForGles == gles) return;
    if (keptForGles) SDL_GL_UnloadLibrary();
    keptForGles.reset();
    // GLES as a phone has it, through EGL, rather than through an extension of GLX.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, gles ? "1" : "0");
    if (SDL_GL_LoadLibrary(nullptr) == 0) keptForGles = gles;
}

// Lets go of a video driver that shows nothing, so a later attempt may find a display.
void StopVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

const char* ContextName(bool gles) {
    return gles ? "OpenGL ES 3.0" : "OpenGL 3.3 core";
}

void RequestContext(bool gles) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

Uint32 WindowFlags(const WindowSettings& settings) {
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    return flags;
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error) {
    if (!DisplayNamed()) {
        error = NoDisplay("DISPLAY and WAYLAND_DISPLAY are not set");
        return nullptr;
    }
    ForeignAllocations foreign;
    if (!StartVideo()) {
        error = NoDisplay(std::string("SDL: ") + SDL_GetError());
        return nullptr;
    }
    if (OffScreenDriver() && !std::getenv("SDL_VIDEODRIVER")) {
        StopVideo();
        error = NoDisplay("none could be reached");
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window);  // from here on its destructor cleans up
    // The context's kind decides which library SDL loads, so it is asked for first.
    RequestContext(settings.gles);
    KeepGlLoaded(settings.gles);
    window->window_ =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         settings.width, settings.height, WindowFlags(settings));
    if (!window->window_) {
        error = NoDisplay(std::string("SDL: ") + SDL_GetError());
        return nullptr;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) {
        error = std::string("cannot make an ") + ContextName(settings.gles) +
                " context: " + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(window->window_, window->context_);
    // Some drivers refuse a swap interval; the game then simply runs unsynchronised.
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    window->UpdateDrawableSize();
    return window;
}

Window::~Window() {
    ForeignAllocations foreign;
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
}

bool Window::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Dispatch(event);
    return !closeRequested_;
}

bool Window::WaitEvents(int milliseconds) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, milliseconds)) Dispatch(event);
    return PollEvents();
}

void Window::Dispatch(const SDL_Event& event) {
    if (event.type == SDL_QUIT) closeRequested_ = true;
    if (event.type == SDL_WINDOWEVENT) {
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateDrawableSize();
    }
    for (const EventHandler& handler : handlers_)
        handler(event);
}

void Window::Swap() {
    ForeignAllocations foreign;
    SDL_GL_SwapWindow(window_);
}

void Window::UpdateDrawableSize() {
    SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
}

}  // namespace app
