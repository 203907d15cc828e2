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

UIImage& decor(SceneObject& o, const std::string& sprite) {
    auto& img = ui::image(o, sprite);
    img.preserveAspect = true;
    img.raycastTarget = false;
    return img;
}

void addPulse(SceneObject& button, BuyButton& buy, const SceneData& card) {
    auto& anim = button.addComponent<Animator>();
    float period = card.number("pulsePeriod"), amount = card.number("pulseScale");
    anim.addState("IdleButton", {1, true, [](SceneObject& o, float) { o.transform.localScale = {1, 1, 1}; }, "", false});
    anim.addState("ScalingLoopButton", {period, true, [amount](SceneObject& o, float t) {
                                            float k = 1 + amount * std::sin(t * 6.2831853f);
                                            o.transform.localScale = {k, k, 1};
                                        }, "", false});
    anim.play("IdleButton");
    auto& change = button.addComponent<ChangeAnimState>();
    change.anim = &anim;
    buy.BTN_Anime = &change;
}

void addCoins(ShopBuild& b, SceneObject& card, BuyButton& buy, int count) {
    SceneObject& at = ui::rect(card, "CoinBurst", kCenter, {0, 0}, {1, 1});
    auto& burst = at.addComponent<UIParticleBurst>();
    for (int i = 0; i < count; ++i) {
        SceneObject& coin = ui::rect(at, "Coin", kCenter, {0, 0}, {26, 26});
        decor(coin, "sprites/ui/coin_particle.svg");
        coin.setActive(false);
        burst.pieces.push_back(&coin);
    }
    (void)b;
    buy.coinEffect_efx = &burst;
    buy.coinEfx_pos = &at;
}

}  // namespace

SceneObject& addCardPicture(SceneObject& area, const std::string& name, const std::string& sprite) {
    SceneObject& o = ui::fullScreen(area, name);
    decor(o, sprite);
    o.setActive(false);
    return o;
}

ShopCard buildShopCard(ShopBuild& b, SceneObject& parent, const std::string& name, Vec2 pos, BuyButton& buy,
                       const std::string& address, std::function<void()> onBuy, const std::string& itemIcon) {
    SceneData layout = b.upgrade.at("card");
    Vec2 size = layout.at("size").vec2();
    ShopCard c;
    SceneObject& card = ui::rect(parent, name, kTopLeft, pos, size, {0, 0});
    ui::image(card, "sprites/ui/shop_card.svg", ui::kWhite, 40).sliceScale = 0.6f;
    c.card = &card;
    SceneObject& title = ui::rect(card, "Title_TMP", kTop, {0, 12}, {size.x - 16, 28}, {0.5f, 0});
    c.title = &ui::label(title, "", 22, ui::kTealDark);
    c.title->minFontSize = ui::kTextFloor;
    c.title->wrap = false;
    c.picture = &ui::rect(card, "Picture", kTop, {0, 42}, {size.x - 40, size.y - 124}, {0.5f, 0});
    SceneObject& level = ui::rect(card, "UpgradeLVL_TMP", kBottom, {0, -64}, {size.x - 20, 22}, {0.5f, 1});
    c.level = &ui::label(level, "", 22, Color::hex(0x8a5a1e));

    SceneObject& btnObj = ui::rect(card, "Buy", kBottom, {0, -10}, {size.x - 24, 52}, {0.5f, 1});
    auto& bg = ui::image(btnObj, "sprites/ui/button_accent.svg", ui::kWhite, 44);
    bg.sliceScale = 0.5f;
    auto& button = btnObj.addComponent<Button>();
    button.targetGraphic = &bg;
    button.onClick = std::move(onBuy);
    button.address = address;
    buy.button = &btnObj;
    SceneObject& icon = ui::rect(btnObj, "hairStyle_icon", kLeft, {10, -2}, {32, 32}, {0, 0.5f});
    decor(icon, itemIcon);
    buy.hairStyle_icon = &icon;
    SceneObject& lock = ui::rect(btnObj, "Locked_icon", kLeft, {10, -2}, {32, 32}, {0, 0.5f});
    decor(lock, "sprites/ui/icon_lock.svg");
    buy.Locked_icon = &lock;
    SceneObject& plus = ui::rect(btnObj, "buyPlus_icon", {1, 0}, {6, 6}, {28, 28}, {1, 0.5f});
    decor(plus, "sprites/ui/icon_plus.svg");
    buy.buyPlus_icon = &plus;

    SceneObject& amount = ui::rect(btnObj, "buttonType_amount_obj", kLeft, {44, -2}, {size.x - 80, 40}, {0, 0.5f});
    SceneObject& coin = ui::rect(amount, "Coin", kLeft, {0, 0}, {26, 26}, {0, 0.5f});
    decor(coin, "sprites/ui/coin_zar.svg");
    SceneObject& amountText = ui::rect(amount, "AmountBTNtext_TMP", kLeft, {30, 0}, {size.x - 112, 36}, {0, 0.5f});
    buy.AmountBTNtext_TMP = &ui::label(amountText, "", 24, ui::kCream);
    buy.AmountBTNtext_TMP->outline = 2;
    buy.AmountBTNtext_TMP->outlineColor = Color::hex(0x173536);
    buy.AmountBTNtext_TMP->minFontSize = ui::kTextFloor;
    buy.buttonType_amount_obj = &amount;

    SceneObject& text = ui::rect(btnObj, "buttonType_text_obj", kLeft, {44, -2}, {size.x - 80, 40}, {0, 0.5f});
    buy.UnlockedBTNtext_TMP = &ui::label(text, "", 22, ui::kCream);
    buy.UnlockedBTNtext_TMP->outline = 2;
    buy.UnlockedBTNtext_TMP->outlineColor = Color::hex(0x173536);
    buy.UnlockedBTNtext_TMP->minFontSize = ui::kTextFloor;
    buy.UnlockedBTNtext_TMP->wrap = false;
    buy.buttonType_text_obj = &text;

    addPulse(btnObj, buy, layout);
    addCoins(b, card, buy, layout.at("coins").integer());
    buy.showFace(BuyButton::Face::Padlock);
    return c;
}

}  // namespace tw
