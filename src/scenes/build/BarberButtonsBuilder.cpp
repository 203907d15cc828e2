// The barber buttons along the bottom of the play screen, one per station: during the day the
// station's state, between days the way to the barber's menu.
#include <cmath>

#include "barbers/Barber.h"
#include "barbers/CameraZoom.h"
#include "barbers/objectScaleAnime.h"
#include "platform/Animator.h"
#include "platform/Scene.h"
#include "platform/Ui.h"
#include "scenes/UiFactory.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"
#include "shop/BarberChairManager.h"
#include "ui_motion/barberButtonsPanel.h"

namespace tw {
namespace {

void addButtonAnimations(SceneObject& slot, const SceneData& at) {
    auto& anim = slot.addComponent<Animator>();
    float amount = at.number("pulseScale");
    anim.addState("IdleButton", {1, true, [](SceneObject& o, float) { o.transform.localScale = {1, 1, 1}; }, "", false});
    anim.addState("ScalingLoopButton", {at.number("pulseSeconds"), true, [amount](SceneObject& o, float t) {
                                            float k = 1 + amount * std::sin(t * 6.2831853f);
                                            o.transform.localScale = {k, k, 1};
                                        }, "", false});
}

// What the button shows while the shop is open: name, level, state icon, tool, coin, step bar.
void buildPlayFace(const SceneData& L, Barber& b, SceneObject& slot, int n) {
    SceneObject& playStuff = ui::fullScreen(slot, "Play_Stuff");
    b.Play_Stuff = &playStuff;
    auto& bgImg = ui::image(playStuff, "sprites/ui/barber_button.svg", ui::kWhite, 40);
    bgImg.sliceScale = 0.8f;
    b.BarberBTN_img = &bgImg;
    auto& button = playStuff.addComponent<Button>();
    button.targetGraphic = &bgImg;
    button.bind(&b, &Barber::BTN_Barber, buttonAddress("Barber", std::to_string(n), "BTN_Barber"));
    b.barberButton = &button;
    SceneObject& nameObj = ui::rect(playStuff, "Name", L.at("Play_Stuff/Name"));
    b.barberName_TMP = &ui::label(nameObj, "", L.at("Play_Stuff/Name"));
    b.barberName_TMP->hAlign = HAlign::Left;
    SceneObject& lvlObj = ui::rect(playStuff, "Level", L.at("Play_Stuff/Level"));
    b.barberLvl_TMP = &ui::label(lvlObj, "", L.at("Play_Stuff/Level"));
    b.barberLvl_TMP->hAlign = HAlign::Left;
    SceneObject& icoObj = ui::rect(playStuff, "ico_icon", L.at("ico_icon"));
    auto& ico = ui::image(icoObj, b.Next_spr);
    ico.preserveAspect = true;
    ico.raycastTarget = false;
    b.BTN_icon_img = &ico;
    b.ico_icon_obj = &icoObj;
    // The state icon beats while the station wants the player.
    auto& beat = icoObj.addComponent<objectScaleAnime>();
    beat.barber = &b;
    beat.barberChair = b.barberChair;
    beat.Large_size = L.at("ico_icon").at("pulseScale").vec3();
    beat.speed = L.at("ico_icon").number("pulseSeconds");
    SceneObject& toolObj = ui::rect(playStuff, "ico_Tool", L.at("ico_Tool"));
    auto& toolIco = ui::image(toolObj, "sprites/ui/state_busy.svg");
    toolIco.preserveAspect = true;
    toolIco.raycastTarget = false;
    b.ico_Tool_obj = &toolObj;
    SceneObject& coinObj = ui::rect(playStuff, "ico_coin", L.at("ico_coin"));
    ui::image(coinObj, "sprites/ui/coin_zar.svg").raycastTarget = false;
    b.ico_coin_obj = &coinObj;
    b.haircutmeter_bar = &ui::progressBar(playStuff, "haircutmeter", L.at("haircutmeter"));
}

// What the button shows between days: the barber's name and level, opening the barber's menu.
void buildStoreFace(const SceneData& L, Barber& b, SceneObject& slot, int n) {
    SceneObject& storeStuff = ui::fullScreen(slot, "Store_Stuff");
    b.Store_Stuff = &storeStuff;
    auto& storeBg = ui::image(storeStuff, "sprites/ui/barber_button.svg", ui::kWhite, 40);
    storeBg.sliceScale = 0.8f;
    auto& storeButton = storeStuff.addComponent<Button>();
    storeButton.targetGraphic = &storeBg;
    storeButton.bind(&b, &Barber::BTN_CallBarberMenu, buttonAddress("Barber", std::to_string(n), "BTN_CallBarberMenu"));
    SceneObject& storeName = ui::rect(storeStuff, "Name", L.at("Store_Stuff/Name"));
    auto& storeNameLabel = ui::label(storeName, "", L.at("Store_Stuff/Name"));
    storeNameLabel.hAlign = HAlign::Left;
    SceneObject& storeLvl = ui::rect(storeStuff, "Level", L.at("Store_Stuff/Level"));
    auto& storeLvlLabel = ui::label(storeLvl, "", L.at("Store_Stuff/Level"));
    storeLvlLabel.hAlign = HAlign::Left;
    SceneObject& storeIcon = ui::rect(storeStuff, "Icon", L.at("Store_Stuff/Icon"));
    ui::image(storeIcon, "sprites/ui/icon_star.svg").preserveAspect = true;
    b.storeName_TMP = &storeNameLabel;
    b.storeLvl_TMP = &storeLvlLabel;
    storeStuff.setActive(false);
}

// Canvas units from the middle of the screen to where barber n stands in the playing shop's view.
float barberUnderX(const ShopBuild& b, int n) {
    SceneData bcData = b.shop.at("barberChairs");
    float art = bcData.at("positions").at(static_cast<size_t>(n - 1)).vec2().x + bcData.number("barberOffsetX");
    float unitsPerWorld = kCanvasHeight / (2 * CameraZoom::kPlayViewSize * b.zoom->sizeScale);
    return (art * b.worldScale - b.zoom->Target[2].x) * unitsPerWorld;
}

void buildBarberButton(ShopBuild& b, const SceneData& L, SceneObject& panel, int n) {
    static const char* const names[3] = {"Arthur", "Lerato", "Edwil"};
    Barber& barber = *b.chairs->station(n);
    barber.SetBTNText(names[n - 1], 1);
    barber.Attention_spr = "sprites/ui/state_attention.svg";
    barber.Next_spr = "sprites/ui/state_next.svg";
    barber.Complete_spr = "sprites/ui/state_complete.svg";
    barber.Busy_spr = "sprites/ui/state_busy.svg";
    barber.requestIMG_img = b.requestPicture;
    // Each button sits under its barber as the playing shop's view shows him: the layout's
    // "BarberButton" entry gives its size and height, the barber's spot its distance from the
    // middle of the screen, which the world view and the interface share at every screen shape.
    ui::Placement at = ui::placement(L.at("BarberButton"));
    at.pos.x += barberUnderX(b, n);
    SceneObject& slot = ui::rect(panel, "BarberButton" + std::to_string(n), at);
    barber.BarberBTN_obj = &slot;
    addButtonAnimations(slot, L.at("BarberButton"));
    buildPlayFace(L, barber, slot, n);
    buildStoreFace(L, barber, slot, n);
}

}  // namespace

void buildBarberButtons(ShopBuild& b) {
    const SceneData L = b.layout.at("barberButtons");
    SceneObject& bbp = ui::rect(*b.canvas, "BarberButtonsPanel", L.at("BarberButtonsPanel"));
    ui::group(bbp);
    auto& buttonsPanel = bbp.addComponent<barberButtonsPanel>();
    buttonsPanel._gameObject_obj = &bbp;
    buttonsPanel.shownY = b.shop.at("hud").number("barberButtonsY");
    buttonsPanel.hiddenY = L.at("BarberButtonsPanel").number("hiddenY");
    bbp.transform.localPosition.y = buttonsPanel.hiddenY;
    for (int n = 1; n <= 3; ++n) {
        buildBarberButton(b, L, bbp, n);
        buildChairEffects(b, n);
    }
}

}  // namespace tw
