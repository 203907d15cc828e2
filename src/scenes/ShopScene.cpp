#include "scenes/ShopScene.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "audio/SoundEffectsManager.h"
#include "barbers/Barber.h"
#include "barbers/CameraZoom.h"
#include "customers/CustomerSpwner.h"
#include "daycycle/GameEvents.h"
#include "daycycle/GameManager.h"
#include "audio/AudioEvents.h"
#include "barbers/AutomaticCutter.h"
#include "ads_social/AdsManager.h"
#include "barbers/BarberChar.h"
#include "barbers/BarberEvents.h"
#include "barbers/barberMenu.h"
#include "barbers/barberPool.h"
#include "daycycle/gameOverPanel.h"
#include "ui_motion/GUITween.h"
#include "barbers/CutOrder.h"
#include "barbers/HairCuts.h"
#include "barbers/Tool.h"
#include "barbers/tools.h"
#include "platform/Animator.h"
#include "shop/Tool_Shop.h"
#include "ui_motion/barberButtonsPanel.h"
#include "barbers/objectPool.h"
#include "customers/CustomerEvents.h"
#include "customers/CustomerMovement.h"
#include "customers/Customerbehavior.h"
#include "customers/getCustomer.h"
#include "daycycle/Grade.h"
#include "scenes/PersonRig.h"
#include "shop/WaitChair.h"
#include "audio/BgMusicManager.h"
#include "daycycle/GameDifficulty.h"
#include "daycycle/PlayerDays.h"
#include "daycycle/ZAR.h"
#include "daycycle/playerLVL.h"
#include "frontend/LangPanel.h"
#include "frontend/LoadingScreen.h"
#include "persistence/SaveGame.h"
#include "persistence/Saves.h"
#include "ui_motion/StrechTextOBJ.h"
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

// Scene positions are written in art units (100 SVG pixels); the world is `worldScale` times
// larger, which sets the pace of walking speeds given in world units.
float gWorld = 1;

Vec3 world(Vec3 art) { return art * gWorld; }

SpriteRenderer& addSprite(Scene& scene, const std::string& name, const std::string& sprite,
                          const std::string& layer, int order, Vec3 pos, Vec2 pivot) {
    SceneObject& o = scene.createObject(name);
    o.transform.localPosition = world(pos);
    auto& sr = o.addComponent<SpriteRenderer>();
    sr.pixelsPerUnit = 100 / gWorld;
    sr.sprite = sprite;
    sr.sortingLayer = layer;
    sr.orderInLayer = order;
    sr.pivot = pivot;
    return sr;
}

std::vector<Sound> readSounds(const SceneData& list) {
    std::vector<Sound> records;
    for (size_t i = 0; i < list.size(); ++i) {
        SceneData e = list.at(i);
        records.push_back({e.string("name"), e.string("file"), e.number("volume"), e.at("loop").boolean()});
    }
    return records;
}

BgMusicManager& buildSounds(Scene& scene) {
    SceneData data = SceneData::load("data/sounds.json");
    SceneObject& o = scene.createObject("SoundEffectsManager");
    auto& sfx = o.addComponent<SoundEffectsManager>();
    sfx.sounds = readSounds(data.at("effects"));
    SoundEffectsManager::setUpPlayers(sfx.sounds);
    scene.createObject("AudioEvents").addComponent<AudioEvents>();
    auto& music = scene.createObject("BgMusicManager").addComponent<BgMusicManager>();
    music.sounds = readSounds(data.at("music"));
    return music;
}

// A label with its squash-and-stretch bounce.
StrechTextOBJ& stretchLabel(TextLabel& label) {
    auto& st = label.object().addComponent<StrechTextOBJ>();
    st.text = &label;
    st.BaseColor = label.color;
    return st;
}

void buildLanguage(Scene& scene) {
    SceneObject& o = scene.createObject("Language");
    auto& lang = o.addComponent<setLanguage>();
    std::string error;
    if (!setLanguage::loadTables(lang._language, error)) throw ContentError(error);
    lang.language_val = 0;
}

// The routes, scaled to the world; every customer walks these.
CustomerRoutes gRoutes;

void loadRoutes(Vec3& spawnPoint) {
    SceneData data = SceneData::load("data/routes.json");
    spawnPoint = world(data.at("spawnPoint").vec3());
    gRoutes.clear();
    SceneData routes = data.at("routes");
    for (auto& info : CustomerMovement::allRoutes()) {
        SceneData r = routes.at(info.name);
        std::vector<Vec3> points;
        for (size_t i = 0; i < r.size(); ++i) points.push_back(world(r.at(i).vec3()));
        if (static_cast<int>(points.size()) < info.arrival)
            r.fail("needs at least " + std::to_string(info.arrival) + " waypoints");
        gRoutes[info.name] = std::move(points);
    }
}

std::string setBool(bool& target, const std::string& v) {
    if (v == "true" || v == "1") target = true;
    else if (v == "false" || v == "0") target = false;
    else return "expected true or false, got " + v;
    return "";
}

}  // namespace

void buildShopScene(Scene& scene) {
    SceneData shop = SceneData::load("data/shop.json");
    gWorld = shop.number("worldScale");
    if (gWorld <= 0) shop.at("worldScale").fail("must be above 0");

    // Hubs and registries first: they register when created, before anything starts.
    scene.createObject("GameEvents").addComponent<GameEvents>();
    scene.createObject("Saves").addComponent<Saves>();
    auto& music = buildSounds(scene);
    buildLanguage(scene);

    // Camera: a rig that moves between the views and a carrier whose z is the zoom.
    SceneObject& camObj = scene.createObject("Main Camera");
    camObj.addComponent<Camera>();
    auto& zoom = camObj.addComponent<CameraZoom>();
    SceneObject& carrier = scene.createObject("ZoomCarrier");
    zoom.newcam = &carrier;
    zoom.oldcam = &camObj;
    SceneData cam = shop.at("camera");
    for (size_t i = 0; i < 9; ++i) zoom.Target[i] = world(cam.at("Target").at(i).vec3());
    for (auto& t : zoom.Target) t.z = -10;
    zoom.speed = cam.number("speed");
    if (auto e = easeFromName(cam.string("easeIN"))) zoom.easeIN = *e; else cam.at("easeIN").fail("is no curve name");
    if (auto e = easeFromName(cam.string("easeOut"))) zoom.easeOut = *e; else cam.at("easeOut").fail("is no curve name");
    zoom.snapToMainMenu();
    scene.createObject("ZoomOut").addComponent<ZoomOut>();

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
    gm.LeftDoorClose = world(doors.at("leftDoor").at("LeftDoorClose").vec3());
    gm.LeftDoorOpen = world(doors.at("leftDoor").at("LeftDoorOpen").vec3());
    gm.RightDoorClose = world(doors.at("rightDoor").at("RightDoorClose").vec3());
    gm.RightDoorOpen = world(doors.at("rightDoor").at("RightDoorOpen").vec3());
    gm.doorMoveSeconds = doors.number("moveSeconds");
    int doorOrder = doors.at("order").integer();
    std::string doorLayer = doors.string("layer");
    gm.leftDoor_obj = &addSprite(scene, "LeftDoor", doors.at("leftDoor").string("sprite"), doorLayer,
                                 doorOrder, doors.at("leftDoor").at("LeftDoorClose").vec3(), {0.5f, 0.5f}).object();
    gm.rightDoor_obj = &addSprite(scene, "RightDoor", doors.at("rightDoor").string("sprite"),
                                  doorLayer, doorOrder, doors.at("rightDoor").at("RightDoorClose").vec3(), {0.5f, 0.5f}).object();
    gm.barberExp = shop.number("barberExp");

    SceneData mat = shop.at("doorMatText");
    SceneObject& matObj = scene.createObject("DoorMatText");
    Vec2 mp = mat.at("position").vec2();
    matObj.transform.localPosition = world({mp.x, mp.y, 0});
    auto& matText = matObj.addComponent<WorldText>();
    matText.size = mat.number("size") * gWorld;
    matText.maxWidth = 1.6f * gWorld;
    matText.color = mat.at("color").color();
    matText.orderInLayer = -39;

    scene.createObject("CustomerEvents").addComponent<CustomerEvents>();
    scene.createObject("BarberEvents").addComponent<BarberEvents>();
    scene.createObject("AdsManager").addComponent<AdsManager>();
    scene.createObject("Grade").addComponent<Grade>();

    // Waiting chairs: one picture per level; a locked chair shows none.
    auto& waitChairs = scene.createObject("WaitChairManager").addComponent<WaitChairManager>();
    SceneData wcData = shop.at("waitChairs");
    for (int n = 1; n <= 5; ++n) {
        Vec2 p = wcData.at("positions").at(static_cast<size_t>(n - 1)).vec2();
        SceneObject& wcObj = scene.createObject("WaitChair" + std::to_string(n));
        auto& wc = wcObj.addComponent<WaitChair>();
        wc.whichChair = static_cast<float>(n);
        wc.NameSaveSlots();
        wc.isWaitChairUnlocked = n == 1;
        for (int l = 0; l < 4; ++l) {
            auto& sr = addSprite(scene, "WaitChair" + std::to_string(n) + "_LVL" + std::to_string(l + 1),
                                 wcData.at("sprites").at(static_cast<size_t>(l)).string(), "Default",
                                 wcData.at("order").integer(), {p.x, p.y, 0}, {0.5f, 0});
            sr.object().setParent(&wcObj);
            wc.LVl_chair_obj[static_cast<size_t>(l)] = &sr.object();
        }
        waitChairs.waitChairData[static_cast<size_t>(n - 1)] = &wc;
    }

    // Barber chairs with their work stations and the sensor on each seat.
    auto& chairs = scene.createObject("BarberChairManager").addComponent<BarberChairManager>();
    SceneData bcData = shop.at("barberChairs");
    for (int n = 1; n <= 3; ++n) {
        Vec2 p = bcData.at("positions").at(static_cast<size_t>(n - 1)).vec2();
        SceneObject& st = scene.createObject("BarberStation" + std::to_string(n));
        auto& b = st.addComponent<Barber>();
        b.whichBarber = n;
        b.automaticCutter = &st.addComponent<AutomaticCutter>();
        auto& c = st.addComponent<BarberChair>();
        c.whichChair = static_cast<float>(n);
        c.Chair_id = n - 1;
        c.NameSaveSlots();
        c.isBarberChairUnlocked = n == 1;
        for (int l = 0; l < 4; ++l) {
            auto& sr = addSprite(scene, "BarberChair" + std::to_string(n) + "_LVL" + std::to_string(l + 1),
                                 bcData.at("sprites").at(static_cast<size_t>(l)).string(), "Default",
                                 bcData.at("order").integer(), {p.x, p.y, 0}, {0.5f, 0});
            sr.object().setParent(&st);
            c.LVl_chair_obj[static_cast<size_t>(l)] = &sr.object();
        }
        SceneObject& seat = scene.createObject("Seat" + std::to_string(n), &st);
        seat.transform.localPosition = world({p.x, p.y, 0});
        auto& sensor = seat.addComponent<getCustomer>();
        sensor.barber = &b;
        sensor.radius = bcData.number("sensorRadius") * gWorld;
        (n == 1 ? chairs.barber1Data : n == 2 ? chairs.barber2Data : chairs.barber3Data) = &b;
        (n == 1 ? chairs.barberChair1Data : n == 2 ? chairs.barberChair2Data : chairs.barberChair3Data) = &c;
    }

    // Customers: spawned from a pool at the spawn point, walking the routes.
    Vec3 spawnPoint;
    loadRoutes(spawnPoint);
    SceneData rig = SceneData::load("data/people_rig.json");
    SceneObject& spawnerObj = scene.createObject("CustomerSpwner");
    auto& spawner = spawnerObj.addComponent<CustomerSpwner>();
    SceneData sp = shop.at("spawner");
    spawner.spawnTime = sp.number("spawnTime");
    spawner.spawnDelay = sp.number("spawnDelay");
    spawner.GM = &gm;
    SceneObject& spawnAt = scene.createObject("CustomerSpwnPoint", &spawnerObj);
    spawnAt.transform.localPosition = spawnPoint;
    spawner.CustomerSpwnPoint = &spawnAt;
    auto& customerPool = scene.createObject("CustomerPool").addComponent<objectPool>();
    customerPool.objectToPool = customerTemplate(rig, gWorld, &gRoutes);
    customerPool.copyName = "Customer";
    customerPool.startAmount = sp.at("poolStartAmount").integer();
    spawner.theCustomerPool = &customerPool;

    // The barbers: one pool per character, standing beside their chairs.
    auto& barbers = scene.createObject("barberPool").addComponent<barberPool>();
    barbers.pool.assign(4, nullptr);
    const char* barberNames[3] = {"Arthur", "Lerato", "Edwil"};
    for (int id = 1; id <= 3; ++id) {
        auto& pool = scene.createObject(std::string("Pool") + barberNames[id - 1]).addComponent<objectPool>();
        pool.objectToPool = barberTemplate(rig, gWorld, barberNames[id - 1], id);
        pool.copyName = barberNames[id - 1];
        pool.startAmount = 1;
        barbers.pool[static_cast<size_t>(id)] = &pool;
    }
    for (size_t i = 0; i < 3; ++i) {
        Vec2 seat = bcData.at("positions").at(i).vec2();
        barbers.Barber_pos[i] = world({seat.x + bcData.number("barberOffsetX"), seat.y, 0});
    }
    SceneObject& progress = scene.createObject("PlayerProgress");
    auto& zar = progress.addComponent<ZAR>();
    auto& days = progress.addComponent<PlayerDays>();
    auto& level = progress.addComponent<playerLVL>();
    auto& mode = progress.addComponent<GameDifficulty>();
    SceneObject& saveObj = scene.createObject("SaveGame");
    auto& save = saveObj.addComponent<SaveGame>();
    save.GM = &gm;
    saveObj.addComponent<newgame>().bgMusic = &music;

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
    zar.playZar_TMP = &zarLabel;
    zar.Zar_play_obj = &stretchLabel(zarLabel);
    SceneObject& x2 = ui::rect(hud, "DoubleCoins", kTopLeft, {262, 14}, {74, 56}, {0, 0});
    ui::image(x2, "sprites/ui/button_round_accent.svg").preserveAspect = true;
    ui::childLabel(x2, "DoubleCoinsLabel", "x2", 26, ui::kCream, true, 4).outline = 2;
    gm.doubleCoins_obj = &x2;

    auto& pausePanel = scene.createObject("inGamePausePanel").addComponent<inGamePausePanel>();
    auto pauseBtn = ui::iconButton(hud, "PauseButton", kTopRight, {-44, 44}, 80,
                                   "sprites/ui/button_round.svg", "sprites/ui/icon_pause.svg");
    pauseBtn.button->bind(&pausePanel, &inGamePausePanel::BTN_Pause, "inGamePausePanel.BTN_Pause");

    // ---- haircuts: hairstyles, cutting orders, tools, the cutting menu ----
    auto& haircuts = scene.createObject("HairCuts").addComponent<HairCuts>();
    {
        SceneData hs = SceneData::load("data/hairstyles.json").at("hairstyles");
        if (hs.size() != 18) hs.fail("must list the 18 hairstyles");
        for (size_t i = 0; i < hs.size(); ++i) {
            SceneData h = hs.at(i);
            SceneObject& o = scene.createObject("HairStyle" + std::to_string(i), &haircuts.object());
            auto& style = o.addComponent<HairStyle>();
            style.id = static_cast<int>(i);
            style.displayName = h.string("name");
            style.UnlockReq = h.at("UnlockReq").integer();
            style.smallHair_spr = h.string("small");
            style.CalCosts();
            auto& changer = o.addComponent<haircut_spriteChanger>();
            changer.smallHair_spr = h.string("smallHair_spr");
            changer.medLargeHair_spr = h.string("medLargeHair_spr");
            changer.Wrong_small_spr = h.string("Wrong_small_spr");
            changer.Wrong_medLarge_spr = h.string("Wrong_medLarge_spr");
            style.changer = &changer;
            haircuts.hairstyles.push_back(&style);
        }
    }
    for (auto& def : CutOrder::definitions())
        scene.createObject(def.name).addComponent<CutOrder>(def.name, def.steps, def.autoSteps);
    auto& toolRegistry = scene.createObject("tools").addComponent<tools>();

    // The set-up panel at the right of a close-up: the request, the tools and the way back.
    SceneObject& setup = ui::rect(root, "BarberSetUP", {1, 0.5f}, {-20, 30}, {430, 600}, {1, 0.5f});
    ui::group(setup);
    setup.setActive(false);
    gm.BarberSetUP_OBJ = &setup;
    auto& cmenu = setup.addComponent<cuttingMenu>();
    cmenu._gameObject_obj = &setup;
    ui::image(setup, "sprites/ui/panel.svg", ui::kWhite, 48).sliceScale = 0.7f;
    SceneObject& reqRow = ui::rect(setup, "Request", kTop, {0, 22}, {390, 96}, {0.5f, 0});
    SceneObject& reqText = ui::rect(reqRow, "HairstyleRequest_TMP", kLeft, {10, 0}, {240, 60}, {0, 0.5f});
    cmenu.HairstyleRequest_TMP = &ui::label(reqText, "", 30, ui::kTealDark);
    cmenu.HairstyleRequest_TMP->hAlign = HAlign::Left;
    SceneObject& reqPic = ui::rect(reqRow, "requestIMG", {1, 0.5f}, {-10, 0}, {96, 96}, {1, 0.5f});
    auto& reqImg = ui::image(reqPic, "sprites/ui/button_round.svg");
    reqImg.preserveAspect = true;
    SceneObject& reqStyle = ui::rect(reqPic, "Style", kCenter, {0, 0}, {80, 80});
    auto& requestPicture = ui::image(reqStyle, "");
    requestPicture.preserveAspect = true;
    requestPicture.raycastTarget = false;
    SceneObject& grid = ui::rect(setup, "Tools", kTop, {0, 130}, {400, 380}, {0.5f, 0});
    gm.cuttingMenu_obj = &grid;
    {
        SceneData ts = SceneData::load("data/tools.json").at("tools");
        for (size_t i = 0; i < ts.size(); ++i) {
            SceneData t = ts.at(i);
            std::string name = t.string("name");
            float col = static_cast<float>(i % 3), row = static_cast<float>(i / 3);
            SceneObject& btnObj = ui::rect(grid, "Tool_" + name, kTopLeft, {14 + col * 128, 4 + row * 126}, {118, 118}, {0, 0});
            auto& bg = ui::image(btnObj, "sprites/ui/tool_button.svg");
            auto& shop = btnObj.addComponent<Tool_Shop>();
            shop.whichTool = static_cast<WhichTool>(t.at("kind").integer());
            shop.lvl1WaitTime = t.at("times").at(0).number();
            shop.lvl2WaitTime = t.at("times").at(1).number();
            shop.lvl3WaitTime = t.at("times").at(2).number();
            shop.lvl4WaitTime = t.at("times").at(3).number();
            auto& tool = btnObj.addComponent<Tool>();
            tool.toolsData = &shop;
            tool.whichTool = toolName(shop.whichTool);
            auto& b = btnObj.addComponent<Button>();
            b.targetGraphic = &bg;
            b.bind(&tool, &Tool::BTN_Pressed, buttonAddress("Tool", tool.whichTool, "BTN_Pressed"));
            SceneObject& iconObj = ui::rect(btnObj, "Icon", kCenter, {0, -6}, {70, 70});
            auto& icon = ui::image(iconObj, t.string("sprite"));
            icon.preserveAspect = true;
            icon.raycastTarget = false;
            tool.Bg_img_obj = &iconObj;
            SceneObject& busy = ui::rect(btnObj, "Busy", kCenter, {0, -10}, {104, 40});
            tool.busy_text = &ui::label(busy, "", 22, ui::kTealDark);
            tool.BusyTxt_obj = &busy;
            auto& fill = ui::progressBar(btnObj, "Bar", kBottom, {0, -18}, {90, 16}, true, 0.8f, {0.5f, 1});
            tool.bar = &fill;
            tool.toolProgressBar_obj = fill.object().parent();
            tool.strechObj = &btnObj.addComponent<StrechTextOBJ>();
            auto& pulse = btnObj.addComponent<toolBTNScale>();
            pulse.actualTool = &tool;
            tool.bTNScale = &pulse;
            toolRegistry.toolButtons.push_back(&tool);
        }
    }
    auto zoomBack = ui::iconButton(setup, "BackButton", kBottom, {0, -56}, 88, "sprites/ui/button_round.svg",
                               "sprites/ui/icon_arrow_left.svg");
    zoomBack.button->bind(ZoomOut::GET, &ZoomOut::BTN_ZoomOutBarberChair, "ZoomOut.BTN_ZoomOutBarberChair");
    gm.cuttMenuBackBTN_obj = zoomBack.obj;

    // The barber buttons along the bottom of the play screen, one per chair.
    SceneObject& bbp = ui::rect(root, "BarberButtonsPanel", kBottom, {0, 0}, {860, 130}, {0.5f, 1});
    ui::group(bbp);
    auto& buttonsPanel = bbp.addComponent<barberButtonsPanel>();
    buttonsPanel._gameObject_obj = &bbp;
    buttonsPanel.shownY = shop.at("hud").number("barberButtonsY");
    buttonsPanel.hiddenY = 200;
    bbp.transform.localPosition.y = buttonsPanel.hiddenY;
    SceneData bcData2 = shop.at("barberChairs");
    const char* names[3] = {"Arthur", "Lerato", "Edwil"};
    for (int n = 1; n <= 3; ++n) {
        Barber& b = *chairs.station(n);
        b.barberChair = chairs.chair(n);
        b.whichBarberChair = n - 1;
        b.whichBarberChar = n;
        b.SetBTNText(names[n - 1], 1);
        b.Attention_spr = "sprites/ui/state_attention.svg";
        b.Next_spr = "sprites/ui/state_next.svg";
        b.Complete_spr = "sprites/ui/state_complete.svg";
        b.Busy_spr = "sprites/ui/state_busy.svg";
        b.requestIMG_img = &requestPicture;
        SceneObject& slot = ui::rect(bbp, "BarberButton" + std::to_string(n), kTopLeft,
                                     {8 + static_cast<float>(n - 1) * 284, 8}, {270, 112}, {0, 0});
        b.BarberBTN_obj = &slot;
        auto& anim = slot.addComponent<Animator>();
        anim.addState("IdleButton", {1, true, [](SceneObject& o, float) { o.transform.localScale = {1, 1, 1}; }, "", false});
        anim.addState("ScalingLoopButton", {1.0f, true, [](SceneObject& o, float t) {
                                                float k = 1 + 0.06f * std::sin(t * 6.2831853f);
                                                o.transform.localScale = {k, k, 1};
                                            }, "", false});
        SceneObject& playStuff = ui::fullScreen(slot, "Play_Stuff");
        b.Play_Stuff = &playStuff;
        auto& bgImg = ui::image(playStuff, "sprites/ui/barber_button.svg", ui::kWhite, 40);
        bgImg.sliceScale = 0.8f;
        b.BarberBTN_img = &bgImg;
        auto& button = playStuff.addComponent<Button>();
        button.targetGraphic = &bgImg;
        button.bind(&b, &Barber::BTN_Barber, buttonAddress("Barber", std::to_string(n), "BTN_Barber"));
        b.barberButton = &button;
        SceneObject& nameObj = ui::rect(playStuff, "Name", kTopLeft, {22, 12}, {160, 40}, {0, 0});
        b.barberName_TMP = &ui::label(nameObj, "", 28, ui::kCream);
        b.barberName_TMP->hAlign = HAlign::Left;
        b.barberName_TMP->outline = 1.5f;
        b.barberName_TMP->outlineColor = Color::hex(0x173536);
        SceneObject& lvlObj = ui::rect(playStuff, "Level", kTopLeft, {22, 52}, {120, 30}, {0, 0});
        b.barberLvl_TMP = &ui::label(lvlObj, "", 22, ui::kBrass);
        b.barberLvl_TMP->hAlign = HAlign::Left;
        SceneObject& icoObj = ui::rect(playStuff, "ico_icon", {1, 0.5f}, {-18, -4}, {70, 70}, {1, 0.5f});
        auto& ico = ui::image(icoObj, b.Next_spr);
        ico.preserveAspect = true;
        ico.raycastTarget = false;
        b.BTN_icon_img = &ico;
        b.ico_icon_obj = &icoObj;
        SceneObject& toolObj = ui::rect(playStuff, "ico_Tool", {1, 0.5f}, {-18, -4}, {70, 70}, {1, 0.5f});
        auto& toolIco = ui::image(toolObj, "sprites/ui/state_busy.svg");
        toolIco.preserveAspect = true;
        toolIco.raycastTarget = false;
        b.ico_Tool_obj = &toolObj;
        SceneObject& coinObj = ui::rect(playStuff, "ico_coin", {1, 0}, {-70, 6}, {40, 40}, {1, 0});
        ui::image(coinObj, "sprites/ui/coin_zar.svg").raycastTarget = false;
        b.ico_coin_obj = &coinObj;
        b.haircutmeter_bar = &ui::progressBar(playStuff, "haircutmeter", kBottom, {-30, -14}, {170, 14}, true, 0.7f, {0.5f, 1});
        SceneObject& storeStuff = ui::fullScreen(slot, "Store_Stuff");
        b.Store_Stuff = &storeStuff;
        auto& storeBg = ui::image(storeStuff, "sprites/ui/barber_button.svg", ui::kWhite, 40);
        storeBg.sliceScale = 0.8f;
        auto& storeButton = storeStuff.addComponent<Button>();
        storeButton.targetGraphic = &storeBg;
        storeButton.bind(&b, &Barber::BTN_CallBarberMenu, buttonAddress("Barber", std::to_string(n), "BTN_CallBarberMenu"));
        SceneObject& storeName = ui::rect(storeStuff, "Name", kTopLeft, {22, 12}, {170, 40}, {0, 0});
        auto& storeNameLabel = ui::label(storeName, "", 28, ui::kCream);
        storeNameLabel.hAlign = HAlign::Left;
        storeNameLabel.outline = 1.5f;
        storeNameLabel.outlineColor = Color::hex(0x173536);
        SceneObject& storeLvl = ui::rect(storeStuff, "Level", kTopLeft, {22, 52}, {120, 30}, {0, 0});
        auto& storeLvlLabel = ui::label(storeLvl, "", 22, ui::kBrass);
        storeLvlLabel.hAlign = HAlign::Left;
        SceneObject& storeIcon = ui::rect(storeStuff, "Icon", {1, 0.5f}, {-18, -4}, {66, 66}, {1, 0.5f});
        ui::image(storeIcon, "sprites/ui/icon_star.svg").preserveAspect = true;
        b.storeName_TMP = &storeNameLabel;
        b.storeLvl_TMP = &storeLvlLabel;
        storeStuff.setActive(false);

        // Over the chair: the speech bubble, the busy cloud, the step bar and floating texts.
        Vec2 seat = bcData2.at("positions").at(static_cast<size_t>(n - 1)).vec2();
        auto& bubble = addSprite(scene, "SpeechBubble" + std::to_string(n), "sprites/ui/speech_bubble.svg", "Front", 10,
                                 {seat.x + 0.55f, seat.y + 2.55f, 0}, {0.5f, 0});
        bubble.size = {1.5f * gWorld, 0.75f * gWorld};
        b.SpeechBouble_obj = &bubble.object();
        SceneObject& bubbleText = scene.createObject("SpeechText", &bubble.object());
        bubbleText.transform.localPosition = {0, 0.43f * gWorld, 0};
        auto& bt = bubbleText.addComponent<WorldText>();
        bt.size = 0.22f * gWorld;
        bt.maxWidth = 1.3f * gWorld;
        bt.color = Color::hex(0x1f4e4f);
        bt.sortingLayer = "Front";
        bt.orderInLayer = 11;
        b.SpeechBoubleText_TMP = &bt;
        auto& cloud = addSprite(scene, "BusyCloud" + std::to_string(n), "sprites/ui/busy_cloud.svg", "Front", 9,
                                {seat.x - 0.55f, seat.y + 2.45f, 0}, {0.5f, 0});
        cloud.size = {0.9f * gWorld, 0.58f * gWorld};
        b.busyCloud_obj = &cloud.object();
        auto& barBack = addSprite(scene, "StepBar" + std::to_string(n), "sprites/ui/bar_small_back.svg", "Front", 9,
                                  {seat.x - 0.5f, seat.y + 2.3f, 0}, {0, 0.5f});
        barBack.size = {1.0f * gWorld, 0.14f * gWorld};
        auto& barFill = addSprite(scene, "StepBarFill", "sprites/ui/bar_small_fill.svg", "Front", 10,
                                  {0, 0, 0}, {0, 0.5f});
        barFill.object().setParent(&barBack.object());
        barFill.object().transform.localPosition = {0, 0, 0};
        barFill.size = barBack.size;
        b.haircutbar_obj = &barBack.object();
        b.haircutbar_img = &barFill;
        for (int k = 0; k < 2; ++k) {
            SceneObject& ft = scene.createObject(k == 0 ? "FloatingPayment" : "FloatingTip");
            ft.transform.localPosition = world({seat.x, seat.y + 1.9f + 0.35f * k, 0});
            auto& text = ft.addComponent<WorldText>();
            text.size = 0.32f * gWorld;
            text.sortingLayer = "Front";
            text.orderInLayer = 20;
            text.color = Color::hex(0x2f8f5b, 0);
            Vec3 base = ft.transform.localPosition;
            float rise = 0.6f * gWorld;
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
            (k == 0 ? b.floatingtext_obj : b.floatingtextTip_obj) = &ft;
        }
        SceneObject& coins = scene.createObject("CoinBurst" + std::to_string(n));
        coins.transform.localPosition = world({seat.x, seat.y + 1.2f, 0});
        auto& burst = coins.addComponent<ParticleBurst>();
        burst.sprite = "sprites/ui/coin_particle.svg";
        burst.size = 0.22f * gWorld;
        burst.speedMin = 2.0f * gWorld;
        burst.speedMax = 3.4f * gWorld;
        burst.gravity = -7.0f * gWorld;
        burst.sortingLayer = "Front";
        b.coinEffect_efx = &burst;
        SceneObject& hair = scene.createObject("HairBall" + std::to_string(n));
        hair.transform.localPosition = world({seat.x - 0.05f, seat.y + 1.55f, 0});
        auto& hb = hair.addComponent<ParticleBurst>();
        hb.sprite = "sprites/ui/hair_clump.svg";
        hb.size = 0.14f * gWorld;
        hb.lifetime = 0.8f;
        hb.speedMin = 0.4f * gWorld;
        hb.speedMax = 1.0f * gWorld;
        hb.angleMin = 20;
        hb.angleMax = 160;
        hb.gravity = -3.0f * gWorld;
        b.hairBall_obj = &hb;
        b.chairIsTouching = b.object().getComponentInChildren<getCustomer>(true);
    }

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

    // Between days: a bar at the bottom with the day to come, the wallet, the level, the game
    // mode and the play button.
    auto& menu = scene.createObject("MainMenu").addComponent<MainMenu>();
    SceneObject& upgrade = ui::rect(root, "UpgradeShop", kTop, {0, 0}, {1180, 150}, {0.5f, 0});
    ui::group(upgrade);
    upgrade.setActive(false);
    menu.UPgradeUI_GUI_OBJ = &upgrade;
    SceneObject& upPanel = ui::rect(upgrade, "Panel", kTop, {0, 14}, {1180, 124}, {0.5f, 0});
    ui::image(upPanel, "sprites/ui/panel.svg", ui::kWhite, 48).sliceScale = 0.6f;
    SceneObject& upTitle = ui::rect(upPanel, "Title", kLeft, {34, -22}, {330, 48}, {0, 0.5f});
    menu.upgradeTitle_TMP = &ui::label(upTitle, "", 32, ui::kTealDark);
    menu.upgradeTitle_TMP->hAlign = HAlign::Left;
    SceneObject& upDay = ui::rect(upPanel, "Day", kLeft, {34, 24}, {330, 40}, {0, 0.5f});
    menu.upgradeDay_TMP = &ui::label(upDay, "", 26, ui::kInk, false);
    menu.upgradeDay_TMP->hAlign = HAlign::Left;
    days.upgradeDay_TMP = nullptr;  // the day to come is shown with its word by the menu

    SceneObject& upWallet = ui::rect(upPanel, "Wallet", kLeft, {380, 0}, {200, 64}, {0, 0.5f});
    ui::image(upWallet, "sprites/ui/panel_dark.svg", ui::kWhite, 48).sliceScale = 0.5f;
    SceneObject& upCoin = ui::rect(upWallet, "Coin", kLeft, {10, 0}, {48, 48}, {0, 0.5f});
    ui::image(upCoin, "sprites/ui/coin_zar.svg").raycastTarget = false;
    SceneObject& upZar = ui::rect(upWallet, "Zar", kLeft, {64, 0}, {128, 56}, {0, 0.5f});
    auto& upZarLabel = ui::label(upZar, "0", 32, ui::kCream);
    upZarLabel.hAlign = HAlign::Left;
    zar.upgradeZar_TMP = &upZarLabel;
    zar.Zar_Upgrade_obj = &stretchLabel(upZarLabel);

    SceneObject& upLevel = ui::rect(upPanel, "Level", kLeft, {596, 0}, {96, 72}, {0, 0.5f});
    ui::image(upLevel, "sprites/ui/icon_star.svg").preserveAspect = true;
    SceneObject& upLevelText = ui::rect(upLevel, "LevelText", kCenter, {0, 4}, {60, 40});
    auto& upLevelLabel = ui::label(upLevelText, "1", 26, ui::kTealDark);
    level.upgradeLevel_TMP = &upLevelLabel;

    auto modeSel = ui::arrowSelector(upPanel, "GameMode", kLeft, {706, 0}, {200, 72}, 120, 24, 48, {0, 0.5f});
    mode.GameMode_txt_TMP = modeSel.label;
    mode.stretchObject = &stretchLabel(*modeSel.label);
    modeSel.left.button->bind(&mode, &GameDifficulty::BTN_Left_GM, "GameDifficulty.BTN_Left_GM");
    modeSel.right.button->bind(&mode, &GameDifficulty::BTN_Right_GM, "GameDifficulty.BTN_Right_GM");
    gm.gameMode_LeftBTN_obj = modeSel.left.obj;
    gm.gameMode_RightBTN_obj = modeSel.right.obj;

    auto upPlay = ui::textButton(upPanel, "PlayButton", {1, 0.5f}, {-136, 0}, {236, 84},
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
    SceneObject& scissors = ui::rect(tab, "Emblem", kTop, {0, 150}, {64, 64}, {0.5f, 0});
    ui::image(scissors, "sprites/ui/icon_scissors.svg").preserveAspect = true;
    // The language chooser.
    auto langSel = ui::arrowSelector(tab, "LangPanel", kTop, {0, 226}, {340, 64}, 220, 28, 56, {0.5f, 0});
    auto& lang = langSel.box->addComponent<LangPanel>();
    lang.Language_TMP = langSel.label;
    lang.stretchObject = &stretchLabel(*langSel.label);
    langSel.left.button->bind(&lang, &LangPanel::BTN_Left_GM, "LangPanel.BTN_Left_GM");
    langSel.right.button->bind(&lang, &LangPanel::BTN_Right_GM, "LangPanel.BTN_Right_GM");
    lang.language_LeftBTN_obj = langSel.left.obj;
    lang.language_RightBTN_obj = langSel.right.obj;
    auto menuPlay = ui::textButton(tab, "PlayButton", kBottom, {0, -36}, {300, 96},
                                   "sprites/ui/button_accent.svg", "", 42);
    menuPlay.obj->getComponent<RectTransform>()->pivot = {0.5f, 1};
    menuPlay.button->bind(&menu, &MainMenu::BTN_StartGame, "MainMenu.BTN_StartGame");
    menu.menuPlay_TMP = menuPlay.label;

    // End-of-day report, with the double-income offer beside it.
    auto& over = scene.createObject("gameOverPanel").addComponent<gameOverPanel>();
    SceneObject& report = ui::rect(root, "ReportPanel", kCenter, {-190, 10}, {520, 460});
    auto& reportGroup = ui::group(report);
    ui::image(report, "sprites/ui/panel.svg", ui::kWhite, 48);
    auto& reportTween = report.addComponent<GUITween>();
    reportTween._gameObject = &report;
    reportTween.canvasgroupA = &reportGroup;
    reportTween.motion = TweenMotion::LeftRight;
    reportTween.tweenDirection = TweenDirection::Y;
    reportTween.IN = 10;
    reportTween.OUT = 720;
    report.transform.localPosition.y = 720;
    over.ReportPanel = &reportTween;
    gm.ReportPanel_obj = &report;
    SceneObject& rTitle = ui::rect(report, "Title", kTop, {0, 26}, {470, 56}, {0.5f, 0});
    auto& reportTitle = ui::label(rTitle, "", 38, ui::kTealDark);
    SceneObject& rDay = ui::rect(report, "Day", kTop, {0, 88}, {470, 44}, {0.5f, 0});
    gm.ReportDay_TMP = &ui::label(rDay, "", 30, ui::kInk);
    SceneObject& rIncome = ui::rect(report, "Income", kTop, {0, 134}, {470, 60}, {0.5f, 0});
    gm.ReportIncome_TMP = &ui::label(rIncome, "", 46, Color::hex(0x2f8f5b));
    SceneObject& rGrade = ui::rect(report, "Grade", kTop, {0, 196}, {470, 44}, {0.5f, 0});
    gm.ReportGrade_TMP = &ui::label(rGrade, "", 30, ui::kTealDark);
    SceneObject& rLevel = ui::rect(report, "Level", kTop, {0, 246}, {470, 38}, {0.5f, 0});
    gm.currentLVL_TMP = &ui::label(rLevel, "", 26, ui::kInk);
    over.XP_Bar_img = &ui::progressBar(report, "XPBar", kTop, {0, 290}, {360, 26}, false, 0.8f, {0.5f, 0});
    SceneObject& rXp = ui::rect(report, "XP", kTop, {0, 320}, {300, 26}, {0.5f, 0});
    gm.XP_TMP = &ui::label(rXp, "", 20, ui::kInk, false);
    auto close = ui::iconButton(report, "CloseButton", kBottom, {0, -62}, 92,
                                "sprites/ui/button_round.svg", "sprites/ui/icon_check.svg");
    close.button->bind(&gm, &GameManager::BTN_Report_Close, "GameManager.BTN_Report_Close");
    report.setActive(false);

    SceneObject& offer = ui::rect(root, "X2RewardPanel", kCenter, {300, 10}, {400, 400});
    auto& offerGroup = ui::group(offer);
    ui::image(offer, "sprites/ui/panel_dark.svg", ui::kWhite, 48);
    auto& offerTween = offer.addComponent<GUITween>();
    offerTween._gameObject = &offer;
    offerTween.canvasgroupA = &offerGroup;
    offerTween.motion = TweenMotion::Scale;
    offer.transform.localScale = {0, 0, 0};
    over.x2RewardPanel = &offerTween;
    SceneObject& oHead = ui::rect(offer, "Header", kTop, {0, 24}, {360, 50}, {0.5f, 0});
    over.Header_text = &ui::label(oHead, "", 32, ui::kCream);
    SceneObject& oSub = ui::rect(offer, "SubHeader", kTop, {0, 78}, {360, 44}, {0.5f, 0});
    over.SubHeader_text = &ui::label(oSub, "", 26, ui::kBrass);
    SceneObject& oCoin = ui::rect(offer, "Coin", kTop, {0, 128}, {84, 84}, {0.5f, 0});
    ui::image(oCoin, "sprites/ui/coin_zar.svg").preserveAspect = true;
    SceneObject& oReward = ui::rect(offer, "Reward", kTop, {0, 214}, {360, 34}, {0.5f, 0});
    over.Reward_text = &ui::label(oReward, "", 24, ui::kCream, false);
    auto claim = ui::textButton(offer, "ClaimButton", kTop, {0, 286}, {250, 76}, "sprites/ui/button_accent.svg", "", 30);
    claim.button->bind(&gm, &GameManager::doubleRewardButton, "GameManager.doubleRewardButton");
    over.Claim_text = claim.label;
    SceneObject& oTimer = ui::rect(offer, "Timer", kBottom, {0, -18}, {360, 30}, {0.5f, 1});
    over.Timer_text = &ui::label(oTimer, "", 22, ui::kCream, false);
    auto noThanks = ui::textButton(offer, "CloseButton", kBottom, {0, -16}, {200, 56}, "sprites/ui/button_grey.svg", "", 22);
    noThanks.obj->getComponent<RectTransform>()->pivot = {0.5f, 1};
    noThanks.button->bind(&over, &gameOverPanel::BTN_CloseRewardPanel, "gameOverPanel.BTN_CloseRewardPanel");
    over.Nothanks_text = noThanks.label;
    over.Close_BTN = noThanks.obj;
    offer.setActive(false);
    SceneObject& rewardCoins = scene.createObject("RewardCoins");
    rewardCoins.transform.localPosition = world({2.0f, 0.5f, 0});
    auto& rc = rewardCoins.addComponent<ParticleBurst>();
    rc.sprite = "sprites/ui/coin_particle.svg";
    rc.size = 0.25f * gWorld;
    rc.speedMin = 2.5f * gWorld;
    rc.speedMax = 4.0f * gWorld;
    rc.gravity = -7.0f * gWorld;
    rc.sortingLayer = "Front";
    gm.rewardCoins = &rc;

    // The barber menu between days: a barber's portrait, numbers and skills.
    SceneObject& bm = ui::rect(root, "BarberMenu", {1, 0.5f}, {463, 0}, {470, 640}, {1, 0.5f});
    auto& bmenu = bm.addComponent<barberMenu>();
    ui::group(bm);
    ui::image(bm, "sprites/ui/panel.svg", ui::kWhite, 48).sliceScale = 0.7f;
    bmenu._gameObject = &bm;
    bmenu.shownX = -16;
    bmenu.hiddenX = 463;
    {
        SceneData portraits = rig.at("portraits");
        for (size_t i = 0; i < portraits.at("Heads").size(); ++i) bmenu.Heads.push_back(portraits.at("Heads").at(i).string());
        for (size_t i = 0; i < portraits.at("Ears").size(); ++i) bmenu.Ears.push_back(portraits.at("Ears").at(i).string());
        for (size_t i = 0; i < portraits.at("Noses").size(); ++i) bmenu.Noses.push_back(portraits.at("Noses").at(i).string());
        for (size_t i = 0; i < portraits.at("Hair").size(); ++i) bmenu.Hair.push_back(portraits.at("Hair").at(i).string());
    }
    SceneObject& frame = ui::rect(bm, "Portrait", kTopLeft, {24, 24}, {150, 150}, {0, 0});
    ui::image(frame, "sprites/ui/button_round.svg");
    auto face = [&](const char* n) -> UIImage& {
        SceneObject& o = ui::rect(frame, n, kCenter, {0, 12}, {142, 152});
        auto& img = ui::image(o, "");
        img.preserveAspect = true;
        img.raycastTarget = false;
        return img;
    };
    bmenu.BarberHead_img = &face("Head");
    bmenu.BarberEar_img = &face("Ear");
    bmenu.BarberNose_img = &face("Nose");
    bmenu.BarberHair_img = &face("Hair");
    SceneObject& bmHeader = ui::rect(bm, "Header", kTopLeft, {190, 34}, {260, 48}, {0, 0});
    bmenu.barberMenuHeader_TMP = &ui::label(bmHeader, "", 32, ui::kTealDark);
    bmenu.barberMenuHeader_TMP->hAlign = HAlign::Left;
    SceneObject& bmExp = ui::rect(bm, "Exp", kTopLeft, {190, 86}, {260, 30}, {0, 0});
    bmenu.BarberExp_TMP = &ui::label(bmExp, "", 22, ui::kInk, false);
    bmenu.BarberExp_TMP->hAlign = HAlign::Left;
    bmenu.barberExpBar_img = &ui::progressBar(bm, "ExpBar", kTopLeft, {190, 120}, {250, 22}, false, 0.7f, {0, 0});
    SceneObject& points = ui::rect(bm, "SkillPoints", kTopLeft, {190, 148}, {120, 40}, {0, 0});
    ui::image(points, "sprites/ui/icon_star.svg").preserveAspect = true;
    SceneObject& pointsText = ui::rect(points, "Text", kCenter, {0, 3}, {40, 24});
    bmenu.barberMenu_SkillPoints_TMP = &ui::label(pointsText, "0", 18, ui::kTealDark);
    bmenu.Skillpoint_obj = &stretchLabel(*bmenu.barberMenu_SkillPoints_TMP);
    SceneObject& other = ui::rect(bm, "OtherSkills", kTopLeft, {24, 192}, {420, 36}, {0, 0});
    bmenu.otherSkills_TMP = &ui::label(other, "", 26, ui::kTealDark);
    bmenu.otherSkills_TMP->hAlign = HAlign::Left;
    struct Row {
        const char* name;
        const char* icon;
        TextLabel** progress;
        TextLabel** sub;
        TextLabel** amount;
        UIImage** bar;
        SceneObject** button;
        void (barberMenu::*handler)();
        const char* handlerName;
    };
    Row rows[3] = {
        {"CuttingEdge", "sprites/people/barber/tool_scissors.svg", &bmenu.cuttingEdge_progress_TMP, &bmenu.cuttingEdge_SubHeaderTxt_TMP,
         &bmenu.cuttingEdge_amount_TMP, &bmenu.cuttingEdge_bar_img, &bmenu.cuttingEdgeBTN_obj, &barberMenu::BTN_LevelUP_CuttingEdge,
         "BTN_LevelUP_CuttingEdge"},
        {"Untangled", "sprites/people/barber/tool_comb.svg", &bmenu.untangled_progress_TMP, &bmenu.untangled_SubHeaderTxt_TMP,
         &bmenu.untangled_amount_TMP, &bmenu.untangled_bar_img, &bmenu.untangledBTN_obj, &barberMenu::BTN_LevelUP_Untangled,
         "BTN_LevelUP_Untangled"},
        {"Charisma", "sprites/ui/icon_star.svg", &bmenu.charisma_progress_TMP, &bmenu.charisma_SubHeaderTxt_TMP,
         &bmenu.charisma_amount_TMP, &bmenu.Charisma_bar_img, &bmenu.charisnaBTN_obj, &barberMenu::BTN_LevelUP_Charisma,
         "BTN_LevelUP_Charisma"},
    };
    for (int i = 0; i < 3; ++i) {
        Row& r = rows[i];
        SceneObject& row = ui::rect(bm, r.name, kTopLeft, {20, 236 + i * 104.0f}, {430, 96}, {0, 0});
        ui::image(row, "sprites/ui/panel_dark.svg", ui::kWhite, 48).sliceScale = 0.4f;
        SceneObject& ic = ui::rect(row, "Icon", kLeft, {12, 0}, {56, 56}, {0, 0.5f});
        ui::image(ic, r.icon).preserveAspect = true;
        SceneObject& prog = ui::rect(row, "Progress", kTopLeft, {78, 8}, {220, 30}, {0, 0});
        *r.progress = &ui::label(prog, "", 22, ui::kBrass);
        (*r.progress)->hAlign = HAlign::Left;
        SceneObject& sub = ui::rect(row, "Sub", kTopLeft, {78, 38}, {230, 26}, {0, 0});
        *r.sub = &ui::label(sub, "", 18, ui::kCream, false);
        (*r.sub)->hAlign = HAlign::Left;
        *r.bar = &ui::progressBar(row, "Bar", kTopLeft, {78, 70}, {220, 14}, true, 0.6f, {0, 0});
        auto buy = ui::textButton(row, "Buy", {1, 0.5f}, {-64, 0}, {104, 70}, "sprites/ui/button_accent.svg", "", 26);
        buy.button->bind(&bmenu, r.handler, buttonAddress("barberMenu", r.handlerName));
        *r.amount = buy.label;
        *r.button = buy.obj;
    }
    auto respec = ui::iconButton(bm, "Respec", kBottom, {-120, -44}, 72, "sprites/ui/button_round.svg", "sprites/ui/icon_arrow_left.svg");
    respec.button->bind(&bmenu, &barberMenu::BTN_Respec, "barberMenu.BTN_Respec");
    auto boost = ui::textButton(bm, "Boost", kBottom, {80, -40}, {170, 64}, "sprites/ui/button_accent.svg", "", 22);
    boost.button->bind(&bmenu, &barberMenu::BTN_EXPBoost, "barberMenu.BTN_EXPBoost");
    bmenu.LVLUP_SubHeaderTxt_TMP = boost.label;
    auto bmClose = ui::iconButton(bm, "Close", {1, 0}, {-36, 36}, 60, "sprites/ui/button_round.svg", "sprites/ui/icon_close.svg");
    bmClose.button->bind(&bmenu, &barberMenu::BarberMenu_MoveOUT, "barberMenu.BarberMenu_MoveOUT");
    bm.setActive(false);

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

    // The loading panel covers everything while the game's data loads.
    SceneObject& top = ui::canvas(scene, "LoadingCanvas", 100);
    SceneObject& loading = ui::fullScreen(top, "LoadingPanel");
    ui::group(loading);
    ui::image(loading, "", Color::hex(0x1f4e4f));
    SceneObject& loadLogo = ui::rect(loading, "Logo", kCenter, {0, -70}, {700, 130});
    auto& loadLogoText = ui::label(loadLogo, "Trimsworth", 96, ui::kCream);
    loadLogoText.outline = 3;
    loadLogoText.outlineColor = ui::kBrass;
    SceneObject& loadIcon = ui::rect(loading, "Emblem", kCenter, {0, 40}, {72, 72});
    ui::image(loadIcon, "sprites/ui/icon_scissors.svg").preserveAspect = true;
    SceneObject& loadText = ui::rect(loading, "ls_txt", kCenter, {0, 130}, {900, 60});
    auto& loadingScreen = loading.addComponent<LoadingScreen>();
    loadingScreen.panel = &loading;
    loadingScreen.ls_txt = &ui::label(loadText, "", 32, ui::kCream, false);
    loadingScreen.Move(true);
    zoom.snapToMainMenu();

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
    Engine::get().addDumpProvider("CustomerSpwner", [] {
        auto* sp = CustomerSpwner::GET;
        if (!sp) return nlohmann::json::object();
        nlohmann::json j;
        for (int n = 1; n <= 5; ++n) j["isWaitChair" + std::to_string(n) + "open"] = sp->isWaitChairOpen(n);
        j["spawnDelay"] = sp->spawnDelay;
        j["spawning"] = sp->isInvoking("SpwnCustomer");
        return j;
    });
    Engine::get().addDumpProvider("Customers", [] {
        nlohmann::json list = nlohmann::json::array();
        if (!Engine::get().hasScene()) return list;
        auto customers = Engine::get().scene().findObjectsOfType<Customerbehavior>();
        std::sort(customers.begin(), customers.end(), [](auto* a, auto* b) {
            return a->CustomerOrderNumber < b->CustomerOrderNumber;
        });
        for (auto* c : customers) {
            Vec3 p = c->object().worldPosition();
            auto* mv = c->customerMovement;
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
    Engine::get().addDumpProvider("Barber", [] {
        nlohmann::json list = nlohmann::json::array();
        auto* m = BarberChairManager::GET;
        for (int n = 1; n <= 3 && m; ++n) {
            Barber* b = m->station(n);
            BarberChair* c = m->chair(n);
            list.push_back({{"whichBarber", n},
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
        if (!o || !g) return nlohmann::json::object();
        auto text = [](TextLabel* t) { return t ? t->text : std::string(); };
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
            list.push_back({{"BarberName", c->BarberName}, {"Barber_id", c->Barber_id}, {"currentLvL", c->currentLvL},
                            {"currentXP", c->currentXP}, {"SkillPoints", c->SkillPoints},
                            {"storedXP", Engine::get().settings().getFloat(c->SaveBarberXP)}});
        }
        return list;
    });
    Engine::get().addDumpProvider("WaitChair", [] {
        nlohmann::json list = nlohmann::json::array();
        for (int n = 1; n <= 5 && WaitChairManager::GET; ++n) {
            WaitChair* c = WaitChairManager::GET->chair(n);
            list.push_back({{"whichChair", n},
                            {"isWaitChairUnlocked", c->isWaitChairUnlocked},
                            {"wc_upgradeLVLdata", static_cast<int>(c->wc_upgradeLVLdata)}});
        }
        return list;
    });
    for (int n = 1; n <= 3; ++n) {
        Barber* b = n == 1 ? chairs.barber1Data : n == 2 ? chairs.barber2Data : chairs.barber3Data;
        BarberChair* c = n == 1 ? chairs.barberChair1Data : n == 2 ? chairs.barberChair2Data : chairs.barberChair3Data;
        std::string key = "Barber[" + std::to_string(n) + "]";
        Engine::get().addSetter(key + ".isBarberChairopen", [b](const std::string& v) { return setBool(b->isBarberChairopen, v); });
        // As buying the chair would: an unlocked chair brings its barber.
        Engine::get().addSetter("BarberChair[" + std::to_string(n) + "].isBarberChairUnlocked",
                                [b, c](const std::string& v) {
                                    std::string why = setBool(c->isBarberChairUnlocked, v);
                                    if (why.empty() && c->isBarberChairUnlocked) b->LoadBarber();
                                    return why;
                                });
    }
    for (int n = 1; n <= 5; ++n) {
        WaitChair* c = waitChairs.waitChairData[static_cast<size_t>(n - 1)];
        Engine::get().addSetter("WaitChair[" + std::to_string(n) + "].isWaitChairUnlocked",
                                [c](const std::string& v) { return setBool(c->isWaitChairUnlocked, v); });
    }
    // A customer's impatience, by queue number: sends it storming out from its waiting chair.
    Engine::get().addSetter("Customer.EmotionsXP", [](const std::string& v) -> std::string {
        int number = 0;
        float xp = 0;
        if (std::sscanf(v.c_str(), "%d %f", &number, &xp) != 2) return "expected NUMBER VALUE";
        for (auto* c : Engine::get().scene().findObjectsOfType<Customerbehavior>())
            if (c->CustomerOrderNumber == number) {
                c->EmotionsXP = xp;
                return "";
            }
        return "no customer has the number " + std::to_string(number);
    });
    Engine::get().addDumpProvider("Time", [] {
        auto& t = Engine::get().time();
        return nlohmann::json{{"timeScale", t.timeScale}, {"time", t.time}, {"frameCount", t.frameCount}};
    });
    Engine::get().addDumpProvider("PlayerDays", [] {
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
        bool tab = m && m->MainMenuTab_OBJ && m->MainMenuTab_OBJ->activeSelf();
        return nlohmann::json{{"MainMenuTab_OBJ", tab}};
    });
    Engine::get().addDumpProvider("Audio", [] {
        nlohmann::json played = nlohmann::json::array();
        auto& h = Engine::get().audio().history();
        for (size_t i = h.size() > 30 ? h.size() - 30 : 0; i < h.size(); ++i) played.push_back(h[i].clip);
        return nlohmann::json{{"played", played}, {"count", h.size()}};
    });
    Engine::get().addDumpProvider("setLanguage", [] {
        auto* l = setLanguage::GET;
        return nlohmann::json{{"language_val", l ? l->language_val : 0},
                              {"gamelanguage", l ? l->words().gamelanguage : ""}};
    });
}

void registerGameScenes() { Engine::get().registerScene("Shop", buildShopScene); }

}  // namespace tw
