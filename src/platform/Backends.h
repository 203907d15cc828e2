#pragma once
// Factories of the service backends. The SDL ones live in platform/sdl/.
#include <functional>
#include <memory>
#include <string>

#include "platform/Audio.h"
#include "platform/Graphics.h"
#include "platform/Platform.h"

namespace tw {

class Engine;

struct VideoBackend {
    std::unique_ptr<Window> window;
    std::unique_ptr<Graphics> graphics;
};

// A real window with a renderer, sized for the display's pixel density.
VideoBackend makeWindowVideo(const std::string& title, int width, int height,
                             std::function<std::string(const std::string&)> resolve);
// An off-screen surface of the given size with a software renderer; no video driver needed.
VideoBackend makeHeadlessVideo(int width, int height,
                               std::function<std::string(const std::string&)> resolve);
// SDL_mixer output; falls back to the silent backend (and says so once) when no device opens.
std::unique_ptr<Audio> makeDeviceAudio();
std::unique_ptr<Audio> makeSilentAudio();
std::unique_ptr<OsServices> makeOsServices(const std::string& dataDir, bool headless);
// Starts opening the text and picture libraries in the background, so that the window, the
// store and the scene's data are set up meanwhile; without it they open at the first text.
void startOpeningTextImageLibrary();

}  // namespace tw
