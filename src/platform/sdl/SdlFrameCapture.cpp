/*
 * Copies the renderer's pixels into a temporary surface, encodes that as a PNG, and returns false
 * if a step fails.
 */
#include "platform/sdl/SdlFrameCapture.h"

#include <SDL.h>

#include <filesystem>

#include "platform/Log.h"
#include "platform/sdl/TextImageLibrary.h"

namespace tw {

bool writeFrameRgbPng(SDL_Renderer* renderer, int w, int h, const std::string& path) {
    if (!renderer || w <= 0 || h <= 0) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (!s) return false;
    const std::string part = path + ".part";
    const TextImageLibrary* l = textImageLibrary();
    // The null rectangle reads the whole viewport, so w and h must cover it or the copy overruns
    // the surface.
    bool ok = l && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, s->pixels, s->pitch) == 0 &&
              l->IMG_SavePNG(s, part.c_str()) == 0;
    SDL_FreeSurface(s);
    if (ok) {
        std::error_code ec;
        std::filesystem::rename(part, path, ec);
        ok = !ec;
    }
    if (!ok) {
        logLine("Cannot write the picture " + path + ": " + SDL_GetError());
        // When the read failed there is no partial file yet; removing a missing one does nothing.
        std::error_code ec;
        std::filesystem::remove(part, ec);
    }
    return ok;
}

}  // namespace tw
