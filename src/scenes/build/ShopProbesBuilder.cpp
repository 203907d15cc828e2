// What scripts can read of the upgrade view, the shop panel and its chairs, the exit routine and
// the back key. Classes with several instances are arrays in scene order; scene objects show
// their active flag, labels their text, enums the name of their member.
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "barbers/BarberChar.h"
#include "customers/Customerbehavior.h"
#include "daycycle/ExistGame.h"
#include "daycycle/GameManager.h"
#include "daycycle/doorSignRotate.h"
#include "scenes/BackKey.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/Ui.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"
#include "shop/BarberChairManager.h"
#include "shop/ShopPanel.h"
#include "shop/TabButton.h"
#include "shop/TabGroup.h"
#include "shop/UpgradeShop.h"
#include "shop/WaitChair.h"
#include "ui_motion/ChangeAnimState.h"
#include "ui_motion/GUITween.h"

namespace tw {
namespace {

// Null reads as false. The flag is the object's own, so an object that is switched on under a
// parent that is switched off still reads as true.
nlohmann::json active(const SceneObject* o) { return o && o->activeSelf(); }
// A null label gives the same empty string as a label without text, so a script cannot tell the
// two apart.
std::string text(const TextLabel* t) { return t ? t->text : ""; }
// Maps a level number to its name by position: 0 gives LOCKED and 3 gives LVL3. A number outside
// 0..4 gives "?" instead of reading past the table, so an added level needs both a name and a
// wider check.
const char* levelName(int l) {
    static const char* kNames[] = {"LOCKED", "LVL1", "LVL2", "LVL3", "LVL4"};
    return l >= 0 && l <= 4 ? kNames[l] : "?";
}

// Adds the fields that both kinds of chair share as buy buttons to an object the caller has
// already begun, so the two chair dumps use the same keys. Everything reached through a pointer
// may be null and then reads as false or empty text.
void addButton(nlohmann::json& j, const BuyButton& b) {
    j["button"] = b.interactable();
    j["Locked_icon"] = active(b.Locked_icon);
    j["hairStyle_icon"] = active(b.hairStyle_icon);
    j["buyPlus_icon"] = active(b.buyPlus_icon);
    j["buttonType_text_obj"] = active(b.buttonType_text_obj);
    j["buttonType_amount_obj"] = active(b.buttonType_amount_obj);
    j["UnlockedBTNtext_TMP"] = text(b.UnlockedBTNtext_TMP);
    j["AmountBTNtext_TMP"] = text(b.AmountBTNtext_TMP);
    j["BTN_Anime"] = b.BTN_Anime ? b.BTN_Anime->current() : "";
}

// Gives the level whose picture is switched on, counted from 1, or 0 when none is. With only slot
// 2 active the result is 3. If several are active the lowest wins.
int shownLevel(const std::array<SceneObject*, 4>& pictures) {
    for (int i = 0; i < 4; ++i)
        if (pictures[static_cast<size_t>(i)] && pictures[static_cast<size_t>(i)]->activeSelf()) return i + 1;
    return 0;
}

// True while a customer sits waiting on waiting chair n.
bool waitingOn(int n) {
    // Dumps can be asked for while no scene is loaded, so this is checked before scene() is used.
    if (!Engine::get().hasScene()) return false;
    for (auto* c : Engine::get().scene().findObjectsOfType<Customerbehavior>())
        if (c->whichWaitchair == n && c->whatishedoing == Whatishedoing::Waiting) return true;
    return false;
}

// Only registers the providers. Their bodies run when a dump is taken, so they look up the
// managers each time and capture nothing from the build.
void dumpChairs() {
    Engine::get().addDumpProvider("WaitChair", [] {
        nlohmann::json list = nlohmann::json::array();
        // The manager is tested in the loop condition: without one the result is an empty array,
        // not an error.
        for (int n = 1; n <= 5 && WaitChairManager::GET; ++n) {
            WaitChair* c = WaitChairManager::GET->chair(n);
            // The stored number, the level name and the visible pictures are reported side by side
            // because they are separate state. After a setter changes WC_UpgradeLVL_val alone, the
            // others keep their values until the chair itself updates them.
            nlohmann::json j{{"whichChair", n},
                             {"isWaitChairUnlocked", c->isWaitChairUnlocked},
                             {"wc_upgradeLVLdata", levelName(static_cast<int>(c->wc_upgradeLVLdata))},
                             {"WC_UpgradeLVL_val", c->WC_UpgradeLVL_val},
                             {"unlockPrice", c->unlockPrice},
                             {"UpgradeLVL_TMP", text(c->UpgradeLVL_TMP)},
                             {"Title_TMP", text(c->Title_TMP)},
                             {"WaitChairUnlocked_obj", active(c->WaitChairUnlocked_obj)},
                             {"picture", shownLevel(c->LVl_chair_obj)},
                             {"shopPicture", shownLevel(c->Shop_LVl_chair_obj)},
                             {"customerWaiting", waitingOn(n)}};
            addButton(j, *c);
            list.push_back(j);
        }
        return list;
    });
    // Same shape as the waiting chairs, with three entries and no customerWaiting, since waitingOn
    // looks only at waiting chairs.
    Engine::get().addDumpProvider("BarberChair", [] {
        nlohmann::json list = nlohmann::json::array();
        for (int n = 1; n <= 3 && BarberChairManager::GET; ++n) {
            BarberChair* c = BarberChairManager::GET->chair(n);
            nlohmann::json j{{"whichChair", n},
                             {"isBarberChairUnlocked", c->isBarberChairUnlocked},
                             {"bs_upgradeLVLdata", levelName(static_cast<int>(c->bs_upgradeLVLdata))},
                             {"BS_UpgradeLVL_val", c->BS_UpgradeLVL_val},
                             {"chair_UpgradeLVL_TMP", text(c->chair_UpgradeLVL_TMP)},
                             {"Title_TMP", text(c->Title_TMP)},
                             {"BarberChairUnlocked_obj", active(c->BarberChairUnlocked_obj)},
                             {"picture", shownLevel(c->LVl_chair_obj)},
                             {"shopPicture", shownLevel(c->Shop_LVl_chair_obj)}};
            addButton(j, *c);
            list.push_back(j);
        }
        return list;
    });
}

void dumpUpgradeView() {
    Engine::get().addDumpProvider("UpgradeShop", [] {
        auto* u = UpgradeShop::GET;
        // An empty object tells scripts that the view does not exist, as opposed to one whose
        // fields are all false.
        if (!u) return nlohmann::json::object();
        auto interactable = [](const Button* b) { return b && b->interactable; };
        std::string shopButton;
        // The name stays empty when there is no button object or when it has no Animator.
        if (u->ShopBTN_obj)
            if (auto* a = u->ShopBTN_obj->getComponent<Animator>()) shopButton = a->currentState();
        // Collections_txt is the one entry with two types: its text while the label's object is
        // switched on, and false otherwise. A script can thus tell a hidden line from a shown but
        // empty one. Both branches are wrapped in json because a string and a bool have no common
        // type for the conditional.
        return nlohmann::json{{"UpgradeAvailable", UpgradeShop::UpgradeAvailable},
                              {"isCatalogOpen", u->isCatalogOpen},
                              {"UPgradeUI_HUD_OBJ", active(u->UPgradeUI_HUD_OBJ)},
                              {"UPgradeUI_GUI_OBJ", active(u->UPgradeUI_GUI_OBJ)},
                              {"Zar_tmptxt", text(u->Zar_tmptxt)},
                              {"DayUI_txt", text(u->DayUI_txt)},
                              {"PlayerLVL_txt", text(u->PlayerLVL_txt)},
                              {"Day_upgrade_lang", text(u->Day_upgrade_lang)},
                              {"level_upgrade_lang", text(u->level_upgrade_lang)},
                              {"play_upgrade_lang", text(u->play_upgrade_lang)},
                              {"Grade_upgrade_lang", text(u->Grade_upgrade_lang)},
                              {"HairStyleCollection_val", u->HairStyleCollection_val},
                              {"ShopCollection_val", u->ShopCollection_val},
                              {"Collections_txt", u->Collections_txt && u->Collections_txt->object().activeSelf()
                                                      ? nlohmann::json(u->Collections_txt->text)
                                                      : nlohmann::json(false)},
                              {"ShopBTN_obj", shopButton},
                              {"ExitGame_GT", u->ExitGame_GT && active(u->ExitGame_GT->_gameObject)},
                              {"Setting_btn", interactable(u->Setting_btn)},
                              {"Mainmenu_btn", interactable(u->Mainmenu_btn)},
                              {"Play_btn", interactable(u->Play_btn)},
                              {"Unlocked_Achv", active(u->Unlocked_Achv)},
                              {"Locked_Achv", active(u->Locked_Achv)}};
    });
    Engine::get().addDumpProvider("ShopPanel", [] {
        auto* p = ShopPanel::GET;
        if (!p) return nlohmann::json::object();
        return nlohmann::json{{"WhichShop", toString(p->WhichShop)},
                              {"_gameObject", active(p->_gameObject)},
                              {"Shop_name_TMP", text(p->Shop_name_TMP)}};
    });
    Engine::get().addDumpProvider("TabButton", [] {
        nlohmann::json list = nlohmann::json::array();
        if (!Engine::get().hasScene()) return list;
        // The dump reports a tab's colour as the name of its state, so scripts do not depend on
        // the colour values in the data.
        for (auto* t : Engine::get().scene().findObjectsOfType<TabButton>(true)) {
            TabGroup* g = t->tabGroup;
            std::string colour = "?";
            if (g && t->background) {
                Color c = t->background->color;
                // Alpha is left out of the comparison and the other three channels must match
                // exactly. The order matters if two states share a colour: tabActive is tried
                // first, then tabHover, then tabIdle. A tab without a group or background, or with
                // any other colour, reads as "?".
                auto same = [&c](Color k) { return c.r == k.r && c.g == k.g && c.b == k.b; };
                colour = same(g->tabActive) ? "tabActive" : same(g->tabHover) ? "tabHover" : same(g->tabIdle) ? "tabIdle" : "?";
            }
            list.push_back({{"GetShop", toString(t->GetShop)}, {"background", colour}});
        }
        return list;
    });
}

void dumpExitAndBack() {
    Engine::get().addDumpProvider("ExistGame", [] {
        auto* e = ExistGame::GET;
        if (!e) return nlohmann::json::object();
        // The panel is reached through two pointers; the first is checked here and active() deals
        // with the second.
        return nlohmann::json{{"exiting", e->exiting()},
                              {"panel", e->gep.panel && active(e->gep.panel->_gameObject)},
                              {"UIText", text(e->gep.UIText)}};
    });
    Engine::get().addDumpProvider("BackKey", [] {
        // Without a scene or a BackKey the entry is still present with an empty action, unlike the
        // providers that return an empty object.
        BackKey* k = Engine::get().hasScene() ? Engine::get().scene().findObjectOfType<BackKey>() : nullptr;
        return nlohmann::json{{"nextAction", k ? k->nextAction() : ""}};
    });
    Engine::get().addDumpProvider("doorSignRotate", [] {
        auto* g = GameManager::GET;
        // The sign is found through the GameManager, so it reads as an empty object if either of
        // them is null.
        doorSignRotate* s = g ? g->doorSign : nullptr;
        if (!s) return nlohmann::json::object();
        // Only the vertical scale is reported, under the plain name "scale".
        return nlohmann::json{{"turnAngle", s->turnAngle()},
                              {"scale", s->object().transform.localScale.y},
                              {"openFace", active(s->openFace)},
                              {"closeFace", active(s->closeFace)},
                              {"open_bot_TMP", text(s->open_bot_TMP)},
                              {"close_bot_TMP", text(s->close_bot_TMP)}};
    });
}

}  // namespace

// A chair's stored level, for scripts that need a chair at a level they cannot afford to buy.
void addLevelSetters() {
    // Parses the whole text as a decimal number and writes the target only if it passes. "3"
    // stores 3; "" and "x" fail because nothing was read, "3x" because of the rest, and 5 or a
    // number too large for a long because of the range. An empty result means success, anything
    // else is the error message. The return type is spelled out because the branches return a
    // string and a literal.
    auto level = [](int& target, const std::string& v) -> std::string {
        char* end = nullptr;
        long n = std::strtol(v.c_str(), &end, 10);
        if (end == v.c_str() || *end || n < 0 || n > 4) return "expected a level 0..4, got " + v;
        target = static_cast<int>(n);
        return "";
    };
    // The chair number and the parser are captured by value, since the setter is called long after
    // this function has returned. The chair is looked up at that moment, and a null manager gives
    // an error message. Only the stored level changes: the unlocked flag and the pictures are not
    // touched here.
    for (int n = 1; n <= 5; ++n)
        Engine::get().addSetter("WaitChair[" + std::to_string(n) + "].WC_UpgradeLVL_val", [n, level](const std::string& v) {
            WaitChair* c = WaitChairManager::GET ? WaitChairManager::GET->chair(n) : nullptr;
            return c ? level(c->WC_UpgradeLVL_val, v) : std::string("no waiting chairs");
        });
    // Barber chairs follow the same rules through their own manager, with numbers 1 to 3.
    for (int n = 1; n <= 3; ++n)
        Engine::get().addSetter("BarberChair[" + std::to_string(n) + "].BS_UpgradeLVL_val", [n, level](const std::string& v) {
            BarberChair* c = BarberChairManager::GET ? BarberChairManager::GET->chair(n) : nullptr;
            return c ? level(c->BS_UpgradeLVL_val, v) : std::string("no barber chairs");
        });
}

// A barber's unspent skill points by character number, for scripts that buy a skill without
// first playing the days that earn it.
void addSkillPointSetter() {
    for (int id = 1; id <= 3; ++id)
        Engine::get().addSetter("BarberChar[" + std::to_string(id) + "].SkillPoints", [id](const std::string& v) {
            char* end = nullptr;
            long n = std::strtol(v.c_str(), &end, 10);
            // The same strict parsing as for levels, with 0..99 as the range; it comes before the
            // search, so bad input changes nothing.
            if (end == v.c_str() || *end || n < 0 || n > 99) return std::string("expected 0..99, got ") + v;
            // Barbers are matched by Barber_id, not by their place in the list, and the first
            // match takes the points. If none matches, the script gets an error with the number it
            // asked for.
            for (auto* c : Engine::get().scene().findObjectsOfType<BarberChar>())
                if (c->Barber_id == id) {
                    c->SkillPoints = static_cast<int>(n);
                    return std::string();
                }
            return "no barber has the number " + std::to_string(id);
        });
}

// Registers everything and reads nothing yet. The build record is not needed, because the
// providers and setters find their objects through the managers or the scene when they are called.
// The order of these calls does not matter.
void buildShopProbes(ShopBuild&) {
    addLevelSetters();
    addSkillPointSetter();
    dumpChairs();
    dumpUpgradeView();
    dumpExitAndBack();
}

}  // namespace tw
