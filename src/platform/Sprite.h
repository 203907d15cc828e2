#pragma once
// World-space drawing: sprites from SVG files, sorting groups, the orthographic camera and
// particle bursts.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/LiveList.h"
#include "platform/Math.h"

namespace tw {

class SpriteRenderer : public Component {
public:
    static constexpr bool kLiveListed = true;  // the frame draws them without a search
    LiveEntry<SpriteRenderer> liveEntry{this};
    std::string sprite;  // SVG path under the assets folder; empty draws nothing
    Color color;
    bool flipX = false;
    std::string sortingLayer = "Default";
    int orderInLayer = 0;
    Vec2 pivot{0.5f, 0.5f};  // (0.5, 0) stands the sprite on its feet
    float pixelsPerUnit = 100;  // SVG pixels per world unit
    Vec2 size{0, 0};            // world size; 0 takes the SVG's own size
    float fillAmount = 1;       // below 1, only that part from the left is drawn (progress bars)
};

// Text drawn in the world (a word painted on the door mat), sorted like a sprite.
class WorldText : public Component {
public:
    static constexpr bool kLiveListed = true;  // the frame draws them without a search
    LiveEntry<WorldText> liveEntry{this};
    std::string text;
    float size = 0.3f;  // letter height in world units
    Color color;
    bool bold = true;
    std::string sortingLayer = "Default";
    int orderInLayer = 0;
    float maxWidth = 0;  // world units; a longer text is drawn narrower and lower to fit
    float outline = 0;   // world units; an outline keeps a text readable over any scenery
    Color outlineColor = Color::hex(0x173536);
    // The drawing's own note: the output pixels per world unit it was last drawn at.
    mutable float drawnScale = 0;

    // The horizontal and vertical scale that fits a text `width` wide (world units, as drawn
    // at `size`) into `maxWidth`: narrowed first, as interface labels are, down to
    // `kNarrowest`, and only then made smaller as a whole, so letters keep their height.
    static constexpr float kNarrowest = 0.75f;
    Vec2 fitScale(float width) const;
};

// Sorts every sprite below it as one block at its own layer and order, so that a person made
// of several sprites is drawn in front of or behind others as a whole.
class SortingGroup : public Component {
public:
    std::string sortingLayer = "Default";
    int orderInLayer = 0;
    // Among groups of the same layer and order, the lower one on screen is drawn in front,
    // as a person nearer the viewer stands in front of one further back.
    bool sortByY = false;
};

class Camera : public Component {
public:
    float orthographicSize = 4.5f;  // half the visible height, in world units
    Color background = Color::hex(0x1d2b2a);
    static Camera* main;

protected:
    void awake() override;
    void onDestroy() override;
};

// A burst of small sprites thrown out from the object's position, falling and fading.
class ParticleBurst : public Component {
public:
    static constexpr bool kLiveListed = true;  // the frame draws them without a search
    LiveEntry<ParticleBurst> liveEntry{this};
    std::string sprite;
    std::string sortingLayer = "Default";
    int orderInLayer = 100;
    float lifetime = 1.0f;
    float speedMin = 2.0f, speedMax = 4.0f;
    float angleMin = 60.0f, angleMax = 120.0f;  // degrees, 90 is straight up
    float gravity = -9.0f;
    float size = 0.3f;  // world units
    Vec2 spread{0, 0};  // world units either side of the emitter where pieces start
    bool useUnscaledTime = false;

    void emit(int count);

    struct Particle {
        Vec3 pos, vel;
        float age, life, spin, angle;
    };
    const std::vector<Particle>& particles() const { return particles_; }

protected:
    void update() override;

private:
    std::vector<Particle> particles_;
};

}  // namespace tw
