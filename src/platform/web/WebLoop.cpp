// Built only for the browser; the desktop build compiles this file to nothing.
#ifdef __EMSCRIPTEN__
#include "platform/web/WebLoop.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <sstream>

#include "platform/Engine.h"
#include "platform/FixedSteps.h"
#include "platform/Graphics.h"
#include "platform/ScenarioRunner.h"
#include "platform/Ui.h"
#include "platform/UiSystem.h"

extern "C" void tw_web_keep_sdl_helpers();

namespace tw {
namespace {

struct LoopState {
    Engine* engine = nullptr;
    std::string script;
    double last = 0;         // seconds, the previous frame callback
    FixedSteps clock;        // the same fixed 60 Hz steps as the desktop loop
    bool paused = false;
    long frames = 0;
    double frameCostSum = 0;  // milliseconds of stepping and drawing, for the page's figures
    long frameCostCount = 0;
};
LoopState gLoop;

void runScript() {
    std::ostringstream log;
    ScenarioRunner runner(*gLoop.engine, log);
    int rc = runner.runFile(gLoop.script);
    std::string text = log.str();
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
    EM_ASM({ if (Module.onScenarioDone) Module.onScenarioDone($0, UTF8ToString($1)); }, rc, text.c_str());
    gLoop.script.clear();
}

void frameSteps(bool mayRunScript);

// An error the game cannot play on from (content it could not read) stops the loop with its
// message on the console and on the page, instead of an exception's bare number each frame.
// False after such an error.
bool guarded(bool mayRunScript) {
    try {
        frameSteps(mayRunScript);
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        EM_ASM({ if (Module.onGameError) Module.onGameError(UTF8ToString($0)); }, e.what());
        return false;
    }
}

void frame() {
    if (!guarded(true)) emscripten_cancel_main_loop();
}

void frameSteps(bool mayRunScript) {
    double now = emscripten_get_now() / 1000.0;
    double elapsed = now - gLoop.last;
    gLoop.last = now;
    double t0 = emscripten_get_now();
    // Held upright the game waits; turned back, it owes nothing for the time it waited.
    int steps = 0;
    if (gLoop.paused) {
        gLoop.clock.reset();
    } else {
        steps = gLoop.clock.due(elapsed);
        for (int i = 0; i < steps; ++i) gLoop.engine->step(static_cast<float>(FixedSteps::kStep));
    }
    // As on the desktop, a frame with no new step shows nothing new and is not drawn; the
    // canvas keeps the last picture.
    if (steps > 0) {
        gLoop.engine->draw();
        gLoop.engine->present();
        double cost = emscripten_get_now() - t0;
        if (gLoop.frames++ == 0) EM_ASM({ if (Module.onFirstFrame) Module.onFirstFrame(); });
        gLoop.frameCostSum += cost;
        ++gLoop.frameCostCount;
    }
    if (mayRunScript && !gLoop.script.empty() && gLoop.frames > 0) runScript();
}

}  // namespace

void webStoreWritten() {
    EM_ASM({ if (Module.onStoreWritten) Module.onStoreWritten(); });
}

void runInBrowser(Engine& engine, const std::string& script) {
    tw_web_keep_sdl_helpers();
    gLoop.engine = &engine;
    gLoop.script = script;
    gLoop.last = emscripten_get_now() / 1000.0;
    // The first frame is drawn now, not at the browser's next frame callback, which came
    // 15-30 ms later; the page shows it once this call returns. A scenario starts from the
    // loop, as before.
    if (!guarded(false)) {
        // The page shows the error; the loop is not started.
        emscripten_exit_with_live_runtime();
    }
    // 0 frames a second: the browser's own frame callback paces the loop.
    emscripten_set_main_loop(frame, 0, 1);
    __builtin_unreachable();
}

}  // namespace tw

// Calls the page makes.
extern "C" {

// Held upright the game waits; turned back it goes on where it stopped.
EMSCRIPTEN_KEEPALIVE void tw_web_set_paused(int paused) { tw::gLoop.paused = paused != 0; }

// The browser's back gesture or key is the game's back key.
EMSCRIPTEN_KEEPALIVE void tw_web_back() {
    if (tw::gLoop.engine) tw::gLoop.engine->queueInput({tw::InputEvent::Kind::Key, {}, "Escape", 0});
}

// The observable state, as the scenario command "dump" prints it (the page reads the chosen
// language from it; the browser test reads the wallet and the day).
EMSCRIPTEN_KEEPALIVE const char* tw_web_dump() {
    static std::string text;
    text = tw::gLoop.engine ? tw::gLoop.engine->dump().dump() : "{}";
    return text.c_str();
}

// Where the player would touch the button with this address, in the canvas element's own
// pixels ("X Y"), or "" when no button of that address can be reached now. The browser test
// touches the screen there, so a press goes through the browser, SDL and the hit test as a
// player's finger does.
EMSCRIPTEN_KEEPALIVE const char* tw_web_button_point(const char* address) {
    static std::string text;
    text.clear();
    tw::Engine* e = tw::gLoop.engine;
    if (!e || !e->hasScene() || !e->graphics()) return text.c_str();
    auto& ui = e->ui();
    int w = e->graphics()->outputWidth(), h = e->graphics()->outputHeight();
    for (auto* b : ui.buttons(e->scene())) {
        if (b->address != address) continue;
        auto st = ui.inspect(e->scene(), *b);
        if (!st.visible || !st.interactable || !st.coveredBy.empty()) continue;
        tw::Vec2 c = b->object().getComponent<tw::RectTransform>()->canvasRect().center();
        // Output pixels to canvas units is an affine map; invert it from two points.
        tw::Vec2 o = ui.toCanvas({0, 0}, w, h), one = ui.toCanvas({1, 1}, w, h);
        float sx = one.x - o.x, sy = one.y - o.y;
        if (sx == 0 || sy == 0) break;
        text = std::to_string((c.x - o.x) / sx) + " " + std::to_string((c.y - o.y) / sy);
        break;
    }
    return text.c_str();
}

// Mean milliseconds of stepping and drawing per drawn frame since the last call (then starts
// over).
EMSCRIPTEN_KEEPALIVE double tw_web_take_frame_cost() {
    double mean = tw::gLoop.frameCostCount ? tw::gLoop.frameCostSum / tw::gLoop.frameCostCount : 0;
    tw::gLoop.frameCostSum = 0;
    tw::gLoop.frameCostCount = 0;
    return mean;
}

}
#endif
