// A translucent fill of plain colour, blended straight into a surface's pixels: the same
// pixels the software renderer's own blended fill makes, several times faster (its loop takes
// each pixel apart through the surface's format; this one works a row of bytes at a time, and
// the compiler runs it a vector at a time). A menu's veil or a panel's fade covers the whole
// screen, and the renderer's way cost nearly 2 ms for each such fill.
#pragma once

#include <SDL.h>

namespace tw {

// Whether pixels of `format` can be blended here: 32 bits, a byte a channel.
bool blendFillHandles(Uint32 format);

// Blends `r, g, b` at opacity `a` over `dst` (in the renderer's way: position and size each cut
// to whole pixels, at least one pixel each way), within `clip` when given and within the
// surface. False, with nothing drawn, for a format this does not handle.
bool blendFill(SDL_Surface* surface, const SDL_FRect& dst, const SDL_Rect* clip, Uint8 r, Uint8 g, Uint8 b, Uint8 a);

}  // namespace tw
