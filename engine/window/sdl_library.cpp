/*
 * Starts SDL and its helper libraries once and counts their users through a shared Core. The
 * global pointer is weak, so the last SdlUse to go destroys the Core and the next Start begins
 * afresh.
 */
#include "engine/window/sdl_library.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace engine::window {

struct SdlUse::Core {
    bool ttf = false;
    ~Core() {
        IMG_Quit();
        // False only when TTF_Init failed; SDL itself must still be shut down then.
        if (ttf) TTF_Quit();
        SDL_Quit();
    }
};

namespace {
std::weak_ptr<SdlUse::Core> gCore;
}

std::unique_ptr<SdlUse> SdlUse::Start(uint32_t subsystems, std::string* error) {
    std::shared_ptr<Core> core = gCore.lock();
    if (!core) {
        // Touches are read as fingers; the mouse as the mouse, never both from one touch.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        if (SDL_Init(0) != 0) {
            if (error) *error = std::string("SDL: ") + SDL_GetError();
            return nullptr;
        }
        core = std::make_shared<Core>();
        if (TTF_Init() != 0) {
            if (error) *error = std::string("SDL_ttf: ") + TTF_GetError();
            return nullptr;
        }
        core->ttf = true;
        IMG_Init(IMG_INIT_PNG);
        gCore = core;
    }
    uint32_t flags = 0;
    if (subsystems & kVideo) flags |= SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    if (subsystems & kAudio) flags |= SDL_INIT_AUDIO;
    if (flags && SDL_InitSubSystem(flags) != 0) {
        if (error) *error = std::string("SDL: ") + SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<SdlUse>(new SdlUse(std::move(core), flags));
}

SdlUse::~SdlUse() {
    // Runs before the member Core is released, so subsystems stop ahead of SDL_Quit.
    if (flags_) SDL_QuitSubSystem(flags_);
}

}  // namespace engine::window
