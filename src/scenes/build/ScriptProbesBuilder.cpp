// What scripts and tests can observe (the dump, keyed by class and field names) and the values
// they may set where no control exists yet.
#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "barbers/Barber.h"
#include "barbers/BarberChar.h"
#include "customers/CustomerMovement.h"
#include "customers/CustomerSpwner.h"
#include "customers/Customerbehavior.h"
#include "daycycle/GameDifficulty.h"
#include "daycycle/GameManager.h"
#include "daycycle/PlayerDays.h"
#include "daycycle/ZAR.h"
#include "daycycle/gameOverPanel.h"
#include "daycycle/playerLVL.h"
#include "frontend/LoadingScreen.h"
#include "frontend/MainMenu.h"
#include "frontend/setLanguage.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/Ui.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"
#include "shop/BarberChairManager.h"
#include "shop/WaitChair.h"

namespace tw {
namespace {

// Returns an empty string on success and the reason otherwise, which is the result the setters
// below pass on. Matching is exact, so "True" or an empty value is refused, and a refused value
// leaves the target unchanged.
std::string setBool(bool& target, const std::string& v) {
    if (v == "true" || v == "1") target = true;
    else if (v == "false" || v == "0") target = false;
    else return "expected true or false, got " + v;
    return "";
}

// The providers capture nothing and look their objects up at each dump, so they report whatever
// exists at that moment and can be registered at any point of the build.
void dumpDayAndCustomers() {
    Engine::get().addDumpProvider("GameManager", [] {
        nlohmann::json j;
        auto* g = GameManager::GET;
        // Without a GameManager the result is a JSON null, whereas the CustomerSpwner provider
        // gives an empty object.
        if (!g) return j;
        j["barState"] = toString(g->barState);
        j["Currenttime_val"] = g->Currenttime_val;
        j["TimeUI_tmptxt"] = g->TimeUI_tmptxt ? g->TimeUI_tmptxt->text : "";
        j["isDoorOpen"] = g->isDoorOpen;
        j["timer"] = g->timer;
        j["TodaysTotalCustomer"] = g->TodaysTotalCustomer;
        j["TotalCustomersLeft"] = g->TotalCustomersLeft;
        j["TotalCustomersWaiting"] = g->TotalCustomersWaiting;
        j["nextCustomer"] = g->nextCustomer;
        j["currentCustomer"] = GameManager::currentCustomer;
        j["bank"] = g->bank;
        j["totalincometoday_float"] = g->totalincometoday_float;
        j["totalgrade_val"] = g->totalgrade_val;
        j["whichBarberchair"] = g->whichBarberchair;
        j["showBlur"] = g->showBlur;
        // Fields behind an optional pointer are left out when it is null, so a script has to allow
        // for the missing key.
        if (g->leftDoor_obj) j["leftDoor_x"] = g->leftDoor_obj->transform.localPosition.x;
        if (g->rightDoor_obj) j["rightDoor_x"] = g->rightDoor_obj->transform.localPosition.x;
        if (g->IngameBarberShopPanel) j["IngameBarberShopPanel"] = g->IngameBarberShopPanel->activeSelf();
        if (g->PauseMenu_obj) j["PauseMenu_obj"] = g->PauseMenu_obj->activeSelf();
        return j;
    });
    Engine::get().addDumpProvider("CustomerSpwner", [] {
        auto* sp = CustomerSpwner::GET;
        if (!sp) return nlohmann::json::object();
        nlohmann::json j;
        // Builds the keys isWaitChair1open to isWaitChair5open; chairs are counted from 1.
        for (int n = 1; n <= 5; ++n) j["isWaitChair" + std::to_string(n) + "open"] = sp->isWaitChairOpen(n);
        j["spawnDelay"] = sp->spawnDelay;
        // The pending call is looked up by its name as text, so renaming SpwnCustomer has to be
        // matched here.
        j["spawning"] = sp->isInvoking("SpwnCustomer");
        return j;
    });
    Engine::get().addDumpProvider("Customers", [] {
        nlohmann::json list = nlohmann::json::array();
        // The scene may only be asked for once one exists; until then the list is empty.
        if (!Engine::get().hasScene()) return list;
        auto customers = Engine::get().scene().findObjectsOfType<Customerbehavior>();
        // Sorted by queue number, so the listing does not depend on the order in which the scene
        // returns its objects.
        std::sort(customers.begin(), customers.end(), [](auto* a, auto* b) {
            return a->CustomerOrderNumber < b->CustomerOrderNumber;
        });
        for (auto* c : customers) {
            Vec3 p = c->object().worldPosition();
            auto* mv = c->customerMovement;
            // whatishedoing goes out as a name and EmotionsLVL as a plain number. A customer
            // without a movement component shows an empty layer and waypoint 0.
            list.push_back({{"CustomerOrderNumber", c->CustomerOrderNumber},
                            {"whatishedoing", toString(c->whatishedoing)},
                            {"whichWaitchair", c->whichWaitchair},
                            {"whichBarberchair", c->whichBarberchair},
                            {"isNextCustomer", c->isNextCustomer},
                            {"EmotionsLVL", static_cast<int>(c->EmotionsLVL)},
                            {"EmotionsXP", c->EmotionsXP},
                            {"layer", mv ? mv->layer() : ""},
                            {"waypointIndex", mv ? mv->waypointIndex : 0},
                            {"x", p.x},
                            {"y", p.y}});
        }
        return list;
    });
}

void dumpStations() {
    Engine::get().addDumpProvider("Barber", [] {
        nlohmann::json list = nlohmann::json::array();
        auto* m = BarberChairManager::GET;
        // The test of m in the loop condition makes the list empty when there is no manager.
        // Otherwise it has three entries, for stations 1 to 3 in that order.
        for (int n = 1; n <= 3 && m; ++n) {
            Barber* b = m->station(n);
            BarberChair* c = m->chair(n);
            list.push_back({{"whichBarber", n},
                            {"BarberName", b->barber ? b->barber->BarberName : ""},
                            {"BarStoolStates", toString(b->BarStoolStates)},
                            {"isBarberChairopen", b->isBarberChairopen},
                            {"isBarberBusy", b->isBarberBusy},
                            {"StartCut", b->StartCut},
                            {"CustomerRequest", b->CustomerRequest},
                            {"BSHairCutCost_val", b->BSHairCutCost_val},
                            {"CuttingStage_val", b->CuttingStage_val},
                            {"MaxCuttingStage_val", b->MaxCuttingStage_val},
                            {"hairstylePercentage_val", b->hairstylePercentage_val},
                            {"WrongHairCut", b->WrongHairCut},
                            {"isBarberZoomIN", b->isBarberZoomIN},
                            {"barberDayExp", b->barberDayExp},
                            {"paymentText", b->lastPaymentText},
                            {"tipText", b->lastTipText},
                            {"isBarberChairUnlocked", c && c->isBarberChairUnlocked}});
        }
        return list;
    });
    Engine::get().addDumpProvider("gameOverPanel", [] {
        auto* o = gameOverPanel::GET;
        auto* g = GameManager::GET;
        // Needs both objects because the report's labels belong to the GameManager, while the
        // timer and the close button belong to gameOverPanel.
        if (!o || !g) return nlohmann::json::object();
        auto text = [](TextLabel* t) { return t ? t->text : std::string(); };
        // Close_BTN uses activeInHierarchy because the button hides along with the offer panel
        // around it, while its own flag may stay on. The report entry reads only the panel's own
        // flag.
        return nlohmann::json{{"day", text(g->ReportDay_TMP)},
                              {"income", text(g->ReportIncome_TMP)},
                              {"grade", text(g->ReportGrade_TMP)},
                              {"level", text(g->currentLVL_TMP)},
                              {"timer", text(o->Timer_text)},
                              {"Close_BTN", o->Close_BTN && o->Close_BTN->activeInHierarchy()},
                              {"report", g->ReportPanel_obj && g->ReportPanel_obj->activeSelf()}};
    });
    Engine::get().addDumpProvider("BarberChar", [] {
        nlohmann::json list = nlohmann::json::array();
        if (!Engine::get().hasScene()) return list;
        for (auto* c : Engine::get().scene().findObjectsOfType<BarberChar>()) {
            // storedXP is read from the settings under the key the barber holds in SaveBarberXP,
            // so a script can compare the saved value with the live currentXP.
            list.push_back({{"BarberName", c->BarberName}, {"Barber_id", c->Barber_id}, {"currentLvL", c->currentLvL},
                            {"currentXP", c->currentXP}, {"SkillPoints", c->SkillPoints},
                            {"whichBarberChair", c->whichBarberChair}, {"cuttingEdgeLVL", c->cuttingEdgeLVL},
                            {"UntangledLVL", c->UntangledLVL}, {"CharismaLVL", c->CharismaLVL},
                            {"storedXP", Engine::get().settings().getFloat(c->SaveBarberXP)}});
        }
        return list;
    });
}

// Unlike the dumps, these setters capture chair and barber pointers once, at registration. The
// managers' fields must therefore be filled beforehand, and the objects must live as long as the
// setters can be called.
void addSetters(BarberChairManager& chairs, WaitChairManager& waitChairs) {
    for (int n = 1; n <= 3; ++n) {
        // Picks the barber and chair of the same station: for n = 2, barber2Data and
        // barberChair2Data, set through "Barber[2]" and "BarberChair[2]".
        Barber* b = n == 1 ? chairs.barber1Data : n == 2 ? chairs.barber2Data : chairs.barber3Data;
        BarberChair* c = n == 1 ? chairs.barberChair1Data : n == 2 ? chairs.barberChair2Data : chairs.barberChair3Data;
        std::string key = "Barber[" + std::to_string(n) + "]";
        Engine::get().addSetter(key + ".isBarberChairopen", [b](const std::string& v) { return setBool(b->isBarberChairopen, v); });
        // As buying the chair would: an unlocked chair brings its barber.
        Engine::get().addSetter("BarberChair[" + std::to_string(n) + "].isBarberChairUnlocked",
                                [b, c](const std::string& v) {
                                    std::string why = setBool(c->isBarberChairUnlocked, v);
                                    // Runs only when the value was accepted and leaves the chair
                                    // unlocked. Setting true on a chair that is already unlocked
                                    // calls LoadBarber again; setting false only clears the flag.
                                    if (why.empty() && c->isBarberChairUnlocked) b->LoadBarber();
                                    return why;
                                });
    }
    for (int n = 1; n <= 5; ++n) {
        // Names count from 1 and the array from 0, so WaitChair[5] is element 4.
        WaitChair* c = waitChairs.waitChairData[static_cast<size_t>(n - 1)];
        Engine::get().addSetter("WaitChair[" + std::to_string(n) + "].isWaitChairUnlocked",
                                [c](const std::string& v) { return setBool(c->isWaitChairUnlocked, v); });
    }
    // A customer's impatience, by queue number: sends it storming out from its waiting chair.
    Engine::get().addSetter("Customer.EmotionsXP", [](const std::string& v) -> std::string {
        int number = 0;
        float xp = 0;
        // Both numbers must convert: "3 0.5" gives customer 3 the value 0.5, while "3" alone
        // converts one and is refused. Text after the second number is ignored.
        if (std::sscanf(v.c_str(), "%d %f", &number, &xp) != 2) return "expected NUMBER VALUE";
        for (auto* c : Engine::get().scene().findObjectsOfType<Customerbehavior>())
            if (c->CustomerOrderNumber == number) {
                // Stops at the first customer with that number; a later one sharing it would keep
                // its value.
                c->EmotionsXP = xp;
                return "";
            }
        // Reached only when no customer matched, so a script learns that nothing was changed.
        return "no customer has the number " + std::to_string(number);
    });
}

void dumpProgress() {
    Engine::get().addDumpProvider("Time", [] {
        auto& t = Engine::get().time();
        return nlohmann::json{{"timeScale", t.timeScale}, {"time", t.time}, {"frameCount", t.frameCount}};
    });
    Engine::get().addDumpProvider("PlayerDays", [] {
        // With no PlayerDays the value reads 0; the wallet and game mode below fall back the same
        // way.
        return nlohmann::json{{"CurrentDay_val", PlayerDays::d ? PlayerDays::d->CurrentDay_val : 0}};
    });
    Engine::get().addDumpProvider("ZAR", [] { return nlohmann::json{{"Zar", ZAR::z ? ZAR::z->Zar : 0}}; });
    Engine::get().addDumpProvider("playerLVL", [] {
        auto* l = playerLVL::GET;
        if (!l) return nlohmann::json::object();
        return nlohmann::json{{"PlayerLVL_val", l->PlayerLVL_val}, {"PlayerXP_val", l->PlayerXP_val},
                              {"dayXP_val", l->dayXP_val}, {"PlayerMaxLVLXP_val", l->PlayerMaxLVLXP_val}};
    });
    Engine::get().addDumpProvider("GameDifficulty", [] {
        return nlohmann::json{{"gameMode", GameDifficulty::GET ? GameDifficulty::GET->gameMode : 0}};
    });
    Engine::get().addDumpProvider("LoadingScreen", [] {
        auto* l = LoadingScreen::ls;
        if (!l) return nlohmann::json::object();
        return nlohmann::json{{"ls_txt", l->ls_txt ? l->ls_txt->text : ""},
                              {"shown", l->panel && l->panel->activeSelf()}};
    });
    Engine::get().addDumpProvider("MainMenu", [] {
        auto* m = MainMenu::GET;
        // Reads false alike for a missing menu, a missing tab and a hidden tab.
        bool tab = m && m->MainMenuTab_OBJ && m->MainMenuTab_OBJ->activeSelf();
        return nlohmann::json{{"MainMenuTab_OBJ", tab}};
    });
    Engine::get().addDumpProvider("Audio", [] {
        nlohmann::json played = nlohmann::json::array();
        auto& h = Engine::get().audio().history();
        // Lists the last 30 clips, oldest first: a history of 45 starts at index 15, one of 12 at
        // 0. The size is tested before subtracting because it is unsigned, and 12 - 30 would wrap
        // to a huge index. "count" still gives the full history size.
        for (size_t i = h.size() > 30 ? h.size() - 30 : 0; i < h.size(); ++i) played.push_back(h[i].clip);
        return nlohmann::json{{"played", played}, {"count", h.size()}};
    });
    Engine::get().addDumpProvider("setLanguage", [] {
        auto* l = setLanguage::GET;
        return nlohmann::json{{"language_val", l ? l->language_val : 0},
                              {"gamelanguage", l ? l->words().gamelanguage : ""}};
    });
}

}  // namespace

// b.chairs and b.waitChairs are dereferenced here, so this has to come after the stations are
// built.
void buildScriptProbes(ShopBuild& b) {
    dumpDayAndCustomers();
    dumpStations();
    addSetters(*b.chairs, *b.waitChairs);
    dumpProgress();
    buildShopProbes(b);
}

}  // namespace tw
