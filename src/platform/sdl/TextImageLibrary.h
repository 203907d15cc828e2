// The text (SDL_ttf) and picture (SDL_image) libraries, opened while the game starts instead
// of by the program loader: with the libraries they bring (FreeType, HarfBuzz and GLib, the
// TIFF, JPEG and WebP readers...) they took some 6 ms before the game's first line ran, time
// in which the window could already be opening. The browser build links them in.
#pragma once

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

namespace tw {

// The functions the game uses, under their own names.
struct TextImageLibrary {
    decltype(&::TTF_Init) TTF_Init = nullptr;
    decltype(&::TTF_WasInit) TTF_WasInit = nullptr;
    decltype(&::TTF_OpenFont) TTF_OpenFont = nullptr;
    decltype(&::TTF_CloseFont) TTF_CloseFont = nullptr;
    decltype(&::TTF_SetFontSize) TTF_SetFontSize = nullptr;
    decltype(&::TTF_SetFontScriptName) TTF_SetFontScriptName = nullptr;
    decltype(&::TTF_SetFontHinting) TTF_SetFontHinting = nullptr;
    decltype(&::TTF_SetFontOutline) TTF_SetFontOutline = nullptr;
    decltype(&::TTF_SizeUTF8) TTF_SizeUTF8 = nullptr;
    decltype(&::TTF_GlyphMetrics32) TTF_GlyphMetrics32 = nullptr;
    decltype(&::TTF_FontAscent) TTF_FontAscent = nullptr;
    decltype(&::TTF_FontDescent) TTF_FontDescent = nullptr;
    decltype(&::TTF_RenderUTF8_Blended) TTF_RenderUTF8_Blended = nullptr;
    decltype(&::IMG_Load) IMG_Load = nullptr;
    decltype(&::IMG_LoadSizedSVG_RW) IMG_LoadSizedSVG_RW = nullptr;
    decltype(&::IMG_SavePNG) IMG_SavePNG = nullptr;
};

// The libraries, with text started (TTF_Init); null, said once in the log with the reason,
// when they cannot be opened. Safe from any thread. Waits for the opening begun by
// startOpeningTextImageLibrary (Backends.h), or opens them itself when none was.
const TextImageLibrary* textImageLibrary();

}  // namespace tw
