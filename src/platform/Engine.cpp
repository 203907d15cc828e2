#include "platform/Engine.h"

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/Backends.h"
#include "platform/FixedSteps.h"
#include "platform/Log.h"
#include "platform/Sprite.h"
#include "platform/Ui.h"

namespace tw {
namespace {
Engine* gEngine = nullptr;

double nowSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

Engine& Engine::get() { return *gEngine; }
Engine* Engine::tryGet() { return gEngine; }

Engine::Engine(const EngineOptions& options) : options_(options) {
    gEngine = this;
    if (options_.hasSeed) random_.seed(options_.seed);
    auto resolve = [this](const std::string& rel) { return assetPath(rel); };
    if (options_.withGraphics) {
        VideoBackend v = options_.headless
                             ? makeHeadlessVideo(options_.windowWidth, options_.windowHeight, resolve)
                             : makeWindowVideo(options_.title, options_.windowWidth,
                                               options_.windowHeight, resolve);
        window_ = std::move(v.window);
        graphics_ = std::move(v.graphics);
        if (graphics_) graphics_->setRasterCache(options_.rasterCacheDir);
        if (graphics_) graphics_->setRasterSeed(options_.rasterSeedDir);
    }
    audio_ = options_.withAudioDevice ? makeDeviceAudio() : makeSilentAudio();
    os_ = makeOsServices(options_.dataDir, options_.headless);
    if (options_.memoryStore) {
        settings_ = makeMemorySettingsStore();
    } else {
        std::string folder = os_->dataFolder();
        settings_ = openSqliteSettingsStore((std::filesystem::path(folder) / "settings.db").string(),
                                            [](const std::string& line) { logLine(line); });
    }
    if (options_.afterStoreWrite) settings_ = withWriteHook(std::move(settings_), options_.afterStoreWrite);
    if (options_.freshData) settings_->deleteAll();
}

Engine::~Engine() {
    scene_.reset();
    audio_.reset();
    graphics_.reset();
    window_.reset();
    if (gEngine == this) gEngine = nullptr;
}

void Engine::registerScene(const std::string& name, std::function<void(Scene&)> builder) {
    sceneBuilders_[name] = std::move(builder);
}

void Engine::loadScene(const std::string& name) {
    pendingScene_ = name;
    if (!scene_) finishSceneLoad();
}

void Engine::finishSceneLoad() {
    std::string name = std::exchange(pendingScene_, "");
    auto it = sceneBuilders_.find(name);
    if (it == sceneBuilders_.end()) {
        logLine("No scene is called \"" + name + "\"");
        return;
    }
    auto next = std::make_unique<Scene>(name);
    std::unique_ptr<Scene> left = std::move(scene_);
    if (left) {
        left->handOverKeptObjects(*next);
        // Value tweens and delayed calls act on what the old scene made; none may run once it
        // is gone.
        tweens_.cancelUntargeted();
    }
    // The new scene is the current one while the old one's last calls run, so nothing they
    // reach through the engine meets an empty slot.
    scene_ = std::move(next);
    left.reset();
    it->second(*scene_);
}

// Joined by hand into one buffer and looked up with stat: art seen for the first time is
// resolved in the frame that draws it, and a path object per folder tried cost a dozen
// allocations there.
std::string Engine::assetPath(const std::string& relative) const {
    if (!relative.empty() && relative.front() == '/') {
        if (options_.assetDirs.empty()) return {};
        struct stat st {};
        return ::stat(relative.c_str(), &st) == 0 ? relative : std::string();
    }
    std::string p;
    for (auto& dir : options_.assetDirs) {
        p.clear();
        p.reserve(dir.size() + 1 + relative.size());
        p += dir;
        if (!p.empty() && p.back() != '/') p += '/';
        p += relative;
        struct stat st {};
        if (::stat(p.c_str(), &st) == 0) return p;
    }
    return {};
}

int Engine::sortingLayerIndex(const std::string& name) const {
    auto it = std::find(sortingLayers.begin(), sortingLayers.end(), name);
    return it == sortingLayers.end() ? 1 : static_cast<int>(it - sortingLayers.begin());
}

bool Engine::keyDown(const std::string& key) const {
    return std::find(keysThisFrame_.begin(), keysThisFrame_.end(), key) != keysThisFrame_.end();
}

void Engine::updateCanvasShape() {
    int w = graphics_ ? graphics_->outputWidth() : options_.windowWidth;
    int h = graphics_ ? graphics_->outputHeight() : options_.windowHeight;
    setCanvasShape(canvasShapeFor(w, h, options_.safeArea));
}

namespace {
// World units to output pixels: the reference 16:9 view of the camera always fits, and a wider
// or taller screen shows more of the world around it.
float pixelsPerUnit(Rect vp, float orthographicSize) {
    float half = std::max(0.01f, orthographicSize);
    return std::min(vp.h / (2 * half), vp.w / (2 * half * kCanvasWidth / kCanvasHeight));
}
}  // namespace

Vec2 Engine::worldToCanvas(Vec3 world) const {
    const CanvasShape& shape = canvasShape();
    Camera* cam = Camera::main;
    if (!cam) return {shape.size.x / 2, shape.size.y / 2};
    // In canvas units the viewport is the canvas itself.
    float ppu = pixelsPerUnit({0, 0, shape.size.x, shape.size.y}, cam->orthographicSize);
    Vec3 cp = cam->object().worldPosition();
    return {shape.size.x / 2 + (world.x - cp.x) * ppu, shape.size.y / 2 - (world.y - cp.y) * ppu};
}

void Engine::processInput() {
    keysThisFrame_.clear();
    updateCanvasShape();
    if (window_) window_->pollEvents(input_);
    auto events = std::move(input_);
    input_.clear();
    int w = graphics_ ? graphics_->outputWidth() : static_cast<int>(kCanvasWidth);
    int h = graphics_ ? graphics_->outputHeight() : static_cast<int>(kCanvasHeight);
    for (auto& ev : events) {
        switch (ev.kind) {
            case InputEvent::Kind::Key: keysThisFrame_.push_back(ev.key); break;
            case InputEvent::Kind::Quit:
                if (closingHandler_) closingHandler_();
                os_->quit();
                break;
            case InputEvent::Kind::Background:
                if (closingHandler_) closingHandler_();
                break;
            case InputEvent::Kind::PointerDown:
            case InputEvent::Kind::PointerUp:
            case InputEvent::Kind::PointerMove:
                if (scene_) ui_.handlePointer(*scene_, ev, ui_.toCanvas(ev.pos, w, h));
                break;
            case InputEvent::Kind::Resize: break;
        }
    }
}

void Engine::step(float realDt) {
    // The first frame is up: the sound device opens now, not before it.
    if (framePresented_ && !audioStarted_) {
        audioStarted_ = true;
        audio_->start();
    }
    double t0 = nowSeconds();
    time_.advance(realDt);
    processInput();
    if (scene_) {
        scene_->runStarts();
        scene_->runUpdates();
    }
    scheduler_.runTimed();
    tweens_.update(time_.deltaTime, time_.unscaledDeltaTime);
    if (scene_) scene_->runLateUpdates();
    scheduler_.runEndOfFrame();
    // Steps since the camera's zoom last changed: a frame drawn after a run of steps not drawn
    // (a script waiting) knows whether the camera is at rest.
    if (Camera* cam = Camera::main) {
        if (steppedOrthographicSize_ < 0) stepsSinceZoom_ = kZoomSettleSteps;  // the first step: no zoom yet
        else if (cam->orthographicSize != steppedOrthographicSize_) stepsSinceZoom_ = 0;
        else if (stepsSinceZoom_ < kZoomSettleSteps) ++stepsSinceZoom_;
        steppedOrthographicSize_ = cam->orthographicSize;
    }
    if (scene_) scene_->flushDestroyed();
    if (!pendingScene_.empty()) finishSceneLoad();
    settings_->retryHeldBackSaves();
    lastUpdateSeconds = nowSeconds() - t0;
}

void Engine::drawWorld(Graphics& g) {
    Camera* cam = Camera::main;
    if (!cam || !scene_) return;
    Rect vp = UiSystem::viewport(g.outputWidth(), g.outputHeight());
    float ppu = pixelsPerUnit(vp, cam->orthographicSize);
    Vec3 cp = cam->object().worldPosition();
    auto toOut = [&](Vec3 w) {
        return Vec2{vp.x + vp.w / 2 + (w.x - cp.x) * ppu, vp.y + vp.h / 2 - (w.y - cp.y) * ppu};
    };
    g.setClip(&vp);
    g.fillRect(vp, cam->background);
    // While the camera zooms, sprites are drawn from sizes already made, and for a moment
    // after it stops: a move often rests a few frames before the next one sets off, and sizes
    // made for that rest would be let go as soon as they came, after holding all the view's
    // backdrops twice over.
    const bool settling = cam->orthographicSize != steppedOrthographicSize_ || stepsSinceZoom_ < kZoomSettleSteps;
    g.reuseScaledImages(settling);

    struct Item {
        int layer, groupOrder;
        float depth;  // for groups sorted by height on screen: higher is drawn first
        int groupId, order;
        int objectId;
        uint64_t seq;  // the scene's order: by object, then by component
        SpriteRenderer* sprite;
        ParticleBurst* burst;
        WorldText* text;
    };
    // Kept between frames so that a steady frame allocates nothing.
    static std::vector<Item> items;
    items.clear();
    auto add = [&](Component& c, SpriteRenderer* sr, ParticleBurst* pb, WorldText* wt,
                   const std::string& layer, int order) {
        if (!c.isActiveAndEnabled() || !scene_->isFound(c)) return;
        Item it{};
        it.objectId = c.object().id();
        it.seq = c.registrationOrder();
        it.sprite = sr;
        it.burst = pb;
        it.text = wt;
        if (auto* grp = c.object().getComponentInParent<SortingGroup>()) {
            it.layer = sortingLayerIndex(grp->sortingLayer);
            it.groupOrder = grp->orderInLayer;
            it.depth = grp->sortByY ? -grp->object().worldPosition().y : 0;
            it.groupId = grp->object().id();
            it.order = order;
        } else {
            it.layer = sortingLayerIndex(layer);
            it.groupOrder = order;
            it.depth = 0;
            it.groupId = 0;
            it.order = 0;
        }
        items.push_back(it);
    };
    for (auto* sr : LiveList<SpriteRenderer>::all()) add(*sr, sr, nullptr, nullptr, sr->sortingLayer, sr->orderInLayer);
    for (auto* pb : LiveList<ParticleBurst>::all()) add(*pb, nullptr, pb, nullptr, pb->sortingLayer, pb->orderInLayer);
    for (auto* wt : LiveList<WorldText>::all()) add(*wt, nullptr, nullptr, wt, wt->sortingLayer, wt->orderInLayer);
    // The last key (the scene's order) tells every two apart, so a plain sort gives the
    // stable order without the buffer a stable sort allocates each frame.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.groupOrder != b.groupOrder) return a.groupOrder < b.groupOrder;
        if (a.depth != b.depth) return a.depth < b.depth;
        if (a.groupId != b.groupId) return a.groupId < b.groupId;
        if (a.order != b.order) return a.order < b.order;
        if (a.objectId != b.objectId) return a.objectId < b.objectId;
        return a.seq < b.seq;
    });
    for (auto& it : items) {
        if (it.sprite) {
            SpriteRenderer& sr = *it.sprite;
            if (sr.sprite.empty() || sr.color.a <= 0.001f) continue;
            Vec2 native = g.imageSize(sr.sprite);
            if (native.x <= 0) continue;
            Vec2 size = sr.size.x > 0 ? sr.size : Vec2{native.x / sr.pixelsPerUnit, native.y / sr.pixelsPerUnit};
            Vec3 sc = sr.object().worldScale();
            // Rotations below a mirroring parent turn the other way on screen: walking up, what
            // has been summed so far is turned by each parent's mirror, then its own angle added.
            float rot = sr.object().transform.localRotation, sign = 1;
            if (sr.object().transform.localScale.x * sr.object().transform.localScale.y < 0) sign = -sign;
            for (const SceneObject* p = sr.object().parent(); p; p = p->parent()) {
                bool mirrors = p->transform.localScale.x * p->transform.localScale.y < 0;
                if (mirrors) {
                    rot = -rot;
                    sign = -sign;
                }
                rot += p->transform.localRotation;
            }
            bool flip = sr.flipX != (sign < 0);
            float w = size.x * std::abs(sc.x) * ppu, h = size.y * std::abs(sc.y) * ppu;
            if (w < 0.5f || h < 0.5f) continue;
            Vec2 at = toOut(sr.object().worldPosition());
            Rect dst{at.x - sr.pivot.x * w, at.y - (1 - sr.pivot.y) * h, w, h};
            if (!dst.intersects(vp)) continue;
            // Art drawn straight may be made only where it shows (a backdrop seen close up).
            Texture* t = rot == 0 && !flip ? g.imageAt(sr.sprite, dst) : g.image(sr.sprite, w, h);
            if (!t) continue;
            Vec2 ts = g.textureSize(t);
            Rect src{0, 0, ts.x, ts.y};
            float fill = std::clamp(sr.fillAmount, 0.0f, 1.0f);
            if (fill < 1) {
                if (fill <= 0) continue;
                src.w = ts.x * fill;
                dst.w *= fill;
            }
            g.draw(t, src, dst, sr.color, -rot, {sr.pivot.x * w, (1 - sr.pivot.y) * h}, flip);
        } else if (it.text) {
            WorldText& wt = *it.text;
            if (wt.text.empty() || wt.color.a <= 0.001f) continue;
            Vec3 sc = wt.object().worldScale();
            const float exact = std::abs(sc.y) * ppu;
            if (wt.size * exact < 3) continue;
            // At rest a text is made at its exact size; while the camera zooms or its scale
            // changes, at the nearest step, stretched to its size.
            const bool scaling = settling || (wt.drawnScale != 0 && wt.drawnScale != exact);
            wt.drawnScale = exact;
            const float made = scaling ? textScaleStep(exact) : exact, stretch = exact / made;
            TextStyle st;
            st.pixelSize = wt.size * made;
            st.bold = wt.bold;
            st.color = wt.color.withAlpha(1);
            st.outline = wt.outline * made;
            st.outlineColor = wt.outlineColor;
            Texture* t = g.text(wt.text, st);
            if (!t) continue;
            const Vec2 tex = g.textureSize(t);
            const Vec2 ts{tex.x * stretch, tex.y * stretch};
            Vec2 at = toOut(wt.object().worldPosition());
            Vec2 k = wt.fitScale(ts.x / ppu);
            g.draw(t, {0, 0, tex.x, tex.y}, {at.x - ts.x * k.x / 2, at.y - ts.y * k.y / 2, ts.x * k.x, ts.y * k.y},
                   {1, 1, 1, wt.color.a});
        } else {
            ParticleBurst& pb = *it.burst;
            if (pb.sprite.empty()) continue;
            float px = pb.size * ppu;
            Texture* t = g.image(pb.sprite, px, px);
            if (!t) continue;
            Vec2 ts = g.textureSize(t);
            for (auto& p : pb.particles()) {
                Vec2 at = toOut(p.pos);
                float life = p.life > 0 ? p.age / p.life : 1;
                Color c{1, 1, 1, std::clamp(1.5f - 1.5f * life, 0.0f, 1.0f)};
                g.draw(t, {0, 0, ts.x, ts.y}, {at.x - px / 2, at.y - px / 2, px, px}, c, p.angle,
                       {px / 2, px / 2});
            }
        }
    }
    g.reuseScaledImages(false);
    g.setClip(nullptr);
}

void Engine::draw() {
    if (!graphics_) return;
    double t0 = nowSeconds();
    updateCanvasShape();
    graphics_->beginFrame(Color::black());
    drawWorld(*graphics_);
    if (scene_) ui_.draw(*scene_, *graphics_);
    lastDrawSeconds = nowSeconds() - t0;
}

bool Engine::captureFrame(const std::string& path) {
    if (!graphics_) return false;
    draw();
    bool ok = graphics_->saveFrameRgb(path);
    present();
    return ok;
}

void Engine::present() {
    if (graphics_) {
        graphics_->endFrame();
        graphics_->trimCache();
    }
    framePresented_ = true;
}

// The game moves in fixed 60 Hz steps, as it does headless, however fast the display runs:
// real time is banked and paid out in whole steps. A frame is drawn once per display frame
// after the steps it is due, and the loop sleeps until the next step or display frame is due;
// a frame that shows nothing new is not drawn at all.
void Engine::run(double seconds) {
    double rate = window_ ? window_->refreshRate() : 60.0;
    const double framePeriod = 1.0 / std::clamp(rate, 24.0, 240.0);
    FixedSteps clock;
    double last = nowSeconds(), nextFrame = last;
    const double stopAt = seconds > 0 ? last + seconds : 0;
    while (!os_->quitRequested() && (stopAt == 0 || last < stopAt)) {
        double now = nowSeconds();
        const int steps = clock.due(now - last);
        last = now;
        for (int i = 0; i < steps; ++i) step(static_cast<float>(FixedSteps::kStep));
        if (steps > 0 && now >= nextFrame) {
            draw();
            present();
            ++loopFrames;
            if (graphics_ && graphics_->lastFrameDrawn()) ++loopFramesDrawn;
            nextFrame = std::max(nextFrame + framePeriod, now + framePeriod * 0.5);
        }
        // Input waits for the next step in any case, so sleeping until then loses nothing.
        double wait = std::max(nextFrame, last + clock.untilNextStep()) - nowSeconds();
        if (wait > 0.0005) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
}

void Engine::addDumpProvider(const std::string& name, std::function<nlohmann::json()> fn) {
    removeDumpProvider(name);
    dumpProviders_.emplace_back(name, std::move(fn));
}

void Engine::removeDumpProvider(const std::string& name) {
    std::erase_if(dumpProviders_, [&](auto& p) { return p.first == name; });
}

std::string Engine::set(const std::string& path, const std::string& value) {
    auto it = setters_.find(path);
    if (it == setters_.end()) return "nothing called " + path + " can be set";
    return it->second(value);
}

nlohmann::json Engine::dump() const {
    nlohmann::json j = nlohmann::json::object();
    j["Scene"] = {{"name", scene_ ? scene_->name() : ""}};
    for (auto& [name, fn] : dumpProviders_) j[name] = fn();
    return j;
}

}  // namespace tw
