#include "window/WindowedRun.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "Autoplay.h"
#include "GameSession.h"
#include "StopSignals.h"
#include "audio/SdlAudio.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/analytics/SocialSdk.h"
#include "engine/camera/CameraRig.h"
#include "engine/render/DebugLines.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasFit.h"
#include "gl/GlRenderer.h"
#include "gl/Screenshot.h"
#include "input/SdlInput.h"
#include "uidraw/UiRenderer.h"
#include "window/CanvasPointer.h"
#include "window/FocusPause.h"
#include "window/Window.h"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;

// The first frame has no previous one to measure from; recorded plays use it throughout.
constexpr float kFixedFrameSeconds = 1.0f / 60.0f;

WindowSettings SettingsFrom(const Options& options) {
    WindowSettings settings;
    settings.width = options.width;
    settings.height = options.height;
    settings.fullscreen = options.fullscreen;
    settings.vsync = options.vsync;
    settings.gles = options.gles;
    settings.resizable = !options.phone;  // a phone's screen keeps its size
    return settings;
}

// What the window shows and reads: the scene's renderer, the UI over it and the pointer.
struct Front {
    GlRenderer* renderer = nullptr;
    std::unique_ptr<UiRenderer> ui;
    std::unique_ptr<SdlInput> device;
    std::unique_ptr<CanvasPointer> pointer;
    SdlAudio* audio = nullptr;  // the scene owns it
    std::unique_ptr<FocusPause> pause;
};

// As a phone: no cursor, and the mouse handed over as a finger.
void BehaveAsPhone() {
    SDL_ShowCursor(SDL_DISABLE);
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
}

// A phone holds a game that leaves the screen, and a desktop game pauses and falls silent when
// its window loses focus: the same hold serves both.
void PauseWhileAway(Window& window, Front& front) {
    front.pause = std::make_unique<FocusPause>();
    FocusPause& pause = *front.pause;
    window.AddEventHandler([&pause](const SDL_Event& event) { pause.HandleEvent(event); });
}

// Systems go in before the content starts; their phases run the rig, then the render world
// that reads the camera where the rig put it, then the renderer that draws what it saw.
void AddRenderSystems(GameSession& session, const Options& options, Front& front) {
    engine::Scene& scene = session.scene;
    engine::CameraRig::For(scene);
    engine::RenderWorld::For(scene);
    engine::DebugLines::For(scene).SetEnabled(options.debugOverlay);
    auto renderer = std::make_unique<GlRenderer>(options.debugOverlay);
    front.renderer = renderer.get();
    scene.AddSystem(std::move(renderer));
}

void ConnectPointer(Window& window, const engine::Scene& scene, bool touchOnly, Front& front) {
    front.device = std::make_unique<SdlInput>(ScreenSizeOf(window.Handle()), touchOnly);
    front.pointer = std::make_unique<CanvasPointer>(*front.device, scene, [&window] {
        return engine::Vec2(static_cast<float>(window.DrawableWidth()),
                            static_cast<float>(window.DrawableHeight()));
    });
    SdlInput& pointer = *front.device;
    window.AddEventHandler([&pointer, &window](const SDL_Event& event) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            pointer.SetScreen(ScreenSizeOf(window.Handle()));
        pointer.HandleEvent(event);
    });
}

// The social SDK covers the game while the window is in the background: losing the focus
// hides the game from the SDK's point of view, regaining it shows it again.
void ConnectFocus(Window& window, engine::Scene& scene) {
    engine::SocialSdk* sdk = scene.GetSystem<engine::SocialSdk>();
    if (!sdk) return;
    window.AddEventHandler([sdk](const SDL_Event& event) {
        if (event.type != SDL_WINDOWEVENT) return;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) sdk->SetGameShown(false);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) sdk->SetGameShown(true);
    });
}

// The UI goes over the finished 3D pass, before the frame is read back or shown.
void DrawInterface(Front& front, const engine::Scene& scene, const Window& window) {
    front.ui->Draw(scene, window.DrawableWidth(), window.DrawableHeight());
}

float SecondsSince(Clock::time_point& previous) {
    Clock::time_point now = Clock::now();
    float seconds = std::chrono::duration<float>(now - previous).count();
    previous = now;
    return seconds;  // the scene clamps a stall
}

bool WriteScreenshot(const Options& options, const Window& window) {
    try {
        WritePng(options.screenshot,
                 ReadFramebuffer(window.DrawableWidth(), window.DrawableHeight()));
        return true;
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "gunwale: %s\n", error.what());
        return false;
    }
}

// Logged when the window closes: what a --no-vsync run measures.
struct FrameRateReport {
    Clock::time_point started;
    int64_t frames;
    ~FrameRateReport() {
        float seconds = std::chrono::duration<float>(Clock::now() - started).count();
        if (frames > 0 && seconds > 0) {
            engine::Log::Info(frames, " frames in ", seconds, " s: ", frames / seconds,
                              " frames per second");
        }
    }
};

bool ClosedEarly(const Options& options, const char* how) {
    if (options.screenshot.empty()) return true;
    std::fprintf(stderr, "gunwale: %s before the last frame; no screenshot\n", how);
    return false;
}

// Holds the sound while the window is away and lets it go on once back; true while away,
// when nothing is stepped or drawn.
bool AwayFromScreen(Front& front, bool& wasAway) {
    const bool away = front.pause && front.pause->Paused();
    if (away != wasAway) {
        wasAway = away;
        if (front.audio) front.audio->SetPaused(away);
        engine::Log::Info(away ? "paused: the window is away" : "playing on");
    }
    return away;
}

// Frames until the window closes or the count runs out; false if a screenshot was asked for
// and not written.
bool PlayFrames(const Options& options, GameSession& session, Window& window, Front& front) {
    // A recorded or replayed play runs on the fixed frame of headless runs, so it replays the
    // same game in a window or without one.
    const bool fixedFrames = !options.record.empty() || !options.replay.empty();
    const int64_t replayed = static_cast<int64_t>(session.ReplayFrameCount());
    const std::optional<int64_t> frames =
        options.frames ? options.frames
                       : (replayed > 0 ? std::optional<int64_t>(replayed) : std::nullopt);
    Clock::time_point previous = Clock::now();
    const Clock::time_point started = previous;
    FrameRateReport report{started, 0};
    // With the bot playing, it is the finger; the window closes once its levels are played.
    std::unique_ptr<Autoplay> bot;
    if (options.autoplay > 0)
        bot = std::make_unique<Autoplay>(
            session.scene, options.autoplay,
            BotPlay{options.autoplayShop, options.autoplaySkill.value_or(1)});
    engine::InputSource* finger =
        bot ? static_cast<engine::InputSource*>(bot.get()) : front.pointer.get();
    bool away = false;
    for (int64_t frame = 0; !frames || frame < *frames;) {
        if (bot && bot->Done()) return ClosedEarly(options, "the bot finished its levels");
        if (!window.PollEvents()) return ClosedEarly(options, "the window closed");
        if (StopSignals::Requested()) return ClosedEarly(options, "a signal stopped the game");
        if (AwayFromScreen(front, away)) {
            if (!window.WaitEvents(100)) return ClosedEarly(options, "the window closed");
            previous = Clock::now();  // the time away is no frame's time
            continue;
        }
        front.renderer->SetDrawableSize(window.DrawableWidth(), window.DrawableHeight());
        float seconds = SecondsSince(previous);
        session.Frame(frame == 0 || fixedFrames || bot ? kFixedFrameSeconds : seconds, finger);
        DrawInterface(front, session.scene, window);
        bool last = frames && frame + 1 == *frames;
        if (last && !options.screenshot.empty() && !WriteScreenshot(options, window)) return false;
        window.Swap();
        ++frame;
        ++report.frames;
    }
    return true;
}

}  // namespace

int RunWindowed(const Options& options) {
    // The window opens first, since without a display there is nothing to load the game for,
    // and so it goes last: the scene's renderer and the UI free their GL objects while the
    // context still exists.
    // The run's own handlers end it; SDL's would turn SIGINT into a quit event only.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::string error;
    std::unique_ptr<Window> window = Window::Open(SettingsFrom(options), error);
    if (!window) {
        std::fprintf(stderr, "gunwale: %s\n", error.c_str());
        return kExitNoWindow;
    }
    GameSession session;
    if (int status = session.Open(options)) return status;
    Front front;
    try {
        AddRenderSystems(session, options, front);
        front.ui = std::make_unique<UiRenderer>(session.contentFolder);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "gunwale: cannot draw in this window: %s\n", failure.what());
        return kExitNoWindow;
    }
    ConnectPointer(*window, session.scene, options.phone, front);
    if (options.phone) BehaveAsPhone();
    PauseWhileAway(*window, front);
    ConnectFocus(*window, session.scene);
    auto audio = std::make_unique<SdlAudio>();
    audio->Open();  // silent, not failed, when there is no sound device at all
    front.audio = audio.get();
    session.scene.AddSystem(std::move(audio));

    session.Start();
    bool played = PlayFrames(options, session, *window, front);
    // The hub hears of the end (and sets isGameEnd) before anything is torn down.
    int ended = session.End();
    if (!played) return kExitNoWindow;
    return ended;
}

}  // namespace app
