#pragma once
// The interface canvas: a reference resolution of 1280x720 with the origin at the top left and
// y going down. A screen of another shape widens the canvas (up to 21:9) or makes it taller
// (down to 4:3), so the reference always fits and objects anchored to an edge follow that edge.
// Rect transforms place objects by anchors; the object's local position is its anchored
// position. Later siblings draw on top.
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/LiveList.h"
#include "platform/Math.h"

namespace tw {

// The reference layout every screen is designed in.
constexpr float kCanvasWidth = 1280;
constexpr float kCanvasHeight = 720;
// The range of screen shapes drawn edge to edge; a screen outside it gets bars for the rest.
constexpr float kNarrowestAspect = 4.0f / 3.0f;
constexpr float kWidestAspect = 21.0f / 9.0f;

// Margins kept clear of notches and rounded corners, in canvas units.
struct SafeArea {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// The canvas of the current screen: its size in canvas units (the reference grown in one
// direction) and the safe area inside it. Top-level rects are laid out inside the safe area.
struct CanvasShape {
    Vec2 size{kCanvasWidth, kCanvasHeight};
    SafeArea safe;
    Rect safeRect() const { return {safe.left, safe.top, size.x - safe.left - safe.right, size.y - safe.top - safe.bottom}; }
    Rect full() const { return {0, 0, size.x, size.y}; }
};
// The shape for an output of the given pixel size (clamped to the range above).
CanvasShape canvasShapeFor(int outW, int outH, SafeArea safe = {});
const CanvasShape& canvasShape();
void setCanvasShape(const CanvasShape& shape);

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    // Fills the whole screen whatever its parent and the safe area (dimming overlays and
    // backdrops); anchors and size are then ignored.
    bool fillsScreen = false;

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 p);

    // The rect in canvas units, after the scales of this object and its parents.
    Rect canvasRect() const;
    // The rect in the parent's own units (before any scale).
    Rect localRect() const;
    // Helpers for building layouts.
    void anchorAt(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotPoint = {0.5f, 0.5f});
    void stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
};

class Canvas : public Component {
public:
    static constexpr bool kLiveListed = true;
    LiveEntry<Canvas> liveEntry{this};
    int sortOrder = 0;  // higher canvases draw on top and are hit first
};

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;
};

enum class FillMethod { None, Horizontal, Vertical };

class UIImage : public Graphic {
public:
    std::string sprite;       // SVG under the assets folder; empty fills the rect with `color`
    float fillAmount = 1;     // 0..1, with a fill method
    FillMethod fillMethod = FillMethod::None;
    bool fillFromEnd = false;  // fill right-to-left or top-to-bottom
    bool preserveAspect = false;
    float sliceBorder = 0;     // 9-slice border in the sprite's own pixels
    float sliceScale = 1;      // scales the drawn border
    float rotation = 0;        // drawing only
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

class TextLabel : public Graphic {
public:
    TextLabel() { raycastTarget = false; }
    std::string text;
    float fontSize = 32;     // canvas units
    float minFontSize = 0;   // above 0: shrink down to this size until the text fits its rect
    bool bold = false;
    bool wrap = true;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    float outline = 0;       // outline width in canvas units
    Color outlineColor = Color::hex(0x203030);
    float lineSpacing = 1.0f;
    // The drawing's own note: the vertical scale this label was last drawn at, which tells a
    // label at rest from one an animation is scaling.
    mutable float drawnScale = 0;
};

class Button : public Component {
public:
    static constexpr bool kLiveListed = true;
    LiveEntry<Button> liveEntry{this};
    bool interactable = true;
    std::function<void()> onClick;
    std::string address;          // stable name for scripts: "Class.BTN_Handler" or "Class[key].BTN_Handler"
    Graphic* targetGraphic = nullptr;  // tinted by state; found on the object when null
    Color normalColor = Color::white();
    Color highlightedColor{1.0f, 0.97f, 0.9f, 1};
    Color pressedColor{0.82f, 0.82f, 0.82f, 1};
    Color disabledColor{0.62f, 0.62f, 0.62f, 0.75f};

    // Binds a handler, naming the address after it.
    template <class T>
    void bind(T* target, void (T::*handler)(), std::string addr) {
        onClick = [target, handler] { (target->*handler)(); };
        address = std::move(addr);
    }

    bool hovered = false;
    bool pressed = false;
    bool effectivelyInteractable() const;
};

// Pointer notifications for any interface object.
class PointerHandler : public Component {
public:
    std::function<void()> onEnter, onExit, onDown, onUp, onClick;
};

class Slider : public Component {
public:
    float minValue = 0, maxValue = 1;
    float value = 0;
    bool interactable = true;
    std::function<void(float)> onValueChanged;
    class UIImage* fill = nullptr;     // its fill amount follows the value
    class SceneObject* handle = nullptr;  // moved along the slider's width
    std::string address;

    void setValue(float v);
    float normalizedValue() const;

protected:
    void lateUpdate() override;
};

// Combined opacity from the canvas groups above an object (and on it).
float effectiveAlpha(const SceneObject& obj);
bool groupsInteractable(const SceneObject& obj);
bool groupsBlockRaycasts(const SceneObject& obj);

// Wraps a UTF-8 label address: "Class.BTN_Handler", "Class[2].BTN_Handler".
std::string buttonAddress(const std::string& cls, const std::string& handler);
std::string buttonAddress(const std::string& cls, const std::string& key,
                          const std::string& handler);

}  // namespace tw
