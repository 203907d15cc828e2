#pragma once
// Small helpers that build the interface objects of a scene in one line each.
#include <functional>
#include <string>

#include "platform/Math.h"
#include "platform/Ui.h"
#include "ui_motion/TWcolors.h"

namespace tw {

class Scene;
class SceneData;
class SceneObject;

namespace ui {

// The smallest text size, in canvas units: what still reads on a six-inch phone held at arm's
// length. Labels may shrink to fit their rect, never below it.
inline constexpr float kTextFloor = 22;

// The interface's names for the game's palette.
inline constexpr Color kCream = TWcolors::Cream_color;
inline constexpr Color kInk = TWcolors::Ink_color;
inline constexpr Color kTealDark = TWcolors::Teal_color;
inline constexpr Color kBrass = TWcolors::Brass_color;
inline constexpr Color kWhite = TWcolors::white_color;
inline constexpr Color kOutline = TWcolors::Outline_color;

SceneObject& canvas(Scene& scene, const std::string& name, int sortOrder);
// A plain rect: anchor point on the parent, position from it, size, pivot.
SceneObject& rect(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                  Vec2 pivot = {0.5f, 0.5f});
SceneObject& fullScreen(SceneObject& parent, const std::string& name);
// Covers the whole screen, safe area included: backdrops and the dimming behind panels.
SceneObject& screenCover(SceneObject& parent, const std::string& name);
UIImage& image(SceneObject& obj, const std::string& sprite, Color color = kWhite,
               float sliceBorder = 0);
TextLabel& label(SceneObject& obj, const std::string& text, float size, Color color = kInk,
                 bool bold = true);
// A label on its own child rect filling the parent (with a margin).
TextLabel& childLabel(SceneObject& parent, const std::string& name, const std::string& text,
                      float size, Color color = kInk, bool bold = true, float margin = 8);
CanvasGroup& group(SceneObject& obj, float alpha = 1);

struct ButtonParts {
    SceneObject* obj;
    Button* button;
    TextLabel* label;  // null when the button has only an icon
};
// A 9-sliced pill button with a label, or a round icon button when `icon` is given.
ButtonParts textButton(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 pos,
                       Vec2 size, const std::string& sprite, const std::string& text,
                       float fontSize);
ButtonParts iconButton(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 pos,
                       float size, const std::string& sprite, const std::string& icon);

// A bar on its track, filling from the left; returns the fill image.
UIImage& progressBar(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                     bool slim, float sliceScale, Vec2 pivot = {0.5f, 0.5f});

// A label between a left and a right arrow button.
struct ArrowSelector {
    SceneObject* box;
    TextLabel* label;
    ButtonParts left, right;
};
ArrowSelector arrowSelector(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                            float labelWidth, float fontSize, float buttonSize, Vec2 pivot = {0.5f, 0.5f});

// Layout read from data/layout.json: an entry places a rect with "anchor", "pos", "size" and
// an optional "pivot" (the centre when left out), and styles a label with "font", an optional
// "color" (a palette name such as "tealDark", or "#rrggbb"), an optional "bold" and an optional
// "outline" (its width; "outlineColor" gives its colour, the palette's outline when left out).
struct Placement {
    Vec2 anchor, pos, size, pivot{0.5f, 0.5f};
};
Placement placement(const SceneData& entry);
// The same inside a parent of `parentSize`: a size of 0 or less is the parent's size less that
// much, and with "square" the width is the height.
Placement placement(const SceneData& entry, Vec2 parentSize);
// A colour by palette name ("cream", "ink", "tealDark", "brass", "white", "yellow", "outline")
// or as "#rrggbb".
Color color(const SceneData& value);

SceneObject& rect(SceneObject& parent, const std::string& name, const Placement& at);
SceneObject& rect(SceneObject& parent, const std::string& name, const SceneData& entry);
SceneObject& rect(SceneObject& parent, const std::string& name, const SceneData& entry, Vec2 parentSize);
// The size of a rect made here.
Vec2 sizeOf(const SceneObject& obj);
TextLabel& label(SceneObject& obj, const std::string& text, const SceneData& entry);
TextLabel& childLabel(SceneObject& parent, const std::string& name, const std::string& text,
                      const SceneData& entry);  // also reads "margin"
ButtonParts textButton(SceneObject& parent, const std::string& name, const SceneData& entry,
                       const std::string& sprite, const std::string& text);
ButtonParts iconButton(SceneObject& parent, const std::string& name, const SceneData& entry,
                       const std::string& sprite, const std::string& icon);  // "size" is one number
UIImage& progressBar(SceneObject& parent, const std::string& name, const SceneData& entry);  // "slim", "slice"
// Also reads "labelWidth", "font" and "buttonSize".
ArrowSelector arrowSelector(SceneObject& parent, const std::string& name, const SceneData& entry);

// A panel over the whole screen, blurring what lies behind it, and the box that holds its
// content, placed by `boxEntry`; hidden from the start where `hidden`.
struct OverlayPanel {
    SceneObject* panel;
    SceneObject* box;
};
OverlayPanel overlayPanel(SceneObject& parent, const std::string& name, const SceneData& boxEntry, bool hidden = false);

}  // namespace ui
}  // namespace tw
