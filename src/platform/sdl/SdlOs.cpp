// Operating-system services: the data and cache folders, the browser, the clipboard, the file
// manager, quitting.
#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "platform/Backends.h"
#include "platform/Log.h"

namespace tw {

// Carries out the program's requests to the desktop through SDL and std::filesystem. A link must
// pass the address check before it is recorded and opened; copied text and folders are recorded
// unchecked. Headless, these requests stop after the record and report success, so nothing reaches
// the desktop. The folder lookups work the path out afresh on each call and ignore a failure to
// create it, so a returned path may not exist.
bool isWebAddress(const std::string& url) {
    auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
    if (!(starts("https://") || starts("http://"))) return false;
    // Unsigned matters here: where char is signed, UTF-8 bytes from 0x80 up would be negative,
    // fall under 0x20 and have the address refused.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return url.size() < 2048;
}

namespace {

class SdlOs final : public OsServices {
public:
    SdlOs(std::string dataDir, bool headless) : dataDir_(std::move(dataDir)), headless_(headless) {}

    bool openUrl(const std::string& url) override {
        if (!isWebAddress(url)) {
            logLine("Refused to open \"" + url + "\": not a web address");
            return false;
        }
        openedUrls.push_back(url);
        if (headless_) {
            logLine("Would open " + url);
            return true;
        }
        return SDL_OpenURL(url.c_str()) == 0;
    }
    // Only raises a flag; nothing stops until the caller reads it through quitRequested.
    void quit() override { quit_ = true; }
    bool quitRequested() const override { return quit_; }

    std::string dataFolder() const override {
        namespace fs = std::filesystem;
        std::string dir = dataDir_;
        if (dir.empty()) {
            // SDL hands over an allocated string, or null on failure, so it is copied into dir
            // before being freed.
            if (char* p = SDL_GetPrefPath("Zintar", "Trimsworth")) {
                dir = p;
                SDL_free(p);
            } else {
                dir = (fs::temp_directory_path() / "trimsworth").string();
            }
        }
        std::error_code ec;
        fs::create_directories(dir, ec);
        return dir;
    }
    // Beside the player's data when a data folder was given (tests and scripts keep their
    // files together), else the user's cache folder.
    std::string cacheFolder() const override {
        namespace fs = std::filesystem;
        fs::path dir;
        if (!dataDir_.empty()) {
            // An empty XDG_CACHE_HOME counts as unset, so with HOME=/home/u the result is
            // /home/u/.cache/trimsworth.
            dir = fs::path(dataDir_) / "cache";
        } else if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) {
            dir = fs::path(xdg) / "trimsworth";
        } else if (const char* home = std::getenv("HOME"); home && *home) {
            dir = fs::path(home) / ".cache" / "trimsworth";
        } else {
            dir = fs::path(tempFolder()) / "trimsworth";
        }
        std::error_code ec;
        fs::create_directories(dir, ec);
        return dir.string();
    }
    bool copyToClipboard(const std::string& text) override {
        clipboardText = text;
        if (headless_) return true;
        return SDL_SetClipboardText(text.c_str()) == 0;
    }
    bool openFolder(const std::string& path) override {
        openedFolders.push_back(path);
        if (headless_) {
            logLine("Would show the folder " + path);
            return true;
        }
        std::error_code ec;
        std::string full = std::filesystem::absolute(path, ec).string();
        if (ec) return false;
        return SDL_OpenURL(("file://" + full).c_str()) == 0;
    }
    std::string tempFolder() const override {
        std::error_code ec;
        auto p = std::filesystem::temp_directory_path(ec);
        // Falls back to the current directory instead of throwing when the system names no
        // temporary folder.
        return ec ? std::string(".") : p.string();
    }

private:
    std::string dataDir_;
    bool headless_;
    bool quit_ = false;
};

}  // namespace

std::unique_ptr<OsServices> makeOsServices(const std::string& dataDir, bool headless) {
    return std::make_unique<SdlOs>(dataDir, headless);
}

}  // namespace tw
