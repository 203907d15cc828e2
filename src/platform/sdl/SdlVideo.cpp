// SDL backend of the window, input and drawing services, including text with script runs:
// SDL_ttf has no font fallback, so a label is cut into runs of Devanagari and of everything
// else, and each run is shaped and drawn with the font that has its letters.
#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <string_view>
#include <set>
#include <sstream>
#include <unordered_map>

#include "platform/Backends.h"
#include "platform/sdl/BlendFill.h"
#include "platform/sdl/SdlFrameCapture.h"
#include "platform/sdl/TextImageLibrary.h"
#include "platform/sdl/WindowRenderer.h"
#include "platform/Log.h"

namespace tw {

struct Texture {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    long lastUsed = 0;
    long lastAsked = 0;  // the frame it was last drawn as itself, not standing in for another size
    uint64_t serial = 0;  // tells frames apart that draw a new texture at a reused address
    int bw = 0, bh = 0;   // the size asked of the rasteriser
    bool opaque = false;  // every pixel fully covered: drawn without blending when untinted
    bool solid = false;   // every pixel the same colour: drawn as a fill of that colour
    Uint8 sr = 0, sg = 0, sb = 0, sa = 0;
    // A part of the picture (partW > 0): the SDL texture holds partW x partH pixels lying at
    // partX, partY in the whole of w x h, which callers see and draw from.
    int partX = 0, partY = 0, partW = 0, partH = 0;
    bool isPart() const { return partW > 0; }
    bool superseded = false;  // a part another part of its size has taken over from, this frame
    // A plain colour is held as a small picture of that colour, whatever the size it stands for.
    static constexpr int kSolidSide = 4;
    size_t bytes() const {
        const int pixels = isPart() ? partW * partH : w * h;
        return static_cast<size_t>(solid ? std::min(pixels, kSolidSide * kSolidSide) : pixels) * 4;
    }
};

namespace {

using Resolver = std::function<std::string(const std::string&)>;

// Rasterising an SVG is slow, so sizes are rounded up to steps of about 19 %; drawing scales
// the texture down the rest of the way.
int sizeBucket(float px) {
    if (px <= 8) return 8;
    double b = std::pow(2.0, std::ceil(std::log2(px) * 4.0) / 4.0);
    return std::min(4096, static_cast<int>(std::ceil(b)));
}

bool isDevanagari(uint32_t cp) {
    return (cp >= 0x0900 && cp <= 0x097F) || (cp >= 0xA8E0 && cp <= 0xA8FF) ||
           (cp >= 0x1CD0 && cp <= 0x1CFF);
}

// Decodes one UTF-8 code point at `i`, advancing it; invalid bytes read as U+FFFD.
uint32_t nextCodePoint(const std::string& s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < len; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc >> 6) != 0x2) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += len;
    return cp;
}

struct Run {
    std::string text;
    bool deva;
};

// Splits text into runs by script. Spaces, punctuation and joiners stay with the run they
// follow, so that a Hindi sentence is one run.
std::vector<Run> splitRuns(const std::string& s) {
    std::vector<Run> runs;
    size_t i = 0;
    while (i < s.size()) {
        size_t start = i;
        uint32_t cp = nextCodePoint(s, i);
        bool neutral = cp == ' ' || cp == 0x200C || cp == 0x200D || cp == 0x00A0;
        bool deva = isDevanagari(cp);
        if (runs.empty() || (!neutral && runs.back().deva != deva)) {
            runs.push_back({"", neutral ? false : deva});
        }
        runs.back().text.append(s, start, i - start);
    }
    return runs;
}

// Reading an SVG's size from its opening tag. A first sight of art asks for it, so it is read
// by hand: a pattern compiled for each file cost thousands of allocations a picture.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
void skipSpaces(std::string_view s, size_t& i) {
    while (i < s.size() && isSpace(s[i])) ++i;
}
// The run of characters from `allowed` at `i` as a number (0 when it is none), advancing `i`.
float numberRun(std::string_view s, size_t& i, std::string_view allowed, bool& found) {
    size_t start = i;
    while (i < s.size() && allowed.find(s[i]) != std::string_view::npos) ++i;
    found = i > start;
    if (!found) return 0;
    char buf[48] = {};
    std::memcpy(buf, s.data() + start, std::min(i - start, sizeof buf - 1));
    return std::strtof(buf, nullptr);
}
// Where the quoted value begins when `name` at `at` is followed by `= "`; npos otherwise.
size_t quotedValueAfter(std::string_view tag, size_t at, std::string_view name) {
    size_t i = at + name.size();
    skipSpaces(tag, i);
    if (i >= tag.size() || tag[i] != '=') return std::string_view::npos;
    ++i;
    skipSpaces(tag, i);
    if (i >= tag.size() || tag[i] != '"') return std::string_view::npos;
    return i + 1;
}
// `name` = "number…" as an attribute of the tag (a name led by white space, so stroke-width is
// not width); 0 when it has none.
float svgLength(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        if (at == 0 || !isSpace(tag[at - 1])) continue;
        size_t i = quotedValueAfter(tag, at, name);
        if (i == std::string_view::npos) continue;
        bool found = false;
        float v = numberRun(tag, i, "0123456789.", found);
        if (found) return v;
    }
    return 0;
}
// The tag's viewBox="x y width height" (commas allowed), if it has one.
bool svgViewBox(std::string_view tag, Rect& box) {
    constexpr std::string_view kName = "viewBox";
    for (size_t at = tag.find(kName); at != std::string_view::npos; at = tag.find(kName, at + 1)) {
        size_t i = quotedValueAfter(tag, at, kName);
        if (i == std::string_view::npos) continue;
        skipSpaces(tag, i);
        float v[4] = {};
        bool ok = true;
        for (int k = 0; k < 4 && ok; ++k) {
            if (k > 0) {
                size_t sep = i;
                while (i < tag.size() && (tag[i] == ' ' || tag[i] == ',')) ++i;
                ok = i > sep;
            }
            bool found = false;
            if (ok) v[k] = numberRun(tag, i, k < 2 ? "-0123456789." : "0123456789.", found);
            ok = ok && found;
        }
        if (ok) {
            box = {v[0], v[1], v[2], v[3]};
            return true;
        }
    }
    return false;
}
bool svgViewBoxSize(std::string_view tag, Vec2& size) {
    Rect box;
    if (!svgViewBox(tag, box)) return false;
    size = {box.w, box.h};
    return true;
}

// The opening <svg ...> tag of an SVG's text (without its closing bracket); empty if none.
std::string_view svgRootTag(std::string_view text) {
    size_t at = text.find("<svg");
    if (at == std::string_view::npos) return {};
    size_t end = text.find('>', at);
    if (end == std::string_view::npos) return {};
    return text.substr(at, end - at);
}

// Whether the tag's `name` attribute, if it has one, is a length in pixels equal to `value`.
bool svgPixelLengthIs(std::string_view tag, std::string_view name, float value) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        if (at == 0 || !isSpace(tag[at - 1])) continue;
        size_t i = quotedValueAfter(tag, at, name);
        if (i == std::string_view::npos) continue;
        bool found = false;
        float v = numberRun(tag, i, "0123456789.", found);
        if (!found) return false;
        if (tag.substr(i, 2) == "px") i += 2;
        return i < tag.size() && tag[i] == '"' && std::abs(v - value) <= 1e-3f * std::max(1.0f, value);
    }
    return true;
}

// The viewBox of an SVG whose picture is its viewBox at one pixel a unit (a width and height,
// if given, in pixels and the same as the viewBox's, nothing else fitting it in): a part of
// such a picture is drawn by moving its viewBox onto that part.
bool svgFrame(std::string_view tag, Rect& box) {
    if (tag.empty() || tag.find("preserveAspectRatio") != std::string_view::npos) return false;
    if (!svgViewBox(tag, box) || box.w <= 0 || box.h <= 0) return false;
    return svgPixelLengthIs(tag, "width", box.w) && svgPixelLengthIs(tag, "height", box.h);
}

// How the rasteriser fits a picture of w x h into about bw x bh pixels: at one scale for
// both directions, the smaller, its size rounded up. A part of the picture is made at the
// same scale, so that its pixels are the whole's.
float rasterScale(Rect box, int bw, int bh) {
    return std::min(static_cast<float>(bw) / box.w, static_cast<float>(bh) / box.h);
}
int rasterLength(float length, float scale) { return static_cast<int>(std::ceil(length * scale)); }

// The SVG's text with its root viewBox moved onto the part [x0, x1) x [y0, y1) of the whole
// picture rasterised at `scale`, and its size made that part's; empty if it cannot be.
std::string svgPartText(const std::string& text, int bw, int bh, int x0, int y0, int x1, int y1) {
    std::string_view tag = svgRootTag(text);
    Rect box;
    if (!svgFrame(tag, box)) return {};
    const double unit = 1.0 / rasterScale(box, bw, bh);  // of the viewBox, per pixel
    char attrs[256];
    // The attributes come last in the tag, so they are the ones that hold.
    std::snprintf(attrs, sizeof attrs, " width=\"%.6f\" height=\"%.6f\" viewBox=\"%.6f %.6f %.6f %.6f\"",
                  (x1 - x0) * unit, (y1 - y0) * unit, box.x + x0 * unit, box.y + y0 * unit, (x1 - x0) * unit,
                  (y1 - y0) * unit);
    size_t end = static_cast<size_t>(tag.data() - text.data()) + tag.size();
    if (end > 0 && text[end - 1] == '/') --end;
    std::string out;
    out.reserve(text.size() + sizeof attrs);
    out.append(text, 0, end);
    out.append(attrs);
    out.append(text, end, std::string::npos);
    return out;
}

class SdlGraphics final : public Graphics {
public:
    SdlGraphics(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* target, Resolver resolve)
        : window_(window), renderer_(renderer), target_(target), resolve_(std::move(resolve)) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_RendererInfo info{};
        const bool software = SDL_GetRendererInfo(renderer_, &info) == 0 && std::strcmp(info.name, "software") == 0;
        softwareRenderer_ = software && (info.flags & SDL_RENDERER_TARGETTEXTURE);
        directRenderer_ = software ? renderer_ : nullptr;
    }
    SdlGraphics(const SdlGraphics&) = delete;
    SdlGraphics& operator=(const SdlGraphics&) = delete;
    ~SdlGraphics() override {
        stopRasterThread();
        if (pruneThread_.joinable()) pruneThread_.join();
        for (auto& [k, set] : images_)
            for (auto& t : set.sizes) destroy(*t);
        for (auto& [k, t] : texts_) destroy(t);
        if (layer_) SDL_DestroyTexture(layer_);
        if (scratch_) SDL_DestroyTexture(scratch_);
        for (auto& [k, f] : fonts_)
            if (f.font) textImageLibrary()->TTF_CloseFont(f.font);  // a font opened: the library is there
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (target_) SDL_FreeSurface(target_);
        if (window_) SDL_DestroyWindow(window_);
    }

    int outputWidth() const override { return outSize().first; }
    int outputHeight() const override { return outSize().second; }

    // A frame is recorded as a list of drawing commands and only carried out when it differs
    // from the last one shown: a still screen costs neither drawing nor presenting.
    void beginFrame(Color clear) override {
        ++frame_;
        adoptMadeRasters(false);
        commands_.clear();
        replayed_ = false;
        Command c{};
        c.kind = Command::Kind::Clear;
        c.r = to8(clear.r);
        c.g = to8(clear.g);
        c.b = to8(clear.b);
        c.a = 255;
        commands_.push_back(c);
    }
    void endFrame() override {
        lastFrameDrawn_ = stale_ || replayed_ || !looksTheSame(commands_, shown_);
        if (lastFrameDrawn_) {
            if (!replayed_) replay();
            SDL_RenderPresent(renderer_);
            shown_.swap(commands_);
            stale_ = false;
        }
        commands_.clear();
        adoptMadeRasters(target_ != nullptr);
        if (scratch_ && frame_ - scratchUsed_ > kScratchKeptFrames) {
            SDL_DestroyTexture(scratch_);
            scratch_ = nullptr;
            scratchW_ = scratchH_ = 0;
        }
    }
    bool lastFrameDrawn() const override { return lastFrameDrawn_; }
    void invalidate() override { stale_ = true; }

    Vec2 imageSize(const std::string& path) override {
        auto it = sizes_.find(path);
        if (it != sizes_.end()) return it->second;
        Vec2 size = isPicture(path) ? readPngSize(resolve_(path)) : readSvgSize(path);
        sizes_[path] = size;
        return size;
    }

    // One set of rasterised sizes per SVG. While the camera zooms, frames draw from the sizes
    // already made, scaled, so that a move never waits for the rasteriser; at rest each size
    // is made once (or read from the raster cache) and kept while it is drawn.
    Texture* image(const std::string& path, float pixelW, float pixelH) override {
        return wholeImage(path, pixelW, pixelH, nullptr);
    }
    // `dst`, where the art is drawn straight: a part that holds what shows of it may stand in.
    Texture* wholeImage(const std::string& path, float pixelW, float pixelH, const Rect* dst) {
        ImageSet& set = imageSet(path);
        if (set.missing) return nullptr;
        int bw = sizeBucket(pixelW), bh = sizeBucket(pixelH);
        for (auto& t : set.sizes) {
            if (!t->isPart() && t->bw == bw && t->bh == bh) {
                t->lastUsed = t->lastAsked = frame_;
                return t.get();
            }
        }
        Texture* nearest = nearestWhole(set, bw);
        if (dst) nearest = nearerPartHolding(set, *dst, nearest, [&](const Texture& t) { return sizeGap(t.bw, bw); });
        if (nearest && reuseScaled_) {
            nearest->lastUsed = frame_;
            return nearest;
        }
        std::string full = resolve_(path);
        if (full.empty()) {
            warnOnce("Missing image " + path);
            set.missing = true;
            return nullptr;
        }
        RasterJob job = rasterJob(set, path, full, bw, bh);
        if (nearest) {
            // A new size of art already on screen (the camera came to rest, a panel grew) is
            // made aside while the nearest size stands in, so the frame never waits for it.
            queueOnce(std::move(job));
            nearest->lastUsed = frame_;
            return nearest;
        }
        Raster r = makeRaster(job, directRenderer_);
        return adopt(job, r);
    }

    // A backdrop seen close up is several screens across, most of it off screen: it is made
    // only over the part that shows and a margin around it, so that the camera's drift stays
    // inside. A view nearing the part's edge has the next part made aside; one that has left
    // it (the camera moved on) is drawn from a whole size, a small one kept for that, until
    // its own part is ready.
    Texture* imageAt(const std::string& path, Rect dst) override {
        auto [outW, outH] = outSize();
        const int bw = sizeBucket(dst.w), bh = sizeBucket(dst.h);
        if (isPicture(path) || static_cast<double>(bw) * bh < kPartsFromOutputs * outW * outH)
            return wholeImage(path, dst.w, dst.h, &dst);
        ImageSet& set = imageSet(path);
        if (set.missing) return nullptr;
        if (set.framed < 0) readFrame(set, path);
        if (!set.framed) return wholeImage(path, dst.w, dst.h, &dst);
        const float scale = rasterScale(set.box, bw, bh);
        const int wholeW = rasterLength(set.box.w, scale), wholeH = rasterLength(set.box.h, scale);
        PixelSpan shown;
        if (!shownSpan(dst, wholeW, wholeH, outW, outH, shown) ||
            shown.area() > kPartShare * static_cast<double>(wholeW) * wholeH)
            return wholeImage(path, dst.w, dst.h, &dst);
        // The part of this size that holds what shows, with the most room around it.
        Texture* best = nullptr;
        int bestRoom = -1;
        for (auto& t : set.sizes) {
            if (!t->isPart() || t->bw != bw || t->bh != bh) continue;
            int room = roomAround(*t, shown);
            if (room > bestRoom) {
                best = t.get();
                bestRoom = room;
            }
        }
        // While the camera moves, a part that still holds the view is drawn as it is, and none
        // is made beside it: the view is changing size, and a part made for it now would be let
        // go a few frames later, when the size does.
        if (best && (!reuseScaled_ || bestRoom >= 0)) {
            best->lastUsed = best->lastAsked = frame_;
            keepStandIn(set);
            if (bestRoom < kPartMargin / 4 && !reuseScaled_) queuePart(set, path, bw, bh, wholeW, wholeH, shown);
            return best;
        }
        Texture* standIn = nearestWhole(set, bw);
        if (reuseScaled_) {
            // While the camera moves: a part of another size that holds what shows, else the
            // nearest whole size, scaled.
            Texture* nearest =
                nearerPartHolding(set, dst, standIn, [&](const Texture& t) { return sizeGap(t.w, wholeW); });
            if (nearest) {
                nearest->lastUsed = frame_;
                if (nearest->isPart()) keepStandIn(set);
                return nearest;
            }
        }
        // A window draws on from the whole while the part is made; an off-screen run, which
        // waits for what it asks, makes it now, so that its frame shows it at once.
        if (standIn && !target_) {
            queuePart(set, path, bw, bh, wholeW, wholeH, shown);
            standIn->lastUsed = frame_;
            return standIn;
        }
        std::string full = resolve_(path);
        if (full.empty()) return wholeImage(path, dst.w, dst.h, &dst);
        RasterJob job = partJob(set, path, full, bw, bh, wholeW, wholeH, shown);
        Raster r = makeRaster(job, directRenderer_);
        Texture* part = adopt(job, r);
        if (!part) return wholeImage(path, dst.w, dst.h, &dst);
        if (standIn) return part;
        // First sight: a small whole is made aside, to stand in later.
        const double k = std::sqrt(kStandInOutputs * outW * outH / (static_cast<double>(dst.w) * dst.h));
        queueOnce(rasterJob(set, path, full, sizeBucket(static_cast<float>(dst.w * k)),
                            sizeBucket(static_cast<float>(dst.h * k))));
        return part;
    }

    void reuseScaledImages(bool on) override { reuseScaled_ = on; }
    void setRasterSeed(const std::string& folder) override { rasterSeed_ = folder; }
    void setRasterCache(const std::string& folder, size_t keepBytes) override {
        rasterCache_ = folder;
        if (pruneThread_.joinable()) pruneThread_.join();
        // Off the frame: the folder may hold a thousand files.
        if (folder.empty()) return;
        try {
            pruneThread_ = std::thread([folder, keepBytes] { pruneRasterCache(folder, keepBytes); });
        } catch (const std::system_error&) {
            // No threads here (the browser build has none): pruned at once instead.
            pruneRasterCache(folder, keepBytes);
        }
    }
    DrawStats stats() const override {
        DrawStats d = stats_;
        {
            // Sizes being made aside count as made: they are, a moment later.
            std::unique_lock lock(rasterMutex_);
            // Sizes waiting for room until the made ones are taken in are not counted yet.
            rasterDone_.wait(lock, [&] { return rasterBusy_ == 0 && (rasterJobs_.empty() || !mayStartRaster()); });
            for (auto& [job, r] : rasterMade_)
                if (r.surface) ++(r.fromCache ? d.rasterCacheReads : d.rasterised);
        }
        d.textBuilds = textBuilds_;
        d.textureBytes = 0;
        for (auto& [k, set] : images_)
            for (auto& t : set.sizes) d.textureBytes += t->bytes();
        for (auto& [k, t] : texts_) d.textureBytes += static_cast<size_t>(t.w) * t.h * 4;
        return d;
    }

    Texture* text(const std::string& utf8, const TextStyle& st) override {
        const std::string& key = textKey(utf8, st);
        auto it = texts_.find(key);
        if (it != texts_.end()) {
            it->second.lastUsed = frame_;
            return it->second.tex ? &it->second : nullptr;
        }
        // The shared key is overwritten by the next lookup; a new text keeps its own copy.
        std::string owned = key;
        Texture t;
        if (SDL_Surface* s = renderText(utf8, st)) {
            t.tex = SDL_CreateTextureFromSurface(renderer_, s);
            t.w = s->w;
            t.h = s->h;
            t.serial = nextSerial_++;
            SDL_FreeSurface(s);
            if (t.tex) SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
        }
        t.lastUsed = frame_;
        ++textBuilds_;
        auto& slot = texts_[owned] = t;
        return slot.tex ? &slot : nullptr;
    }

    Vec2 measureText(const std::string& utf8, const TextStyle& st) override {
        const std::string& key = textKey(utf8, st);
        auto it = measures_.find(key);
        if (it != measures_.end()) return it->second;
        Layout lay = layout(utf8, st);
        Vec2 m{static_cast<float>(lay.width + 2 * lay.outline), static_cast<float>(lay.height + 2 * lay.outline)};
        if (measures_.size() > 4000) measures_.clear();
        measures_[key] = m;
        return m;
    }

    Vec2 textureSize(const Texture* t) const override {
        return t ? Vec2{static_cast<float>(t->w), static_cast<float>(t->h)} : Vec2{};
    }

    void draw(Texture* t, Rect src, Rect dst, Color tint, float degrees, Vec2 pivot,
              bool flipX) override {
        if (!t || !t->tex) return;
        Command c{};
        c.kind = Command::Kind::Draw;
        c.tex = t;
        c.serial = t->serial;
        c.r = to8(tint.r);
        c.g = to8(tint.g);
        c.b = to8(tint.b);
        c.a = to8(tint.a);
        c.src = {static_cast<int>(std::floor(src.x)), static_cast<int>(std::floor(src.y)),
                 static_cast<int>(std::ceil(src.w)), static_cast<int>(std::ceil(src.h))};
        if (src.w <= 0) c.src = {0, 0, t->w, t->h};
        // A part is drawn from where the asked-for pixels of the whole lie in it.
        c.src.x -= t->partX;
        c.src.y -= t->partY;
        c.dst = {dst.x, dst.y, dst.w, dst.h};
        c.degrees = degrees;
        c.pivot = {pivot.x, pivot.y};
        c.flip = flipX;
        commands_.push_back(c);
    }

    void fillRect(Rect dst, Color col) override {
        Command c{};
        c.kind = Command::Kind::Fill;
        c.r = to8(col.r);
        c.g = to8(col.g);
        c.b = to8(col.b);
        c.a = to8(col.a);
        c.dst = {dst.x, dst.y, dst.w, dst.h};
        commands_.push_back(c);
    }

    void setClip(const Rect* clip) override {
        Command c{};
        c.kind = clip ? Command::Kind::Clip : Command::Kind::NoClip;
        if (clip)
            c.src = {static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(clip->y)),
                     static_cast<int>(std::ceil(clip->w)), static_cast<int>(std::ceil(clip->h))};
        commands_.push_back(c);
    }

    bool saveScreenshot(const std::string& path) override {
        if (!replayed_) replay();
        auto [w, h] = outSize();
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!s) return false;
        const TextImageLibrary* l = textImageLibrary();
        bool ok = l && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
                  l->IMG_SavePNG(s, path.c_str()) == 0;
        SDL_FreeSurface(s);
        if (!ok) logLine("Cannot save screenshot " + path + ": " + SDL_GetError());
        return ok;
    }

    bool pixelAt(int x, int y, Color& out) override {
        if (!replayed_) replay();
        auto [w, h] = outSize();
        if (x < 0 || y < 0 || x >= w || y >= h) return false;
        Uint32 px = 0;
        SDL_Rect at{x, y, 1, 1};
        if (SDL_RenderReadPixels(renderer_, &at, SDL_PIXELFORMAT_ARGB8888, &px, 4) != 0) return false;
        out = {((px >> 16) & 0xff) / 255.0f, ((px >> 8) & 0xff) / 255.0f, (px & 0xff) / 255.0f, 1};
        return true;
    }

    bool saveFrameRgb(const std::string& path) override {
        if (!replayed_) replay();
        auto [w, h] = outSize();
        return writeFrameRgbPng(renderer_, w, h, path);
    }

    void forgetImage(const std::string& path) override {
        sizes_.erase(path);
        auto it = images_.find(path);
        if (it == images_.end()) return;
        // Emptied in place: a size being made aside still points at the set.
        for (auto& t : it->second.sizes) destroy(*t);
        it->second.sizes.clear();
        it->second.missing = false;
    }
    // The width and height in a PNG's header; {0,0} when it is not one.
    static Vec2 readPngSize(const std::string& full) {
        unsigned char h[24] = {};
        std::ifstream in(full, std::ios::binary);
        if (!in.read(reinterpret_cast<char*>(h), sizeof h) || std::memcmp(h + 12, "IHDR", 4) != 0) return {0, 0};
        auto be = [&](int o) { return static_cast<float>((uint32_t(h[o]) << 24) | (uint32_t(h[o + 1]) << 16) | (uint32_t(h[o + 2]) << 8) | h[o + 3]); };
        return {be(16), be(20)};
    }

    void trimCache() override {
        // Labels ask for their texture every frame, so an entry unused for a few seconds
        // belongs to a text that has changed or gone.
        for (auto it = texts_.begin(); it != texts_.end();) {
            if (frame_ - it->second.lastUsed > 300) {
                destroy(it->second);
                it = texts_.erase(it);
            } else {
                ++it;
            }
        }
        // Art comes back from the raster cache in a moment, so sizes no longer drawn go soon:
        // after a camera move, the sizes of the view left behind. A backdrop's old size goes
        // sooner still: it is as large as the screen several times over, and whenever it is
        // not drawn another size of it is.
        // Sooner still, a large size not drawn as itself for a couple of frames while another
        // size of its art is: the one that replaced it is on screen.
        constexpr long kImageFrames = 60, kLargeImageFrames = 10, kReplacedFrames = 2;
        for (auto& entry : images_) {
            ImageSet& set = entry.second;  // a named reference: lambdas may not take bindings
            // A part goes at once when another part of its size holds the view, drawn as itself
            // or standing in while the camera moves: a pan across a backdrop seen close would
            // otherwise hold several parts of it at a time.
            bool asked = false;
            for (auto& t : set.sizes) asked = asked || t->lastAsked == frame_;
            for (auto& p : set.sizes) {
                p->superseded = false;
                if (!p->isPart() || p->lastUsed == frame_) continue;
                for (auto& t : set.sizes)
                    if (t->isPart() && t->bw == p->bw && t->bh == p->bh && t->lastUsed == frame_) p->superseded = true;
            }
            std::erase_if(set.sizes, [&](std::unique_ptr<Texture>& t) {
                bool large = t->bytes() >= kLargeImageBytes && set.sizes.size() > 1;
                bool replaced = large && ((asked && frame_ - t->lastAsked > kReplacedFrames) || t->superseded);
                if (!replaced && frame_ - t->lastUsed <= (large ? kLargeImageFrames : kImageFrames)) return false;
                destroy(*t);
                heapToTrim_ = true;
                return true;
            });
        }
#if defined(__GLIBC__)
        // Pixels of art freed this frame (a surface turned into a texture, a size let go) are
        // blocks of megabytes the allocator would keep resident for later; they go back to the
        // system now. The few frames that free art pay for it, the others reuse the heap.
        if (heapToTrim_) malloc_trim(0);
#endif
        heapToTrim_ = false;
    }

    long textBuilds() const { return textBuilds_; }

private:
    static Uint8 to8(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
    static bool isPicture(const std::string& path) {
        return path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0;
    }
    static void destroy(Texture& t) {
        if (t.tex) SDL_DestroyTexture(t.tex);
        t.tex = nullptr;
    }
    std::pair<int, int> outSize() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        return {std::max(1, w), std::max(1, h)};
    }
    void warnOnce(const std::string& line) {
        if (warned_.insert(line).second) logLine(line);
    }

    Vec2 readSvgSize(const std::string& path) {
        std::string full = resolve_(path);
        if (full.empty()) {
            warnOnce("Missing image " + path);
            return {};
        }
        std::ifstream in(full);
        std::string head(4096, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        head.resize(static_cast<size_t>(in.gcount()));
        auto svgPos = head.find("<svg");
        if (svgPos == std::string::npos) return {};
        std::string_view tag(head);
        tag = tag.substr(svgPos, tag.find('>', svgPos) - svgPos);
        float w = svgLength(tag, "width"), h = svgLength(tag, "height");
        if (w <= 0 || h <= 0) {
            Vec2 box;
            if (svgViewBoxSize(tag, box)) {
                w = box.x;
                h = box.y;
            }
        }
        return {w, h};
    }

    // ---- text ----
    // One font is opened for each face, weight and outline, and set to the size asked each
    // time it changes: a font opened for every size of every label (their text fitted to
    // its box tries many) held the face's tables and shaping data once a size, ten
    // megabytes in a day. What is measured and drawn is kept, so sizes change seldom.
    TTF_Font* font(bool deva, bool bold, int px, int outline) {
        const TextImageLibrary* l = textImageLibrary();
        if (!l) return nullptr;
        px = std::clamp(px, 4, 400);
        char key[32];
        std::snprintf(key, sizeof key, "%d%d:%d", deva, bold, outline);
        auto it = fonts_.find(key);
        if (it != fonts_.end()) {
            OpenFont& open = it->second;
            if (open.font && open.px != px && l->TTF_SetFontSize(open.font, px) == 0) open.px = px;
            return open.px == px ? open.font : nullptr;
        }
        const char* file = deva ? (bold ? "fonts/NotoSansDevanagari-Bold.ttf"
                                        : "fonts/NotoSansDevanagari-Regular.ttf")
                                : (bold ? "fonts/NotoSans-Bold.ttf" : "fonts/NotoSans-Regular.ttf");
        std::string full = resolve_(file);
        TTF_Font* f = full.empty() ? nullptr : l->TTF_OpenFont(full.c_str(), px);
        if (!f) {
            warnOnce(std::string("Cannot open font ") + file);
        } else {
            if (deva) l->TTF_SetFontScriptName(f, "Deva");
            l->TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
            if (outline > 0) l->TTF_SetFontOutline(f, outline);
        }
        fonts_[key] = {f, px};
        return f;
    }

    struct LineRun {
        std::string text;
        bool deva;
        int width;
        int back = 0;  // pixels the run is drawn left of its place: its first letter's overhang
    };
    struct Line {
        std::vector<LineRun> runs;
        int width = 0;
    };
    struct Layout {
        std::vector<Line> lines;
        int width = 0, height = 0, lineHeight = 0, ascent = 0, outline = 0;
        bool hasDeva = false;
        int px = 0;
    };

    int runWidth(const std::string& s, bool deva, bool bold, int px) {
        TTF_Font* f = font(deva, bold, px, 0);
        int w = 0, h = 0;
        if (f && !s.empty()) textImageLibrary()->TTF_SizeUTF8(f, s.c_str(), &w, &h);
        return w;
    }

    // How far a Latin run's first letter reaches left of its origin (the tail of a "j"). A run
    // is rendered from its leftmost ink, so a word drawn on its own after a space would start
    // that far too late and stand apart from the word before it.
    int leadOverhang(const std::string& s, bool deva, bool bold, int px) {
        if (deva || s.empty()) return 0;
        size_t at = 0;
        const uint32_t cp = nextCodePoint(s, at);
        TTF_Font* f = font(false, bold, px, 0);
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (!f || textImageLibrary()->TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) return 0;
        return minx < 0 ? -minx : 0;
    }

    Layout layout(const std::string& utf8, const TextStyle& st) {
        Layout lay;
        lay.px = std::max(4, static_cast<int>(std::lround(st.pixelSize)));
        lay.outline = static_cast<int>(std::lround(st.outline));
        for (auto& r : splitRuns(utf8))
            if (r.deva) lay.hasDeva = true;
        TTF_Font* latin = font(false, st.bold, lay.px, 0);
        TTF_Font* deva = lay.hasDeva ? font(true, st.bold, lay.px, 0) : nullptr;
        if (!latin) return lay;
        lay.ascent = textImageLibrary()->TTF_FontAscent(latin);
        int descent = -textImageLibrary()->TTF_FontDescent(latin);
        if (deva) {
            lay.ascent = std::max(lay.ascent, textImageLibrary()->TTF_FontAscent(deva));
            descent = std::max(descent, -textImageLibrary()->TTF_FontDescent(deva));
        }
        lay.lineHeight = static_cast<int>(std::lround((lay.ascent + descent) * st.lineSpacing));
        int spaceW = runWidth(" ", false, st.bold, lay.px);
        int wrap = st.wrapWidth > 0 ? static_cast<int>(st.wrapWidth) - 2 * lay.outline : 0;

        // Paragraphs by newline, words by space; each word measured by its runs.
        std::stringstream paragraphs(utf8);
        std::string para;
        while (std::getline(paragraphs, para, '\n')) {
            Line line;
            std::vector<std::string> words;
            size_t p = 0;
            while (p <= para.size()) {
                size_t q = para.find(' ', p);
                if (q == std::string::npos) q = para.size();
                words.push_back(para.substr(p, q - p));
                p = q + 1;
            }
            for (auto& word : words) {
                std::vector<LineRun> wr;
                int ww = 0;
                for (auto& r : splitRuns(word)) {
                    int w = runWidth(r.text, r.deva, st.bold, lay.px);
                    wr.push_back({r.text, r.deva, w});
                    ww += w;
                }
                // After a space the first letter's overhang reaches back under it, as in a
                // line drawn whole; at a line's start it stays inside the picture.
                const int back = wr.empty() ? 0 : std::min(leadOverhang(wr[0].text, wr[0].deva, st.bold, lay.px), spaceW);
                int add = (line.runs.empty() ? 0 : spaceW - back) + ww;
                if (wrap > 0 && !line.runs.empty() && line.width + add > wrap) {
                    lay.lines.push_back(std::move(line));
                    line = Line{};
                    add = ww;
                }
                if (!line.runs.empty()) {
                    line.runs.push_back({" ", false, spaceW});
                    if (!wr.empty()) {
                        wr[0].back = back;
                        wr[0].width -= back;
                    }
                }
                for (auto& r : wr) line.runs.push_back(r);
                line.width += add;
            }
            lay.lines.push_back(std::move(line));
        }
        for (auto& l : lay.lines) lay.width = std::max(lay.width, l.width);
        lay.height = lay.lineHeight * static_cast<int>(lay.lines.size());
        return lay;
    }

    SDL_Surface* renderText(const std::string& utf8, const TextStyle& st) {
        Layout lay = layout(utf8, st);
        if (lay.width <= 0 || lay.height <= 0) return nullptr;
        int o = lay.outline;
        SDL_Surface* out =
            SDL_CreateRGBSurfaceWithFormat(0, lay.width + 2 * o, lay.height + 2 * o, 32,
                                           SDL_PIXELFORMAT_ARGB8888);
        if (!out) return nullptr;
        SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 0, 0, 0, 0));
        SDL_Color fg{to8(st.color.r), to8(st.color.g), to8(st.color.b), 255};
        SDL_Color oc{to8(st.outlineColor.r), to8(st.outlineColor.g), to8(st.outlineColor.b), 255};
        // The outline pass goes first under the letters.
        for (int pass = (o > 0 ? 0 : 1); pass < 2; ++pass) {
            int y = 0;
            for (auto& line : lay.lines) {
                int x = st.align == 0   ? 0
                        : st.align == 1 ? (lay.width - line.width) / 2
                                        : lay.width - line.width;
                for (auto& r : line.runs) {
                    TTF_Font* f = font(r.deva, st.bold, lay.px, pass == 0 ? o : 0);
                    if (f && !r.text.empty() && r.text != " ") {
                        SDL_Surface* s = textImageLibrary()->TTF_RenderUTF8_Blended(f, r.text.c_str(), pass == 0 ? oc : fg);
                        if (s) {
                            int base = y + lay.ascent - textImageLibrary()->TTF_FontAscent(font(r.deva, st.bold, lay.px, 0));
                            SDL_Rect d{x - r.back + (pass == 0 ? 0 : o), base + (pass == 0 ? 0 : o), s->w, s->h};
                            SDL_SetSurfaceBlendMode(s, pass == 0 || o == 0 ? SDL_BLENDMODE_NONE
                                                                           : SDL_BLENDMODE_BLEND);
                            if (pass == 1 && o == 0) blitOver(s, out, d);
                            else SDL_BlitSurface(s, nullptr, out, &d);
                            SDL_FreeSurface(s);
                        }
                    }
                    x += r.width;
                }
                y += lay.lineHeight;
            }
        }
        return out;
    }

    // Copies glyph pixels where they add coverage, so neighbouring runs never erase each other.
    static void blitOver(SDL_Surface* src, SDL_Surface* dst, SDL_Rect at) {
        SDL_Surface* conv = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!conv) return;
        SDL_LockSurface(conv);
        SDL_LockSurface(dst);
        for (int y = 0; y < conv->h; ++y) {
            int dy = at.y + y;
            if (dy < 0 || dy >= dst->h) continue;
            auto* sp = reinterpret_cast<Uint32*>(static_cast<Uint8*>(conv->pixels) + y * conv->pitch);
            auto* dp = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + dy * dst->pitch);
            for (int x = 0; x < conv->w; ++x) {
                int dx = at.x + x;
                if (dx < 0 || dx >= dst->w) continue;
                if ((sp[x] >> 24) > (dp[dx] >> 24)) dp[dx] = sp[x];
            }
        }
        SDL_UnlockSurface(dst);
        SDL_UnlockSurface(conv);
        SDL_FreeSurface(conv);
    }

    // A text's cache key, written into one string kept for it: labels ask every frame, and a
    // new string each time would allocate.
    const std::string& textKey(const std::string& utf8, const TextStyle& st) {
        char buf[160];
        std::snprintf(buf, sizeof buf, "|%.1f|%d|%.3f,%.3f,%.3f|%.0f|%d|%.1f|%.3f,%.3f,%.3f|%.2f",
                      st.pixelSize, st.bold, st.color.r, st.color.g, st.color.b, st.wrapWidth,
                      st.align, st.outline, st.outlineColor.r, st.outlineColor.g,
                      st.outlineColor.b, st.lineSpacing);
        key_.assign(utf8);
        key_.append(buf);
        return key_;
    }

    struct Command {
        enum class Kind : uint8_t { Clear, Draw, Fill, Clip, NoClip };
        Kind kind;
        bool flip;
        Uint8 r, g, b, a;
        Texture* tex;
        uint64_t serial;
        SDL_Rect src;  // also the clip rectangle
        SDL_FRect dst;
        double degrees;
        SDL_FPoint pivot;
        // The same picture, tint and part of it, wherever it is drawn.
        bool samePicture(const Command& o) const {
            return kind == o.kind && flip == o.flip && r == o.r && g == o.g && b == o.b && a == o.a &&
                   tex == o.tex && serial == o.serial && src.x == o.src.x && src.y == o.src.y &&
                   src.w == o.src.w && src.h == o.src.h;
        }
        bool operator==(const Command& o) const {
            return samePicture(o) && dst.x == o.dst.x && dst.y == o.dst.y && dst.w == o.dst.w &&
                   dst.h == o.dst.h && degrees == o.degrees && pivot.x == o.pivot.x && pivot.y == o.pivot.y;
        }
    };

    // Whether a frame would show what is on screen already: the same things, none of them
    // moved, grown or turned by half a pixel or more. A slow drift (the menu's camera, a
    // swaying logo) then costs a drawn frame only each time it has gone half a pixel, as a
    // picture in whole pixels would show it; what is shown is never further off than that.
    static bool looksTheSame(const std::vector<Command>& a, const std::vector<Command>& b) {
        if (a.size() != b.size()) return false;
        constexpr float kHalfPixel = 0.5f;
        auto near = [](float x, float y) { return std::abs(x - y) < kHalfPixel; };
        for (size_t i = 0; i < a.size(); ++i) {
            const Command& p = a[i];
            const Command& q = b[i];
            if (p == q) continue;
            if (!p.samePicture(q)) return false;
            // Each edge, not only the corner: a picture that grows moves its far edges most.
            if (!near(p.dst.x, q.dst.x) || !near(p.dst.y, q.dst.y) || !near(p.dst.x + p.dst.w, q.dst.x + q.dst.w) ||
                !near(p.dst.y + p.dst.h, q.dst.y + q.dst.h) || !near(p.pivot.x, q.pivot.x) || !near(p.pivot.y, q.pivot.y))
                return false;
            // A turn moves the corner furthest from the pivot (held from the picture's corner)
            // the most.
            double reach = std::hypot(std::max(std::abs(p.pivot.x), std::abs(p.dst.w - p.pivot.x)),
                                      std::max(std::abs(p.pivot.y), std::abs(p.dst.h - p.pivot.y)));
            if (std::abs(p.degrees - q.degrees) * (3.14159265358979 / 180.0) * reach >= kHalfPixel) return false;
        }
        return true;
    }

    // The frame's first commands, when they drew the same in the frame before (the street,
    // the wall, the floor and whatever stands still in front of them), are drawn once into a
    // texture of the screen's size and copied from there while they stay the same. A layer
    // made while something near the back moved (the shop's door) grows again once more of
    // the picture has stood still for two drawn frames running. When the camera pans (the
    // menu's drift), the layer is copied moved by the pan in whole pixels, and only the edge
    // it leaves uncovered is drawn afresh, until the pan has gone a quarter of the screen.
    void replay() {
        replayed_ = true;
        auto [outW, outH] = outSize();
        size_t from = 0;
        size_t kept = layerCommands_.size();
        Shift held;
        // A layer of another size (the window was resized) holds for nothing: copied, it would
        // be stretched, and its uncovered edges are not where the pan's are.
        bool layerHolds = kept > 0 && layer_ && layerW_ == outW && layerH_ == outH && kept <= commands_.size() &&
                          shiftedRun(layerCommands_, commands_, kept, held, outW, outH) == kept &&
                          std::abs(held.dx) <= outW / 4.0f && std::abs(held.dy) <= outH / 4.0f;
        size_t same = 0;
        while (same < commands_.size() && same < shown_.size() && commands_[same] == shown_[same]) ++same;
        const size_t stillTwice = std::min(same, lastSame_);
        lastSame_ = same;
        if (layerHolds && !held.moved && stillTwice > kept) layerHolds = false;
        if (!layerHolds) {
            layerCommands_.clear();
            held = {};
            Shift since;
            size_t run = std::max(same, shiftedRun(shown_, commands_, commands_.size(), since, outW, outH));
            if (run >= kMinLayerCommands && makeLayer()) {
                SDL_SetRenderTarget(renderer_, layer_);
                play(0, run);
                SDL_SetRenderTarget(renderer_, nullptr);
                layerCommands_.assign(commands_.begin(), commands_.begin() + static_cast<long>(run));
                ++stats_.layerBuilds;
                layerHolds = true;
            }
        }
        if (layerHolds) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
            from = layerCommands_.size();
            const int sx = static_cast<int>(std::lround(held.dx)), sy = static_cast<int>(std::lround(held.dy));
            if (sx == 0 && sy == 0) {
                SDL_RenderCopy(renderer_, layer_, nullptr, nullptr);
            } else {
                SDL_Rect to{sx, sy, layerW_, layerH_};
                SDL_RenderCopy(renderer_, layer_, nullptr, &to);
                // Drawn where the whole pixels put the layer, so the edge meets it exactly.
                const float ox = static_cast<float>(sx) - held.dx, oy = static_cast<float>(sy) - held.dy;
                SDL_Rect strips[2];
                int n = 0;
                if (sx > 0) strips[n++] = {0, 0, sx, outH};
                if (sx < 0) strips[n++] = {outW + sx, 0, -sx, outH};
                if (sy > 0) strips[n++] = {0, 0, outW, sy};
                if (sy < 0) strips[n++] = {0, outH + sy, outW, -sy};
                for (int k = 0; k < n; ++k) {
                    SDL_RenderSetClipRect(renderer_, &strips[k]);
                    play(0, from, ox, oy, &strips[k]);
                }
                SDL_RenderSetClipRect(renderer_, nullptr);
            }
            // The clip the layer's last commands left in force holds for the rest.
            for (size_t i = from; i-- > 0;) {
                const Command& c = layerCommands_[i];
                if (c.kind == Command::Kind::Clip) {
                    SDL_RenderSetClipRect(renderer_, &c.src);
                    break;
                }
                if (c.kind == Command::Kind::NoClip || c.kind == Command::Kind::Clear) break;
            }
        }
        play(from, commands_.size());
    }

    // How far the camera has panned between two frames' first commands.
    struct Shift {
        float dx = 0, dy = 0;
        bool moved = false;  // some command moved (by dx, dy)
    };
    // How many of the first `n` commands of `now` draw what `then`'s drew, all moved by one
    // pan (found from the first that moved, into `s`). Clearing, and clips and opaque fills of
    // the whole output, look the same however far the picture pans; anything else unmoved
    // holds the pan at none.
    static size_t shiftedRun(const std::vector<Command>& then, const std::vector<Command>& now, size_t n, Shift& s,
                             int outW, int outH) {
        n = std::min({n, then.size(), now.size()});
        bool pinned = false;  // something moved by nothing: any pan must be none
        for (size_t i = 0; i < n; ++i) {
            const Command& a = then[i];
            const Command& b = now[i];
            if (a == b) {
                bool wholeOutput = b.kind == Command::Kind::Clear || b.kind == Command::Kind::NoClip ||
                                   (b.kind == Command::Kind::Clip && b.src.x == 0 && b.src.y == 0 && b.src.w == outW &&
                                    b.src.h == outH) ||
                                   (b.kind == Command::Kind::Fill && b.a == 255 && b.dst.x <= 0 && b.dst.y <= 0 &&
                                    b.dst.x + b.dst.w >= outW && b.dst.y + b.dst.h >= outH);
                if (wholeOutput) continue;
                if (s.moved) return i;
                pinned = true;
                continue;
            }
            if ((b.kind != Command::Kind::Draw && b.kind != Command::Kind::Fill) || !a.samePicture(b) ||
                a.dst.w != b.dst.w || a.dst.h != b.dst.h || a.degrees != b.degrees || a.pivot.x != b.pivot.x ||
                a.pivot.y != b.pivot.y)
                return i;
            const float dx = b.dst.x - a.dst.x, dy = b.dst.y - a.dst.y;
            if (!s.moved) {
                if (pinned) return i;
                s = {dx, dy, true};
            } else if (std::abs(dx - s.dx) > 0.01f || std::abs(dy - s.dy) > 0.01f) {
                return i;
            }
        }
        return n;
    }

    // A render target of the output's size for the still layer.
    bool makeLayer() {
        auto [w, h] = outSize();
        if (layer_ && (layerW_ != w || layerH_ != h)) {
            SDL_DestroyTexture(layer_);
            layer_ = nullptr;
        }
        if (!layer_) {
            SDL_RendererInfo info{};
            if (SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_TARGETTEXTURE)) return false;
            layer_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
            // Copied pixel for pixel (moved by whole pixels at most): nothing to filter.
            if (layer_) SDL_SetTextureScaleMode(layer_, SDL_ScaleModeNearest);
            layerW_ = w;
            layerH_ = h;
        }
        return layer_ != nullptr;
    }

    // A scaled picture that reaches past the output's edges is cut to the part that shows,
    // in whole texture pixels, and its destination held inside the output: the software
    // renderer would otherwise scale the whole picture into a scratch surface of its full
    // size every frame (a backdrop three screens wide while the camera is close). False when
    // nothing of it shows.
    static bool cropToOutput(SDL_Rect& src, SDL_FRect& dst, int outW, int outH) {
        if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return false;
        bool inside = dst.x >= 0 && dst.y >= 0 && dst.x + dst.w <= outW && dst.y + dst.h <= outH;
        if (inside) return true;
        float vx0 = std::max(dst.x, 0.0f), vy0 = std::max(dst.y, 0.0f);
        float vx1 = std::min(dst.x + dst.w, static_cast<float>(outW));
        float vy1 = std::min(dst.y + dst.h, static_cast<float>(outH));
        if (vx1 <= vx0 || vy1 <= vy0) return false;
        double sx = static_cast<double>(dst.w) / src.w, sy = static_cast<double>(dst.h) / src.h;
        int u0 = src.x + static_cast<int>(std::floor((vx0 - dst.x) / sx));
        int u1 = src.x + static_cast<int>(std::ceil((vx1 - dst.x) / sx));
        int w0 = src.y + static_cast<int>(std::floor((vy0 - dst.y) / sy));
        int w1 = src.y + static_cast<int>(std::ceil((vy1 - dst.y) / sy));
        u0 = std::max(u0, src.x);
        w0 = std::max(w0, src.y);
        u1 = std::min(u1, src.x + src.w);
        w1 = std::min(w1, src.y + src.h);
        if (u1 <= u0 || w1 <= w0) return false;
        // Where those whole pixels land, rounded to the output's pixels and kept inside it.
        double x0 = std::max(0.0, std::round(dst.x + (u0 - src.x) * sx));
        double x1 = std::min<double>(outW, std::round(dst.x + (u1 - src.x) * sx));
        double y0 = std::max(0.0, std::round(dst.y + (w0 - src.y) * sy));
        double y1 = std::min<double>(outH, std::round(dst.y + (w1 - src.y) * sy));
        if (x1 <= x0 || y1 <= y0) return false;
        src = {u0, w0, u1 - u0, w1 - w0};
        dst = {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0), static_cast<float>(y1 - y0)};
        return true;
    }

    // Carries out commands. With a strip, they are drawn moved by the offset into that strip
    // alone (the edge a scrolled layer leaves uncovered): clearing fills the strip, and the
    // clips (all of the whole output, as a scrolled layer's are) give way to it.
    void play(size_t begin, size_t end, float offsetX = 0, float offsetY = 0, const SDL_Rect* strip = nullptr) {
        auto [outW, outH] = outSize();
        SDL_BlendMode fillMode = SDL_BLENDMODE_INVALID;
        for (size_t i = begin; i < end; ++i) {
            Command c = commands_[i];
            if (strip) {
                if (c.kind == Command::Kind::Clip || c.kind == Command::Kind::NoClip) continue;
                if (c.kind == Command::Kind::Clear) {
                    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                    fillMode = SDL_BLENDMODE_NONE;
                    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
                    SDL_RenderFillRect(renderer_, strip);
                    continue;
                }
                c.dst.x += offsetX;
                c.dst.y += offsetY;
            }
            switch (c.kind) {
                case Command::Kind::Clear:
                    SDL_RenderSetClipRect(renderer_, nullptr);
                    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
                    SDL_RenderClear(renderer_);
                    break;
                case Command::Kind::Draw: {
                    Texture* t = c.tex;
                    if (t->solid && c.degrees == 0) {
                        // The same colour as the picture blended, without scaling it.
                        Uint8 a = static_cast<Uint8>((t->sa * c.a + 127) / 255);
                        if (a == 0) break;
                        fill(c.dst, static_cast<Uint8>((t->sr * c.r + 127) / 255),
                             static_cast<Uint8>((t->sg * c.g + 127) / 255),
                             static_cast<Uint8>((t->sb * c.b + 127) / 255), a, fillMode);
                        break;
                    }
                    // An opaque texture drawn untinted and unturned covers what is under it:
                    // copying it is the same picture as blending it, at a fraction of the cost.
                    SDL_BlendMode mode = t->opaque && c.a == 255 && c.degrees == 0 ? SDL_BLENDMODE_NONE
                                                                                    : SDL_BLENDMODE_BLEND;
                    SDL_SetTextureBlendMode(t->tex, mode);
                    SDL_SetTextureColorMod(t->tex, c.r, c.g, c.b);
                    SDL_SetTextureAlphaMod(t->tex, c.a);
                    if (c.degrees == 0 && !c.flip) {
                        SDL_Rect src = c.src;
                        SDL_FRect dst = c.dst;
                        if (cropToOutput(src, dst, outW, outH) && !copyScaledThroughScratch(*t, src, dst, mode, c))
                            SDL_RenderCopyF(renderer_, t->tex, &src, &dst);
                    } else {
                        // Any part of a plain colour is all of it, and its small picture has
                        // no pixels where the asked-for part lies.
                        SDL_RenderCopyExF(renderer_, t->tex, t->solid ? nullptr : &c.src, &c.dst, c.degrees, &c.pivot,
                                          c.flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
                    }
                    break;
                }
                case Command::Kind::Fill: fill(c.dst, c.r, c.g, c.b, c.a, fillMode); break;
                case Command::Kind::Clip: SDL_RenderSetClipRect(renderer_, &c.src); break;
                case Command::Kind::NoClip: SDL_RenderSetClipRect(renderer_, nullptr); break;
            }
        }
    }

    // A fill of plain colour; `fillMode` is the draw blend mode last set, kept by the caller.
    // A translucent one drawn straight onto the output of the software renderer is blended
    // into the output's pixels here, the same pixels as the renderer's, in a fraction of the
    // time.
    void fill(const SDL_FRect& dst, Uint8 r, Uint8 g, Uint8 b, Uint8 a, SDL_BlendMode& fillMode) {
        SDL_BlendMode mode = a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        if (mode == SDL_BLENDMODE_BLEND && directRenderer_ && !SDL_GetRenderTarget(renderer_)) {
            if (SDL_Surface* out = outputPixels()) {
                SDL_Rect clip;
                const bool clipped = SDL_RenderIsClipEnabled(renderer_);
                if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
                // The renderer's queued draws land first.
                SDL_RenderFlush(renderer_);
                if (blendFill(out, dst, clipped ? &clip : nullptr, r, g, b, a)) return;
            }
        }
        if (mode != fillMode) SDL_SetRenderDrawBlendMode(renderer_, mode);
        fillMode = mode;
        SDL_SetRenderDrawColor(renderer_, r, g, b, a);
        SDL_RenderFillRectF(renderer_, &dst);
    }

    // The pixels the software renderer draws the frame into: the off-screen surface, or the
    // window's own, which is the one that renderer draws into (it asks the window for it
    // the same way). Null where the renderer would not draw them one for one (a viewport or
    // a scale of its own).
    SDL_Surface* outputPixels() const {
        SDL_Surface* out = target_ ? target_ : window_ ? SDL_GetWindowSurface(window_) : nullptr;
        if (!out) return nullptr;
        SDL_Rect view;
        float sx = 1, sy = 1;
        SDL_RenderGetViewport(renderer_, &view);
        SDL_RenderGetScale(renderer_, &sx, &sy);
        if (view.x != 0 || view.y != 0 || view.w != out->w || view.h != out->h || sx != 1 || sy != 1) return nullptr;
        return out;
    }

    // The software renderer blends a scaled picture by scaling it into a surface it makes, and
    // clears, for that one draw, then blending that: for a backdrop, megabytes made, cleared and
    // freed for each draw of a camera move's frames and of each rebuilt still layer. Those large
    // pictures are scaled, unblended, into one scratch target kept for them, and blended from
    // there: the same two steps, the same pixels, nothing made per draw. Small pictures keep the
    // renderer's way, whose small surfaces cost little. False: drawn the usual way.
    bool copyScaledThroughScratch(const Texture& t, const SDL_Rect& src, const SDL_FRect& dst, SDL_BlendMode mode,
                                  const Command& c) {
        if (!softwareRenderer_) return false;
        // Whole pixels, as the software renderer takes them.
        const int dw = static_cast<int>(dst.w), dh = static_cast<int>(dst.h);
        const bool scaled = dw != src.w || dh != src.h;
        const bool plainCopy = mode == SDL_BLENDMODE_NONE && c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
        if (!scaled || plainCopy || dw <= 0 || dh <= 0 || dw * dh < kScratchPixels) return false;
        // A draw the clip cuts (the edge of a panned layer) is left to the renderer, which
        // scales only the part that shows. Switching targets forgets the clip; it is put back
        // for the blend.
        SDL_Texture* target = SDL_GetRenderTarget(renderer_);
        SDL_Rect clip{};
        const bool clipped = SDL_RenderIsClipEnabled(renderer_);
        const SDL_Rect at{static_cast<int>(dst.x), static_cast<int>(dst.y), dw, dh};
        if (clipped) {
            SDL_RenderGetClipRect(renderer_, &clip);
            SDL_Rect inside{};
            if (!SDL_IntersectRect(&clip, &at, &inside) || inside.w != dw || inside.h != dh) return false;
        }
        if (!scratch_ || scratchW_ < dw || scratchH_ < dh) {
            if (scratch_) {
                SDL_DestroyTexture(scratch_);
#if defined(__GLIBC__)
                // The larger one would not fit where the old one was: without handing that
                // back first, both would be held.
                malloc_trim(0);
#endif
            }
            scratchW_ = std::max(scratchW_, dw);
            scratchH_ = std::max(scratchH_, dh);
            scratch_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, scratchW_, scratchH_);
            if (!scratch_) {
                softwareRenderer_ = false;  // no target textures: the usual way from now on
                return false;
            }
            SDL_SetTextureScaleMode(scratch_, SDL_ScaleModeNearest);
        }
        scratchUsed_ = frame_;
        const SDL_Rect part{0, 0, dw, dh};
        SDL_SetRenderTarget(renderer_, scratch_);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(t.tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(t.tex, 255);
        SDL_RenderCopy(renderer_, t.tex, &src, &part);
        SDL_SetRenderTarget(renderer_, target);
        SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
        SDL_SetTextureBlendMode(scratch_, mode);
        SDL_SetTextureColorMod(scratch_, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(scratch_, c.a);
        SDL_RenderCopy(renderer_, scratch_, &part, &at);
        return true;
    }

    // What a freshly rasterised surface's pixels allow: drawing it without blending (every
    // pixel covered; the outermost row and column may be cut by the rounding of the size and
    // count as covered from half coverage on), or as a plain fill (every pixel the same, as a
    // tinted veil is).
    struct Coverage {
        bool opaque = false;
        bool solid = false;
        Uint8 r = 0, g = 0, b = 0, a = 0;
    };
    static constexpr unsigned kLeftEdge = 1, kTopEdge = 2, kRightEdge = 4, kBottomEdge = 8, kAllEdges = 15;
    // `lenient`: the edges whose outermost pixels count as covered from half coverage on.
    static Coverage coverage(SDL_Surface* s, unsigned lenient = kAllEdges) {
        Coverage cv;
        if (s->format->BytesPerPixel != 4 || s->w <= 0 || s->h <= 0) return cv;
        if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
        const Uint32 mask = s->format->Amask;
        const Uint32 first = *static_cast<const Uint32*>(s->pixels);
        // An outermost pixel of a lenient edge counts as covered from half coverage on.
        auto edgeCovered = [&](Uint32 p) {
            if (!mask || (p & mask) == mask) return true;
            Uint8 r, g, b, a;
            SDL_GetRGBA(p, s->format, &r, &g, &b, &a);
            return a >= 128;
        };
        // The columns between the lenient edges are checked a row at a time in a loop the
        // compiler runs a vector at a time: a backdrop's megabytes are read as they come in.
        const int lo = (lenient & kLeftEdge) ? 1 : 0;
        const int hi = std::max(lo, s->w - ((lenient & kRightEdge) ? 1 : 0));
        bool opaque = true, solid = true;
        for (int y = 0; y < s->h && (opaque || solid); ++y) {
            auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
            const bool edgeRow = (y == 0 && (lenient & kTopEdge)) || (y == s->h - 1 && (lenient & kBottomEdge));
            Uint32 all = ~0u, differs = 0;
            auto edge = [&](int x) {
                differs |= row[x] ^ first;
                if (opaque && !edgeCovered(row[x])) opaque = false;
            };
            if (edgeRow) {
                for (int x = 0; x < s->w; ++x) edge(x);
            } else {
                for (int x = lo; x < hi; ++x) {
                    all &= row[x];
                    differs |= row[x] ^ first;
                }
                if (mask && (all & mask) != mask) opaque = false;
                for (int x = 0; x < lo; ++x) edge(x);
                for (int x = hi; x < s->w; ++x) edge(x);
            }
            if (differs) solid = false;
        }
        cv.opaque = opaque;
        cv.solid = solid;
        SDL_GetRGBA(first, s->format, &cv.r, &cv.g, &cv.b, &cv.a);
        if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
        return cv;
    }

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Surface* target_;
    Resolver resolve_;
    std::vector<Command> commands_, shown_, layerCommands_;
    size_t lastSame_ = 0;  // how many first commands the last replayed frame had in common with the one before
    static constexpr size_t kMinLayerCommands = 4;
    static constexpr int kSolidSide = Texture::kSolidSide;
    SDL_Texture* layer_ = nullptr;
    int layerW_ = 0, layerH_ = 0;
    bool softwareRenderer_ = false;
    SDL_Renderer* directRenderer_ = nullptr;  // the renderer, where its textures are plain pixels (see loadRaster)
    SDL_Texture* scratch_ = nullptr;  // see copyScaledThroughScratch
    int scratchW_ = 0, scratchH_ = 0;
    long scratchUsed_ = 0;  // the frame it was last drawn through; let go a few seconds after
    static constexpr int kScratchPixels = 32 * 1024;  // 128 KB of pixels and more
    static constexpr long kScratchKeptFrames = 180;
    bool replayed_ = false, stale_ = true, lastFrameDrawn_ = false;
    uint64_t nextSerial_ = 1;
    long frame_ = 0;
    long textBuilds_ = 0;
    struct RasterJob;
    // A size of a picture, or a part of it (x1 > 0).
    struct RasterKey {
        int bw = 0, bh = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool operator==(const RasterKey&) const = default;
    };
    struct ImageSet {
        std::vector<std::unique_ptr<Texture>> sizes;
        uint64_t hash = 0;  // of the SVG's bytes; 0 until read
        bool missing = false;
        std::vector<RasterKey> pending;  // sizes being made aside
        int framed = -1;  // whether parts of it can be made (svgFrame); -1: not read yet
        Rect box;         // its viewBox, when they can
    };
    // Art this many outputs in area may be made in parts, when the part that shows is at most
    // this share of it; a small whole of about this many outputs stands in for the parts.
    static constexpr double kPartsFromOutputs = 1.5, kPartShare = 0.6, kStandInOutputs = 0.35;
    // Pixels around what shows in a part, and the grid its edges keep to.
    static constexpr int kPartMargin = 64, kPartGrid = 64;
    // Sizes of art this large are let go as soon as another size has replaced them.
    static constexpr size_t kLargeImageBytes = size_t{1} << 20;

    static double secondsNow() { return SDL_GetPerformanceCounter() / static_cast<double>(SDL_GetPerformanceFrequency()); }

    // The raster cache keeps rasterised pixels under the SVG's content hash and size, so that
    // a later start reads them instead of rasterising again, and a changed SVG is never
    // mistaken for its old picture.
    std::string rasterName(ImageSet& set, const std::string& full, const RasterJob& job) {
        if (set.hash == 0) {
            std::ifstream in(full, std::ios::binary);
            uint64_t h = 1469598103934665603ull;
            char buf[65536];
            while (in.read(buf, sizeof buf) || in.gcount() > 0) {
                for (std::streamsize i = 0; i < in.gcount(); ++i) {
                    h ^= static_cast<unsigned char>(buf[i]);
                    h *= 1099511628211ull;
                }
                if (!in) break;
            }
            set.hash = h == 0 ? 1 : h;
        }
        // A part is named by its pixels in the whole as well.
        char name[96];
        if (job.x1 > 0)
            std::snprintf(name, sizeof name, "%016llx-%dx%d-%d,%d-%d,%d.px", static_cast<unsigned long long>(set.hash),
                          job.bw, job.bh, job.x0, job.y0, job.x1, job.y1);
        else
            std::snprintf(name, sizeof name, "%016llx-%dx%d.px", static_cast<unsigned long long>(set.hash), job.bw,
                          job.bh);
        return name;
    }

    struct RasterHeader {
        char magic[4];
        uint32_t format, w, h;
    };

    // Holds the raster cache to `keepBytes`: the files read or written longest ago go first
    // (reading one marks it used), and pieces left by a run stopped while writing go too.
    static void pruneRasterCache(const std::string& folder, size_t keepBytes) {
        namespace fs = std::filesystem;
        struct Entry {
            fs::path path;
            fs::file_time_type used;
            uintmax_t bytes;
        };
        std::vector<Entry> entries;
        std::error_code ec;
        const auto now = fs::file_time_type::clock::now();
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code e2;
            if (!it->is_regular_file(e2)) continue;
            auto used = it->last_write_time(e2);
            if (e2) continue;
            auto bytes = it->file_size(e2);
            if (e2) continue;
            const std::string name = it->path().filename().string();
            if (name.ends_with(".part")) {
                if (now - used > std::chrono::minutes(10)) fs::remove(it->path(), e2);
                continue;
            }
            if (name.ends_with(".px")) entries.push_back({it->path(), used, bytes});
        }
        uintmax_t total = 0;
        for (auto& e : entries) total += e.bytes;
        if (total <= keepBytes) return;
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.used < b.used; });
        for (auto& e : entries) {
            if (total <= keepBytes) break;
            std::error_code e2;
            if (fs::remove(e.path, e2)) total -= e.bytes;
        }
    }

    // `touch`: marks the file used, for the cache's pruning (not the build's own rasters).
    // Pixels are kept in the output's own order. The rasteriser's puts red first, and a texture
    // kept in it was converted pixel by pixel every time it was drawn, through a surface made and
    // filled for that one draw whenever it was also scaled: a camera move's every frame made
    // megabytes of them, and a still frame's blending went the slow way.
    static constexpr Uint32 kPixelOrder = SDL_PIXELFORMAT_ARGB8888;
    static void swapRedAndBlue(SDL_Surface* s) {
        if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
        for (int y = 0; y < s->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; ++x) {
                const Uint32 p = row[x];
                row[x] = (p & 0xff00ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu);
            }
        }
        if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    }
    // The surface in the output's order: itself, or a converted copy (the original is freed).
    static SDL_Surface* inOutputOrder(SDL_Surface* s) {
        if (!s || s->format->format == kPixelOrder) return s;
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, kPixelOrder, 0);
        SDL_FreeSurface(s);
        return c;
    }

    // `direct`: a software renderer whose textures are plain pixels in memory. The pixels are
    // then read straight into a texture, left locked in `*into` and seen through the surface
    // returned, instead of into a surface the texture copies: a backdrop's megabytes are not
    // held twice while it becomes a texture.
    // `plain`: a size all of one colour (a screen's veil) is returned as its small stand-in,
    // with the size it stands for in `*plain`, and no picture of that size is ever made. The
    // rows are read aside while they hold one colour; the first that does not ends the search.
    static SDL_Surface* loadRaster(const std::string& file, bool touch, SDL_Renderer* direct = nullptr,
                                   SDL_Texture** into = nullptr, SDL_Point* plain = nullptr) {
        std::ifstream in(file, std::ios::binary);
        RasterHeader hd{};
        if (!in.read(reinterpret_cast<char*>(&hd), sizeof hd) || std::memcmp(hd.magic, "TWPX", 4) != 0 ||
            hd.w == 0 || hd.h == 0 || hd.w > 8192 || hd.h > 8192)
            return nullptr;
        // Red-first pixels (kept by earlier runs) are read into the output's order and
        // reordered in place; any other order is converted once read.
        const bool redFirst = hd.format == SDL_PIXELFORMAT_ABGR8888;
        const Uint32 format = redFirst ? kPixelOrder : hd.format;
        const int w = static_cast<int>(hd.w), h = static_cast<int>(hd.h);
        const std::streamsize rowBytes = static_cast<std::streamsize>(w) * 4;
        std::vector<Uint32> row;  // the rows read so far, all of the colour `first`, then the one that is not
        int sameRows = 0;
        Uint32 first = 0;
        auto finish = [&](SDL_Surface* s) {
            if (redFirst) swapRedAndBlue(s);
            if (touch) {
                std::error_code ec;
                std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), ec);
            }
            return s;
        };
        if (plain) {
            row.resize(static_cast<size_t>(w));
            for (; sameRows < h; ++sameRows) {
                if (!in.read(reinterpret_cast<char*>(row.data()), rowBytes)) return nullptr;
                if (sameRows == 0) first = row[0];
                if (std::any_of(row.begin(), row.end(), [&](Uint32 p) { return p != first; })) break;
            }
            if (sameRows == h) {
                SDL_Surface* small = plainStandIn(format, first);
                if (!small) return nullptr;
                small = inOutputOrder(finish(small));
                if (small) *plain = {w, h};
                return small;
            }
        }
        SDL_Surface* s = nullptr;
        SDL_Texture* tex = nullptr;
        if (direct && format == kPixelOrder) {
            tex = SDL_CreateTexture(direct, kPixelOrder, SDL_TEXTUREACCESS_STREAMING, w, h);
            void* pixels = nullptr;
            int pitch = 0;
            if (tex && SDL_LockTexture(tex, nullptr, &pixels, &pitch) == 0)
                s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, kPixelOrder);
            if (!s && tex) {
                SDL_DestroyTexture(tex);
                tex = nullptr;
            }
        }
        if (!s) s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
        if (!s) return nullptr;
        auto fail = [&] {
            SDL_FreeSurface(s);
            if (tex) SDL_DestroyTexture(tex);
            return static_cast<SDL_Surface*>(nullptr);
        };
        // A damaged header may name a format of fewer bytes a pixel than the rows hold.
        if (s->format->BytesPerPixel != 4 || s->pitch < w * 4) return fail();
        auto rowAt = [&](int y) { return reinterpret_cast<Uint32*>(static_cast<char*>(s->pixels) + y * s->pitch); };
        int y = 0;
        if (!row.empty()) {
            for (; y < sameRows; ++y) std::fill_n(rowAt(y), w, first);
            std::copy(row.begin(), row.end(), rowAt(y++));
        }
        // Rows that lie end to end in memory (a texture's usually do) are read in one go.
        const int together = s->pitch == rowBytes ? s->h - y : 1;
        for (; y < s->h; y += together)
            if (!in.read(reinterpret_cast<char*>(rowAt(y)), rowBytes * std::min(together, s->h - y)))
                return fail();  // cut short: rasterised again and rewritten
        s = finish(s);
        if (!tex) s = inOutputOrder(s);
        if (into) *into = tex;
        return s;
    }

    static void storeRaster(const std::string& file, SDL_Surface* s) {
        if (s->format->BytesPerPixel != 4) return;
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
        // Written aside and renamed, so that a reader never sees half a file.
        std::string part = file + "." + std::to_string(SDL_GetTicks64()) + "-" +
                           std::to_string(reinterpret_cast<uintptr_t>(s) & 0xffffff) + ".part";
        {
            std::ofstream out(part, std::ios::binary);
            RasterHeader hd{{'T', 'W', 'P', 'X'}, s->format->format, static_cast<uint32_t>(s->w),
                            static_cast<uint32_t>(s->h)};
            out.write(reinterpret_cast<const char*>(&hd), sizeof hd);
            for (int y = 0; y < s->h; ++y)
                out.write(static_cast<const char*>(s->pixels) + y * s->pitch, static_cast<std::streamsize>(s->w) * 4);
            if (!out) {
                out.close();
                std::filesystem::remove(part, ec);
                return;
            }
        }
        std::filesystem::rename(part, file, ec);
        if (ec) std::filesystem::remove(part, ec);
    }

    // What making one size of an SVG needs, taken on the frame that asks for it.
    struct RasterJob {
        ImageSet* set;
        std::string path, full;
        int bw, bh;
        std::string cacheFile;  // empty: no raster cache
        std::string seedFile;   // the same art made when the game was built; empty: none
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // a part: its pixels in the whole; x1 0: the whole
        int wholeW = 0, wholeH = 0;          // a part's whole
        bool isPart() const { return x1 > 0; }
        RasterKey key() const { return {bw, bh, x0, y0, x1, y1}; }
    };
    struct Raster {
        SDL_Surface* surface = nullptr;
        // Where the pixels were read straight into a texture (see loadRaster): it, locked, and
        // its pixels, which `surface` shows until it is replaced by another.
        SDL_Texture* texture = nullptr;
        void* texturePixels = nullptr;
        bool fromCache = false;
        double seconds = 0;
        Coverage cover;
        int w = 0, h = 0;
        int plainW = 0, plainH = 0;  // the size a plain colour's small stand-in, read as such, stands for
        std::string error;
    };

    // A part's pixels are its span, or a row or column more where the rasteriser rounds its
    // size up; anything else read back is some other picture.
    static bool fitsPart(const RasterJob& job, const SDL_Surface* s) {
        const int w = job.x1 - job.x0, h = job.y1 - job.y0;
        return !job.isPart() || (s->w >= w && s->w <= w + 1 && s->h >= h && s->h <= h + 1);
    }
    // Reads the size from the raster cache or the build's seed; `direct` as for loadRaster. A
    // raster with no surface: neither holds it.
    static Raster cachedRaster(const RasterJob& job, SDL_Renderer* direct = nullptr) {
        Raster r;
        double t0 = secondsNow();
        auto read = [&](const std::string& file, bool touch) {
            if (file.empty()) return;
            SDL_Texture* tex = nullptr;
            SDL_Point plain{};
            SDL_Surface* s = loadRaster(file, touch, direct, &tex, job.isPart() ? nullptr : &plain);
            if (s && !fitsPart(job, s)) {
                SDL_FreeSurface(s);
                if (tex) SDL_DestroyTexture(tex);
                return;
            }
            r.surface = s;
            r.texture = tex;
            r.texturePixels = tex ? s->pixels : nullptr;
            r.plainW = plain.x;
            r.plainH = plain.y;
        };
        read(job.cacheFile, true);
        if (!r.surface) read(job.seedFile, false);
        r.fromCache = r.surface != nullptr;
        r.seconds = secondsNow() - t0;
        return r;
    }

    // Reads the size from the raster cache or rasterises it (and keeps it there). Without
    // `direct` it touches nothing of the backend's, so it runs on the rasterising thread too.
    static Raster makeRaster(const RasterJob& job, SDL_Renderer* direct = nullptr) {
        Raster r = cachedRaster(job, direct);
        double t0 = secondsNow() - r.seconds;
        if (!r.surface) {
            if (isPicture(job.path)) {
                if (const TextImageLibrary* l = textImageLibrary()) r.surface = l->IMG_Load(job.full.c_str());
            } else if (job.isPart()) {
                r.surface = rasterisePart(job);
                if (r.surface && !fitsPart(job, r.surface)) {
                    SDL_FreeSurface(r.surface);
                    r.surface = nullptr;
                }
            } else if (SDL_RWops* rw = SDL_RWFromFile(job.full.c_str(), "rb")) {
                if (const TextImageLibrary* l = textImageLibrary()) r.surface = l->IMG_LoadSizedSVG_RW(rw, job.bw, job.bh);
                SDL_RWclose(rw);
            }
            if (!r.surface) {
                r.error = job.isPart() ? "a part of it could not be made" : SDL_GetError();
                return r;
            }
            r.surface = inOutputOrder(r.surface);
            if (!r.surface) {
                r.error = SDL_GetError();
                return r;
            }
            if (!job.cacheFile.empty()) storeRaster(job.cacheFile, r.surface);
        }
        measureRaster(job, r);
        r.seconds = secondsNow() - t0;
        return r;
    }

    // A plain colour's small stand-in, in `format`, every pixel `pixel`; null when the format
    // is not one of four bytes a pixel (a damaged raster's header may name another).
    static SDL_Surface* plainStandIn(Uint32 format, Uint32 pixel) {
        SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, kSolidSide, kSolidSide, 32, format);
        if (small && small->format->BytesPerPixel != 4) {
            SDL_FreeSurface(small);
            return nullptr;
        }
        if (small) SDL_FillRect(small, nullptr, pixel);
        return small;
    }

    // What the made pixels cover, and a plain colour's small stand-in for them.
    static void measureRaster(const RasterJob& job, Raster& r) {
        // A part's edges inside the whole are not cut by the rounding of the whole's size.
        const unsigned lenient = !job.isPart() ? kAllEdges
                                               : (job.x0 == 0 ? kLeftEdge : 0u) | (job.y0 == 0 ? kTopEdge : 0u) |
                                                     (job.x1 >= job.wholeW ? kRightEdge : 0u) |
                                                     (job.y1 >= job.wholeH ? kBottomEdge : 0u);
        r.cover = coverage(r.surface, lenient);
        // A part in one colour is still drawn as a part: a fill would cover all of the whole.
        if (job.isPart()) r.cover.solid = false;
        // The texture keeps the size the art was made at, for the parts callers ask of it.
        r.w = r.plainW > 0 ? r.plainW : r.surface->w;
        r.h = r.plainH > 0 ? r.plainH : r.surface->h;
        if (r.cover.solid && r.surface->w * r.surface->h > kSolidSide * kSolidSide) {
            // A plain colour needs no picture of its size: a small one serves the turned draws.
            if (SDL_Surface* small = plainStandIn(r.surface->format->format, *static_cast<const Uint32*>(r.surface->pixels))) {
                SDL_FreeSurface(r.surface);
                r.surface = small;
            }
        }
    }

    // Large sizes of a set that a newly made one replaces go before it becomes a texture, so
    // that the two are never held side by side: those not drawn as themselves since frame
    // `since` (they only stood in; the next frame asks for the new one) and, for a part, the
    // set's other parts of its size not drawn so. The whole sizes stay for a part: they stand
    // in when the view leaves it.
    void letGoOfReplaced(const RasterJob& job, long since) { letGoOfReplaced(*job.set, job.key(), since); }
    void letGoOfReplaced(ImageSet& set, const RasterKey& made, long since) {
        const bool part = made.x1 > 0;
        std::erase_if(set.sizes, [&](std::unique_ptr<Texture>& t) {
            if (t->lastAsked >= since || t->bytes() < kLargeImageBytes) return false;
            if (part && (!t->isPart() || t->bw != made.bw || t->bh != made.bh)) return false;
            destroy(*t);
            heapToTrim_ = true;
            return true;
        });
    }

    // The SVG rasterised over a part of the whole only, at the whole's scale.
    static SDL_Surface* rasterisePart(const RasterJob& job) {
        std::ifstream in(job.full, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string part = svgPartText(text, job.bw, job.bh, job.x0, job.y0, job.x1, job.y1);
        if (part.empty()) return nullptr;
        SDL_RWops* rw = SDL_RWFromConstMem(part.data(), static_cast<int>(part.size()));
        if (!rw) return nullptr;
        const TextImageLibrary* l = textImageLibrary();
        SDL_Surface* s = l ? l->IMG_LoadSizedSVG_RW(rw, job.x1 - job.x0, job.y1 - job.y0) : nullptr;
        SDL_RWclose(rw);
        return s;
    }

    // Turns a made size into a texture of the set. Null when it could not be made. `since`:
    // the first frame whose asks are all known (the sizes it did not draw as themselves go);
    // by default the one before, as a frame may be half drawn.
    Texture* adopt(const RasterJob& job, Raster& r, long since = -1) {
        ImageSet& set = *job.set;
        std::erase(set.pending, job.key());
        if (r.texture && (!r.surface || r.surface->pixels != r.texturePixels)) {
            // The pixels read into it were replaced (a plain colour's small stand-in).
            SDL_DestroyTexture(r.texture);
            r.texture = nullptr;
        }
        if (!r.surface) {
            warnOnce("Cannot read image " + job.path + ": " + r.error);
            // Art whose parts cannot be made is drawn whole from then on, rather than asked
            // for its parts again every frame.
            if (job.isPart()) set.framed = 0;
            else set.missing = set.sizes.empty();
            return nullptr;
        }
        ++(r.fromCache ? stats_.rasterCacheReads : stats_.rasterised);
        letGoOfReplaced(job, since < 0 ? frame_ - 1 : since);
        double t0 = secondsNow();
        auto t = std::make_unique<Texture>();
        SDL_Surface* s = r.surface;
        t->w = r.w;
        t->h = r.h;
        if (job.isPart()) {
            t->w = job.wholeW;
            t->h = job.wholeH;
            t->partX = job.x0;
            t->partY = job.y0;
            t->partW = r.w;
            t->partH = r.h;
        }
        t->bw = job.bw;
        t->bh = job.bh;
        t->opaque = r.cover.opaque;
        t->solid = r.cover.solid;
        t->sr = r.cover.r;
        t->sg = r.cover.g;
        t->sb = r.cover.b;
        t->sa = r.cover.a;
        if (r.texture) {
            SDL_UnlockTexture(r.texture);
            t->tex = r.texture;
            r.texture = nullptr;
        } else {
            t->tex = SDL_CreateTextureFromSurface(renderer_, s);
        }
        t->serial = nextSerial_++;
        t->lastUsed = t->lastAsked = frame_;
        SDL_FreeSurface(s);
        r.surface = nullptr;
        heapToTrim_ = true;
        stats_.rasterSeconds += r.seconds + secondsNow() - t0;
        if (!t->tex) return nullptr;
        SDL_SetTextureBlendMode(t->tex, SDL_BLENDMODE_BLEND);
        set.sizes.push_back(std::move(t));
        return set.sizes.back().get();
    }

    // ---- sets of sizes and parts ----
    ImageSet& imageSet(const std::string& path) {
        auto it = images_.find(path);
        if (it == images_.end()) it = images_.emplace(path, ImageSet{}).first;
        return it->second;
    }
    // How far apart two widths are for standing in: scaling down looks better than scaling
    // up, so larger sizes count as nearer.
    static double sizeGap(int have, int want) {
        return std::abs(std::log(static_cast<double>(have) / want)) * (have >= want ? 1.0 : 2.0);
    }
    Texture* nearestWhole(ImageSet& set, int bw) {
        Texture* nearest = nullptr;
        double nearestGap = 0;
        for (auto& t : set.sizes) {
            if (t->isPart()) continue;
            double gap = sizeGap(t->bw, bw);
            if (!nearest || gap < nearestGap) {
                nearest = t.get();
                nearestGap = gap;
            }
        }
        return nearest;
    }
    // The part of the set that holds all of what shows at `dst` and is nearest in size by
    // `gapOf`, if nearer than `nearest`; else `nearest`.
    template <class GapOf>
    Texture* nearerPartHolding(ImageSet& set, const Rect& dst, Texture* nearest, GapOf gapOf) {
        auto [outW, outH] = outSize();
        double nearestGap = nearest ? gapOf(*nearest) : 0;
        for (auto& t : set.sizes) {
            PixelSpan there;
            if (!t->isPart() || !shownSpan(dst, t->w, t->h, outW, outH, there) || roomAround(*t, there) < 0) continue;
            double gap = gapOf(*t);
            if (!nearest || gap < nearestGap) {
                nearest = t.get();
                nearestGap = gap;
            }
        }
        return nearest;
    }
    // The smallest whole size of a set drawn in parts is kept while its parts are drawn: the
    // frame the view leaves a part needs it at once.
    void keepStandIn(ImageSet& set) {
        Texture* smallest = nullptr;
        for (auto& t : set.sizes)
            if (!t->isPart() && (!smallest || t->w < smallest->w)) smallest = t.get();
        if (smallest) smallest->lastUsed = smallest->lastAsked = frame_;
    }
    void readFrame(ImageSet& set, const std::string& path) {
        set.framed = 0;
        std::string full = resolve_(path);
        if (full.empty()) return;
        std::ifstream in(full);
        std::string head(4096, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        head.resize(static_cast<size_t>(in.gcount()));
        set.framed = svgFrame(svgRootTag(head), set.box) ? 1 : 0;
    }
    // Pixels [x0, x1) x [y0, y1) of a whole picture.
    struct PixelSpan {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        double area() const { return static_cast<double>(x1 - x0) * (y1 - y0); }
    };
    // The pixels of a whole of w x h drawn at `dst` that land on the output, and a pixel more
    // each side for the filtering.
    static bool shownSpan(Rect dst, int w, int h, int outW, int outH, PixelSpan& s) {
        if (dst.w <= 0 || dst.h <= 0) return false;
        const double vx0 = std::max(0.0f, dst.x), vy0 = std::max(0.0f, dst.y);
        const double vx1 = std::min(static_cast<float>(outW), dst.x + dst.w);
        const double vy1 = std::min(static_cast<float>(outH), dst.y + dst.h);
        if (vx1 <= vx0 || vy1 <= vy0) return false;
        const double kx = w / static_cast<double>(dst.w), ky = h / static_cast<double>(dst.h);
        s.x0 = std::clamp(static_cast<int>(std::floor((vx0 - dst.x) * kx)) - 2, 0, w);
        s.x1 = std::clamp(static_cast<int>(std::ceil((vx1 - dst.x) * kx)) + 2, 0, w);
        s.y0 = std::clamp(static_cast<int>(std::floor((vy0 - dst.y) * ky)) - 2, 0, h);
        s.y1 = std::clamp(static_cast<int>(std::ceil((vy1 - dst.y) * ky)) + 2, 0, h);
        return s.x1 > s.x0 && s.y1 > s.y0;
    }
    // How many pixels a part has round what shows, on the sides where the whole goes on; -1
    // when what shows is not all in it.
    static int roomAround(const Texture& t, const PixelSpan& s) {
        const int px1 = t.partX + t.partW, py1 = t.partY + t.partH;
        if (s.x0 < t.partX || s.y0 < t.partY || s.x1 > px1 || s.y1 > py1) return -1;
        int room = std::numeric_limits<int>::max();
        if (t.partX > 0) room = std::min(room, s.x0 - t.partX);
        if (t.partY > 0) room = std::min(room, s.y0 - t.partY);
        if (px1 < t.w) room = std::min(room, px1 - s.x1);
        if (py1 < t.h) room = std::min(room, py1 - s.y1);
        return room;
    }
    RasterJob rasterJob(ImageSet& set, const std::string& path, const std::string& full, int bw, int bh,
                        const PixelSpan* part = nullptr) {
        RasterJob job{&set, path, full, bw, bh, {}, {}};
        if (part) {
            job.x0 = part->x0;
            job.y0 = part->y0;
            job.x1 = part->x1;
            job.y1 = part->y1;
        }
        // A PNG the game wrote itself is read as it is, and never kept in the raster cache.
        if (!isPicture(path) && (!rasterCache_.empty() || !rasterSeed_.empty())) {
            const std::string name = rasterName(set, full, job);
            if (!rasterCache_.empty()) job.cacheFile = rasterCache_ + "/" + name;
            if (!rasterSeed_.empty()) job.seedFile = rasterSeed_ + "/" + name;
        }
        return job;
    }
    // What shows and a margin, out to a grid so that a drifting view asks for the same parts.
    RasterJob partJob(ImageSet& set, const std::string& path, const std::string& full, int bw, int bh, int wholeW,
                      int wholeH, const PixelSpan& shown) {
        auto down = [](int v) { return v / kPartGrid * kPartGrid; };
        auto up = [](int v) { return (v + kPartGrid - 1) / kPartGrid * kPartGrid; };
        PixelSpan p{down(std::max(0, shown.x0 - kPartMargin)), down(std::max(0, shown.y0 - kPartMargin)),
                    std::min(wholeW, up(shown.x1 + kPartMargin)), std::min(wholeH, up(shown.y1 + kPartMargin))};
        RasterJob job = rasterJob(set, path, full, bw, bh, &p);
        job.wholeW = wholeW;
        job.wholeH = wholeH;
        return job;
    }
    void queuePart(ImageSet& set, const std::string& path, int bw, int bh, int wholeW, int wholeH,
                   const PixelSpan& shown) {
        for (const RasterKey& k : set.pending)
            if (k.bw == bw && k.bh == bh && k.x1 > 0) return;  // one part of a size at a time
        std::string full = resolve_(path);
        if (!full.empty()) queueOnce(partJob(set, path, full, bw, bh, wholeW, wholeH, shown));
    }
    void queueOnce(RasterJob job) {
        RasterKey key = job.key();
        ImageSet& set = *job.set;
        if (std::find(set.pending.begin(), set.pending.end(), key) != set.pending.end()) return;
        set.pending.push_back(key);
        if (std::find(waitingSets_.begin(), waitingSets_.end(), &set) == waitingSets_.end()) waitingSets_.push_back(&set);
        queueRaster(std::move(job));
    }

    void queueRaster(RasterJob job) {
        // An off-screen run, which waits for its sizes anyway, reads those kept in the cache
        // here, straight into their textures, once the frame is drawn.
        if (target_ && directRenderer_ && (!job.cacheFile.empty() || !job.seedFile.empty())) {
            directJobs_.push_back(std::move(job));
            return;
        }
        queueForThreads(std::move(job));
    }
    void queueForThreads(RasterJob job) {
        std::lock_guard lock(rasterMutex_);
        if (rasterThreads_.empty() && !rasterInline_) {
            // A few threads: a camera coming to rest asks for every backdrop at once.
            unsigned n = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 3u);
            try {
                for (unsigned i = 0; i < n; ++i) rasterThreads_.emplace_back([this] { rasterLoop(); });
            } catch (const std::system_error&) {
                // Where no thread can start (the browser build has none), the sizes are made
                // here, as the frame asks for them.
                rasterInline_ = rasterThreads_.empty();
            }
        }
        if (rasterInline_) {
            Raster r = makeRaster(job);
            rasterHeldBytes_ += rasterBytes(job);
            rasterMade_.push_back({std::move(job), r});
            return;
        }
        rasterJobs_.push_back(std::move(job));
        rasterWake_.notify_one();
    }

    // The pixels a size holds once made, before it becomes a texture.
    static size_t rasterBytes(const RasterJob& job) {
        const long w = job.isPart() ? job.x1 - job.x0 : job.bw, h = job.isPart() ? job.y1 - job.y0 : job.bh;
        return static_cast<size_t>(std::max(0L, w) * std::max(0L, h)) * 4;
    }
    // Whether a thread may start on the next size: the sizes being made and those made but not
    // yet taken in stay within a few megabytes, so that a view asking for every backdrop at
    // once does not hold all their pixels at the same time. One size is always let through.
    bool mayStartRaster() const {
        return !rasterJobs_.empty() &&
               (rasterHeldBytes_ == 0 || rasterHeldBytes_ + rasterBytes(rasterJobs_.front()) <= kRasterHeldBytes);
    }

    void rasterLoop() {
        // SDL_image's loader keeps no state between calls, so sizes are made side by side.
        std::unique_lock lock(rasterMutex_);
        for (;;) {
            rasterWake_.wait(lock, [&] { return rasterStop_ || mayStartRaster(); });
            if (rasterStop_) return;
            RasterJob job = std::move(rasterJobs_.front());
            rasterJobs_.pop_front();
            ++rasterBusy_;
            rasterHeldBytes_ += rasterBytes(job);
            lock.unlock();
            Raster r = makeRaster(job);
            lock.lock();
            --rasterBusy_;
            rasterMade_.push_back({std::move(job), r});
            rasterDone_.notify_all();
        }
    }

    // Takes in the sizes made aside. Off-screen runs wait, once the frame is shown, for all
    // that it asked for, so that a run draws the same frames every time; a window takes what
    // is ready.
    // Each size is taken in as soon as it is made, so that its pixels are not held twice (made
    // and as a texture) while the others are still being made.
    void adoptMadeRasters(bool wait) {
        // An off-screen frame, drawn, waits for the sizes it asked for: those that only stood
        // in for them go before the new ones are made, not after, so that the old and the new
        // are not held together while they are read or rasterised.
        if (wait) {
            for (ImageSet* set : waitingSets_)
                for (const RasterKey& k : set->pending) letGoOfReplaced(*set, k, frame_);
        }
        waitingSets_.clear();
        // Those neither holds are rasterised on the threads after all.
        for (RasterJob& job : directJobs_) {
            Raster r = cachedRaster(job, directRenderer_);
            if (!r.surface) {
                queueForThreads(std::move(job));
                continue;
            }
            measureRaster(job, r);
            adopt(job, r, frame_);
        }
        directJobs_.clear();
        for (;;) {
            std::vector<std::pair<RasterJob, Raster>> made;
            bool more = false;
            {
                std::unique_lock lock(rasterMutex_);
                auto idle = [&] { return rasterJobs_.empty() && rasterBusy_ == 0; };
                if (wait) rasterDone_.wait(lock, [&] { return !rasterMade_.empty() || idle(); });
                made.swap(rasterMade_);
                more = wait && !idle();
            }
            // An off-screen run takes its sizes in once its frame is drawn, so that frame's asks
            // are all known. Each one taken in makes room for the threads to start another.
            for (auto& [job, r] : made) {
                adopt(job, r, wait ? frame_ : frame_ - 1);
                std::lock_guard lock(rasterMutex_);
                rasterHeldBytes_ -= rasterBytes(job);
                rasterWake_.notify_all();
            }
            if (!more) return;
        }
    }

    void stopRasterThread() {
        {
            std::lock_guard lock(rasterMutex_);
            rasterStop_ = true;
            rasterWake_.notify_all();
        }
        for (auto& t : rasterThreads_) t.join();
        rasterThreads_.clear();
        for (auto& [job, r] : rasterMade_)
            if (r.surface) SDL_FreeSurface(r.surface);
        rasterMade_.clear();
        rasterHeldBytes_ = 0;
    }

    std::unordered_map<std::string, ImageSet> images_;
    std::string key_;
    // The rasterising threads and what passes between them and the frame.
    std::vector<std::thread> rasterThreads_;
    bool rasterInline_ = false;  // no thread could start: sizes are made on the frame's thread
    bool heapToTrim_ = false;    // art's pixels were freed since the last trimCache
    std::vector<ImageSet*> waitingSets_;  // sets with sizes asked for since the last adoption
    std::thread pruneThread_;
    mutable std::mutex rasterMutex_;
    std::condition_variable rasterWake_;
    mutable std::condition_variable rasterDone_;
    std::deque<RasterJob> rasterJobs_;
    std::vector<RasterJob> directJobs_;  // see queueRaster
    std::vector<std::pair<RasterJob, Raster>> rasterMade_;
    int rasterBusy_ = 0;
    size_t rasterHeldBytes_ = 0;  // of the sizes being made and made, not yet taken in
    static constexpr size_t kRasterHeldBytes = size_t{6} << 20;
    bool rasterStop_ = false;
    std::unordered_map<std::string, Texture> texts_;
    bool reuseScaled_ = false;
    std::string rasterCache_, rasterSeed_;
    DrawStats stats_;
    std::unordered_map<std::string, Vec2> sizes_, measures_;
    struct OpenFont {
        TTF_Font* font = nullptr;
        int px = 0;  // the size it is set to
    };
    std::map<std::string, OpenFont> fonts_;
    std::set<std::string> warned_;
};

class SdlWindow final : public Window {
public:
    SdlWindow(SDL_Window* w, SDL_Renderer* r, Graphics* g) : window_(w), renderer_(r), graphics_(g) {}
    bool isHeadless() const override { return false; }
    double refreshRate() const override {
        SDL_DisplayMode mode{};
        int display = SDL_GetWindowDisplayIndex(window_);
        if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate >= 24)
            return mode.refresh_rate;
        return 60;
    }
    void pollEvents(std::vector<InputEvent>& out) override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT: out.push_back({InputEvent::Kind::Quit, {}, "", 0}); break;
                case SDL_APP_WILLENTERBACKGROUND:
                case SDL_APP_TERMINATING: out.push_back({InputEvent::Kind::Background, {}, "", 0}); break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                    out.push_back({e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown
                                                                 : InputEvent::Kind::PointerUp,
                                   toPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), "", 0});
                    break;
                case SDL_MOUSEMOTION:
                    if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                    out.push_back({InputEvent::Kind::PointerMove,
                                   toPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), "", 0});
                    break;
                case SDL_FINGERDOWN:
                case SDL_FINGERUP:
                case SDL_FINGERMOTION: {
                    int w = 0, h = 0;
                    SDL_GetRendererOutputSize(renderer_, &w, &h);
                    InputEvent::Kind k = e.type == SDL_FINGERDOWN ? InputEvent::Kind::PointerDown
                                         : e.type == SDL_FINGERUP ? InputEvent::Kind::PointerUp
                                                                  : InputEvent::Kind::PointerMove;
                    out.push_back({k, {e.tfinger.x * w, e.tfinger.y * h}, "", 1});
                    break;
                }
                case SDL_KEYDOWN:
                    if (e.key.repeat) break;
                    if (e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
                        out.push_back({InputEvent::Kind::Key, {}, "Escape", 0});
                    } else {
                        out.push_back({InputEvent::Kind::Key, {}, SDL_GetKeyName(e.key.keysym.sym), 0});
                    }
                    break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                        out.push_back({InputEvent::Kind::Resize, {}, "", 0});
                    // What the window showed may be gone: the next frame draws in full.
                    if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                        e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
                        graphics_->invalidate();
                    break;
                default: break;
            }
        }
    }

private:
    // Mouse positions come in window points; drawing is in pixels (they differ on high-DPI).
    Vec2 toPixels(float x, float y) const {
        int ww = 1, wh = 1, pw = 1, ph = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_GetRendererOutputSize(renderer_, &pw, &ph);
        return {x * pw / std::max(1, ww), y * ph / std::max(1, wh)};
    }
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    Graphics* graphics_;
};

class HeadlessWindow final : public Window {
public:
    bool isHeadless() const override { return true; }
    void pollEvents(std::vector<InputEvent>&) override {}
};

// Art is scaled smoothly. The text and picture libraries are opened meanwhile, on their own
// (see TextImageLibrary.h), and waited for at the first text or picture.
void setScaleQuality() { SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1"); }

}  // namespace

VideoBackend makeWindowVideo(const std::string& title, int width, int height, Resolver resolve) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        logLine(std::string("No display (") + SDL_GetError() + "); drawing off-screen");
        return makeHeadlessVideo(width, height, std::move(resolve));
    }
    setScaleQuality();
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w) {
        logLine(std::string("Cannot open a window (") + SDL_GetError() + "); drawing off-screen");
        return makeHeadlessVideo(width, height, std::move(resolve));
    }
    SDL_SetWindowMinimumSize(w, 320, 180);
    SDL_Renderer* r = createWindowRenderer(w);
    if (!r) {
        logLine(std::string("Cannot draw in the window (") + SDL_GetError() + ")");
        SDL_DestroyWindow(w);
        return makeHeadlessVideo(width, height, std::move(resolve));
    }
    VideoBackend v;
    v.graphics = std::make_unique<SdlGraphics>(w, r, nullptr, std::move(resolve));
    v.window = std::make_unique<SdlWindow>(w, r, v.graphics.get());
    return v;
}

VideoBackend makeHeadlessVideo(int width, int height, Resolver resolve) {
    setScaleQuality();
    VideoBackend v;
    v.window = std::make_unique<HeadlessWindow>();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
    if (!r) {
        logLine(std::string("Cannot draw off-screen: ") + SDL_GetError());
        if (s) SDL_FreeSurface(s);
        return v;
    }
    v.graphics = std::make_unique<SdlGraphics>(nullptr, r, s, std::move(resolve));
    return v;
}

}  // namespace tw
