/*
 * Creates interface objects in a scene: a helper makes the object, gives it a RectTransform and
 * then adds the graphic, text or button that belongs on it. Larger pieces such as text buttons,
 * progress bars, arrow selectors and overlay panels are put together from the smaller helpers. The
 * overloads that take a SceneData entry read place and style from it and then call the plain ones,
 * so both routes end in the same objects. A required key that is missing from an entry stops the
 * build with SceneData's error.
 */
#include "scenes/UiFactory.h"

#include <algorithm>

#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "scenes/SceneData.h"

namespace tw::ui {

// Created without a parent, so it stands at the top level of the scene, while the other helpers
// hang their objects below one they are given.
SceneObject& canvas(Scene& scene, const std::string& name, int sortOrder) {
    SceneObject& o = scene.createObject(name);
    o.addComponent<RectTransform>().stretch();
    o.addComponent<Canvas>().sortOrder = sortOrder;
    return o;
}

SceneObject& rect(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                  Vec2 pivot) {
    SceneObject& o = parent.scene().createObject(name, &parent);
    o.addComponent<RectTransform>().anchorAt(anchor, pos, size, pivot);
    return o;
}

SceneObject& fullScreen(SceneObject& parent, const std::string& name) {
    SceneObject& o = parent.scene().createObject(name, &parent);
    o.addComponent<RectTransform>().stretch();
    return o;
}

SceneObject& screenCover(SceneObject& parent, const std::string& name) {
    SceneObject& o = fullScreen(parent, name);
    // The one difference from fullScreen, whose rect does not ask to reach past the safe area.
    o.getComponent<RectTransform>()->fillsScreen = true;
    return o;
}

UIImage& image(SceneObject& obj, const std::string& sprite, Color color, float sliceBorder) {
    auto& img = obj.addComponent<UIImage>();
    img.sprite = sprite;
    img.color = color;
    img.sliceBorder = sliceBorder;
    return img;
}

TextLabel& label(SceneObject& obj, const std::string& text, float size, Color color, bool bold) {
    auto& l = obj.addComponent<TextLabel>();
    l.text = text;
    l.fontSize = size;
    // Text may shrink to 55 percent of its size but not below kTextFloor: 60 may go down to 33,
    // while 30 would give 16.5 and stops at 22. The outer min keeps the lower limit from exceeding
    // the size itself, so a label of 18 stays at 18.
    l.minFontSize = std::min(size, std::max(kTextFloor, size * 0.55f));
    l.color = color;
    l.bold = bold;
    return l;
}

TextLabel& childLabel(SceneObject& parent, const std::string& name, const std::string& text,
                      float size, Color color, bool bold, float margin) {
    SceneObject& o = parent.scene().createObject(name, &parent);
    // The second and fourth insets are half the margin: 18 gives 18, 9, 18, 9.
    o.addComponent<RectTransform>().stretch(margin, margin * 0.5f, margin, margin * 0.5f);
    return label(o, text, size, color, bold);
}

CanvasGroup& group(SceneObject& obj, float alpha) {
    auto& g = obj.addComponent<CanvasGroup>();
    g.alpha = alpha;
    return g;
}

ButtonParts textButton(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 pos,
                       Vec2 size, const std::string& sprite, const std::string& text,
                       float fontSize) {
    SceneObject& o = rect(parent, name, anchor, pos, size);
    auto& img = image(o, sprite, kWhite, 44);
    img.sliceScale = 0.6f;
    auto& b = o.addComponent<Button>();
    // The background image has to exist before the button, which keeps a pointer to it as its
    // target graphic.
    b.targetGraphic = &img;
    auto& l = childLabel(o, name + "Label", text, fontSize, kCream, true, 18);
    l.outline = 2;
    l.outlineColor = kOutline;
    return {&o, &b, &l};
}

ButtonParts iconButton(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 pos,
                       float size, const std::string& sprite, const std::string& icon) {
    SceneObject& o = rect(parent, name, anchor, pos, {size, size});
    auto& img = image(o, sprite);
    auto& b = o.addComponent<Button>();
    b.targetGraphic = &img;
    // The icon takes 55 percent of the button's size, so a button of 100 gets an icon of 55.
    SceneObject& i = rect(o, name + "Icon", {0.5f, 0.5f}, {0, -2}, {size * 0.55f, size * 0.55f});
    auto& iconImg = image(i, icon);
    // The icon lies over the button; without this it could take the press meant for the button's
    // own image.
    iconImg.raycastTarget = false;
    iconImg.preserveAspect = true;
    return {&o, &b, nullptr};
}

UIImage& progressBar(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, bool slim,
                     float sliceScale, Vec2 pivot) {
    // The track carries the given name and the placement. The returned fill is its child, so
    // moving or hiding the whole bar means working on the fill's parent.
    SceneObject& track = rect(parent, name, anchor, pos, size, pivot);
    float border = slim ? 10.0f : 14.0f;
    auto& back = image(track, slim ? "sprites/ui/bar_small_back.svg" : "sprites/ui/bar_back.svg", kWhite, border);
    back.sliceScale = sliceScale;
    back.raycastTarget = false;
    SceneObject& fillObj = fullScreen(track, "Fill");
    // The fill uses the same border and slice scale as the track, so the ends of both keep the
    // same shape.
    auto& fill = image(fillObj, slim ? "sprites/ui/bar_small_fill.svg" : "sprites/ui/bar_fill.svg", kWhite, border);
    fill.sliceScale = sliceScale;
    fill.fillMethod = FillMethod::Horizontal;
    fill.raycastTarget = false;
    return fill;
}

ArrowSelector arrowSelector(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                            float labelWidth, float fontSize, float buttonSize, Vec2 pivot) {
    SceneObject& box = rect(parent, name, anchor, pos, size, pivot);
    SceneObject& text = rect(box, name + "_TMP", {0.5f, 0.5f}, {0, 0}, {labelWidth, size.y * 0.7f});
    // The text starts empty; the caller sets it through the returned label.
    TextLabel& l = label(text, "", fontSize, kTealDark);
    // Each button's centre sits half its size less 2 from the box's edge, so it sticks out by 2.
    // With a buttonSize of 60 the inset is 28 and the button reaches 58 into the box. A box 400
    // wide then leaves 284 between the buttons, and labelWidth is not checked against that.
    float inset = buttonSize / 2 - 2;
    auto left = iconButton(box, name + "Left", {0, 0.5f}, {inset, 0}, buttonSize, "sprites/ui/button_round.svg",
                           "sprites/ui/icon_arrow_left.svg");
    auto right = iconButton(box, name + "Right", {1, 0.5f}, {-inset, 0}, buttonSize, "sprites/ui/button_round.svg",
                            "sprites/ui/icon_arrow_right.svg");
    return {&box, &l, left, right};
}

Placement placement(const SceneData& e) {
    Placement p{e.at("anchor").vec2(), e.at("pos").vec2(), e.at("size").vec2()};
    // Read only when present, since at() stops the start on a missing key; otherwise the centre
    // from Placement stays.
    if (e.has("pivot")) p.pivot = e.at("pivot").vec2();
    return p;
}

Placement placement(const SceneData& e, Vec2 parentSize) {
    Placement p = placement(e);
    // Each axis is resolved on its own. In a parent of 800 by 300, a size of 0 by -20 becomes 800
    // by 280.
    if (p.size.x <= 0) p.size.x += parentSize.x;
    if (p.size.y <= 0) p.size.y += parentSize.y;
    // Must come after the height is resolved, because it copies it: the 800 by 280 above becomes
    // 280 by 280.
    if (e.has("square") && e.at("square").boolean()) p.size.x = p.size.y;
    return p;
}

// A leading # hands the value to SceneData's own parser; anything else must match a palette name
// exactly, upper and lower case included. An empty string matches nothing and ends in the error.
Color color(const SceneData& value) {
    std::string name = value.string();
    if (!name.empty() && name[0] == '#') return value.color();
    static constexpr struct { const char* name; Color color; } kPalette[] = {
        {"cream", kCream}, {"ink", kInk},     {"tealDark", kTealDark},
        {"brass", kBrass}, {"white", kWhite}, {"yellow", TWcolors::Yellow1_color}, {"outline", kOutline}};
    for (auto& p : kPalette)
        if (name == p.name) return p.color;
    // fail does not return, so no colour is needed after it. The names in the message are written
    // by hand and have to follow kPalette.
    value.fail("is neither a palette colour (cream, ink, tealDark, brass, white, yellow, outline) nor #rrggbb");
}

SceneObject& rect(SceneObject& parent, const std::string& name, const Placement& at) {
    return rect(parent, name, at.anchor, at.pos, at.size, at.pivot);
}

SceneObject& rect(SceneObject& parent, const std::string& name, const SceneData& entry) {
    return rect(parent, name, placement(entry));
}

// The parent's size comes from the caller and is not read from the parent, so the two have to
// agree for relative sizes to fit.
SceneObject& rect(SceneObject& parent, const std::string& name, const SceneData& entry, Vec2 parentSize) {
    return rect(parent, name, placement(entry, parentSize));
}

OverlayPanel overlayPanel(SceneObject& parent, const std::string& name, const SceneData& boxEntry, bool hidden) {
    SceneObject& panel = fullScreen(parent, name);
    // The panel starts at alpha 0 whether hidden or not, so whoever opens it must raise the alpha,
    // and also activate the object if hidden was set.
    group(panel, 0);
    if (hidden) panel.setActive(false);
    image(panel, "sprites/ui/blur_overlay.svg");
    SceneObject& box = rect(panel, "Box", boxEntry);
    image(box, "sprites/ui/panel.svg", kWhite, 48);
    return {&panel, &box};
}

// Returns the stored sizeDelta without working out any layout, and a default Vec2 when the object
// has no RectTransform.
Vec2 sizeOf(const SceneObject& obj) {
    const auto* r = obj.getComponent<RectTransform>();
    return r ? r->sizeDelta : Vec2{};
}

namespace {
// These fallbacks, ink and bold, equal the default arguments of the plain label helpers; change
// them together.
Color labelColor(const SceneData& e) { return e.has("color") ? color(e.at("color")) : kInk; }
bool labelBold(const SceneData& e) { return e.has("bold") ? e.at("bold").boolean() : true; }
// Without "outline" the label is left as it is, even if "outlineColor" is given. Returns the same
// label so that it can wrap the call that creates it.
TextLabel& outlined(TextLabel& l, const SceneData& e) {
    if (e.has("outline")) {
        l.outline = e.number("outline");
        l.outlineColor = e.has("outlineColor") ? color(e.at("outlineColor")) : kOutline;
    }
    return l;
}
}  // namespace

TextLabel& label(SceneObject& obj, const std::string& text, const SceneData& e) {
    return outlined(label(obj, text, e.number("font"), labelColor(e), labelBold(e)), e);
}

// "margin" is required here, although the plain overload has a default for it.
TextLabel& childLabel(SceneObject& parent, const std::string& name, const std::string& text, const SceneData& e) {
    return outlined(childLabel(parent, name, text, e.number("font"), labelColor(e), labelBold(e), e.number("margin")), e);
}

ButtonParts textButton(SceneObject& parent, const std::string& name, const SceneData& e,
                       const std::string& sprite, const std::string& text) {
    Placement p = placement(e);
    return textButton(parent, name, p.anchor, p.pos, p.size, sprite, text, e.number("font"));
}

ButtonParts iconButton(SceneObject& parent, const std::string& name, const SceneData& e,
                       const std::string& sprite, const std::string& icon) {
    // Reads the keys one by one because placement() expects "size" to be a pair, and here it is a
    // single number.
    return iconButton(parent, name, e.at("anchor").vec2(), e.at("pos").vec2(), e.number("size"), sprite, icon);
}

UIImage& progressBar(SceneObject& parent, const std::string& name, const SceneData& e) {
    Placement p = placement(e);
    // "slim" and "slice" have no fallback, so each bar's entry must state both.
    return progressBar(parent, name, p.anchor, p.pos, p.size, e.at("slim").boolean(), e.number("slice"), p.pivot);
}

ArrowSelector arrowSelector(SceneObject& parent, const std::string& name, const SceneData& e) {
    Placement p = placement(e);
    return arrowSelector(parent, name, p.anchor, p.pos, p.size, e.number("labelWidth"), e.number("font"),
                         e.number("buttonSize"), p.pivot);
}

}  // namespace tw::ui
