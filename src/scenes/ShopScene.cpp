#include "scenes/ShopScene.h"

#include <nlohmann/json.hpp>

#include "audio/SoundEffectsManager.h"
#include "barbers/Barber.h"
#include "barbers/CameraZoom.h"
#include "customers/CustomerSpwner.h"
#include "daycycle/GameEvents.h"
#include "daycycle/GameManager.h"
#include "daycycle/PlayerProgress.h"
#include "daycycle/doorSignRotate.h"
#include "daycycle/inGamePausePanel.h"
#include "frontend/MainMenu.h"
#include "frontend/setLanguage.h"
#include "frontend/warningMessage.h"
#include "platform/Engine.h"
#include "platform/Sprite.h"
#include "scenes/SceneData.h"
#include "scenes/UiFactory.h"
#include "shop/BarberChairManager.h"
#include "ui_motion/ojectBounce.h"

namespace tw {
namespace {

constexpr Vec2 kTop{0.5f, 0.0f}, kCenter{0.5f, 0.5f}, kBottom{0.5f, 1.0f};
constexpr Vec2 kTopLeft{0, 0}, kTopRight{1, 0}, kLeft{0, 0.5f};

// Shows the main menu once the scene has started. Loading a saved game takes this place
// once the save hub exists.
class ShopStartup : public Component {
protected:
    void start() override {
        if (GameManager::GET) GameManager::GET->LoadGameManager();
        if (MainMenu::GET) MainMenu::GET->MainMenuTab_MoveIn();
        if (GameManager::GET) GameManager::GET->ShowBlur();
        if (CameraZoom::GET) CameraZoom::GET->snapTo(CameraZoom::GET->menuView);
    }
};

CameraView readView(const SceneData& d) { return {d.at("position").vec3(), d.number("size")}; }

SpriteRenderer& addSprite(Scene& scene, const std::string& name, const std::string& sprite,
                          const std::string& layer, int order, Vec3 pos, Vec2 pivot) {
    SceneObject& o = scene.createObject(name);
    o.transform.localPosition = pos;
    auto& sr = o.addComponent<SpriteRenderer>();
    sr.sprite = sprite;
    sr.sortingLayer = layer;
    sr.orderInLayer = order;
    sr.pivot = pivot;
    return sr;
}

void buildSounds(Scene& scene) {
    SceneData data = SceneData::load("data/sounds.json");
    SceneObject& o = scene.createObject("SoundEffectsManager");
    // The records are read before the component is added, so its set-up finds them.
    std::vector<Sound> records;
    SceneData effects = data.at("effects");
    for (size_t i = 0; i < effects.size(); ++i) {
        SceneData e = effects.at(i);
        records.push_back({e.string("name"), e.string("file"), e.number("volume"),
                           e.at("loop").boolean()});
    }
    auto& sfx = o.addComponent<SoundEffectsManager>();
    sfx.sounds = std::move(records);
    SoundEffectsManager::setUpPlayers(sfx.sounds);
}

void buildLanguage(Scene& scene) {
    SceneObject& o = scene.createObject("Language");
    auto& lang = o.addComponent<setLanguage>();
    std::string error;
    if (!setLanguage::loadTables(lang._language, error)) throw ContentError(error);
    lang.language_val = 0;
}

}  // namespace

void buildShopScene(Scene& scene) {
    SceneData shop = SceneData::load("data/shop.json");

    // Hubs and registries first: they register when created, before anything starts.
    scene.createObject("GameEvents").addComponent<GameEvents>();
    buildSounds(scene);
    buildLanguage(scene);

    // Camera.
    SceneObject& camObj = scene.createObject("Main Camera");
    camObj.addComponent<Camera>();
    auto& zoom = camObj.addComponent<CameraZoom>();
    SceneData cam = shop.at("camera");
    zoom.menuView = readView(cam.at("menu"));
    zoom.upgradeView = readView(cam.at("upgrade"));
    zoom.playView = readView(cam.at("play"));
    zoom.moveSeconds = cam.number("moveSeconds");
    zoom.snapTo(zoom.menuView);

    // The shop as a stage.
    SceneData scenery = shop.at("scenery");
    for (size_t i = 0; i < scenery.size(); ++i) {
        SceneData s = scenery.at(i);
        Vec2 p = s.at("position").vec2();
        addSprite(scene, s.string("name"), s.string("sprite"), s.string("layer"),
                  s.at("order").integer(), {p.x, p.y, 0}, s.at("pivot").vec2());
    }

    // Managers of this stage of the game.
    auto& gm = scene.createObject("GameManager").addComponent<GameManager>();
    SceneData doors = shop.at("doors");
    gm.LeftDoorClose = doors.at("leftDoor").at("LeftDoorClose").vec3();
    gm.LeftDoorOpen = doors.at("leftDoor").at("LeftDoorOpen").vec3();
    gm.RightDoorClose = doors.at("rightDoor").at("RightDoorClose").vec3();
    gm.RightDoorOpen = doors.at("rightDoor").at("RightDoorOpen").vec3();
    gm.doorMoveSeconds = doors.number("moveSeconds");
    int doorOrder = doors.at("order").integer();
    std::string doorLayer = doors.string("layer");
    gm.leftDoor_obj = &addSprite(scene, "LeftDoor", doors.at("leftDoor").string("sprite"), doorLayer,
                                 doorOrder, gm.LeftDoorClose, {0.5f, 0.5f}).object();
    gm.rightDoor_obj = &addSprite(scene, "RightDoor", doors.at("rightDoor").string("sprite"),
                                  doorLayer, doorOrder, gm.RightDoorClose, {0.5f, 0.5f}).object();
    gm.barberExp = shop.number("barberExp");

    SceneData mat = shop.at("doorMatText");
    SceneObject& matObj = scene.createObject("DoorMatText");
    Vec2 mp = mat.at("position").vec2();
    matObj.transform.localPosition = {mp.x, mp.y, 0};
    auto& matText = matObj.addComponent<WorldText>();
    matText.size = mat.number("size");
    matText.color = mat.at("color").color();
    matText.orderInLayer = -39;
    // The door mat's word is a world label; the day controller writes it every frame.
    static TextLabel matLabel;  // never drawn: the world text mirrors it below
    (void)matLabel;

    auto& spawner = scene.createObject("CustomerSpwner").addComponent<CustomerSpwner>();
    (void)spawner;
    auto& chairs = scene.createObject("BarberChairManager").addComponent<BarberChairManager>();
    for (int n = 1; n <= 3; ++n) {
        SceneObject& st = scene.createObject("BarberStation" + std::to_string(n));
        auto& b = st.addComponent<Barber>();
        b.whichBarber = n;
        auto& c = st.addComponent<BarberChair>();
        c.isBarberChairUnlocked = n == 1;
        (n == 1 ? chairs.barber1Data : n == 2 ? chairs.barber2Data : chairs.barber3Data) = &b;
        (n == 1 ? chairs.barberChair1Data : n == 2 ? chairs.barberChair2Data : chairs.barberChair3Data) = &c;
    }
    SceneObject& progress = scene.createObject("PlayerProgress");
    auto& zar = progress.addComponent<ZAR>();
    progress.addComponent<PlayerDays>();
    progress.addComponent<playerLVL>();

    // ---- interface ----
    SceneObject& root = ui::canvas(scene, "UICanvas", 0);

    // Play HUD: clock in the middle, wallet at the left, pause at the right.
    SceneData hudData = shop.at("hud");
    gm.hudShownY = hudData.number("shownY");
    gm.hudHiddenY = hudData.number("hiddenY");
    SceneObject& hud = ui::rect(root, "IngameBarberShopPanel", kTop, {0, gm.hudShownY}, {1240, 96}, {0.5f, 0});
    ui::group(hud);
    gm.IngameBarberShopPanel = &hud;
    SceneObject& clock = ui::rect(hud, "Clock", kTop, {0, 0}, {240, 84}, {0.5f, 0});
    ui::image(clock, "sprites/ui/clock_panel.svg");
    SceneObject& clockText = ui::rect(clock, "TimeUI_tmptxt", {0.62f, 0.5f}, {0, 0}, {150, 64});
    auto& clockLabel = ui::label(clockText, "08h00", 40, ui::kTealDark);
    gm.TimeUI_tmptxt = &clockLabel;
    gm.Time_text_obj = &clockText.addComponent<ojectBounce>();

    SceneObject& wallet = ui::rect(hud, "Wallet", kTopLeft, {0, 8}, {250, 68}, {0, 0});
    ui::image(wallet, "sprites/ui/panel_dark.svg", ui::kWhite, 48).sliceScale = 0.55f;
    SceneObject& coin = ui::rect(wallet, "Coin", kLeft, {12, 0}, {52, 52}, {0, 0.5f});
    ui::image(coin, "sprites/ui/coin_zar.svg").raycastTarget = false;
    SceneObject& zarText = ui::rect(wallet, "Zar_tmptxt", kLeft, {72, 0}, {166, 60}, {0, 0.5f});
    auto& zarLabel = ui::label(zarText, "0", 34, ui::kCream);
    zarLabel.hAlign = HAlign::Left;
    zar.Zar_TMP = &zarLabel;
    SceneObject& x2 = ui::rect(hud, "DoubleCoins", kTopLeft, {262, 14}, {74, 56}, {0, 0});
    ui::image(x2, "sprites/ui/button_round_accent.svg").preserveAspect = true;
    ui::childLabel(x2, "DoubleCoinsLabel", "x2", 26, ui::kCream, true, 4).outline = 2;
    gm.doubleCoins_obj = &x2;

    auto& pausePanel = scene.createObject("inGamePausePanel").addComponent<inGamePausePanel>();
    auto pauseBtn = ui::iconButton(hud, "PauseButton", kTopRight, {-44, 44}, 80,
                                   "sprites/ui/button_round.svg", "sprites/ui/icon_pause.svg");
    pauseBtn.button->bind(&pausePanel, &inGamePausePanel::BTN_Pause, "inGamePausePanel.BTN_Pause");

    // The door sign pops up over the shop at day start and at closing time.
    SceneObject& sign = ui::rect(root, "DoorSign", kTop, {0, 250}, {100, 84});
    auto& signComp = sign.addComponent<doorSignRotate>();
    SceneData sd = shop.at("doorSign");
    signComp.rotationSpeed = sd.number("rotationSpeed");
    signComp.openPos = sd.number("openPos");
    signComp.closePos = sd.number("closePos");
    signComp.shownScale = sd.at("shownScale").vec3();
    SceneObject& faces = ui::fullScreen(sign, "Faces");
    signComp.faces = &faces;
    auto makeFace = [&](const std::string& name, Color accent, TextLabel*& top, TextLabel*& mid,
                        TextLabel*& bot) -> SceneObject& {
        SceneObject& f = ui::fullScreen(faces, name);
        auto& bg = ui::image(f, "sprites/ui/panel.svg", ui::kWhite, 48);
        bg.sliceScale = 0.1f;
        bg.raycastTarget = false;
        SceneObject& t = ui::rect(f, name + "Top", kTop, {0, 8}, {88, 16}, {0.5f, 0});
        top = &ui::label(t, "", 12, ui::kTealDark);
        SceneObject& m = ui::rect(f, name + "Mid", kTop, {0, 25}, {88, 14}, {0.5f, 0});
        mid = &ui::label(m, "", 10, ui::kInk, false);
        SceneObject& b = ui::rect(f, name + "Bot", kTop, {0, 41}, {90, 34}, {0.5f, 0});
        bot = &ui::label(b, "", 24, accent);
        return f;
    };
    signComp.openFace = &makeFace("OpenFace", Color::hex(0x2f8f5b), signComp.open_top_TMP,
                                  signComp.open_mid_TMP, signComp.open_bot_TMP);
    signComp.closeFace = &makeFace("CloseFace", Color::hex(0xc0392b), signComp.close_top_TMP,
                                   signComp.close_mid_TMP, signComp.close_bot_TMP);
    gm.doorSign = &signComp;

    // Between days: a bar at the bottom with the day to come and the play button.
    auto& menu = scene.createObject("MainMenu").addComponent<MainMenu>();
    SceneObject& upgrade = ui::rect(root, "UpgradeShop", kBottom, {0, 0}, {900, 150}, {0.5f, 1});
    ui::group(upgrade);
    upgrade.setActive(false);
    menu.UPgradeUI_GUI_OBJ = &upgrade;
    SceneObject& upPanel = ui::rect(upgrade, "Panel", kBottom, {0, -16}, {900, 120}, {0.5f, 1});
    ui::image(upPanel, "sprites/ui/panel.svg", ui::kWhite, 48).sliceScale = 0.6f;
    SceneObject& upTitle = ui::rect(upPanel, "Title", kLeft, {40, -18}, {420, 50}, {0, 0.5f});
    menu.upgradeTitle_TMP = &ui::label(upTitle, "", 34, ui::kTealDark);
    menu.upgradeTitle_TMP->hAlign = HAlign::Left;
    SceneObject& upDay = ui::rect(upPanel, "Day", kLeft, {40, 24}, {420, 40}, {0, 0.5f});
    menu.upgradeDay_TMP = &ui::label(upDay, "", 26, ui::kInk, false);
    menu.upgradeDay_TMP->hAlign = HAlign::Left;
    auto upPlay = ui::textButton(upPanel, "PlayButton", {1, 0.5f}, {-150, 0}, {240, 84},
                                 "sprites/ui/button_accent.svg", "", 36);
    upPlay.button->bind(&menu, &MainMenu::BTN_StartGame, "MainMenu.BTN_StartGame");
    menu.upgradePlay_TMP = upPlay.label;

    // The overlay behind modal panels.
    SceneObject& blur = ui::fullScreen(root, "Blur");
    ui::image(blur, "sprites/ui/blur_overlay.svg");
    blur.setActive(false);
    gm.Blur_OBJ = &blur;

    // Main menu tab: the game's name and the play button.
    SceneObject& tab = ui::rect(root, "MainMenuTab", kCenter, {0, 0}, {520, 420});
    ui::group(tab);
    tab.setActive(false);
    menu.MainMenuTab_OBJ = &tab;
    ui::image(tab, "sprites/ui/panel.svg", ui::kWhite, 48);
    SceneObject& logo = ui::rect(tab, "Logo", kTop, {0, 40}, {460, 110}, {0.5f, 0});
    auto& logoText = ui::label(logo, "Trimsworth", 76, ui::kTealDark);
    logoText.outline = 3;
    logoText.outlineColor = ui::kBrass;
    SceneObject& scissors = ui::rect(tab, "Emblem", kTop, {0, 160}, {80, 80}, {0.5f, 0});
    ui::image(scissors, "sprites/ui/icon_scissors.svg").preserveAspect = true;
    auto menuPlay = ui::textButton(tab, "PlayButton", kBottom, {0, -56}, {300, 96},
                                   "sprites/ui/button_accent.svg", "", 42);
    menuPlay.obj->getComponent<RectTransform>()->pivot = {0.5f, 1};
    menuPlay.button->bind(&menu, &MainMenu::BTN_StartGame, "MainMenu.BTN_StartGame");
    menu.menuPlay_TMP = menuPlay.label;

    // End-of-day report.
    SceneObject& report = ui::rect(root, "ReportPanel", kCenter, {0, 0}, {560, 380});
    ui::group(report);
    ui::image(report, "sprites/ui/panel.svg", ui::kWhite, 48);
    report.setActive(false);
    gm.ReportPanel_obj = &report;
    SceneObject& rTitle = ui::rect(report, "Title", kTop, {0, 30}, {500, 60}, {0.5f, 0});
    auto& reportTitle = ui::label(rTitle, "", 40, ui::kTealDark);
    SceneObject& rDay = ui::rect(report, "Day", kTop, {0, 110}, {500, 50}, {0.5f, 0});
    gm.ReportDay_TMP = &ui::label(rDay, "", 32, ui::kInk);
    SceneObject& rIncome = ui::rect(report, "Income", kTop, {0, 168}, {500, 60}, {0.5f, 0});
    gm.ReportIncome_TMP = &ui::label(rIncome, "", 44, Color::hex(0x2f8f5b));
    auto close = ui::iconButton(report, "CloseButton", kBottom, {0, -70}, 96,
                                "sprites/ui/button_round.svg", "sprites/ui/icon_check.svg");
    close.button->bind(&gm, &GameManager::BTN_Report_Close, "GameManager.BTN_Report_Close");

    // Pause panel.
    SceneObject& pause = ui::fullScreen(root, "PauseMenu");
    ui::group(pause);
    pause.setActive(false);
    gm.PauseMenu_obj = &pause;
    pausePanel._gameObject = &pause;
    ui::image(pause, "sprites/ui/blur_overlay.svg");
    SceneObject& pBox = ui::rect(pause, "Box", kCenter, {0, 0}, {520, 300});
    ui::image(pBox, "sprites/ui/panel.svg", ui::kWhite, 48);
    SceneObject& pIcon = ui::rect(pBox, "Icon", kTop, {0, 26}, {72, 72}, {0.5f, 0});
    ui::image(pIcon, "sprites/ui/icon_clock.svg").preserveAspect = true;
    auto cont = ui::textButton(pBox, "ContinueButton", kTop, {0, 150}, {380, 80},
                               "sprites/ui/button_teal.svg", "", 32);
    cont.button->bind(&pausePanel, &inGamePausePanel::BTN_UnPause, "inGamePausePanel.BTN_UnPause");
    pausePanel.continueBtnText_TMP = cont.label;
    auto back = ui::textButton(pBox, "ReturnButton", kTop, {0, 240}, {380, 80},
                               "sprites/ui/button_accent.svg", "", 30);
    back.button->bind(&gm, &GameManager::BTN_StopDay, "GameManager.BTN_StopDay");
    pausePanel.closeBtnText_TMP = back.label;

    // Warning before abandoning the day.
    auto& warn = scene.createObject("warningMessage").addComponent<warningMessage>();
    SceneObject& wPanel = ui::rect(root, "WarningPanel", kCenter, {0, 0}, {600, 360});
    ui::group(wPanel);
    wPanel.setActive(false);
    wPanel.transform.localScale = {0, 0, 0};
    warn._gameObject_obj = &wPanel;
    ui::image(wPanel, "sprites/ui/panel.svg", ui::kWhite, 48);
    SceneObject& wHead = ui::rect(wPanel, "Header", kTop, {0, 26}, {540, 56}, {0.5f, 0});
    warn.headerText_TMP = &ui::label(wHead, "", 40, Color::hex(0xc0392b));
    SceneObject& wBody = ui::rect(wPanel, "Body", kTop, {0, 92}, {520, 130}, {0.5f, 0});
    warn.bodyText_TMP = &ui::label(wBody, "", 26, ui::kInk, false);
    auto yes = ui::iconButton(wPanel, "AcceptButton", kBottom, {-90, -70}, 96,
                              "sprites/ui/button_round_accent.svg", "sprites/ui/icon_check.svg");
    yes.button->bind(&gm, &GameManager::CloseTheShop, "GameManager.CloseTheShop");
    auto no = ui::iconButton(wPanel, "CancelButton", kBottom, {90, -70}, 96,
                             "sprites/ui/button_round.svg", "sprites/ui/icon_close.svg");
    no.button->bind(&warn, &warningMessage::Move_OUT, "warningMessage.Move_OUT");

    // Texts that follow the language: the report title and the door mat.
    struct LiveTexts : Component {
        TextLabel* reportTitle = nullptr;
        WorldText* mat = nullptr;
        void update() override {
            const Words& w = currentWords();
            if (reportTitle) reportTitle->text = w.dayCompleted_txt;
            if (mat) mat->text = w.welcome_txt;
        }
    };
    auto& live = scene.createObject("LiveTexts").addComponent<LiveTexts>();
    live.reportTitle = &reportTitle;
    live.mat = &matText;

    scene.createObject("ShopStartup").addComponent<ShopStartup>();

    // What scripts and tests can observe.
    Engine::get().addDumpProvider("GameManager", [] {
        nlohmann::json j;
        auto* g = GameManager::GET;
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
        if (g->leftDoor_obj) j["leftDoor_x"] = g->leftDoor_obj->transform.localPosition.x;
        if (g->rightDoor_obj) j["rightDoor_x"] = g->rightDoor_obj->transform.localPosition.x;
        if (g->IngameBarberShopPanel) j["IngameBarberShopPanel"] = g->IngameBarberShopPanel->activeSelf();
        if (g->PauseMenu_obj) j["PauseMenu_obj"] = g->PauseMenu_obj->activeSelf();
        return j;
    });
    Engine::get().addDumpProvider("Time", [] {
        auto& t = Engine::get().time();
        return nlohmann::json{{"timeScale", t.timeScale}, {"time", t.time}, {"frameCount", t.frameCount}};
    });
    Engine::get().addDumpProvider("PlayerDays", [] {
        return nlohmann::json{{"days_val", PlayerDays::GET ? PlayerDays::GET->days_val : 0}};
    });
    Engine::get().addDumpProvider("Audio", [] {
        nlohmann::json played = nlohmann::json::array();
        auto& h = Engine::get().audio().history();
        for (size_t i = h.size() > 30 ? h.size() - 30 : 0; i < h.size(); ++i) played.push_back(h[i].clip);
        return nlohmann::json{{"played", played}, {"count", h.size()}};
    });
    Engine::get().addDumpProvider("setLanguage", [] {
        return nlohmann::json{{"language_val", setLanguage::GET ? setLanguage::GET->language_val : 0}};
    });
}

void registerGameScenes() { Engine::get().registerScene("Shop", buildShopScene); }

}  // namespace tw
