// Operating-system services: the data folder, the browser, quitting.
#include <SDL.h>

#include <filesystem>

#include "platform/Backends.h"
#include "platform/Log.h"

namespace tw {

bool isWebAddress(const std::string& url) {
    auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
    if (!(starts("https://") || starts("http://"))) return false;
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
    void quit() override { quit_ = true; }
    bool quitRequested() const override { return quit_; }

    std::string dataFolder() const override {
        namespace fs = std::filesystem;
        std::string dir = dataDir_;
        if (dir.empty()) {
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
    std::string tempFolder() const override {
        std::error_code ec;
        auto p = std::filesystem::temp_directory_path(ec);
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
