// A bare SDL program for the benchmark to compare against: it opens the same kind of renderer
// as the game (a window, or an off-screen surface with the software renderer), then only
// clears and presents. Prints, as "name value" lines: start to first present, CPU time of a
// frame, CPU use of a window paced to the display for a few seconds, and peak memory.
#include <SDL.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include "platform/sdl/WindowRenderer.h"

namespace {

double wallSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

double cpuSeconds(clockid_t id) {
    timespec ts{};
    clock_gettime(id, &ts);
    return static_cast<double>(ts.tv_sec) + ts.tv_nsec * 1e-9;
}

long peakKilobytes() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

void frame(SDL_Renderer* r) {
    SDL_SetRenderDrawColor(r, 29, 43, 42, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
}

}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    double launchedAt = 0;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--headless")) headless = true;
        else if (!std::strcmp(argv[i], "--launched-at") && i + 1 < argc) launchedAt = std::atof(argv[++i]);
    }
    SDL_Window* w = nullptr;
    SDL_Surface* target = nullptr;
    SDL_Renderer* r = nullptr;
    if (headless) {
        target = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
        r = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    } else {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
        w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (w) r = tw::createWindowRenderer(w);
    }
    if (!r) {
        std::fprintf(stderr, "barebench: no renderer: %s\n", SDL_GetError());
        return 1;
    }
    frame(r);
    if (launchedAt > 0) std::printf("first_frame_ms %.1f\n", (wallSeconds() - launchedAt) * 1000.0);

    const int frames = 600;
    double c0 = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    for (int i = 0; i < frames; ++i) frame(r);
    std::printf("draw_cpu_ms_per_frame %.3f\n", (cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - c0) / frames * 1000.0);

    if (!headless) {
        // Paced to 60 frames a second, as the game's loop paces itself.
        const double seconds = 5, period = 1.0 / 60;
        double p0 = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID), start = wallSeconds(), next = start;
        while (wallSeconds() - start < seconds) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
            }
            frame(r);
            next += period;
            double wait = next - wallSeconds();
            if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
        double used = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - p0;
        std::printf("idle_cpu_percent %.1f\n", used / (wallSeconds() - start) * 100.0);
    }
    std::printf("peak_memory_mb %.1f\n", peakKilobytes() / 1024.0);
    SDL_DestroyRenderer(r);
    if (target) SDL_FreeSurface(target);
    if (w) SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}
