/*
 * Turns layout entries into finished parts for the shop's pages: pictures that ignore taps, a
 * pulse driven by triggers, and a pager box whose arrows already call its CardPager. Filling the
 * pager is left to the caller, who appends cards to its pages. Grid places are plain arithmetic on
 * the data and touch no scene object.
 */
#include "scenes/build/ShopPageParts.h"

#include <cmath>

#include "platform/Animator.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "scenes/CardPager.h"
#include "scenes/UiFactory.h"
#include "scenes/build/ShopBuild.h"

namespace tw {

UIImage& pagePicture(SceneObject& o, const std::string& sprite) {
    auto& img = ui::image(o, sprite);
    img.preserveAspect = true;
    img.raycastTarget = false;
    return img;
}

SceneData partsLayout(const ShopBuild& b) { return b.layout.at("shopPages"); }

Animator& triggeredPulse(SceneObject& button, const SceneData& L) {
    SceneData pulse = L.at("Pulse");
    float period = pulse.number("seconds"), amount = pulse.number("scale");
    auto& anim = button.addComponent<Animator>();
    // Sets the scale back to 1, so an "idle" trigger in mid-wave does not leave the button at an
    // odd size.
    anim.addState("IdleButton", {1, true, [](SceneObject& o, float) { o.transform.localScale = {1, 1, 1}; }, "", false});
    anim.addState("ScalingLoopButton", {period, true, [amount](SceneObject& o, float t) {
                                            float k = 1 + amount * std::sin(t * 6.2831853f);
                                            o.transform.localScale = {k, k, 1};
                                        }, "", false});
    // Each trigger works in one direction: "play" leads out of rest and "idle" leads back to it.
    anim.addTransition("IdleButton", "play", "ScalingLoopButton");
    anim.addTransition("ScalingLoopButton", "idle", "IdleButton");
    anim.play("IdleButton");
    return anim;
}

CardPager& pagerControls(SceneObject& parent, const std::string& name, const SceneData& at, const SceneData& L,
                         const std::string& address) {
    // The data gives half the width, so 200 makes a box 400 wide.
    float halfWidth = at.number("halfWidth");
    SceneObject& box = ui::rect(parent, name, kTopLeft, at.at("position").vec2(), {halfWidth * 2, L.at("Pager").number("height")});
    auto& pager = box.addComponent<CardPager>();
    auto prev = ui::iconButton(box, "Previous", L.at("Pager/Previous"), "sprites/ui/button_round.svg", "sprites/ui/icon_arrow_left.svg");
    // The address carries the pager's own name, which keeps the arrows of different pagers apart
    // for scripts.
    prev.button->bind(&pager, &CardPager::BTN_Previous, buttonAddress("CardPager", address, "BTN_Previous"));
    auto next = ui::iconButton(box, "Next", L.at("Pager/Next"), "sprites/ui/button_round.svg", "sprites/ui/icon_arrow_right.svg");
    next.button->bind(&pager, &CardPager::BTN_Next, buttonAddress("CardPager", address, "BTN_Next"));
    pager.previous = prev.button;
    pager.next = next.button;
    // Without a page line in the layout, pageText is left as it was and no label is made.
    if (at.at("pageText").boolean()) {
        SceneObject& line = ui::rect(box, "Page", L.at("Pager/Page"));
        pager.pageText = &ui::label(line, "1/1", L.at("Pager/Page"));
    }
    return pager;
}

// Cards fill the grid row by row. With 3 columns, index 4 is column 1 of row 1; an origin of (20,
// 30) and a spacing of (100, 150) put it at (120, 180). `columns` must not be 0, since it divides.
Vec2 slotOf(const SceneData& grid, int index) {
    int columns = grid.at("columns").integer();
    Vec2 origin = grid.at("origin").vec2(), spacing = grid.at("spacing").vec2();
    return {origin.x + spacing.x * static_cast<float>(index % columns), origin.y + spacing.y * static_cast<float>(index / columns)};
}

}  // namespace tw
