// The game's entry point: reads the command line, picks the backends and runs the loop.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ScenarioRunner.h"
#include "scenes/SceneData.h"
#include "scenes/ShopScene.h"

namespace {

void usage() {
    std::printf(
        "Usage: trimsworth [options]\n"
        "  --headless         run with no window and no audio device, on a fixed 60 Hz step\n"
        "  --script FILE      run a scenario script (see README), then exit\n"
        "  --seed N           seed the random numbers\n"
        "  --data-dir DIR     keep the player's data in DIR\n"
        "  --fresh-data       start from an empty store\n"
        "  --frames N         headless: run N frames, then exit\n"
        "  --size WxH         window (or off-screen frame) size in pixels\n"
        "  --help             this text\n");
}

bool parseUnsigned(const char* s, unsigned long& out) {
    char* end = nullptr;
    out = std::strtoul(s, &end, 10);
    return end != s && *end == 0;
}

}  // namespace

int main(int argc, char** argv) {
    tw::EngineOptions opt;
    std::string script;
    long frames = -1;
    opt.headless = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        unsigned long n = 0;
        if (a == "--headless") opt.headless = true;
        else if (a == "--script") script = next();
        else if (a == "--seed") {
            if (!parseUnsigned(next(), n)) { std::fprintf(stderr, "--seed needs a whole number\n"); return 2; }
            opt.hasSeed = true;
            opt.seed = static_cast<uint32_t>(n);
        } else if (a == "--data-dir") opt.dataDir = next();
        else if (a == "--fresh-data") opt.freshData = true;
        else if (a == "--frames") {
            if (!parseUnsigned(next(), n)) { std::fprintf(stderr, "--frames needs a whole number\n"); return 2; }
            frames = static_cast<long>(n);
        } else if (a == "--size") {
            int w = 0, h = 0;
            if (std::sscanf(next(), "%dx%d", &w, &h) != 2 || w < 1 || h < 1 || w > 8192 || h > 8192) {
                std::fprintf(stderr, "--size needs WIDTHxHEIGHT\n");
                return 2;
            }
            opt.windowWidth = w;
            opt.windowHeight = h;
        } else if (a == "--help" || a == "-h") { usage(); return 0; }
        else {
            std::fprintf(stderr, "Unknown option %s\n", a.c_str());
            usage();
            return 2;
        }
    }
    opt.withAudioDevice = !opt.headless;
    opt.assetDirs = {TW_ASSET_DIR, TW_GENERATED_DIR};

    tw::Engine engine(opt);
    tw::registerGameScenes();
    try {
        engine.loadScene("Shop");
    } catch (const tw::ContentError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }

    if (!script.empty()) {
        tw::ScenarioRunner runner(engine, std::cout);
        int rc = runner.runFile(script);
        return rc;
    }
    if (opt.headless) {
        tw::ScenarioRunner runner(engine, std::cout);
        if (frames < 0) frames = 600;
        runner.advance(frames * tw::ScenarioRunner::kStep);
        return 0;
    }
    engine.run();
    return 0;
}
