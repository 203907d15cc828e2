#pragma once
// Window and input, and the operating system's services.
#include <string>
#include <vector>

#include "platform/Math.h"

namespace tw {

struct InputEvent {
    // Quit: the window is closed. Background: the system sends the app away (it may end it there).
    enum class Kind { PointerDown, PointerUp, PointerMove, Key, Quit, Resize, Background };
    Kind kind;
    Vec2 pos;         // output pixels, for pointer events
    std::string key;  // "Escape", "Space", "A", ... for key events
    int pointerId = 0;
};

class Window {
public:
    virtual ~Window() = default;
    virtual void pollEvents(std::vector<InputEvent>& out) = 0;
    virtual bool isHeadless() const = 0;
    // Frames per second of the display the window is on.
    virtual double refreshRate() const { return 60; }
};

class OsServices {
public:
    virtual ~OsServices() = default;
    // Only http and https addresses are opened; anything else is refused and logged.
    virtual bool openUrl(const std::string& url) = 0;
    virtual void quit() = 0;
    virtual bool quitRequested() const = 0;
    // The folder for the player's data (created if needed).
    virtual std::string dataFolder() const = 0;
    virtual std::string tempFolder() const = 0;
    // The folder for files the game may remake at any time (created if needed).
    virtual std::string cacheFolder() const { return tempFolder(); }
    // Puts a text on the system clipboard.
    virtual bool copyToClipboard(const std::string& text) { clipboardText = text; return true; }
    // Shows a folder in the system's file manager.
    virtual bool openFolder(const std::string& path) { openedFolders.push_back(path); return false; }

    std::vector<std::string> openedUrls;  // kept for tests and the state dump
    std::string clipboardText;              // the last text copied
    std::vector<std::string> openedFolders;
};

bool isWebAddress(const std::string& url);

}  // namespace tw
