/*
 * Opens the text and picture libraries once and hands out one shared table of their functions.
 * Whoever first sets `started` under the mutex runs open(), on a detached thread or in place, and
 * open() publishes its result together with `done`. textImageLibrary() waits for that, logs a
 * failure once and stores the outcome in two atomics, so that later calls skip the lock.
 */
#include "platform/sdl/TextImageLibrary.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/Backends.h"
#include "platform/Log.h"
#include "platform/sdl/LoadedLibrary.h"

namespace tw {
namespace {

// Never destroyed: the opening thread may still be at work when a short run ends.
struct Opening {
    std::mutex m;
    std::condition_variable cv;
    // `started` claims the work before it begins, so open() runs once; `done` is set on success
    // and failure alike, and `opened` tells the two apart.
    bool started = false, done = false, opened = false;
    TextImageLibrary lib;
    std::string failure;
};
Opening& opening() {
    static Opening* o = new Opening;
    return *o;
}
std::atomic<const TextImageLibrary*> gReady{nullptr};
// A null gReady could mean either "not known yet" or "failed"; this flag tells them apart.
std::atomic<bool> gResolved{false};

// Fills `o` and marks it done.
void open(Opening& o) {
    // Filled without holding the mutex, so a second start request returns at once instead of
    // waiting for the loading.
    TextImageLibrary l;
    std::string failure;
#if defined(__EMSCRIPTEN__)
    l = {&::TTF_Init, &::TTF_WasInit, &::TTF_OpenFont, &::TTF_CloseFont, &::TTF_SetFontSize,
         &::TTF_SetFontScriptName, &::TTF_SetFontHinting, &::TTF_SetFontOutline, &::TTF_SizeUTF8,
         &::TTF_GlyphMetrics32, &::TTF_FontAscent, &::TTF_FontDescent, &::TTF_RenderUTF8_Blended,
         &::IMG_Load, &::IMG_LoadSizedSVG_RW, &::IMG_SavePNG};
#else
    void* ttf = openLibrary({"libSDL2_ttf-2.0.so.0", "libSDL2_ttf.so"});
    void* img = ttf ? openLibrary({"libSDL2_image-2.0.so.0", "libSDL2_image.so"}) : nullptr;
    if (!ttf || !img) {
        failure = std::string(ttf ? "the picture" : "the text") + " library cannot be opened: " + SDL_GetError();
    } else {
        bool all = true;
        // findFunction stands left of &&, so a missing function does not stop the later lookups.
        auto find = [&](void* lib, auto& fn, const char* name) { all = findFunction(lib, fn, name) && all; };
        find(ttf, l.TTF_Init, "TTF_Init");
        find(ttf, l.TTF_WasInit, "TTF_WasInit");
        find(ttf, l.TTF_OpenFont, "TTF_OpenFont");
        find(ttf, l.TTF_CloseFont, "TTF_CloseFont");
        find(ttf, l.TTF_SetFontSize, "TTF_SetFontSize");
        find(ttf, l.TTF_SetFontScriptName, "TTF_SetFontScriptName");
        find(ttf, l.TTF_SetFontHinting, "TTF_SetFontHinting");
        find(ttf, l.TTF_SetFontOutline, "TTF_SetFontOutline");
        find(ttf, l.TTF_SizeUTF8, "TTF_SizeUTF8");
        find(ttf, l.TTF_GlyphMetrics32, "TTF_GlyphMetrics32");
        find(ttf, l.TTF_FontAscent, "TTF_FontAscent");
        find(ttf, l.TTF_FontDescent, "TTF_FontDescent");
        find(ttf, l.TTF_RenderUTF8_Blended, "TTF_RenderUTF8_Blended");
        find(img, l.IMG_Load, "IMG_Load");
        find(img, l.IMG_LoadSizedSVG_RW, "IMG_LoadSizedSVG_RW");
        find(img, l.IMG_SavePNG, "IMG_SavePNG");
        if (!all) failure = "the text or picture library lacks a function the game draws with";
    }
#endif
    // The pointers may be null after a failure, so that test comes first.
    if (failure.empty() && l.TTF_WasInit() == 0 && l.TTF_Init() != 0)
        failure = std::string("text cannot be started: ") + SDL_GetError();
    std::lock_guard lock(o.m);
    o.lib = l;
    o.failure = failure;
    o.opened = failure.empty();
    o.done = true;
    o.cv.notify_all();
}

}  // namespace

void startOpeningTextImageLibrary() {
#if !defined(__EMSCRIPTEN__)
    Opening& o = opening();
    {
        std::lock_guard lock(o.m);
        if (o.started) return;
        o.started = true;
    }
    try {
        std::thread([&o] { open(o); }).detach();
    } catch (const std::system_error&) {
        // open() locks the mutex itself, so it must be called with the lock released.
        open(o);  // no thread: opened here
    }
#endif
}

const TextImageLibrary* textImageLibrary() {
    if (gResolved.load(std::memory_order_acquire)) return gReady.load(std::memory_order_acquire);
    Opening& o = opening();
    std::unique_lock lock(o.m);
    if (!o.started) {
        o.started = true;
        lock.unlock();
        open(o);
        lock.lock();
    }
    o.cv.wait(lock, [&] { return o.done; });
    // Several threads may have waited; the first to get the lock logs and stores, the others skip
    // this.
    if (!gResolved.load(std::memory_order_relaxed)) {
        if (!o.opened) logLine("No text or pictures (" + o.failure + "); reinstall the game's libraries with scripts/setup");
        gReady.store(o.opened ? &o.lib : nullptr, std::memory_order_release);
        // Stored last: a thread that sees true here also sees the final gReady.
        gResolved.store(true, std::memory_order_release);
    }
    return gReady.load(std::memory_order_acquire);
}

}  // namespace tw
