/*
 * Works out where interface objects lie and what their parents allow. Rect transforms turn
 * anchors, pivot and size into a rect in the parent's units, then canvasRect walks up the parents
 * to reach canvas units. Top-level rects depend on the shared shape set through setCanvasShape, so
 * changing it moves the layout at the next query; nothing is cached. The slider helpers keep
 * value, fill and handle in step, and the group helpers combine canvas group settings up the
 * parent chain.
 */
#include "platform/Ui.h"

#include <algorithm>

#include "platform/SceneObject.h"

namespace tw {

Vec2 RectTransform::anchoredPosition() const { return object().transform.localPosition.xy(); }

void RectTransform::setAnchoredPosition(Vec2 p) {
    object().transform.localPosition.x = p.x;
    object().transform.localPosition.y = p.y;
}

namespace {
CanvasShape gShape;
}  // namespace

CanvasShape canvasShapeFor(int outW, int outH, SafeArea safe) {
    CanvasShape shape;
    shape.safe = safe;
    if (outW <= 0 || outH <= 0) return shape;
    // 1024x768 has aspect 1.333, below 1280 / 720, so the canvas becomes 1280x960. 2400x1080 has
    // 2.222 and gives 1600x720. An output without a size keeps the reference canvas.
    float aspect = std::clamp(static_cast<float>(outW) / static_cast<float>(outH), kNarrowestAspect, kWidestAspect);
    if (aspect >= kCanvasWidth / kCanvasHeight) shape.size = {kCanvasHeight * aspect, kCanvasHeight};
    else shape.size = {kCanvasWidth, kCanvasWidth / aspect};
    return shape;
}

const CanvasShape& canvasShape() { return gShape; }
void setCanvasShape(const CanvasShape& shape) { gShape = shape; }

static Rect parentLocalRect(const SceneObject& obj) {
    if (auto* p = obj.parent())
        if (auto* rt = p->getComponent<RectTransform>()) {
            Rect r = rt->localRect();
            // The parent's own offset is left out because children are placed from its top left
            // corner; canvasRect adds it later.
            return {0, 0, r.w, r.h};
        }
    return gShape.safeRect();
}

Rect RectTransform::localRect() const {
    if (fillsScreen) {
        // The whole screen, in the coordinates of the parent's own rect.
        Vec2 origin{0, 0};
        if (auto* p = object().parent())
            if (auto* prt = p->getComponent<RectTransform>()) {
                Rect pr = prt->canvasRect();
                origin = {pr.x, pr.y};
            }
        // Shifting back by the parent's position cancels it: under an unscaled parent at (200,
        // 100) the rect starts at (-200, -100), so children of the cover land in plain canvas
        // coordinates.
        return {-origin.x, -origin.y, gShape.size.x, gShape.size.y};
    }
    Rect parent = parentLocalRect(object());
    Vec2 minC{parent.x + anchorMin.x * parent.w, parent.y + anchorMin.y * parent.h};
    Vec2 maxC{parent.x + anchorMax.x * parent.w, parent.y + anchorMax.y * parent.h};
    // The size is the anchor span plus sizeDelta. With both anchors at the middle of a 1280x720
    // parent the span is 0, so a sizeDelta of 100x100 with a centred pivot gives {590, 310, 100,
    // 100}.
    Vec2 size{maxC.x - minC.x + sizeDelta.x, maxC.y - minC.y + sizeDelta.y};
    Vec2 ap = anchoredPosition();
    Vec2 pivotPos{minC.x + (maxC.x - minC.x) * pivot.x + ap.x,
                  minC.y + (maxC.y - minC.y) * pivot.y + ap.y};
    return {pivotPos.x - pivot.x * size.x, pivotPos.y - pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::canvasRect() const {
    // A screen cover stays the whole screen whatever its parents do: the dimming behind a
    // panel that grows from the middle covers everything from the start.
    if (fillsScreen) return gShape.full();
    // Walk up: each level places the rect inside its parent and scales it about its pivot.
    Rect r = localRect();
    const SceneObject* o = &object();
    const RectTransform* rt = this;
    for (;;) {
        Vec3 s = o->transform.localScale;
        Rect own = rt->localRect();
        Vec2 pv{own.x + rt->pivot.x * own.w, own.y + rt->pivot.y * own.h};
        // Scaling comes before the parent's offset, because the rect and pivot are both still in
        // the parent's units. A rect at x 590, 100 wide, with its pivot at 640 and scale 0.5,
        // becomes x 615, width 50.
        r = {pv.x + (r.x - pv.x) * s.x, pv.y + (r.y - pv.y) * s.y, r.w * s.x, r.h * s.y};
        const SceneObject* p = o->parent();
        const RectTransform* prt = p ? p->getComponent<RectTransform>() : nullptr;
        // The first parent without a rect transform ends the walk; its position and scale do not
        // count.
        if (!prt) break;
        Rect pr = prt->localRect();
        r.x += pr.x;
        r.y += pr.y;
        o = p;
        rt = prt;
    }
    return r;
}

void RectTransform::anchorAt(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotPoint) {
    // Equal anchors leave no span, which makes sizeDelta the actual size.
    anchorMin = anchorMax = anchor;
    pivot = pivotPoint;
    sizeDelta = size;
    setAnchoredPosition(position);
}

void RectTransform::stretch(float left, float top, float right, float bottom) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // With left 10 and right 30 in a 1280 wide parent, the width is 1280 - 40 = 1240 and the
    // centre moves by -10 to 630, so the left edge lands at 10.
    sizeDelta = {-(left + right), -(top + bottom)};
    setAnchoredPosition({(left - right) / 2, (top - bottom) / 2});
}

bool Button::effectivelyInteractable() const {
    return interactable && groupsInteractable(object());
}

void Slider::setValue(float v) {
    // Taking the smaller and larger bound allows a reversed range, which std::clamp would not
    // accept.
    float clamped = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    // Silence on an unchanged value also ends the recursion when a listener sets the same value
    // again.
    if (clamped == value) return;
    value = clamped;
    if (onValueChanged) onValueChanged(value);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return (value - minValue) / (maxValue - minValue);
}

void Slider::lateUpdate() {
    // Pulled from the value each time, so a direct write to `value` shows up too, though without
    // onValueChanged.
    float t = normalizedValue();
    if (fill) {
        fill->fillMethod = FillMethod::Horizontal;
        fill->fillAmount = t;
    }
    if (handle) {
        if (auto* own = object().getComponent<RectTransform>()) {
            Rect r = own->localRect();
            // The offset is measured from the middle: at 0.75 on a 200 wide slider the handle sits
            // at +50.
            handle->transform.localPosition.x = (t - 0.5f) * r.w;
        }
    }
}

float effectiveAlpha(const SceneObject& obj) {
    float a = 1;
    // Opacities multiply: a group at 0.5 inside another at 0.5 gives 0.25.
    for (const SceneObject* o = &obj; o; o = o->parent())
        if (auto* g = o->getComponent<CanvasGroup>()) a *= g->alpha;
    return a;
}

// One locked group at any level is enough; a group further down cannot unlock its content.
bool groupsInteractable(const SceneObject& obj) {
    for (const SceneObject* o = &obj; o; o = o->parent())
        if (auto* g = o->getComponent<CanvasGroup>())
            if (!g->interactable) return false;
    return true;
}

bool groupsBlockRaycasts(const SceneObject& obj) {
    for (const SceneObject* o = &obj; o; o = o->parent())
        if (auto* g = o->getComponent<CanvasGroup>())
            if (!g->blocksRaycasts) return false;
    return true;
}

std::string buttonAddress(const std::string& cls, const std::string& handler) {
    return cls + "." + handler;
}

std::string buttonAddress(const std::string& cls, const std::string& key,
                          const std::string& handler) {
    return cls + "[" + key + "]." + handler;
}

}  // namespace tw
