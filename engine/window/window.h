#pragma once
// The desktop window over SDL2: each frame it draws the main camera's world and then the UI tree
// of the current engine, scaled from the UI screen (the 1080 x 1920 design) to fit the window and
// letterboxed; the mouse and touch events feed the UI's input (whose press first moves the text
// input focus, engine/ui/text.h); typed text goes into the focused text input, where backspace
// edits and return or escape end the editing; the close button asks the engine to quit. SDL
// stays behind this header: nothing here names an SDL type.
//
// Opening a window ties it to the current engine: events are read in the frame's poll phase (where
// scripted input also runs) and the frame is drawn at its end. Close it (destroy it) before the
// engine goes.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/window/pixels.h"

namespace engine::window {

struct WindowOptions {
    std::string title = "Ball Battle";
    // The window's size in screen points; 0 picks a portrait size that fits the desktop.
    int width = 0;
    int height = 0;
    // SDL's software renderer even where an accelerated one exists (benchmarks, screenshots that
    // must not depend on a GPU).
    bool softwareRenderer = false;
    bool hidden = false;
    // Installs the SDL2_mixer audio backend while the window is open.
    bool audio = true;
    // Skeleton objects show their current clip's name (a debugging aid; also on when the
    // environment sets GAME_SHOW_CLIPS).
    bool showClipNames = false;
};

enum class MouseAction { Press, Move, Release };
// The keys that edit a focused text input.
enum class EditKey { Backspace, Return, Escape };

// What the window's last frame cost and holds.
struct DrawStats {
    int64_t frames = 0;
    int objectsDrawn = 0;  // UI objects that put pixels on the last frame
    int worldDrawn = 0;    // world renderers and tiles that put pixels on the last frame
    size_t cachedTexts = 0;
    size_t cachedPictures = 0;
    size_t standIns = 0;  // world pictures drawn from another size's copy so far (a zoom's frames)
};

// Whether a display is there to open a window on: $DISPLAY or $WAYLAND_DISPLAY is set, or SDL has
// been pointed at a driver of its own with $SDL_VIDEODRIVER.
bool HasDisplay();

class Window {
  public:
    // Nothing, with the reason in `error`, when SDL cannot open a window or a renderer.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Reads the pending events: mouse and touch into the UI input, the wheel into a scroll pane
    // or the world's scroll, the close button into a quit request. The frame hook calls it; so can a loop of
    // its own.
    void PumpEvents();
    // Draws one frame and shows it: the world, then the UI.
    void Draw();
    // Puts a left-button mouse event (at a point in window coordinates) or a close request into
    // the window's event queue, as the system would: read by the next PumpEvents.
    void PostMouse(MouseAction action, Vector2 windowPoint);
    // A turn of the mouse wheel (notches; y > 0 away from the user) with the pointer where the
    // last mouse event left it. A UI scroll pane under the pointer scrolls; elsewhere the turn
    // goes to engine::Input::Scroll (the home camera's desktop pinch).
    void PostWheel(Vector2 notches);
    void PostClose();
    // Typed text (UTF-8) and an editing key, as the keyboard would give them to the focused input.
    void PostText(const std::string& utf8);
    void PostEditKey(EditKey key);

    // Writes the frame drawn last as a PNG of the window's pixels.
    bool SaveScreenshot(const std::filesystem::path& file, std::string* error = nullptr);
    // The frame drawn last, as pixels.
    std::optional<Pixels> ReadPixels(std::string* error = nullptr);
    // Writes a screenshot after the first frame drawn once game time has reached `gameSeconds`
    // (once; logged).
    void ScreenshotAt(std::filesystem::path file, double gameSeconds);
    bool screenshotPending() const;

    // The renderer SDL gave ("software", "opengl", ...), and whether it is SDL's software one.
    std::string rendererName() const;
    bool isSoftware() const;
    // The drawable size in pixels, and where a window pixel lands on the UI screen.
    Vector2 outputSize() const;
    Vector2 WindowToScreen(Vector2 windowPixel) const;
    void Resize(int width, int height);
    const DrawStats& stats() const;

    struct Impl;

  private:
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// A text the UI drew, in output pixels: the field's box and the rectangle its lines took, for
// tests that look for texts spilling out of their boxes or over each other.
struct DrawnText {
    std::string path;  // the field's name and its parents' names up to the root, "/" between
    std::string text;  // as shown (markup taken out)
    int boxX = 0, boxY = 0, boxW = 0, boxH = 0;
    int x = 0, y = 0, w = 0, h = 0;
};

// Draws the current engine's frame (world, then UI) into pixels of the given size with SDL's
// software renderer, with no display and no window: for tests and tools. `texts`, when given,
// receives every text drawn.
std::optional<Pixels> RenderOffscreen(int width, int height, std::string* error = nullptr,
                                      bool showClipNames = false, std::vector<DrawnText>* texts = nullptr);

}  // namespace engine::window
