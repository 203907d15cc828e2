#pragma once
// The drawing service. The engine draws the world and the canvas through it; the SDL backend
// implements it for a window and for an off-screen surface (headless runs and screenshots).
#include <memory>
#include <string>

#include "platform/Math.h"

namespace tw {

struct Texture;  // owned by the backend's cache

struct TextStyle {
    float pixelSize = 32;  // output pixels
    bool bold = false;
    Color color;
    float wrapWidth = 0;  // output pixels; 0: no wrapping
    int align = 1;        // 0 left, 1 centre, 2 right
    float outline = 0;    // output pixels
    Color outlineColor;
    float lineSpacing = 1;
};

// The scale a text whose size changes from frame to frame is made at (an animation scaling a
// label, the camera zooming on a text in the world): the nearest of steps an eighth of an
// octave apart, so that it draws from a few sizes made once, stretched by less than five
// percent, instead of making the letters afresh every frame.
float textScaleStep(float scale);

class Graphics {
public:
    virtual ~Graphics() = default;

    virtual int outputWidth() const = 0;
    virtual int outputHeight() const = 0;

    virtual void beginFrame(Color clear) = 0;
    virtual void endFrame() = 0;  // presents, for a window

    // The SVG's own size in pixels (its width and height); {0,0} when it cannot be read.
    virtual Vec2 imageSize(const std::string& path) = 0;
    // An SVG rasterised for drawing at about `pixelW` x `pixelH` output pixels. Null if missing.
    virtual Texture* image(const std::string& path, float pixelW, float pixelH) = 0;
    // The same for art drawn unturned and unmirrored at `dst` (output pixels). Art several
    // times the output's size with most of it off screen may be made only over the part that
    // shows and a margin around it; the texture still measures and is drawn as the whole.
    virtual Texture* imageAt(const std::string& path, Rect dst) { return image(path, dst.w, dst.h); }
    // A text block rendered as one texture; rebuilt only when its inputs change.
    virtual Texture* text(const std::string& utf8, const TextStyle& style) = 0;
    // Size in output pixels of a text block (without rendering it to the screen).
    virtual Vec2 measureText(const std::string& utf8, const TextStyle& style) = 0;
    virtual Vec2 textureSize(const Texture* t) const = 0;

    // Draws `src` (in texture pixels; w=0 for the whole texture) into `dst` (output pixels),
    // rotated by `degrees` clockwise on screen around the dst point `pivot`.
    virtual void draw(Texture* t, Rect src, Rect dst, Color tint, float degrees = 0,
                      Vec2 pivot = {0, 0}, bool flipX = false) = 0;
    virtual void fillRect(Rect dst, Color c) = 0;
    virtual void setClip(const Rect* clip) = 0;

    // Writes the drawn frame as a PNG. Call after drawing, before endFrame.
    virtual bool saveScreenshot(const std::string& path) = 0;
    // The colour of one pixel of the drawn frame (call after drawing, before endFrame); false
    // where there is none.
    virtual bool pixelAt(int x, int y, Color& out) { (void)x, (void)y, (void)out; return false; }
    // Writes the drawn frame as a 24-bit RGB PNG (no alpha), replacing the file as a whole.
    // Call after drawing, before endFrame.
    virtual bool saveFrameRgb(const std::string& path) { (void)path; return false; }

    // Drops what was read of an image file, so that its next use reads the file again (a
    // picture the game has just rewritten). Images are SVG art, or PNG pictures read as they are.
    virtual void forgetImage(const std::string& path) { (void)path; }

    // Textures not used for this many frames are released.
    virtual void trimCache() = 0;

    // While on, image() answers with a size already rasterised, scaled, rather than making a
    // new one (set during camera moves). Off again, the exact size is made when first asked.
    virtual void reuseScaledImages(bool on) { (void)on; }
    // Where rasterised art is kept between runs; empty keeps nothing. The folder is held to
    // `keepBytes`, the art used longest ago let go first.
    static constexpr size_t kRasterCacheBytes = size_t{192} << 20;
    virtual void setRasterCache(const std::string& folder, size_t keepBytes = kRasterCacheBytes) {
        (void)folder, (void)keepBytes;
    }

    // Rasters made when the game was built (the first views' art at the usual sizes), read
    // when the cache has none; empty: none. Only read, never written.
    virtual void setRasterSeed(const std::string& folder) { (void)folder; }

    struct DrawStats {
        long rasterised = 0;        // SVGs rasterised
        long rasterCacheReads = 0;  // rasters read back from the cache instead
        double rasterSeconds = 0;   // spent on both
        long textBuilds = 0;
        size_t textureBytes = 0;    // held now
        long layerBuilds = 0;       // times the still part of the picture was drawn afresh
    };
    virtual DrawStats stats() const { return {}; }

    // Whether the last endFrame drew and presented (false: it showed the same as the one before).
    virtual bool lastFrameDrawn() const { return true; }
    // The next frame is drawn even if it is the same (the window was uncovered or resized).
    virtual void invalidate() {}
};

}  // namespace tw
