// A shared library opened while the game runs, not by the program loader, and its functions
// found by name: the sound mixer, the text and picture libraries.
#pragma once

#include <SDL.h>

#include <initializer_list>

namespace tw {

// The first of `names` that opens; null, with SDL_GetError saying why, when none does.
inline void* openLibrary(std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (void* lib = SDL_LoadObject(name)) return lib;
    return nullptr;
}

// Sets `fn` to the function of that name in `lib`; false when it has none.
template <class Fn>
bool findFunction(void* lib, Fn& fn, const char* name) {
    fn = reinterpret_cast<Fn>(SDL_LoadFunction(lib, name));
    return fn != nullptr;
}

}  // namespace tw
