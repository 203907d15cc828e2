#pragma once
// Reading the drawn frame back from the renderer into a picture file.
#include <string>

struct SDL_Renderer;

namespace tw {

// Writes the renderer's current output (w x h pixels) as a 24-bit RGB PNG at `path`. The
// picture is written beside it first and then moved over it, so a reader never finds half a
// file and an earlier picture is replaced as a whole.
bool writeFrameRgbPng(SDL_Renderer* renderer, int w, int h, const std::string& path);

}  // namespace tw
