// Over each barber chair: the speech bubble, the busy cloud, the step bar, the floating payment
// and tip texts, and the bursts of coins and hair.
#include "barbers/Barber.h"
#include "platform/Animator.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "scenes/UiFactory.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"
#include "shop/BarberChairManager.h"

namespace tw {
namespace {

// An art-unit offset from the seat, as written in the layout.
Vec3 fromSeat(Vec2 seat, const SceneData& e) {
    Vec2 o = e.at("offset").vec2();
    return {seat.x + o.x, seat.y + o.y, 0};
}

void buildBubbles(ShopBuild& b, const SceneData& L, Barber& barber, Vec2 seat, int n) {
    float w = b.worldScale;
    SceneData be = L.at("SpeechBubble"), te = L.at("SpeechText"), ce = L.at("BusyCloud");
    auto& bubble = b.addSprite("SpeechBubble" + std::to_string(n), "sprites/ui/speech_bubble.svg", "Front",
                               be.at("order").integer(), fromSeat(seat, be), {0.5f, 0});
    bubble.size = be.at("size").vec2() * w;
    barber.SpeechBouble_obj = &bubble.object();
    SceneObject& bubbleText = b.scene.createObject("SpeechText", &bubble.object());
    bubbleText.transform.localPosition = {0, te.number("offsetY") * w, 0};
    auto& bt = bubbleText.addComponent<WorldText>();
    bt.size = te.number("font") * w;
    bt.maxWidth = te.number("maxWidth") * w;
    bt.color = ui::color(te.at("color"));
    bt.sortingLayer = "Front";
    bt.orderInLayer = te.at("order").integer();
    barber.SpeechBoubleText_TMP = &bt;
    auto& cloud = b.addSprite("BusyCloud" + std::to_string(n), "sprites/ui/busy_cloud.svg", "Front",
                              ce.at("order").integer(), fromSeat(seat, ce), {0.5f, 0});
    cloud.size = ce.at("size").vec2() * w;
    barber.busyCloud_obj = &cloud.object();
}

void buildStepBar(ShopBuild& b, const SceneData& L, Barber& barber, Vec2 seat, int n) {
    SceneData e = L.at("StepBar");
    auto& barBack = b.addSprite("StepBar" + std::to_string(n), "sprites/ui/bar_small_back.svg", "Front",
                                e.at("order").integer(), fromSeat(seat, e), {0, 0.5f});
    barBack.size = e.at("size").vec2() * b.worldScale;
    auto& barFill = b.addSprite("StepBarFill", "sprites/ui/bar_small_fill.svg", "Front", e.at("fillOrder").integer(),
                                {0, 0, 0}, {0, 0.5f});
    barFill.object().setParent(&barBack.object());
    barFill.object().transform.localPosition = {0, 0, 0};
    barFill.size = barBack.size;
    barber.haircutbar_obj = &barBack.object();
    barber.haircutbar_img = &barFill;
}

// The payment (k = 0) or tip (k = 1) text that rises and fades over the chair.
SceneObject& buildFloatingText(ShopBuild& b, const SceneData& L, Vec2 seat, int k) {
    SceneData e = L.at("FloatingText");
    SceneObject& ft = b.scene.createObject(k == 0 ? "FloatingPayment" : "FloatingTip");
    ft.transform.localPosition = b.world({seat.x, seat.y + e.number("offsetY") + e.number("stepY") * k, 0});
    auto& text = ft.addComponent<WorldText>();
    // Large and outlined: the money is the point of the whole haircut, and it rises over
    // cream walls, teal panels and people alike.
    text.size = e.number("font") * b.worldScale;
    text.outline = e.number("outline") * b.worldScale;
    text.sortingLayer = "Front";
    text.orderInLayer = e.at("order").integer();
    text.color = ui::color(e.at("color"));
    text.color.a = 0;  // hidden until a payment shows
    Vec3 base = ft.transform.localPosition;
    float rise = e.number("rise") * b.worldScale;
    auto& fa = ft.addComponent<Animator>();
    fa.addState("hidden", {1, true, [](SceneObject& o, float) {
                               if (auto* w = o.getComponent<WorldText>()) w->color.a = 0;
                           }, "", false});
    fa.addState("play", {e.number("seconds"), false, [base, rise](SceneObject& o, float t) {
                             o.transform.localPosition = base + Vec3{0, rise * t, 0};
                             if (auto* w = o.getComponent<WorldText>()) w->color.a = t < 0.7f ? 1 : (1 - t) / 0.3f;
                         }, "hidden", false});
    fa.addTransition("*", "play", "play");
    fa.play("hidden");
    return ft;
}

}  // namespace

// A burst of particles as the layout's entry describes it: "size", "speed" (least and most),
// "gravity", and optionally "lifetime" and "angle" (least and most, in degrees).
void readBurst(ParticleBurst& burst, const SceneData& e, float worldScale) {
    Vec2 speed = e.at("speed").vec2();
    burst.size = e.number("size") * worldScale;
    burst.speedMin = speed.x * worldScale;
    burst.speedMax = speed.y * worldScale;
    burst.gravity = e.number("gravity") * worldScale;
    if (e.has("lifetime")) burst.lifetime = e.number("lifetime");
    if (e.has("spread")) burst.spread = e.at("spread").vec2() * worldScale;
    if (e.has("angle")) {
        Vec2 a = e.at("angle").vec2();
        burst.angleMin = a.x;
        burst.angleMax = a.y;
    }
}

namespace {

void buildBursts(ShopBuild& b, const SceneData& L, Barber& barber, Vec2 seat, int n) {
    SceneData ce = L.at("CoinBurst"), he = L.at("HairBall");
    SceneObject& coins = b.scene.createObject("CoinBurst" + std::to_string(n));
    coins.transform.localPosition = b.world(fromSeat(seat, ce));
    auto& burst = coins.addComponent<ParticleBurst>();
    burst.sprite = "sprites/ui/coin_particle.svg";
    readBurst(burst, ce, b.worldScale);
    burst.sortingLayer = "Front";
    barber.coinEffect_efx = &burst;
    SceneObject& hair = b.scene.createObject("HairBall" + std::to_string(n));
    hair.transform.localPosition = b.world(fromSeat(seat, he));
    auto& hb = hair.addComponent<ParticleBurst>();
    // Small bits of hair from all round the head, drifting down as they are cut.
    hb.sprite = "sprites/ui/hair_clump.svg";
    readBurst(hb, he, b.worldScale);
    barber.hairBall_obj = &hb;
    barber.hairBallsPerSecond = he.number("perSecond");
}

}  // namespace

void buildChairEffects(ShopBuild& b, int n) {
    const SceneData L = b.layout.at("chairEffects");
    Barber& barber = *b.chairs->station(n);
    Vec2 seat = b.shop.at("barberChairs").at("positions").at(static_cast<size_t>(n - 1)).vec2();
    buildBubbles(b, L, barber, seat, n);
    buildStepBar(b, L, barber, seat, n);
    barber.floatingtext_obj = &buildFloatingText(b, L, seat, 0);
    barber.floatingtextTip_obj = &buildFloatingText(b, L, seat, 1);
    buildBursts(b, L, barber, seat, n);
}

}  // namespace tw
