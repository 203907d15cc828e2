#pragma once
// The engine: the game clock, the scheduler of timed routines, tweens, the services, the
// current scene and the frame loop. There is one engine per process; components reach it
// through Engine::get().
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>  // the full header is large; files that build dumps include it
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/GameTime.h"
#include "platform/Graphics.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Scheduler.h"
#include "platform/SettingsStore.h"
#include "platform/Tween.h"
#include "platform/Ui.h"
#include "platform/UiSystem.h"

namespace tw {

struct EngineOptions {
    bool headless = true;
    bool withGraphics = true;     // headless runs can still draw, off-screen
    bool withAudioDevice = false;
    int windowWidth = 1280, windowHeight = 720;
    SafeArea safeArea;            // canvas units kept clear of notches and rounded corners
    std::string dataDir;          // empty: the user's data folder
    bool memoryStore = false;     // keep settings in memory only
    bool freshData = false;       // start from an empty store
    bool hasSeed = false;
    uint32_t seed = 0;
    std::vector<std::string> assetDirs;  // searched in order
    std::string rasterCacheDir;          // rasterised art kept between runs; empty: none
    std::string rasterSeedDir;           // rasterised art made with the build, only read; empty: none
    std::string title = "Trimsworth";
    // Called after every write to the settings store has been committed (the browser build
    // copies the database to the browser's persistent storage there).
    std::function<void()> afterStoreWrite;
};

class Engine {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& get();
    static Engine* tryGet();

    GameTime& time() { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    Tweens& tweens() { return tweens_; }
    Random& random() { return random_; }
    Audio& audio() { return *audio_; }
    SettingsStore& settings() { return *settings_; }
    OsServices& os() { return *os_; }
    // Other system services in place of this machine's, once the engine is made (a test's
    // clipboard that refuses, say); the settings store keeps the folder it was opened in.
    void replaceOs(std::unique_ptr<OsServices> os) { os_ = std::move(os); }
    Graphics* graphics() { return graphics_.get(); }
    UiSystem& ui() { return ui_; }
    const EngineOptions& options() const { return options_; }
    bool headless() const { return options_.headless; }

    // Scenes are built by name.
    void registerScene(const std::string& name, std::function<void(Scene&)> builder);
    // Loads at the end of the current frame (at once when no scene is loaded yet).
    void loadScene(const std::string& name);
    Scene& scene() { return *scene_; }
    bool hasScene() const { return scene_ != nullptr; }

    // Full path of an asset, searched in the asset folders; empty when it is nowhere.
    std::string assetPath(const std::string& relative) const;

    // Sorting layers, back to front.
    std::vector<std::string> sortingLayers{"outSide", "Default", "Front"};
    int sortingLayerIndex(const std::string& name) const;

    void queueInput(const InputEvent& ev) { input_.push_back(ev); }
    // One frame of `realDt` seconds: input, starts, updates, routines, tweens, late updates,
    // end-of-frame routines, deferred destruction and scene loads. Drawing is separate.
    void step(float realDt);
    void draw();  // draws the frame (without presenting)
    void present();
    // Draws the frame as it stands and writes it as a 24-bit RGB PNG at `path` (false when
    // there is nothing to draw on or the file cannot be written).
    bool captureFrame(const std::string& path);
    // Runs in real time in the window until quit (or for `seconds`, when above 0).
    void run(double seconds = 0);

    // A value scripts may set (`set PATH VALUE`); the function returns an error text or "".
    using Setter = std::function<std::string(const std::string& value)>;
    void addSetter(const std::string& path, Setter fn) { setters_[path] = std::move(fn); }
    std::string set(const std::string& path, const std::string& value);

    void addDumpProvider(const std::string& name, std::function<nlohmann::json()> fn);
    void removeDumpProvider(const std::string& name);
    nlohmann::json dump() const;

    // Called when the window is closed or the app is sent to the background, before anything
    // ends, so the game can keep what it must; one handler, null for none.
    void setClosingHandler(std::function<void()> fn) { closingHandler_ = std::move(fn); }

    // Keys pressed during the current frame ("Escape" is the back key).
    bool keyDown(const std::string& key) const;

    // Frame timing figures for the benchmark.
    double lastUpdateSeconds = 0, lastDrawSeconds = 0;
    // Frames the window's loop has asked for, and those of them that showed something new.
    long loopFrames = 0, loopFramesDrawn = 0;

    // Where a world point shows on the canvas, through the main camera (canvas units).
    Vec2 worldToCanvas(Vec3 world) const;

private:
    // Sizes the canvas to the output it is drawn on.
    void updateCanvasShape();
    void drawWorld(Graphics& g);
    float steppedOrthographicSize_ = -1;  // the main camera's, at the end of the last step
    int stepsSinceZoom_ = 0;
    static constexpr int kZoomSettleSteps = 10;
    void processInput();
    void finishSceneLoad();

    EngineOptions options_;
    GameTime time_;
    Scheduler scheduler_{time_};
    Tweens tweens_;
    Random random_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Graphics> graphics_;
    std::unique_ptr<Audio> audio_;
    bool framePresented_ = false, audioStarted_ = false;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<OsServices> os_;
    UiSystem ui_;
    std::map<std::string, std::function<void(Scene&)>> sceneBuilders_;
    std::unique_ptr<Scene> scene_;
    std::string pendingScene_;
    std::vector<InputEvent> input_;
    std::vector<std::string> keysThisFrame_;
    std::vector<std::pair<std::string, std::function<nlohmann::json()>>> dumpProviders_;
    std::map<std::string, Setter> setters_;
    std::function<void()> closingHandler_;
};

// The running engine's tweens, which the game's panels and moves start.
inline Tweens& tweens() { return Engine::get().tweens(); }

}  // namespace tw
