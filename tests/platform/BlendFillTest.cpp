// The fast translucent fill must leave exactly the pixels SDL's software renderer leaves for the
// same fill: the frames drawn both ways (into the still layer and straight onto the output) are
// compared pixel for pixel elsewhere, and the screenshots must not change with it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <random>
#include <vector>

#include "platform/sdl/BlendFill.h"

using namespace tw;

namespace {

struct Surface {
    SDL_Surface* s;
    explicit Surface(Uint32 format, int w, int h) : s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format)) {}
    ~Surface() { SDL_FreeSurface(s); }
    std::vector<Uint8> bytes() const {
        std::vector<Uint8> out;
        for (int y = 0; y < s->h; ++y) {
            const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
            out.insert(out.end(), row, row + s->w * 4);
        }
        return out;
    }
};

// Every byte noise, alpha included: the blend of each channel is checked, whatever it held.
void fillWithNoise(SDL_Surface* s, unsigned seed) {
    std::mt19937 rng(seed);
    for (int y = 0; y < s->h; ++y) {
        Uint8* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w * 4; ++x) row[x] = static_cast<Uint8>(rng());
    }
}

struct Case {
    SDL_FRect dst;
    bool clipped;
    SDL_Rect clip;
    Uint8 r, g, b, a;
};

}  // namespace

TEST(BlendFill, LeavesTheSamePixelsAsTheSoftwareRenderer) {
    const Case cases[] = {
        {{0, 0, 64, 40}, false, {}, 26, 17, 12, 140},          // the whole surface, a dark veil
        {{3.7f, 5.2f, 20.6f, 9.9f}, false, {}, 250, 3, 128, 17},  // fractions cut as the renderer cuts them
        {{-10.5f, -3, 30, 20}, false, {}, 255, 255, 255, 1},   // hanging off the top left
        {{50, 30, 100, 100}, false, {}, 0, 0, 0, 254},         // off the bottom right
        {{10, 10, 0.4f, 0.2f}, false, {}, 90, 200, 10, 128},   // under a pixel: one pixel
        {{0, 0, 64, 40}, true, {8, 4, 20, 30}, 200, 100, 50, 77},  // within a clip
        {{30, 2, 40, 10}, true, {0, 0, 10, 10}, 10, 20, 30, 99},   // clip and fill apart: nothing
        {{5, 5, 30, 30}, false, {}, 123, 45, 67, 0},           // no opacity: nothing changes
    };
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ABGR8888}) {
        int n = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << SDL_GetPixelFormatName(format) << ", case " << n);
            Surface theirs(format, 64, 40), ours(format, 64, 40);
            ASSERT_TRUE(theirs.s && ours.s);
            fillWithNoise(theirs.s, 7 + n);
            fillWithNoise(ours.s, 7 + n);
            ++n;

            SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(theirs.s);
            ASSERT_NE(renderer, nullptr);
            SDL_RenderSetClipRect(renderer, c.clipped ? &c.clip : nullptr);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(renderer, &c.dst);
            SDL_RenderFlush(renderer);
            SDL_DestroyRenderer(renderer);

            ASSERT_TRUE(blendFill(ours.s, c.dst, c.clipped ? &c.clip : nullptr, c.r, c.g, c.b, c.a));
            EXPECT_EQ(ours.bytes(), theirs.bytes());
        }
    }
}

TEST(BlendFill, LeavesAFormatItCannotBlendToTheRenderer) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 16, SDL_PIXELFORMAT_RGB565);
    ASSERT_NE(s, nullptr);
    std::memset(s->pixels, 0x5a, static_cast<size_t>(s->pitch) * s->h);
    EXPECT_FALSE(blendFill(s, {0, 0, 8, 8}, nullptr, 255, 0, 0, 128));
    EXPECT_EQ(static_cast<Uint8*>(s->pixels)[0], 0x5a);
    SDL_FreeSurface(s);
}
