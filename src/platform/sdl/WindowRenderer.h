#pragma once
// Which renderer a window draws with; shared with the benchmark's bare program, so that both
// draw the same way.
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace tw {

// Whether the machine has a graphics device a GL driver could draw on. Only Linux says so
// plainly: a render node, or the device files of the drivers that have none (a vendor's own
// driver, the GPU of a Linux running under Windows). Elsewhere there is assumed to be one.
inline bool graphicsDevicePresent() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    std::error_code ec;
    for (const char* device : {"/dev/nvidiactl", "/dev/dxg"})
        if (std::filesystem::exists(device, ec)) return true;
    for (std::filesystem::directory_iterator it("/dev/dri", ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
#else
    return true;
#endif
}

// Whether a GL driver's name for its renderer is one that rasterises on the processor.
inline bool namesProcessorRasteriser(const char* glRenderer) {
    if (!glRenderer) return false;
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader", "swrast"})
        if (std::strstr(glRenderer, soft)) return true;
    return false;
}

// Whether a GL renderer's driver rasterises on the processor.
inline bool rendersOnProcessor(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
    return namesProcessorRasteriser(reinterpret_cast<const char*>(name));
}

// Graphics hardware draws through GL, in step with the display. Where there is none (a virtual
// display, a remote desktop, a machine without a graphics driver), GL would rasterise on the
// processor with a thread per core, and waking them all for every frame's full-screen pictures
// took a core and more in a day; SDL's own software renderer draws the same frame into the
// window's memory and hands it to the display as it is, for a fraction of that (the loop paces
// itself to the display's rate). A renderer named in SDL_RENDER_DRIVER is taken as it is.
inline SDL_Renderer* createWindowRenderer(SDL_Window* w) {
    const Uint32 gl = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
#ifndef __EMSCRIPTEN__
    const char* named = SDL_getenv("SDL_RENDER_DRIVER");
    if (!named || !*named) {
        auto software = [&] {
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            return SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
        };
        SDL_Renderer* r = nullptr;
        if (!graphicsDevicePresent()) r = software();
        if (!r) r = SDL_CreateRenderer(w, -1, gl);
        if (r && rendersOnProcessor(r)) {
            SDL_DestroyRenderer(r);
            r = software();
            if (!r) r = SDL_CreateRenderer(w, -1, gl);
        }
        if (r) return r;
    }
#endif
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, gl);
    return r ? r : SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace tw
