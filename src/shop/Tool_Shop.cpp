#include "shop/Tool_Shop.h"

#include "audio/SoundEffectsManager.h"
#include "daycycle/ZAR.h"
#include "frontend/setLanguage.h"
#include "ui_motion/TWcolors.h"
#include "persistence/Saves.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "shop/LevelPictures.h"
#include "shop/ShopCard.h"
#include "shop/ShopPanel.h"
#include "shop/UpgradePrice.h"
#include "shop/UpgradeShop.h"
#include "ui_motion/ChangeAnimState.h"
#include "ui_motion/UIParticleBurst.h"

namespace tw {
namespace {
bool toolsPageOpen() { return ShopPanel::GET && ShopPanel::GET->WhichShop == whichShop::Tools; }

// A requirement as the card writes it: whole numbers without decimals.
std::string requirementText(float r) {
    std::string s = ZAR::format(r);
    return "LVL " + s;
}

}  // namespace

const char* toolName(WhichTool kind) {
    switch (kind) {
        case WhichTool::HairCombs: return "HairComb";
        case WhichTool::ElectricClipper: return "electricClipper";
        case WhichTool::AfroComb: return "AfroComb";
        case WhichTool::DusterBrush: return "DusterBrush";
        case WhichTool::StraightRazor: return "StraightRazor";
        case WhichTool::Scissors: return "Scissor";
        case WhichTool::TwistComb: return "";
        case WhichTool::ElectricTrimmer: return "ElectricTrimmer";
    }
    return "";
}

void Tool_Shop::start() {
    if (Saves::sv) Saves::sv->onLoadToolsData.subscribe(this, &Tool_Shop::LoadData);
}

void Tool_Shop::LoadData() { Tool_UpgradeLVL_val = Engine::get().settings().getInt(SaveTool_UpgradeLVl); }

void Tool_Shop::SaveToolData() { Engine::get().settings().setInt(SaveTool_UpgradeLVl, Tool_UpgradeLVL_val); }

void Tool_Shop::ResetTool() {
    Tool_UpgradeLVL_val = 1;
    SaveToolData();
}

float Tool_Shop::waitTime(float fallback) const {
    switch (Tool_UpgradeLVL_val) {
        case 1: return lvl1WaitTime;
        case 2: return lvl2WaitTime;
        case 3: return lvl3WaitTime;
        case 4: return lvl4WaitTime;
        default: return fallback;
    }
}

void Tool_Shop::update() {
    int level = Tool_UpgradeLVL_val;
    const float reqs[3] = {lvl2Req, lvl3Req, lvl4Req};
    float req = level >= 1 && level <= 3 ? reqs[level - 1] : 0;
    bool pageOpen = toolsPageOpen();
    // The card is rewritten only when what it shows is made from has changed, or when its page
    // opens; most frames of a day only renew the shop button's call for attention.
    Face now{&currentWords(), level, req, playerLevelOr(0), UnlockPrice, pageOpen};
    if (!(now == shown_)) {
        shown_ = now;
        isLocked_Unlocked();
        if (button && title_txt) setText(title_txt, button->name);
    }
    if (level < 1 || level > 4) return;  // nothing stored yet: the card stays as it is
    bool offered = level < 4 && static_cast<float>(now.player) >= req;
    if (offered) {
        UpgradeShop::UpgradeAvailable = true;
        if (UpgradeShop::GET) UpgradeShop::GET->playButtonAnime();
    }
    if (pageOpen && BTN_Anime) BTN_Anime->ChangeAnimation(offered ? "ScalingLoopButton" : "IdleButton");
}

void Tool_Shop::CalCosts(float requirement) {
    if (auto price = upgradePrice(requirement)) UnlockPrice = *price;
    setText(BTNtext_TMP, ZAR::format(UnlockPrice));
}

void Tool_Shop::setLevelLabel(int level) { setText(Tool_UpgradeLVL_TMP, "LVL " + std::to_string(level)); }

void Tool_Shop::isLocked_Unlocked() {
    int level = Tool_UpgradeLVL_val;
    if (level < 1 || level > 4) return;  // nothing stored yet: the card stays as it is
    if (level == 4) {
        setLevelLabel(4);
        showLevelPicture(item_lvl_obj, 4);
        setText(BTNtext_TMP, currentWords().unlocked_txt);
        disableButton();
        return;
    }
    // The card shows the next level while it can be bought, the current one while it cannot.
    const float reqs[3] = {lvl2Req, lvl3Req, lvl4Req};
    float req = reqs[level - 1];
    float p = static_cast<float>(playerLevelOr(0));
    if (p >= req) {
        setLevelLabel(level + 1);
        showLevelPicture(item_lvl_obj, level + 1);
        CalCosts(req);
        enableButton();
    } else {
        setLevelLabel(level);
        showLevelPicture(item_lvl_obj, level);
        setText(BTNtext_TMP, requirementText(req));
        disableButton();
    }
}

// The call for attention and the button's pulse are renewed by every frame's update.
void Tool_Shop::enableButton() {
    if (auto* b = button ? button->getComponent<Button>() : nullptr) b->interactable = true;
    if (BTNtext_TMP) BTNtext_TMP->color = TWcolors::Yellow1_color;
    show(Locked_icon, false);
    show(goldCoin_icon, true);
    show(Unlocked_icon, false);
}

void Tool_Shop::disableButton() {
    if (auto* b = button ? button->getComponent<Button>() : nullptr) b->interactable = false;
    if (BTNtext_TMP) BTNtext_TMP->color = TWcolors::nephbg_color;
    bool finished = Tool_UpgradeLVL_val > 3;
    show(Locked_icon, !finished);
    show(Unlocked_icon, finished);
    show(goldCoin_icon, false);
}

void Tool_Shop::BTN_UpgradeItem() {
    ZAR* zar = ZAR::z;
    if (!zar) return;
    // Only levels 1..3 have a next level; the button is never live at the top, and a press
    // there (a script can make one) buys nothing.
    if (Tool_UpgradeLVL_val < 1 || Tool_UpgradeLVL_val > 3) {
        playSfx("click_sfx");
        return;
    }
    // An upgrade needs more money than its price, not just as much.
    if (zar->Zar > UnlockPrice) {
        SaveEventScope save(Engine::get().settings());  // the money and the level together
        zar->UseZar(UnlockPrice, 0);
        Tool_UpgradeLVL_val += 1;
        SaveToolData();
        if (coinEffect_efx) coinEffect_efx->emit();
        UpgradeShop::UpgradeAvailable = false;
    } else {
        zar->NotEnoughCurrancy();
    }
}

}  // namespace tw
