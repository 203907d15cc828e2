#include "platform/sdl/BlendFill.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace tw {
namespace {

// x / 255, exactly, for every x up to 255 * 255, without a division.
inline unsigned div255(unsigned x) { return (x + 1 + (x >> 8)) >> 8; }

}  // namespace

bool blendFillHandles(Uint32 format) {
    return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888 ||
           format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_BGR888;
}

bool blendFill(SDL_Surface* surface, const SDL_FRect& dst, const SDL_Rect* clip, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    if (!surface || !blendFillHandles(surface->format->format)) return false;
    SDL_Rect rect{static_cast<int>(dst.x), static_cast<int>(dst.y), std::max(static_cast<int>(dst.w), 1),
                  std::max(static_cast<int>(dst.h), 1)};
    SDL_Rect within{0, 0, surface->w, surface->h};
    if (clip && !SDL_IntersectRect(&within, clip, &within)) return true;
    if (!SDL_IntersectRect(&rect, &within, &rect)) return true;
    const SDL_PixelFormat& f = *surface->format;
    const bool alpha = f.Amask != 0;
    // The colour in the surface's byte order (each channel premultiplied by the opacity), and
    // where each channel's byte lies in a pixel of the surface in memory.
    const unsigned inva = 255u - a;
    auto at = [](Uint32 mask) {
        int shift = 0;
        while (mask && !(mask & 1u)) {
            mask >>= 1;
            ++shift;
        }
        return shift / 8;
    };
    Uint8 add[4] = {0, 0, 0, 0};
    add[at(f.Rmask)] = static_cast<Uint8>(div255(unsigned{r} * a));
    add[at(f.Gmask)] = static_cast<Uint8>(div255(unsigned{g} * a));
    add[at(f.Bmask)] = static_cast<Uint8>(div255(unsigned{b} * a));
    int spare = 0;  // the alpha byte, or the unused one
    for (int i = 0; i < 4; ++i)
        if (i != at(f.Rmask) && i != at(f.Gmask) && i != at(f.Bmask)) spare = i;
    if (alpha) add[spare] = a;
    if (SDL_BYTEORDER == SDL_BIG_ENDIAN)
        std::reverse(add, add + 4);
    if (SDL_BYTEORDER == SDL_BIG_ENDIAN) spare = 3 - spare;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    // Four pixels at a time, each byte in a 16-bit lane, so that the compiler keeps them in
    // vector registers; the row's last few pixels one by one.
    using Lanes = std::uint16_t __attribute__((vector_size(32)));
    using Bytes = std::uint8_t __attribute__((vector_size(16)));
    Lanes addLanes, keep;
    for (int i = 0; i < 16; ++i) {
        addLanes[i] = add[i & 3];
        keep[i] = (!alpha && (i & 3) == spare) ? 0 : 0xffff;  // a surface without alpha keeps its spare byte clear
    }
    const Lanes inv = Lanes{} + static_cast<std::uint16_t>(inva);
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        Uint8* p = static_cast<Uint8*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch + rect.x * 4;
        const int n = rect.w * 4;
        int i = 0;
        for (; i + 16 <= n; i += 16) {
            Bytes b;
            std::memcpy(&b, p + i, sizeof b);
            Lanes v = __builtin_convertvector(b, Lanes) * inv;
            v = (((v + 1 + (v >> 8)) >> 8) + addLanes) & keep;
            b = __builtin_convertvector(v, Bytes);
            std::memcpy(p + i, &b, sizeof b);
        }
        for (; i < n; ++i) p[i] = static_cast<Uint8>((div255(inva * p[i]) + add[i & 3]) & keep[i & 3]);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return true;
}

}  // namespace tw
