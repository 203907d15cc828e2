// The game's entry point: reads the command line, picks the backends and runs the loop.
#include <time.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include "ads_social/AdsManager.h"
#include "ads_social/HouseAdProvider.h"
#include "platform/Backends.h"
#include "platform/CountingAllocator.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ScenarioRunner.h"
#include "platform/StoreWriteFaults.h"
#include "scenes/SceneData.h"
#include "scenes/ShopScene.h"
#include "daycycle/GameManager.h"
#include "persistence/Saves.h"
#include "scenes/bots/Autoplay.h"
#include "scenes/bots/Monkey.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/WebLoop.h"
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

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
        "  --safe-area L,T,R,B  canvas units kept clear at each edge (notches, rounded corners)\n"
        "  --bench            print timing figures (see scripts/bench)\n"
        "  --bench-busy       the same with every chair open and a full queue\n"
        "  --autoplay DAYS    headless: play DAYS days through the buttons, checking the game's rules\n"
        "  --monkey SEED      headless: random taps, clicks and back keys across restarts (see --events)\n"
        "  --events N         how many events the monkey makes (default 10000)\n"
        "  --intro            begin a headless or scripted run with the intro, as a window run does\n"
        "  --help             this text\n");
}

double cpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + ts.tv_nsec * 1e-9;
}

double wallSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

long peakMemoryKilobytes() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

double processCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + ts.tv_nsec * 1e-9;
}

// Prints the figures the benchmark script collects, as "name value" lines: start to first
// drawn frame, the longest frame of the camera's move from the menu into the shop, CPU use of
// the real loop on the menu and in a day and the share of its frames drawn (window only), CPU
// time of update and of draw per frame in a day, allocations per frame and the share of frames
// that allocate, the wall time of a whole headless day, a save event's time and peak memory.
// `busy` opens every chair first and fills the queue.
int runBenchmark(tw::Engine& engine, double launchedAt, bool busy) {
    engine.step(tw::ScenarioRunner::kStep);
    engine.draw();
    engine.present();
    double first = wallSeconds();
    if (launchedAt > 0) std::printf("first_frame_ms %.1f\n", (first - launchedAt) * 1000.0);
    std::printf("peak_memory_first_frame_mb %.1f\n", peakMemoryKilobytes() / 1024.0);
    if (auto* g = engine.graphics()) std::printf("texture_memory_first_frame_mb %.1f\n", g->stats().textureBytes / 1048576.0);
    std::ostringstream sink;
    tw::ScenarioRunner runner(engine, sink);
    auto script = [&](const std::string& text) {
        if (runner.runText(text) == 0) return true;
        std::fprintf(stderr, "benchmark: %s\n", sink.str().c_str());
        return false;
    };
    // Frames stepped and drawn one by one, as the window's loop would, timing the slowest.
    auto drawnFrames = [&](int n) {
        double slowest = 0;
        for (int i = 0; i < n; ++i) {
            double a = wallSeconds();
            engine.step(tw::ScenarioRunner::kStep);
            engine.draw();
            engine.present();
            slowest = std::max(slowest, wallSeconds() - a);
        }
        return slowest;
    };
    // The window's own loop for five seconds: its share of a core, and of its frames drawn.
    auto windowLoop = [&](const char* name) {
        double c0 = processCpuSeconds();
        long f0 = engine.loopFrames, d0 = engine.loopFramesDrawn;
        engine.run(5);
        std::printf("%s_cpu_percent %.1f\n", name, (processCpuSeconds() - c0) / 5 * 100.0);
        std::printf("%s_frames_drawn_percent %.1f\n", name,
                    100.0 * (engine.loopFramesDrawn - d0) / std::max(1L, engine.loopFrames - f0));
    };
    drawnFrames(static_cast<int>(2.8 * 60));
    bool window = !engine.headless();
    if (window) {
        windowLoop("menu");
        std::printf("peak_memory_menu_mb %.1f\n", peakMemoryKilobytes() / 1024.0);
    }
    if (busy) {
        std::string unlock;
        for (int n = 1; n <= 5; ++n) unlock += "set WaitChair[" + std::to_string(n) + "].isWaitChairUnlocked true\n";
        for (int n = 2; n <= 3; ++n) unlock += "set BarberChair[" + std::to_string(n) + "].isBarberChairUnlocked true\n";
        if (!script(unlock)) return 1;
    }
    if (!script("tap MainMenu.BTN_StartGame\n")) return 1;
    std::printf("camera_move_longest_frame_ms %.1f\n", drawnFrames(60) * 1000.0);
    if (window) windowLoop("upgrade_view");  // between days, where the player shops
    if (!script("tap MainMenu.BTN_StartGame\n")) return 1;
    drawnFrames(60);
    if (busy && !script("until GameManager.TotalCustomersWaiting >= 5 120\n")) return 1;
    if (window) windowLoop("day");
    const int frames = 600;
    double update = 0, draw = 0;
    long allocations = 0, framesAllocating = 0;
    for (int i = 0; i < frames; ++i) {
        long n0 = tw::counting::allocations.load(std::memory_order_relaxed);
        double a = cpuSeconds();
        engine.step(tw::ScenarioRunner::kStep);
        double b = cpuSeconds();
        engine.draw();
        engine.present();
        double c = cpuSeconds();
        long made = tw::counting::allocations.load(std::memory_order_relaxed) - n0;
        allocations += made;
        if (made > 0) ++framesAllocating;
        update += b - a;
        draw += c - b;
    }
    std::printf("update_cpu_ms_per_frame %.3f\n", update / frames * 1000.0);
    std::printf("draw_cpu_ms_per_frame %.3f\n", draw / frames * 1000.0);
    std::printf("allocations_per_frame %.1f\n", static_cast<double>(allocations) / frames);
    // Frames that allocated at all: those where something new came on screen (a customer, a
    // changed text, art seen for the first time); a steady frame allocates nothing.
    std::printf("frames_allocating_percent %.1f\n", 100.0 * framesAllocating / frames);
    std::printf("peak_memory_day_mb %.1f\n", peakMemoryKilobytes() / 1024.0);
    if (window) {
        // A screen where nothing moves: the day paused, its panel up.
        if (!script("tap inGamePausePanel.BTN_Pause\nwait 1\n")) return 1;
        windowLoop("paused");
        if (!script("tap inGamePausePanel.BTN_UnPause\nwait 1\n")) return 1;
    }
    // The rest of the day, then a whole fresh day, without drawing, as fast as it goes.
    auto* gm = tw::GameManager::GET;
    for (int i = 0; i < 60 * 300 && gm->barState != tw::BarSates::CloseDay; ++i) engine.step(tw::ScenarioRunner::kStep);
    runner.runText("wait 1\ntap GameManager.BTN_Report_Close\nwait 1\ntap MainMenu.BTN_StartGame\n");
    double w0 = wallSeconds();
    long steps = 0;
    while (gm->barState != tw::BarSates::CloseDay && steps < 60L * 400) {
        engine.step(tw::ScenarioRunner::kStep);
        ++steps;
    }
    double w1 = wallSeconds();
    std::printf("headless_day_wall_ms %.1f\n", (w1 - w0) * 1000.0);
    std::printf("headless_day_game_seconds %.1f\n", steps * tw::ScenarioRunner::kStep);
    // One save event the size of the report's close (player and barber data, one commit with a
    // full sync on the real settings file), as the player's tap would make it.
    if (auto* saves = tw::Saves::sv) {
        const int events = 20;
        double slowest = 0, total = 0;
        for (int i = 0; i < events; ++i) {
            double a = wallSeconds();
            {
                tw::SaveEventScope save(engine.settings());
                saves->SavePlayerData();
                saves->SaveBarberCharData();
            }
            double took = wallSeconds() - a;
            total += took;
            slowest = std::max(slowest, took);
        }
        std::printf("save_event_ms_mean %.3f\n", total / events * 1000.0);
        std::printf("save_event_ms_max %.3f\n", slowest * 1000.0);
    }
    if (auto* g = engine.graphics()) {
        auto st = g->stats();
        std::printf("svgs_rasterised %ld\n", st.rasterised);
        std::printf("rasters_read_from_cache %ld\n", st.rasterCacheReads);
        std::printf("raster_ms_total %.1f\n", st.rasterSeconds * 1000.0);
        std::printf("texture_memory_mb %.1f\n", st.textureBytes / 1048576.0);
        std::printf("still_layer_builds %ld\n", st.layerBuilds);
    }
    std::printf("peak_memory_mb %.1f\n", peakMemoryKilobytes() / 1024.0);
    // A busy shop with nobody cutting hair may still be full when the time runs out.
    return busy || gm->barState == tw::BarSates::CloseDay ? 0 : 1;
}

// Where the content is: beside an installed executable (bin/../share/trimsworth) when the game
// was installed, else the source tree and the build's generated sounds it was built from.
std::vector<std::string> contentDirs() {
#ifdef __EMSCRIPTEN__
    return {"/content"};  // where the page's preloaded files are mounted
#endif
#ifdef TW_CONTENT_FROM_BINARY
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        fs::path installed = (exe.parent_path() / TW_CONTENT_FROM_BINARY).lexically_normal();
        if (fs::is_directory(installed / "data", ec)) return {installed.string()};
    }
#endif
    return {TW_ASSET_DIR, TW_GENERATED_DIR};
}

// Rasterised art is kept in the user's cache folder, shared by every run of this build.
std::string rasterCacheDir() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    std::filesystem::path base = xdg && *xdg ? std::filesystem::path(xdg)
                                 : home && *home ? std::filesystem::path(home) / ".cache"
                                                 : std::filesystem::temp_directory_path();
    return (base / "trimsworth" / "raster").string();
}

bool parseUnsigned(const char* s, unsigned long& out) {
    char* end = nullptr;
    out = std::strtoul(s, &end, 10);
    return end != s && *end == 0;
}

}  // namespace

int main(int argc, char** argv) {
    tw::startOpeningTextImageLibrary();
#if defined(__GLIBC__)
    // Rasterised art passes through pixel buffers of megabytes, each freed a moment later.
    // glibc's own threshold for giving a block its own mapping grows with each such block
    // freed, and the size of free heap top it keeps with it (to twice that), so freed pixels
    // would stay resident. A fixed threshold keeps the heap's top handed back at glibc's
    // default; blocks still come from the heap, not a mapping each, since the software
    // renderer's scratch pictures of a few megabytes come and go every frame and mapping
    // each of them anew costs its page faults every time.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
#endif
    tw::EngineOptions opt;
    std::string script;
    long frames = -1;
    long autoplayDays = -1;
    long monkeySeed = -1, monkeyEvents = 10000;
    bool bench = false, benchBusy = false;
    bool intro = false;
    double launchedAt = 0;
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
        } else if (a == "--safe-area") {
            tw::SafeArea& sa = opt.safeArea;
            if (std::sscanf(next(), "%f,%f,%f,%f", &sa.left, &sa.top, &sa.right, &sa.bottom) != 4 || sa.left < 0 ||
                sa.top < 0 || sa.right < 0 || sa.bottom < 0 || sa.left + sa.right > 400 || sa.top + sa.bottom > 200) {
                std::fprintf(stderr, "--safe-area needs LEFT,TOP,RIGHT,BOTTOM in canvas units (at most 400 across, 200 down)\n");
                return 2;
            }
        } else if (a == "--autoplay") {
            if (!parseUnsigned(next(), n) || n < 1) { std::fprintf(stderr, "--autoplay needs a number of days\n"); return 2; }
            autoplayDays = static_cast<long>(n);
            opt.headless = true;
        } else if (a == "--monkey") {
            if (!parseUnsigned(next(), n)) { std::fprintf(stderr, "--monkey needs a seed\n"); return 2; }
            monkeySeed = static_cast<long>(n);
        } else if (a == "--events") {
            if (!parseUnsigned(next(), n) || n < 1) { std::fprintf(stderr, "--events needs a number\n"); return 2; }
            monkeyEvents = static_cast<long>(n);
        } else if (a == "--bench") {
            bench = true;
        } else if (a == "--bench-busy") {
            bench = true;
            benchBusy = true;
        } else if (a == "--intro") {
            intro = true;
        } else if (a == "--bench-launched-at") {
            launchedAt = std::atof(next());
        } else if (a == "--help" || a == "-h") { usage(); return 0; }
        else {
            std::fprintf(stderr, "Unknown option %s\n", a.c_str());
            usage();
            return 2;
        }
    }
    // The autoplay and the benchmark drive the shop from its first frame; the monkey may go
    // through the intro at every start, as a player's restarts do.
    if (intro && (bench || autoplayDays > 0)) {
        std::fprintf(stderr, "--intro goes with --script, --headless or --monkey, not with --bench or --autoplay\n");
        return 2;
    }
    opt.withAudioDevice = !opt.headless;
    opt.assetDirs = contentDirs();
    opt.rasterCacheDir = rasterCacheDir();
    // The build rasterises the first views' art once (raster-seed beside the generated
    // content), so that even a first start reads it instead of rasterising.
    for (const std::string& dir : opt.assetDirs) {
        std::error_code ec;
        std::filesystem::path seed = std::filesystem::path(dir) / "raster-seed";
        if (std::filesystem::is_directory(seed, ec)) {
            opt.rasterSeedDir = seed.string();
            break;
        }
    }
#ifdef __EMSCRIPTEN__
    // The page mounts the browser's persistent storage and copies the store there after each
    // write, so a reload or a closed tab keeps what a desktop run keeps.
    if (opt.dataDir.empty()) opt.dataDir = tw::kWebDataDir;
    opt.afterStoreWrite = tw::webStoreWritten;
    // The page's files live in memory: rasters kept there would only double what is drawn.
    opt.rasterCacheDir.clear();
    opt.rasterSeedDir.clear();
#endif

    // The crash soak kills the game inside one of its settings writes (scripts/soak).
    if (const char* killAt = std::getenv("TW_KILL_AT_STORE_WRITE")) tw::killAtStoreWrite(std::atol(killAt));
    if (monkeySeed >= 0) return tw::runMonkey(opt, static_cast<uint32_t>(monkeySeed), monkeyEvents, std::cout, intro);
    // The game shows our own advertisements, scripted and headless runs too, on the engine's
    // clock. The monkey keeps to none: a card holds its taps for seconds at a time.
    tw::AdsManager::makeProvider = [] { return std::make_unique<tw::HouseAdProvider>(); };

    tw::Engine engine(opt);
    // The full-disk tests fill the disk once the settings file is open, after N more writes.
    if (const char* fullAfter = std::getenv("TW_STORE_DISK_FULL_AFTER"))
        tw::failStoreWritesAsFullAfter(std::atol(fullAfter));
    tw::registerGameScenes();
    // A player's start begins with the intro. Runs that test, measure or play by themselves
    // begin in the shop, the age question counted as answered for them and nothing stored of
    // it, unless told to take the player's way in.
    const bool playerStart = !opt.headless && script.empty() && !bench && autoplayDays < 0;
    const char* firstScene = playerStart || intro ? "Intro" : "Shop";
    // The shop is built when the intro hands over to it: a fault in its content ends the run
    // there with the same message a start in the shop gives.
    try {
        engine.loadScene(firstScene);
#ifdef __EMSCRIPTEN__
        tw::runInBrowser(engine, script);
#endif
        if (bench) return runBenchmark(engine, launchedAt, benchBusy);
        if (autoplayDays > 0)
            return tw::runAutoplay(engine, static_cast<int>(autoplayDays), opt.hasSeed ? opt.seed : 1, std::cout);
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
    } catch (const tw::ContentError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

