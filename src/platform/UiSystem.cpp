/*
 * Routes pointer input to interface objects, lets scripts press buttons by address, and draws the
 * canvases. Input takes the path from toCanvas through hitTest to handlePointer, which remembers
 * the hovered and pressed objects between events. tap checks a button with inspect and then sends
 * a press and release through that same path. Drawing walks parents before children and earlier
 * siblings first, and hit testing walks the exact reverse, so the two orders must change together.
 * Both use the shared canvas shape for layout but the output size for scaling, so setCanvasShape
 * has to match the current output.
 */
#include "platform/UiSystem.h"

#include <cmath>
#include <algorithm>
#include <functional>

#include "platform/Graphics.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"

namespace tw {
namespace {

std::vector<Canvas*> sortedCanvases(Scene& scene) {
    auto canvases = scene.findObjectsOfType<Canvas>();
    // A stable sort keeps canvases of equal order in the sequence they were found, and hitTest
    // relies on that sequence when it goes backwards.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    return canvases;
}

bool isAlive(Scene& scene, SceneObject* ptr, int id) {
    if (!ptr) return false;
    // The remembered pointer is only compared, never followed, since its object may be gone. The
    // id tells apart a new object that happens to sit at the same address.
    for (auto& o : scene.objects())
        if (o.get() == ptr && o->id() == id && !o->pendingDestroy()) return true;
    return false;
}

// Walks the subtree front to back (the reverse of drawing order).
SceneObject* hitInSubtree(SceneObject& o, Vec2 p) {
    // An inactive object hides its whole subtree from the pointer. Opacity is not looked at: a
    // faded-out group still takes the pointer unless its blocksRaycasts is off.
    if (!o.activeSelf() || o.pendingDestroy()) return nullptr;
    auto& kids = o.children();
    // Children come before their parent and are not limited to its rect, so a child sticking out
    // of its parent can still be hit.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (auto* h = hitInSubtree(**it, p)) return h;
    auto* rt = o.getComponent<RectTransform>();
    if (!rt) return nullptr;
    bool target = false;
    for (auto& c : o.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()))
            if (g->raycastTarget && g->isActiveAndEnabled()) target = true;
    // Returning null lets the search go on to whatever lies behind this object.
    if (!target || !groupsBlockRaycasts(o)) return nullptr;
    return rt->canvasRect().contains(p) ? &o : nullptr;
}

bool isDescendantOf(const SceneObject* o, const SceneObject* ancestor) {
    // An object counts as its own descendant.
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

template <class T>
T* inParents(SceneObject* o) {
    // A disabled component is passed over and the climb continues, so the nearest enabled one is
    // found.
    for (; o; o = o->parent())
        if (auto* t = o->getComponent<T>())
            if (t->isActiveAndEnabled()) return t;
    return nullptr;
}

}  // namespace

Rect UiSystem::viewport(int outW, int outH) {
    Vec2 size = canvasShapeFor(outW, outH).size;
    // An output outside the supported shapes gets centred bars. For 2520x720 the canvas is
    // 1680x720, the scale is min(1.5, 1) = 1, and the viewport starts at x = 420.
    float s = std::min(outW / size.x, outH / size.y);
    float w = size.x * s, h = size.y * s;
    return {(outW - w) / 2, (outH - h) / 2, w, h};
}

float UiSystem::canvasScale(int outW, int outH) {
    return viewport(outW, outH).w / canvasShapeFor(outW, outH).size.x;
}

// The inverse of DrawCtx::toOut. On a 2560x1440 output the scale is 2, so pixel (640, 360) becomes
// (320, 180). Points in the bars come out negative or beyond the canvas size.
Vec2 UiSystem::toCanvas(Vec2 px, int outW, int outH) const {
    Rect vp = viewport(outW, outH);
    float s = canvasScale(outW, outH);
    // An output without a size would divide by zero; the point returned instead lies outside the
    // canvas.
    if (s <= 0) return {-1, -1};
    return {(px.x - vp.x) / s, (px.y - vp.y) / s};
}

SceneObject* UiSystem::hitTest(Scene& scene, Vec2 p) const {
    auto canvases = sortedCanvases(scene);
    // Backwards from the canvas drawn last, so the topmost hit wins.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if (auto* h = hitInSubtree((*it)->object(), p)) return h;
    }
    return nullptr;
}

void UiSystem::handlePointer(Scene& scene, const InputEvent& ev, Vec2 p) {
    SceneObject* hit = hitTest(scene, p);
    // Handlers and scene changes may have destroyed these objects since the last event, so they
    // are dropped before anything below follows the pointers.
    if (!isAlive(scene, hovered_, hoveredId_)) hovered_ = nullptr;
    if (!isAlive(scene, pressed_, pressedId_)) pressed_ = nullptr;

    // Enter and exit follow the object with pointer handling under the pointer.
    SceneObject* hoverTarget = nullptr;
    // The hit is often an image inside a button, so the climb finds the nearest object that reacts
    // to the pointer.
    for (SceneObject* o = hit; o; o = o->parent())
        if (o->getComponent<PointerHandler>() || o->getComponent<Button>() ||
            o->getComponent<Slider>()) {
            hoverTarget = o;
            break;
        }
    // A lifted finger hovers nothing, but its tap still lands on what was under it.
    SceneObject* underPointer = hoverTarget;
    if (ev.kind == InputEvent::Kind::PointerUp && ev.pointerId != 0) hoverTarget = nullptr;
    if (hoverTarget != hovered_) {
        if (hovered_) {
            // The old object is told of the exit before the new one is told of the entry, and
            // hovered_ changes between the two calls.
            if (auto* b = hovered_->getComponent<Button>()) b->hovered = false;
            if (auto* h = hovered_->getComponent<PointerHandler>())
                if (h->onExit) h->onExit();
        }
        hovered_ = hoverTarget;
        hoveredId_ = hoverTarget ? hoverTarget->id() : -1;
        if (hovered_) {
            if (auto* b = hovered_->getComponent<Button>()) b->hovered = true;
            if (auto* h = hovered_->getComponent<PointerHandler>())
                if (h->onEnter) h->onEnter();
        }
    }

    auto* slider = inParents<Slider>(hit);
    if (ev.kind == InputEvent::Kind::PointerDown) {
        // The object is kept by pointer and id, so later events can tell whether it still exists.
        pressed_ = hoverTarget;
        pressedId_ = pressed_ ? pressed_->id() : -1;
        if (pressed_) {
            if (auto* b = pressed_->getComponent<Button>()) b->pressed = true;
            if (auto* h = pressed_->getComponent<PointerHandler>())
                if (h->onDown) h->onDown();
        }
    }
    // The slider is looked up from what is under the pointer now, so a drag changes the value only
    // while the pointer is over the slider or its children. Requiring pressed_ keeps a press begun
    // elsewhere from dragging it.
    if (slider && slider->interactable && groupsInteractable(slider->object()) &&
        (ev.kind == InputEvent::Kind::PointerDown ||
         (ev.kind == InputEvent::Kind::PointerMove && pressed_ == &slider->object()))) {
        if (auto* rt = slider->object().getComponent<RectTransform>()) {
            Rect r = rt->canvasRect();
            // On a slider at x 100, 400 wide, a pointer at 200 gives t = 0.25, which is 2.5 in a
            // range of 0 to 10.
            float t = r.w > 0 ? std::clamp((p.x - r.x) / r.w, 0.0f, 1.0f) : 0;
            slider->setValue(slider->minValue + t * (slider->maxValue - slider->minValue));
        }
    }
    if (ev.kind == InputEvent::Kind::PointerUp) {
        SceneObject* was = pressed_;
        // Cleared before the callbacks, so a handler that causes another pointer event starts with
        // nothing pressed.
        pressed_ = nullptr;
        pressedId_ = -1;
        if (was) {
            if (auto* b = was->getComponent<Button>()) b->pressed = false;
            if (auto* h = was->getComponent<PointerHandler>())
                if (h->onUp) h->onUp();
        }
        // A click needs press and release on the same object; sliding off first cancels it, though
        // onUp has still been called.
        if (was && was == underPointer) {
            if (auto* h = was->getComponent<PointerHandler>())
                if (h->onClick) h->onClick();
            if (auto* b = was->getComponent<Button>())
                if (b->isActiveAndEnabled() && b->effectivelyInteractable() && b->onClick) {
                    auto fn = b->onClick;  // the handler may rebind or destroy the button
                    fn();
                }
        }
    }
}

std::vector<Button*> UiSystem::buttons(Scene& scene) const {
    return scene.findObjectsOfType<Button>(true);
}

Button* UiSystem::findButton(Scene& scene, const std::string& address) const {
    // Several buttons may share an address; this returns the first, while tap looks for one that
    // can be reached.
    for (auto* b : buttons(scene))
        if (b->address == address) return b;
    return nullptr;
}

UiSystem::ButtonState UiSystem::inspect(Scene& scene, Button& b) const {
    // coveredBy is filled in only for a visible button, so an empty one means reachable only
    // together with `visible`.
    ButtonState s;
    SceneObject& o = b.object();
    auto* rt = o.getComponent<RectTransform>();
    bool onCanvas = o.getComponentInParent<Canvas>() != nullptr;
    if (rt && onCanvas && o.activeInHierarchy() && b.isActiveAndEnabled() &&
        effectiveAlpha(o) > 0.01f) {
        Rect r = rt->canvasRect();
        // A button whose panel is still scaled down to a unit or less counts as hidden, as does
        // one entirely off the canvas.
        s.visible = r.w > 1 && r.h > 1 && r.intersects(canvasShape().full());
    }
    s.interactable = b.effectivelyInteractable();
    if (s.visible) {
        Rect r = rt->canvasRect();
        Vec2 c = r.center();
        // A button partly off the edge is tested at a point still on the canvas: on a 1280 wide
        // canvas a centre at 1300 is moved to 1279.
        c.x = std::clamp(c.x, 0.0f, canvasShape().size.x - 1);
        c.y = std::clamp(c.y, 0.0f, canvasShape().size.y - 1);
        SceneObject* hit = hitTest(scene, c);
        // A hit on the button's own icon or label is as good as a hit on the button; anything else
        // is named as the cover.
        if (!hit)
            s.coveredBy = "(nothing takes the pointer there)";
        else if (!isDescendantOf(hit, &o) && inParents<Button>(hit) != &b)
            s.coveredBy = hit->name;
    }
    return s;
}

// Returns an empty string once the press has been sent, otherwise a sentence saying why it was
// not.
std::string UiSystem::tap(Scene& scene, const std::string& address) {
    // One handler can sit behind several buttons (the play button of the menu and of the
    // shop): the press goes to the one the player can reach, else the reason of the first.
    std::string why;
    for (auto* b : buttons(scene)) {
        if (b->address != address) continue;
        ButtonState s = inspect(scene, *b);
        // The reasons are ranked: hidden hides the other two, and covered comes before not
        // interactable.
        std::string reason = !s.visible ? "button " + address + " is hidden"
                             : !s.coveredBy.empty() ? "button " + address + " is covered by " + s.coveredBy
                             : !s.interactable ? "button " + address + " is not interactable"
                                               : "";
        if (reason.empty()) {
            // The same clamped centre that inspect tested, so the press lands where the button was
            // found to be reachable.
            Rect r = b->object().getComponent<RectTransform>()->canvasRect();
            Vec2 c = r.center();
            c.x = std::clamp(c.x, 0.0f, canvasShape().size.x - 1);
            c.y = std::clamp(c.y, 0.0f, canvasShape().size.y - 1);
            click(scene, c);
            return "";
        }
        // The first reason is kept, except that "hidden" gives way to the reason of a visible
        // button: a hidden menu button and a covered shop button report the cover.
        if (why.empty() || (why.find("hidden") != std::string::npos && s.visible)) why = reason;
    }
    return why.empty() ? "no button has the address " + address : why;
}

void UiSystem::click(Scene& scene, Vec2 p) {
    // Press and release share one point, which satisfies the same-object rule for clicks. The
    // handlers have run by the time this returns.
    InputEvent down{InputEvent::Kind::PointerDown, p, "", 0};
    InputEvent up{InputEvent::Kind::PointerUp, p, "", 0};
    handlePointer(scene, down, p);
    handlePointer(scene, up, p);
}

// ---- drawing ----

namespace {

struct DrawCtx {
    Graphics& g;
    Rect vp;
    float s;  // output pixels per canvas unit
    Rect toOut(Rect r) const { return {vp.x + r.x * s, vp.y + r.y * s, r.w * s, r.h * s}; }
};

Color tintFor(const SceneObject& o, const Graphic& g, float alpha) {
    Color c = g.color;
    if (auto* b = o.getComponent<Button>()) {
        // With no targetGraphic, each graphic on the button's own object is tinted. Graphics on
        // child objects keep their colours, since the button is looked up on `o` alone.
        if (!b->targetGraphic || b->targetGraphic == &g) {
            Color k = !b->effectivelyInteractable() ? b->disabledColor
                      : b->pressed                  ? b->pressedColor
                      : b->hovered                  ? b->highlightedColor
                                                    : b->normalColor;
            // The state colour multiplies the graphic's own: a red of 0.5 on a pressed button at
            // 0.82 gives 0.41.
            c = {c.r * k.r, c.g * k.g, c.b * k.b, c.a * k.a};
        }
    }
    c.a *= alpha;
    return c;
}

// Takes one of three paths: a plain coloured rect without a sprite, nine pieces for a sliced
// border, or the whole picture.
void drawImage(DrawCtx& ctx, const SceneObject& o, const UIImage& img, Rect r, float alpha,
               Vec2 scale) {
    Color tint = tintFor(o, img, alpha);
    if (tint.a <= 0.001f) return;
    Rect dst = ctx.toOut(r);
    float fill = std::clamp(img.fillAmount, 0.0f, 1.0f);
    if (img.sprite.empty()) {
        Rect f = dst;
        if (img.fillMethod == FillMethod::Horizontal) {
            // At a fill of 0.25 a 200 wide bar is 50 wide, and from the end it starts 150 further
            // right.
            f.w *= fill;
            if (img.fillFromEnd) f.x = dst.x + dst.w - f.w;
        } else if (img.fillMethod == FillMethod::Vertical) {
            f.h *= fill;
            // With y going down, the usual vertical fill grows from the bottom, so its top edge
            // moves.
            if (!img.fillFromEnd) f.y = dst.y + dst.h - f.h;
        }
        ctx.g.fillRect(f, tint);
        return;
    }
    Vec2 native = ctx.g.imageSize(img.sprite);
    if (native.x <= 0 || native.y <= 0) return;
    if (img.sliceBorder > 0) {
        // Output pixels per sprite pixel at the border; a scaled panel keeps its proportions.
        float k = ctx.s * img.sliceScale * std::min(std::abs(scale.x), std::abs(scale.y));
        if (k <= 0) return;
        Texture* t = ctx.g.image(img.sprite, native.x * k, native.y * k);
        if (!t) return;
        Vec2 ts = ctx.g.textureSize(t);
        // Measured from the texture actually returned rather than the size asked for. A 100 pixel
        // sprite in a 200 pixel texture gives 2, so a border of 12 covers 24 texture pixels.
        float kt = ts.x / native.x;  // texture pixels per sprite pixel
        float bs = img.sliceBorder * kt, bd = img.sliceBorder * k;
        // Caps the border at half the rect so that opposite corners do not overlap: a border of 20
        // in a 30 wide rect becomes 15, and the empty middle column is skipped below.
        bd = std::min({bd, dst.w / 2, dst.h / 2});
        // Whole-pixel edges on both sides, so that the nine pieces meet without seams.
        auto r = [](float v) { return std::round(v); };
        // Four edges bound three columns or rows; index i to i + 1 is one piece, in the texture
        // (s) and on the output (d).
        float sx[4] = {0, r(bs), r(ts.x - bs), ts.x};
        float sy[4] = {0, r(bs), r(ts.y - bs), ts.y};
        float dx[4] = {r(dst.x), r(dst.x + bd), r(dst.x + dst.w - bd), r(dst.x + dst.w)};
        float dy[4] = {r(dst.y), r(dst.y + bd), r(dst.y + dst.h - bd), r(dst.y + dst.h)};
        if (img.fillMethod == FillMethod::Horizontal && fill < 1) {
            // A partial fill clips the finished panel instead of narrowing it, so the corners keep
            // their shape.
            Rect clip{dst.x, dst.y, dst.w * fill, dst.h};
            if (img.fillFromEnd) clip.x = dst.x + dst.w - clip.w;
            ctx.g.setClip(&clip);
        }
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                Rect src{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
                Rect d{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
                if (src.w <= 0 || src.h <= 0 || d.w <= 0 || d.h <= 0) continue;
                ctx.g.draw(t, src, d, tint);
            }
        // The clip stays set in Graphics, so leaving it would cut off whatever is drawn next.
        if (img.fillMethod == FillMethod::Horizontal && fill < 1) ctx.g.setClip(nullptr);
        return;
    }
    if (img.preserveAspect) {
        // The smaller ratio makes the whole picture fit: 100x50 in a 200x200 rect is drawn at
        // 200x100, moved down by 50.
        float k = std::min(dst.w / native.x, dst.h / native.y);
        float w = native.x * k, h = native.y * k;
        dst = {dst.x + (dst.w - w) / 2, dst.y + (dst.h - h) / 2, w, h};
    }
    // Requested at the full size before the fill cuts it, so a moving bar keeps asking for the
    // same texture size.
    Texture* t = ctx.g.image(img.sprite, dst.w, dst.h);
    if (!t) return;
    Vec2 ts = ctx.g.textureSize(t);
    Rect src{0, 0, ts.x, ts.y};
    if (img.fillMethod == FillMethod::Horizontal && fill < 1) {
        float w = dst.w * fill;
        if (img.fillFromEnd) {
            // Source and destination are cut by the same share, so the picture is uncovered rather
            // than squeezed.
            src = {ts.x * (1 - fill), 0, ts.x * fill, ts.y};
            dst = {dst.x + dst.w - w, dst.y, w, dst.h};
        } else {
            src.w = ts.x * fill;
            dst.w = w;
        }
    } else if (img.fillMethod == FillMethod::Vertical && fill < 1) {
        float h = dst.h * fill;
        if (img.fillFromEnd) {
            src.h = ts.y * fill;
            dst.h = h;
        } else {
            src = {0, ts.y * (1 - fill), ts.x, ts.y * fill};
            dst = {dst.x, dst.y + dst.h - h, dst.w, h};
        }
    }
    if (src.w <= 0 || src.h <= 0) return;
    ctx.g.draw(t, src, dst, tint, img.rotation, {dst.w / 2, dst.h / 2});
}

void drawText(DrawCtx& ctx, const SceneObject& o, const TextLabel& label, Rect r, float alpha,
              Vec2 scale) {
    if (label.text.empty()) return;
    Color tint = tintFor(o, label, alpha);
    if (tint.a <= 0.001f) return;
    // Letters follow the vertical scale; a narrower horizontal scale squeezes the drawn text
    // (a sign turning edge-on), so the layout is made at the unsqueezed width.
    float sy = std::abs(scale.y), sx = std::abs(scale.x);
    // Protects the divisions by `sy` and `squeeze` below, and keeps textScaleStep away from the
    // logarithm of zero.
    if (sy <= 0.001f || sx <= 0.001f) return;
    float squeeze = sx / sy;
    Rect dst = ctx.toOut(r);
    // At half horizontal scale a 100 wide box becomes 200 wide and moves left by 50, which keeps
    // its centre.
    dst.x += (dst.w - dst.w / squeeze) / 2;
    dst.w /= squeeze;
    // At rest a label is made at its exact size; while its scale changes from frame to frame it
    // is made at the nearest step and stretched by `k` to the size it is drawn at.
    bool scaling = label.drawnScale != 0 && label.drawnScale != sy;
    // A first draw finds 0 here and counts as at rest. Once the scale repeats exactly, the next
    // draw uses the exact size again.
    label.drawnScale = sy;
    float made = scaling ? textScaleStep(sy) : sy;
    float k = scaling ? sy / made : 1;
    // The box is divided by the stretch as well, so wrapping and fitting are judged at the size
    // the text is made.
    float boxW = dst.w / k, boxH = dst.h / k;
    TextStyle st;
    st.pixelSize = label.fontSize * ctx.s * made;
    st.bold = label.bold;
    // The text is made opaque in the label's own colour; the fade comes in at the final draw, so a
    // changing opacity does not change the style.
    st.color = label.color.withAlpha(1);
    st.wrapWidth = label.wrap ? boxW : 0;
    st.align = label.hAlign == HAlign::Left ? 0 : label.hAlign == HAlign::Center ? 1 : 2;
    st.outline = label.outline * ctx.s * made;
    st.outlineColor = label.outlineColor;
    st.lineSpacing = label.lineSpacing;
    float fit = 1;
    if (label.minFontSize > 0) {
        float minPx = label.minFontSize * ctx.s * made;
        Vec2 m = ctx.g.measureText(label.text, st);
        // Shrinks by 8% at a time, 32 to 29.4 to 27.1 and so on, until the text fits or reaches
        // the minimum. The step limit bounds the measuring work.
        for (int i = 0; i < 24 && st.pixelSize > minPx; ++i) {
            if (m.x <= boxW + 0.5f && m.y <= boxH + 0.5f) break;
            st.pixelSize = std::max(minPx, st.pixelSize * 0.92f);
            m = ctx.g.measureText(label.text, st);
        }
        // A single word still too wide at the smallest size (long words in some languages)
        // is narrowed a little rather than run into its neighbours.
        if ((!label.wrap || m.y <= st.pixelSize * 1.6f) && m.x > boxW + 0.5f) fit = std::max(0.75f, boxW / m.x);
    }
    Texture* t = ctx.g.text(label.text, st);
    if (!t) return;
    Vec2 tex = ctx.g.textureSize(t);
    Vec2 ts{tex.x * k, tex.y * k};
    float x = label.hAlign == HAlign::Left     ? dst.x
              : label.hAlign == HAlign::Center ? dst.x + (dst.w - ts.x) / 2
                                               : dst.x + dst.w - ts.x;
    float y = label.vAlign == VAlign::Top      ? dst.y
              : label.vAlign == VAlign::Middle ? dst.y + (dst.h - ts.y) / 2
                                               : dst.y + dst.h - ts.y;
    // White, because the texture already carries the label's colour; only the opacity is taken
    // from the tint.
    Color c{1, 1, 1, tint.a};
    float w = ts.x * squeeze;
    float cx = dst.x + dst.w / 2;
    // Undoes the widening from above around the box centre: with the centre at 100 and a squeeze
    // of 0.5, text 80 wide at x 60 ends up 40 wide at x 80.
    x = cx + (x - cx) * squeeze;
    if (fit < 1) {
        float narrow = w * fit;
        // Narrowed text keeps its alignment: from 120 to 96 wide, it moves 0, 12 or 24 for left,
        // centre and right.
        x += label.hAlign == HAlign::Left ? 0 : label.hAlign == HAlign::Center ? (w - narrow) / 2 : w - narrow;
        w = narrow;
    }
    ctx.g.draw(t, {0, 0, tex.x, tex.y}, {x, y, w, ts.y}, c);
}

void drawSubtree(DrawCtx& ctx, const SceneObject& o, float parentAlpha, Vec2 parentScale) {
    if (!o.activeSelf() || o.pendingDestroy()) return;
    // The product is handed down for text size and border thickness; canvasRect works out the
    // scaled rect by itself.
    Vec2 scale{parentScale.x * o.transform.localScale.x, parentScale.y * o.transform.localScale.y};
    float alpha = parentAlpha;
    if (auto* g = o.getComponent<CanvasGroup>()) alpha *= g->alpha;
    // Opacity can only be lost on the way down through groups in 0..1, so an invisible group ends
    // the walk for its whole subtree.
    if (alpha <= 0.001f) return;
    if (auto* rt = o.getComponent<RectTransform>()) {
        Rect r = rt->canvasRect();
        for (auto& c : o.components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (auto* img = dynamic_cast<UIImage*>(c.get())) drawImage(ctx, o, *img, r, alpha, scale);
            if (auto* lbl = dynamic_cast<TextLabel*>(c.get())) drawText(ctx, o, *lbl, r, alpha, scale);
        }
    }
    for (auto* ch : o.children()) drawSubtree(ctx, *ch, alpha, scale);
}

}  // namespace

void UiSystem::draw(Scene& scene, Graphics& g) const {
    Rect vp = viewport(g.outputWidth(), g.outputHeight());
    DrawCtx ctx{g, vp, canvasScale(g.outputWidth(), g.outputHeight())};
    // The same canvases and order as sortedCanvases (active ones only; by sort order, then by
    // creation), read from the live list into a list kept between frames.
    drawOrder_.clear();
    for (Canvas* c : LiveList<Canvas>::all())
        if (scene.isFound(*c)) drawOrder_.push_back(c);
    // Comparing ids and registration order settles ties, so a plain sort gives the same order each
    // frame and equal canvases do not swap places.
    std::sort(drawOrder_.begin(), drawOrder_.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
        if (a->object().id() != b->object().id()) return a->object().id() < b->object().id();
        return a->registrationOrder() < b->registrationOrder();
    });
    for (auto* c : drawOrder_) drawSubtree(ctx, c->object(), 1.0f, {1, 1});
}

// Rounds to the nearest eighth of a doubling, so a growing label passes through few sizes and is
// stretched by about 4% at most. 0.75 becomes 2^(-3/8), about 0.771. The scale must be above zero.
float textScaleStep(float scale) { return std::exp2(std::round(std::log2(scale) * 8.0f) / 8.0f); }

}  // namespace tw
