/*
 * Turns SDL events into input for the engine and draws the engine's frames through an SDL
 * renderer, either in a window or on a plain memory surface. Window::Open builds the Impl and,
 * when an engine exists, registers two frame hooks: the poll hook drains SDL's queue into
 * Impl::Handle, and the end-of-frame hook renders, takes a due screenshot and presents, in that
 * order. The Post methods only push events onto the same queue, so they act when it is next
 * drained and run through the same Handle code as real input. FitTo supplies the letterbox both
 * for drawing and for mapping pointers back, so a click lands on what is drawn under it.
 * RenderOffscreen shares the drawing and read-back steps but uses no window and no hooks.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/engine.h"
#include "engine/core/keyboard.h"
#include "engine/core/log.h"
#include "engine/core/pointer.h"
#include "engine/ui/root.h"
#include "engine/ui/scroll_pane.h"
#include "engine/ui/text.h"
#include "engine/window/canvas.h"
#include "engine/window/mixer_backend.h"
#include "engine/window/sdl_library.h"
#include "engine/window/texture_cache.h"

namespace engine::window {
namespace {

constexpr int kDefaultWidth = 540;
constexpr int kDefaultHeight = 960;
constexpr float kWheelStep = 90;  // design pixels per wheel notch

// A variable set to the empty string counts as not set.
bool EnvSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// A portrait 9:16 window that fits the desktop's usable area.
void DefaultSize(int& w, int& h) {
    w = kDefaultWidth;
    h = kDefaultHeight;
    SDL_Rect usable;
    // The defaults are already in place here, so a failed query leaves 540 x 960.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return;
    // A usable height of 1080 gives 972, so the default 960 stays; 900 gives 810, and the window
    // becomes 455 x 810.
    const int fit = static_cast<int>(usable.h * 0.9);
    if (fit < h) {
        // The floor of 320 gives a width of 180, the same minimum size that Open sets on the
        // window.
        h = std::max(320, fit);
        w = h * 9 / 16;
    }
}

// Copies what has been drawn but not yet presented, so callers render first and present
// afterwards.
std::optional<Pixels> ReadRenderer(SDL_Renderer* renderer, std::string* error) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    Pixels p;
    p.width = w;
    p.height = h;
    // One element per pixel; the cast comes first so that the product is computed in size_t, not
    // int.
    p.data.resize(size_t(w) * h);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, p.data.data(), w * 4) != 0) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    return p;
}

// Computed afresh on each call from the current output size, so a resize needs no notification.
// Without a UI root the 1080 x 1920 design size is used.
Letterbox FitTo(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    Vector2 screen{1080, 1920};
    if (auto* root = ui::Root::TryGet()) screen = root->screenSize();
    return Letterbox::Fit(screen, {static_cast<float>(w), static_cast<float>(h)});
}

}  // namespace

// Looks only at the environment and does not start SDL, so Open can still fail after this returns
// true.
bool HasDisplay() { return EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY") || EnvSet("SDL_VIDEODRIVER"); }

struct Window::Impl {
    // Declared first, so it is destroyed last: the destructor body still calls SDL to destroy the
    // renderer and the window.
    std::unique_ptr<SdlUse> sdl;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool software = false;
    std::string rendererName;
    std::unique_ptr<TextureCache> textures;
    Letterbox box;
    DrawStats stats;
    std::vector<Engine::HookId> hooks;
    AudioBackend* audio = nullptr;  // ours, while it is the installed backend
    // SDL's finger ids mapped to the pointer numbers the UI input receives. Numbers start at 1
    // because the mouse is pointer 0.
    std::map<SDL_FingerID, int> fingers;
    // Where the last accepted mouse event fell, in UI screen coordinates. Wheel turns are
    // hit-tested here; finger events do not move it.
    Vector2 mouse;
    std::filesystem::path shotFile;
    double shotAt = 0;
    bool shotPending = false;
    bool showClipNames = false;

    // The hooks go first because their lambdas hold a raw pointer to this object and would
    // otherwise run on freed memory.
    ~Impl() {
        if (Engine::Exists())
            for (auto id : hooks) Engine::Current().RemoveFrameHook(id);
        // Compared by pointer, so a backend that someone else has installed since then stays in
        // place.
        if (audio && Audio::Existing() == audio) Audio::SetBackend(nullptr);
        // Destroying an SDL renderer also frees its textures, so the cache has to let go of them
        // before that.
        textures.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }

    // Two steps: window points to output pixels, then pixels to the UI screen through the
    // letterbox. In a 540-point window with a 1080-pixel output, x = 100 becomes 200 before the
    // letterbox is undone.
    Vector2 ToScreen(Vector2 windowPoint) const {
        int ww = 0, wh = 0, ow = 0, oh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GetRendererOutputSize(renderer, &ow, &oh);
        // High-density displays: points to drawable pixels.
        const Vector2 px{ww > 0 ? windowPoint.x * ow / ww : windowPoint.x,
                         wh > 0 ? windowPoint.y * oh / wh : windowPoint.y};
        return FitTo(renderer).ToScreen(px);
    }

    // SDL gives touch positions as fractions of the window, so they scale straight to output
    // pixels without the window-point step.
    Vector2 FingerToScreen(float nx, float ny) const {
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(renderer, &ow, &oh);
        return FitTo(renderer).ToScreen({nx * ow, ny * oh});
    }

    // A known finger keeps its number; a new one gets the highest number in use plus one. With
    // fingers 1 and 2 down and 1 lifted, the next finger is 3, so a number still held is never
    // handed out twice. Once all are lifted, counting starts at 1 again.
    int FingerId(SDL_FingerID id) {
        auto it = fingers.find(id);
        if (it != fingers.end()) return it->second;
        int next = 1;
        for (const auto& [_, n] : fingers) next = std::max(next, n + 1);
        fingers[id] = next;
        return next;
    }

    void Wheel(float dx, float dy) {
        if (dx == 0 && dy == 0) return;
        auto* root = ui::Root::TryGet();
        if (root && ScrollPaneTakes(*root, dx, dy)) return;
        Input::Scroll({dx, dy});
    }

    // A scroll pane under the pointer scrolls by the wheel.
    bool ScrollPaneTakes(ui::Root& root, float dx, float dy) {
        // Walks from the object hit up through its parents, so the innermost pane takes the turn
        // and outer panes stay still. Nothing under the pointer ends the loop at once and leaves
        // the turn to the world.
        for (ui::ObjectPtr o = root.HitTest(mouse); o;
             o = o->parent() ? o->parent()->shared_from_this() : nullptr) {
            auto* com = dynamic_cast<ui::Component*>(o.get());
            if (com && com->scrollPane()) {
                ui::ScrollPane* pane = com->scrollPane();
                // A positive dy lowers the position: one notch at posY 200 asks for 110. A pane
                // that is not vertical uses dy when there is no dx, so an ordinary wheel can
                // scroll it sideways.
                if (pane->vertical())
                    pane->SetPosY(pane->posY() - dy * kWheelStep);
                else
                    pane->SetPosX(pane->posX() - (dx != 0 ? dx : dy) * kWheelStep);
                return true;
            }
        }
        return false;
    }

    // The keys that edit the focused text input: backspace takes one character off, return and
    // escape end the editing. False when no input has the focus or the key is another one.
    static bool EditKey(SDL_Keycode key) {
        auto input = ui::TextInput::Focused();
        if (!input) return false;
        if (key == SDLK_BACKSPACE) {
            // UTF-8 continuation bytes have the form 10xxxxxx; they are dropped first, then the
            // lead byte. For a character stored as C3 A9, A9 goes in the loop and C3 after it, so
            // no half character is left.
            std::string text = input->text();
            while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
            if (!text.empty()) text.pop_back();
            // TypeText is handed the whole new text, not just the change, as in the SDL_TEXTINPUT
            // case.
            input->TypeText(text);
            return true;
        }
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE) {
            ui::EventContext c;
            c.sender = input.get();
            // Escape leaves without a submit. The handlers run before the focus is cleared.
            if (key != SDLK_ESCAPE) input->onSubmit.Call(c);
            ui::TextInput::ClearFocus();
            return true;
        }
        return false;
    }

    void Handle(const SDL_Event& e) {
        // Fetched for each event and possibly null. Pointer events then reach no UI, but the mouse
        // position is still tracked and lifted fingers are still forgotten.
        auto* root = ui::Root::TryGet();
        switch (e.type) {
            case SDL_QUIT:
                if (Engine::Exists()) {
                    Log::Info("window: closed");
                    // Only asks for the quit; the window stays open until its owner destroys it.
                    Engine::Current().RequestQuit(0);
                }
                return;
            case SDL_MOUSEBUTTONDOWN:
                // SDL can also report a touch as mouse events marked SDL_TOUCH_MOUSEID. The finger
                // cases handle touches, so these are skipped; otherwise one tap would press as
                // pointer 0 and again as a finger.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
                mouse = ToScreen({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                if (root) root->input().Press(mouse, 0);
                return;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) return;
                mouse = ToScreen({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
                if (root) root->input().Move(mouse, 0);
                return;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
                mouse = ToScreen({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                if (root) root->input().Release(mouse, 0);
                return;
            case SDL_MOUSEWHEEL:
                // With a flipped wheel direction SDL reports reversed values, so a vertical -1 is
                // turned back into 1 here.
                Wheel(e.wheel.preciseX,
                      e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f));
                return;
            case SDL_FINGERDOWN:
                if (root)
                    root->input().Press(FingerToScreen(e.tfinger.x, e.tfinger.y),
                                        FingerId(e.tfinger.fingerId));
                return;
            case SDL_FINGERMOTION:
                if (root)
                    root->input().Move(FingerToScreen(e.tfinger.x, e.tfinger.y),
                                       FingerId(e.tfinger.fingerId));
                return;
            case SDL_FINGERUP:
                if (root)
                    root->input().Release(FingerToScreen(e.tfinger.x, e.tfinger.y),
                                          FingerId(e.tfinger.fingerId));
                // Erased after the release, which still needs the finger's number; erasing first
                // would make FingerId give out a new entry.
                fingers.erase(e.tfinger.fingerId);
                return;
            case SDL_TEXTINPUT:
                // Typed text goes at the end of the input's text.
                if (auto input = ui::TextInput::Focused()) input->TypeText(input->text() + e.text.text);
                return;
            case SDL_KEYDOWN:
                // An edit key used by a focused input stops here and does not reach Keyboard.
                // Further down, codes under 128 are the ASCII characters; keys such as the arrows
                // have much larger SDL codes and are left out.
                if (EditKey(e.key.keysym.sym)) return;
                // Letters and digits by their character; held keys repeat in SDL, not here.
                if (!e.key.repeat && e.key.keysym.sym >= 0 && e.key.keysym.sym < 128)
                    Keyboard::KeyDown(static_cast<int32_t>(e.key.keysym.sym));
                return;
            default:
                return;
        }
    }

    // Draws the frame into the back buffer (not shown yet).
    void Render() {
        Canvas canvas;
        canvas.renderer = renderer;
        canvas.textures = textures.get();
        canvas.box = box = FitTo(renderer);
        canvas.showClipNames = showClipNames;
        DrawFrame(canvas);
        // Counts renders, not presents, so ReadPixels adds to it too. The drawn counts come from
        // this frame's new Canvas, while the cache figures come from a cache that lives across
        // frames.
        ++stats.frames;
        stats.objectsDrawn = canvas.objectsDrawn;
        stats.worldDrawn = canvas.worldDrawn;
        stats.cachedTexts = textures->textCount();
        stats.cachedPictures = textures->pictureCount();
        stats.standIns = textures->standInCount();
    }

    // Has to run between Render and the present, while the back buffer still holds the frame.
    void TakeDueScreenshot() {
        // The small slack absorbs rounding in a summed clock: ten steps of 0.1 add up to slightly
        // less than 1.0 and still count as reaching 1.0.
        if (!shotPending || !Engine::Exists() || Engine::Current().clock().GameTime() + 1e-9 < shotAt) return;
        // Cleared before the attempt, so a failed save is logged once and not retried every frame.
        shotPending = false;
        std::string error;
        auto pixels = ReadRenderer(renderer, &error);
        if (pixels && SavePng(*pixels, shotFile, &error))
            Log::Info("window: screenshot " + shotFile.string() + " (" + std::to_string(pixels->width) + "x" +
                      std::to_string(pixels->height) + ")");
        else
            Log::Error("window: screenshot " + shotFile.string() + " failed: " + error);
    }
};

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined here because the unique_ptr needs the complete Impl to delete it; the header only
// declares that type.
Window::~Window() = default;

// An early return drops `m`, and Impl's destructor releases whatever had been created so far,
// which is why it checks for null pointers.
std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
    auto m = std::make_unique<Impl>();
    m->sdl = SdlUse::Start(SdlUse::kVideo, error);
    if (!m->sdl) return nullptr;
    int w = options.width, h = options.height;
    // If either side is missing, both are replaced: 800 x 0 gives the default size, not a width of
    // 800.
    if (w <= 0 || h <= 0) DefaultSize(w, h);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                   (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    m->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!m->window) {
        if (error) *error = std::string("SDL window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(m->window, 180, 320);
    if (!options.softwareRenderer) m->renderer = SDL_CreateRenderer(m->window, -1, SDL_RENDERER_ACCELERATED);
    // Reached both when software was asked for and when the accelerated renderer could not be
    // created.
    if (!m->renderer) {
        // The software renderer's frame goes to the display as it is, not through a GL texture.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        m->renderer = SDL_CreateRenderer(m->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!m->renderer) {
        if (error) *error = std::string("SDL renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(m->renderer, &info);
    m->rendererName = info.name ? info.name : "";
    m->software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    m->textures = std::make_unique<TextureCache>(m->renderer);
    m->showClipNames = options.showClipNames || EnvSet("GAME_SHOW_CLIPS");

    if (options.audio && Engine::Exists()) {
        std::string why;
        if (auto backend = MixerBackend::Open(&why)) {
            // The raw pointer is taken before the move empties `backend`; the destructor uses it
            // to recognise the backend. A failure to open sound is only logged, and the window
            // opens without it.
            m->audio = backend.get();
            Audio::SetBackend(std::move(backend));
        } else {
            Log::Info("window: no sound (" + why + ")");
        }
    }
    // Moving the unique_ptr into the Window does not move the Impl itself, so this pointer stays
    // valid until ~Impl removes the hooks.
    Impl* raw = m.get();
    // Opened without an engine, the window has no hooks, and its owner has to call PumpEvents and
    // Draw.
    if (Engine::Exists()) {
        auto& eng = Engine::Current();
        m->hooks.push_back(eng.AddFrameHook(FramePhase::Poll, [raw] {
            SDL_Event e;
            while (SDL_PollEvent(&e)) raw->Handle(e);
        }));
        m->hooks.push_back(eng.AddFrameHook(FramePhase::EndOfFrame, [raw] {
            raw->Render();
            raw->TakeDueScreenshot();
            SDL_RenderPresent(raw->renderer);
        }));
    }
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(m->renderer, &ow, &oh);
    Log::Info("window: " + std::to_string(ow) + "x" + std::to_string(oh) + ", renderer " + m->rendererName);
    return std::unique_ptr<Window>(new Window(std::move(m)));
}

void Window::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) impl_->Handle(e);
}

void Window::Draw() {
    impl_->Render();
    SDL_RenderPresent(impl_->renderer);
}

// Long text becomes several events; Handle appends each in order, so the focused input ends up
// with the whole string.
void Window::PostText(const std::string& utf8) {
    // SDL carries at most 31 bytes an event; cut at character boundaries.
    size_t at = 0;
    while (at < utf8.size()) {
        // The last byte of SDL's buffer is kept for the terminator. Eleven 3-byte characters make
        // 33 bytes: the cut at 31 falls inside the last one and moves back to 30, giving pieces of
        // 30 and 3 bytes.
        size_t end = std::min(utf8.size(), at + sizeof(SDL_TextInputEvent::text) - 1);
        while (end > at && end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
        // A run of continuation bytes with no lead byte can push the cut back to the start;
        // stopping here drops the rest instead of looping forever.
        if (end == at) break;
        // Zeroing the event also supplies the terminator that Handle relies on when it reads the
        // text as a C string.
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = SDL_GetWindowID(impl_->window);
        std::copy(utf8.begin() + static_cast<std::ptrdiff_t>(at),
                  utf8.begin() + static_cast<std::ptrdiff_t>(end), e.text.text);
        SDL_PushEvent(&e);
        at = end;
    }
}

// Sends only the key press, since Handle ignores key releases. With no focused input, the key goes
// on to Keyboard like any other code under 128.
void Window::PostEditKey(EditKey key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(impl_->window);
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key == EditKey::Backspace ? SDLK_BACKSPACE
                       : key == EditKey::Return  ? SDLK_RETURN
                                                 : SDLK_ESCAPE;
    SDL_PushEvent(&e);
}

void Window::PostMouse(MouseAction action, Vector2 windowPoint) {
    // Zeroing leaves `which` at 0, which is not SDL_TOUCH_MOUSEID, so Handle accepts the event as
    // a real mouse.
    SDL_Event e{};
    const int x = static_cast<int>(std::lround(windowPoint.x)),
              y = static_cast<int>(std::lround(windowPoint.y));
    if (action == MouseAction::Move) {
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(impl_->window);
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = SDL_GetMouseState(nullptr, nullptr);
    } else {
        e.type = action == MouseAction::Press ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = SDL_GetWindowID(impl_->window);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = action == MouseAction::Press ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

void Window::PostWheel(Vector2 notches) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = SDL_GetWindowID(impl_->window);
    // The whole-number fields lose fractions, 0.5 becoming 0; Handle reads the precise fields,
    // which keep them.
    e.wheel.x = static_cast<Sint32>(notches.x);
    e.wheel.y = static_cast<Sint32>(notches.y);
    e.wheel.preciseX = notches.x;
    e.wheel.preciseY = notches.y;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&e);
}

void Window::PostClose() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

std::optional<Pixels> Window::ReadPixels(std::string* error) {
    // What a present leaves in the back buffer is undefined, so the frame is drawn again.
    impl_->Render();
    auto p = ReadRenderer(impl_->renderer, error);
    // Presented only after the read, for the same reason. The extra frame is shown in the window.
    SDL_RenderPresent(impl_->renderer);
    return p;
}

bool Window::SaveScreenshot(const std::filesystem::path& file, std::string* error) {
    auto p = ReadPixels(error);
    return p && SavePng(*p, file, error);
}

// Holds one request: a second call before the first is taken replaces it. The end-of-frame hook
// carries it out by the engine's game clock.
void Window::ScreenshotAt(std::filesystem::path file, double gameSeconds) {
    impl_->shotFile = std::move(file);
    impl_->shotAt = gameSeconds;
    impl_->shotPending = true;
}

bool Window::screenshotPending() const { return impl_->shotPending; }
std::string Window::rendererName() const { return impl_->rendererName; }
bool Window::isSoftware() const { return impl_->software; }

Vector2 Window::outputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vector2 Window::WindowToScreen(Vector2 windowPixel) const { return impl_->ToScreen(windowPixel); }

// Sizes below 1 are raised to 1. Pumping handles everything waiting in the queue, including posted
// clicks and keys, not just the resize.
void Window::Resize(int width, int height) {
    SDL_SetWindowSize(impl_->window, std::max(1, width), std::max(1, height));
    PumpEvents();
}

// The reference stays valid as long as the window does, and its values change with each render.
const DrawStats& Window::stats() const { return impl_->stats; }

std::optional<Pixels> RenderOffscreen(int width, int height, std::string* error, bool showClipNames,
                                      std::vector<DrawnText>* texts) {
    if (width <= 0 || height <= 0) {
        if (error) *error = "no size";
        return std::nullopt;
    }
    auto sdl = SdlUse::Start(SdlUse::kNone, error);
    if (!sdl) return std::nullopt;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        if (error) *error = SDL_GetError();
        SDL_FreeSurface(surface);
        return std::nullopt;
    }
    // Filled inside the block below and returned after the cleanup, so a failed read still frees
    // the renderer and the surface.
    std::optional<Pixels> out;
    {
        // The inner scope destroys the cache, and with it its textures, before the renderer they
        // belong to.
        TextureCache textures(renderer);
        Canvas canvas;
        canvas.renderer = renderer;
        canvas.textures = &textures;
        canvas.box = FitTo(renderer);
        canvas.showClipNames = showClipNames;
        canvas.texts = texts;
        // Old entries are dropped so that the list describes this frame alone; the earlier failure
        // returns leave it untouched.
        if (texts) texts->clear();
        DrawFrame(canvas);
        out = ReadRenderer(renderer, error);
    }
    // The renderer draws into the surface without owning it, so it goes first and the surface is
    // freed separately.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return out;
}

}  // namespace engine::window
