// Over each barber chair: the speech bubble, the busy cloud, the step bar, the floating payment
// and tip texts, and the bursts of coins and hair.
#include "barbers/Barber.h"
#include "platform/Animator.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"
#include "shop/BarberChairManager.h"

namespace tw {
namespace {

void buildBubbles(ShopBuild& b, Barber& barber, Vec2 seat, int n) {
    float w = b.worldScale;
    auto& bubble = b.addSprite("SpeechBubble" + std::to_string(n), "sprites/ui/speech_bubble.svg", "Front", 10,
                               {seat.x + 0.55f, seat.y + 2.55f, 0}, {0.5f, 0});
    bubble.size = {1.5f * w, 0.75f * w};
    barber.SpeechBouble_obj = &bubble.object();
    SceneObject& bubbleText = b.scene.createObject("SpeechText", &bubble.object());
    bubbleText.transform.localPosition = {0, 0.43f * w, 0};
    auto& bt = bubbleText.addComponent<WorldText>();
    bt.size = 0.22f * w;
    bt.maxWidth = 1.3f * w;
    bt.color = Color::hex(0x1f4e4f);
    bt.sortingLayer = "Front";
    bt.orderInLayer = 11;
    barber.SpeechBoubleText_TMP = &bt;
    auto& cloud = b.addSprite("BusyCloud" + std::to_string(n), "sprites/ui/busy_cloud.svg", "Front", 9,
                              {seat.x - 0.55f, seat.y + 2.45f, 0}, {0.5f, 0});
    cloud.size = {0.9f * w, 0.58f * w};
    barber.busyCloud_obj = &cloud.object();
}

void buildStepBar(ShopBuild& b, Barber& barber, Vec2 seat, int n) {
    float w = b.worldScale;
    auto& barBack = b.addSprite("StepBar" + std::to_string(n), "sprites/ui/bar_small_back.svg", "Front", 9,
                                {seat.x - 0.5f, seat.y + 2.3f, 0}, {0, 0.5f});
    barBack.size = {1.0f * w, 0.14f * w};
    auto& barFill = b.addSprite("StepBarFill", "sprites/ui/bar_small_fill.svg", "Front", 10, {0, 0, 0}, {0, 0.5f});
    barFill.object().setParent(&barBack.object());
    barFill.object().transform.localPosition = {0, 0, 0};
    barFill.size = barBack.size;
    barber.haircutbar_obj = &barBack.object();
    barber.haircutbar_img = &barFill;
}

// The payment (k = 0) or tip (k = 1) text that rises and fades over the chair.
SceneObject& buildFloatingText(ShopBuild& b, Vec2 seat, int k) {
    SceneObject& ft = b.scene.createObject(k == 0 ? "FloatingPayment" : "FloatingTip");
    ft.transform.localPosition = b.world({seat.x, seat.y + 1.9f + 0.35f * k, 0});
    auto& text = ft.addComponent<WorldText>();
    // Large and outlined: the money is the point of the whole haircut, and it rises over
    // cream walls, teal panels and people alike.
    text.size = 0.44f * b.worldScale;
    text.outline = 0.05f * b.worldScale;
    text.sortingLayer = "Front";
    text.orderInLayer = 20;
    text.color = Color::hex(0x2f8f5b, 0);
    Vec3 base = ft.transform.localPosition;
    float rise = 0.6f * b.worldScale;
    auto& fa = ft.addComponent<Animator>();
    fa.addState("hidden", {1, true, [](SceneObject& o, float) {
                               if (auto* w = o.getComponent<WorldText>()) w->color.a = 0;
                           }, "", false});
    fa.addState("play", {1.4f, false, [base, rise](SceneObject& o, float t) {
                             o.transform.localPosition = base + Vec3{0, rise * t, 0};
                             if (auto* w = o.getComponent<WorldText>()) w->color.a = t < 0.7f ? 1 : (1 - t) / 0.3f;
                         }, "hidden", false});
    fa.addTransition("*", "play", "play");
    fa.play("hidden");
    return ft;
}

void buildBursts(ShopBuild& b, Barber& barber, Vec2 seat, int n) {
    float w = b.worldScale;
    SceneObject& coins = b.scene.createObject("CoinBurst" + std::to_string(n));
    coins.transform.localPosition = b.world({seat.x, seat.y + 1.2f, 0});
    auto& burst = coins.addComponent<ParticleBurst>();
    burst.sprite = "sprites/ui/coin_particle.svg";
    burst.size = 0.22f * w;
    burst.speedMin = 2.0f * w;
    burst.speedMax = 3.4f * w;
    burst.gravity = -7.0f * w;
    burst.sortingLayer = "Front";
    barber.coinEffect_efx = &burst;
    SceneObject& hair = b.scene.createObject("HairBall" + std::to_string(n));
    hair.transform.localPosition = b.world({seat.x - 0.05f, seat.y + 1.55f, 0});
    auto& hb = hair.addComponent<ParticleBurst>();
    hb.sprite = "sprites/ui/hair_clump.svg";
    hb.size = 0.14f * w;
    hb.lifetime = 0.8f;
    hb.speedMin = 0.4f * w;
    hb.speedMax = 1.0f * w;
    hb.angleMin = 20;
    hb.angleMax = 160;
    hb.gravity = -3.0f * w;
    barber.hairBall_obj = &hb;
}

}  // namespace

void buildChairEffects(ShopBuild& b, int n) {
    Barber& barber = *b.chairs->station(n);
    Vec2 seat = b.shop.at("barberChairs").at("positions").at(static_cast<size_t>(n - 1)).vec2();
    buildBubbles(b, barber, seat, n);
    buildStepBar(b, barber, seat, n);
    barber.floatingtext_obj = &buildFloatingText(b, seat, 0);
    barber.floatingtextTip_obj = &buildFloatingText(b, seat, 1);
    buildBursts(b, barber, seat, n);
}

}  // namespace tw
