/*
 * Builds the common shop card as a tree of scene objects and hands its parts back along two paths:
 * the returned ShopCard holds the title, picture area and level line, while the caller's BuyButton
 * is filled with pointers into the button. The card's size, pulse and coin count come from the
 * upgrade data, the places of its parts from the layout's shopCard section. Texts start empty, for
 * the caller or the item to fill. The starting face is chosen last, once the parts it works on are
 * set.
 */
#include "scenes/build/ShopCards.h"

#include <cmath>

#include "platform/Animator.h"
#include "platform/Scene.h"
#include "platform/Ui.h"
#include "scenes/UiFactory.h"
#include "scenes/build/ShopBuild.h"
#include "shop/BuyButton.h"
#include "ui_motion/ChangeAnimState.h"
#include "ui_motion/UIParticleBurst.h"

namespace tw {
namespace {

// Taps pass through these pictures, so an icon lying on a button does not keep the press from it.
UIImage& decor(SceneObject& o, const std::string& sprite) {
    auto& img = ui::image(o, sprite);
    img.preserveAspect = true;
    img.raycastTarget = false;
    return img;
}

void addPulse(SceneObject& button, BuyButton& buy, const SceneData& card) {
    auto& anim = button.addComponent<Animator>();
    float period = card.number("pulsePeriod"), amount = card.number("pulseScale");
    // Resting writes a scale of 1, otherwise a pulse stopped in mid-wave would leave the button
    // swollen or shrunk.
    anim.addState("IdleButton", {1, true, [](SceneObject& o, float) { o.transform.localScale = {1, 1, 1}; }, "", false});
    // The factor is two pi, so the sine makes one full wave while t goes from 0 to 1. With an
    // amount of 0.1 the scale is 1.1 at t = 0.25 and 0.9 at t = 0.75.
    anim.addState("ScalingLoopButton", {period, true, [amount](SceneObject& o, float t) {
                                            float k = 1 + amount * std::sin(t * 6.2831853f);
                                            o.transform.localScale = {k, k, 1};
                                        }, "", false});
    anim.play("IdleButton");
    auto& change = button.addComponent<ChangeAnimState>();
    change.anim = &anim;
    buy.BTN_Anime = &change;
}

// A rect placed by the layout's entry, where a size of 0 or less is the parent's size less that much.
SceneObject& within(SceneObject& parent, const std::string& name, const SceneData& L, Vec2 parentSize) {
    return ui::rect(parent, name, L.at(name), parentSize);
}

// A buy button's text: on the accent colour, outlined so it reads over the coin and the pulse.
TextLabel& outlinedLabel(SceneObject& obj, const SceneData& L, const std::string& name) {
    // The same layout entry that places the object also styles its text.
    SceneData e = L.at(name);
    TextLabel& label = ui::label(obj, "", e);
    label.outline = e.number("outline");
    label.outlineColor = ui::color(L.at("textOutline"));
    label.minFontSize = ui::kTextFloor;
    return label;
}

// Makes the coins once, all hidden, and lists them as the burst's pieces. A count of 0 still gives
// the button a burst, just an empty one.
void addCoins(ShopBuild& b, SceneObject& card, BuyButton& buy, int count) {
    // The burst hangs on the card and not on the button, so the button's pulse does not scale the
    // coins.
    SceneObject& at = ui::rect(card, "CoinBurst", kCenter, {0, 0}, {1, 1});
    auto& burst = at.addComponent<UIParticleBurst>();
    const SceneData coinAt = b.layout.at("shopCard").at("BurstCoin");
    for (int i = 0; i < count; ++i) {
        SceneObject& coin = ui::rect(at, "Coin", coinAt);
        decor(coin, "sprites/ui/coin_particle.svg");
        coin.setActive(false);
        burst.pieces.push_back(&coin);
    }
    buy.coinEffect_efx = &burst;
    buy.coinEfx_pos = &at;
}

}  // namespace

// Several pictures may share one area, each filling it. They start inactive so that they do not
// cover each other.
SceneObject& addCardPicture(SceneObject& area, const std::string& name, const std::string& sprite) {
    SceneObject& o = ui::fullScreen(area, name);
    decor(o, sprite);
    o.setActive(false);
    return o;
}

ShopCard buildShopCard(ShopBuild& b, SceneObject& parent, const std::string& name, Vec2 pos, BuyButton& buy,
                       const std::string& address, std::function<void()> onBuy, const std::string& itemIcon) {
    SceneData layout = b.upgrade.at("card");
    const SceneData L = b.layout.at("shopCard");
    // Entries with relative sizes are resolved against this: in a card 300 wide, a width of -40
    // gives 260.
    Vec2 size = layout.at("size").vec2();
    ShopCard c;
    SceneObject& card = ui::rect(parent, name, kTopLeft, pos, size, {0, 0});
    ui::image(card, "sprites/ui/shop_card.svg", ui::kWhite, 40).sliceScale = 0.6f;
    c.card = &card;
    SceneObject& title = within(card, "Title_TMP", L, size);
    c.title = &ui::label(title, "", L.at("Title_TMP"));
    c.title->minFontSize = ui::kTextFloor;
    c.title->wrap = false;
    c.picture = &within(card, "Picture", L, size);
    SceneObject& level = within(card, "UpgradeLVL_TMP", L, size);
    c.level = &ui::label(level, "", L.at("UpgradeLVL_TMP"));

    SceneObject& btnObj = within(card, "Buy", L, size);
    // Read back from the built rect because the layout entry may hold a relative size. The parts
    // on the button need the resolved one.
    Vec2 btnSize = btnObj.getComponent<RectTransform>()->sizeDelta;
    auto& bg = ui::image(btnObj, "sprites/ui/button_accent.svg", ui::kWhite, 44);
    bg.sliceScale = 0.5f;
    auto& button = btnObj.addComponent<Button>();
    button.targetGraphic = &bg;
    button.onClick = std::move(onBuy);
    button.address = address;
    buy.button = &btnObj;
    SceneObject& icon = within(btnObj, "hairStyle_icon", L, btnSize);
    decor(icon, itemIcon);
    buy.hairStyle_icon = &icon;
    SceneObject& lock = within(btnObj, "Locked_icon", L, btnSize);
    decor(lock, "sprites/ui/icon_lock.svg");
    buy.Locked_icon = &lock;
    SceneObject& plus = within(btnObj, "buyPlus_icon", L, btnSize);
    decor(plus, "sprites/ui/icon_plus.svg");
    buy.buyPlus_icon = &plus;

    SceneObject& amount = within(btnObj, "buttonType_amount_obj", L, btnSize);
    Vec2 amountSize = amount.getComponent<RectTransform>()->sizeDelta;
    SceneObject& coin = within(amount, "Coin", L, amountSize);
    decor(coin, "sprites/ui/coin_zar.svg");
    SceneObject& amountText = within(amount, "AmountBTNtext_TMP", L, amountSize);
    buy.AmountBTNtext_TMP = &outlinedLabel(amountText, L, "AmountBTNtext_TMP");
    buy.buttonType_amount_obj = &amount;

    SceneObject& text = within(btnObj, "buttonType_text_obj", L, btnSize);
    buy.UnlockedBTNtext_TMP = &outlinedLabel(text, L, "buttonType_text_obj");
    buy.UnlockedBTNtext_TMP->wrap = false;
    buy.buttonType_text_obj = &text;

    addPulse(btnObj, buy, layout);
    addCoins(b, card, buy, layout.at("coins").integer());
    // Padlock is the starting face; a caller wanting another calls showFace again after this
    // returns.
    buy.showFace(BuyButton::Face::Padlock);
    return c;
}

}  // namespace tw
