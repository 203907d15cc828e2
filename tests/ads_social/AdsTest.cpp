// Rewarded advertisements, the review panel and sharing: the manager's rules on small scenes
// with a provider the test drives, our own advertisements on the real "Shop" scene, and the
// picture a share writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <thread>
#include <unistd.h>

#include "TestEngine.h"
#include "ads_social/AdsManager.h"
#include "ads_social/HouseAdProvider.h"
#include "ads_social/HouseAdView.h"
#include "ads_social/reviewUS.h"
#include "ads_social/shareButton.h"
#include "barbers/BarberChar.h"
#include "barbers/BarberEvents.h"
#include "barbers/barberMenu.h"
#include "daycycle/GameManager.h"
#include "daycycle/PlayerDays.h"
#include "daycycle/ZAR.h"
#include "frontend/setLanguage.h"
#include "persistence/StoredKeys.h"
#include "platform/ScenarioRunner.h"
#include "platform/Ui.h"
#include "scenes/ShopScene.h"
#include "shop/AdRandomHairStyle.h"
#include "shop/BarberChairManager.h"
#include "barbers/Barber.h"

using namespace tw;
namespace fs = std::filesystem;

namespace {

// A provider that is always loaded, counts what it is asked to show and sends the events the
// test chooses.
struct ScriptedProvider final : AdProvider {
    bool loaded = true;
    int shows = 0;
    std::string lastPlacement;
    Handler handler;
    void setChildDirected(bool) override {}
    void initialize() override {}
    void setRewardedHandler(Handler h) override { handler = std::move(h); }
    bool isRewardedLoaded() const override { return loaded; }
    void showRewarded(const std::string& placement) override {
        ++shows;
        lastPlacement = placement;
    }
    void send(int code) { handler(code, {}); }
};

// Installs a provider maker for the managers made while it lives.
struct ProviderChoice {
    ScriptedProvider* scripted = nullptr;
    void useScripted() {
        AdsManager::makeProvider = [this] {
            auto p = std::make_unique<ScriptedProvider>();
            scripted = p.get();
            return std::unique_ptr<AdProvider>(std::move(p));
        };
    }
    void useHouse() {
        AdsManager::makeProvider = [] { return std::make_unique<HouseAdProvider>(); };
    }
    ~ProviderChoice() { AdsManager::makeProvider = nullptr; }
};

// Which barbers the reward channels named.
class RewardLog : public Component {
public:
    std::vector<int> respecs, boosts;
    void onRespec(int b) { respecs.push_back(b); }
    void onBoost(int b) { boosts.push_back(b); }
};

struct ManagerFixture {
    ProviderChoice choice;
    tw::test::TestEngine t;
    AdsManager* ads = nullptr;
    RewardLog* log = nullptr;
    ManagerFixture() {
        choice.useScripted();
        t.build([this](Scene& s) {
            auto& hub = s.createObject("BarberEvents").addComponent<BarberEvents>();
            log = &s.createObject("log").addComponent<RewardLog>();
            hub.onRepecBarber.subscribe(log, &RewardLog::onRespec);
            hub.onGiveBarberEXP.subscribe(log, &RewardLog::onBoost);
            ads = &s.createObject("AdsManager").addComponent<AdsManager>();
            ads->InitializeAds();
        });
        t.frames(1);
    }
    ScriptedProvider& provider() { return *choice.scripted; }
};

using Folder = tw::test::TempFolder;

// The whole game on a data folder, as a start of the program makes it, opened on the upgrade view.
struct GameRun {
    std::unique_ptr<Engine> engine;
    std::ostringstream log;
    explicit GameRun(const fs::path& dir) {
        auto opts = tw::test::headlessOptions();
        opts.memoryStore = false;
        opts.dataDir = dir.string();
        setLogQuiet(true);
        engine = std::make_unique<Engine>(opts);
        registerGameScenes();
        engine->loadScene("Shop");
        script("wait 2.8\ntap MainMenu.BTN_StartGame\nwait 1\n");
    }
    ~GameRun() { setLogQuiet(false); }
    void script(const std::string& text) {
        ScenarioRunner runner(*engine, log);
        ASSERT_EQ(runner.runText(text), 0) << log.str();
    }
    bool tries(const std::string& text) {
        std::ostringstream sink;
        ScenarioRunner runner(*engine, sink);
        return runner.runText(text) == 0;
    }
    SettingsStore& store() { return engine->settings(); }
};

BarberChar& arthur() { return *BarberChairManager::GET->station(1)->barber; }

}  // namespace

TEST(AdsManager, ASecondManagerInALaterSceneRemovesItselfAndTheFirstStays) {
    tw::test::TestEngine t;
    t.engine.registerScene("first", [](Scene& s) { s.createObject("AdsManager").addComponent<AdsManager>(); });
    t.engine.registerScene("second", [](Scene& s) { s.createObject("AdsManager").addComponent<AdsManager>(); });
    t.engine.loadScene("first");
    t.frames(1);
    AdsManager* first = AdsManager::ads;
    ASSERT_NE(first, nullptr);
    t.engine.loadScene("second");
    t.frames(2);
    EXPECT_EQ(AdsManager::ads, first);
    EXPECT_EQ(&first->scene(), &t.engine.scene());  // carried into the new scene
    EXPECT_EQ(t.engine.scene().findObjectsOfType<AdsManager>(true).size(), 1u);
}

TEST(AdsManager, TheRewardPaysTheKindAskedForLastOnceOnTheMainLoop) {
    ManagerFixture f;
    f.ads->rewardAdType = RewardAdType::x2Reward;
    f.ads->Showx2VideoReward();
    EXPECT_EQ(f.provider().lastPlacement, "zintar_rewarded_menu_boost");
    f.ads->rewardAdType = RewardAdType::Respec;
    f.ads->ShowRespecVideoReward(2);
    EXPECT_EQ(f.provider().lastPlacement, "");
    EXPECT_EQ(f.provider().shows, 2);
    f.provider().send(AdEvent::RewardEarned);
    EXPECT_TRUE(f.log->respecs.empty());  // not from inside the provider: on the next update
    f.t.frames(1);
    EXPECT_EQ(f.log->respecs, std::vector<int>{2});
    EXPECT_TRUE(f.log->boosts.empty());
    // The same show's reward again pays nothing more; errors and the opened event do nothing.
    f.provider().send(AdEvent::RewardEarned);
    f.provider().send(AdEvent::Error);
    f.provider().send(AdEvent::Opened);
    f.provider().send(AdEvent::Closed);
    f.t.frames(1);
    EXPECT_EQ(f.log->respecs.size(), 1u);
    // A provider may call from its own thread.
    f.ads->rewardAdType = RewardAdType::EXPBoost;
    f.ads->ShowRespecVideoReward(3);
    std::thread([&] { f.provider().send(AdEvent::RewardEarned); }).join();
    EXPECT_TRUE(f.log->boosts.empty());
    f.t.frames(1);
    EXPECT_EQ(f.log->boosts, std::vector<int>{3});
}

TEST(AdsManager, WithNothingLoadedARequestShowsNothingAndNoRewardFollows) {
    ManagerFixture f;
    f.provider().loaded = false;
    f.ads->rewardAdType = RewardAdType::Respec;
    f.ads->ShowRespecVideoReward(1);
    EXPECT_EQ(f.provider().shows, 0);
    EXPECT_EQ(f.ads->requests, 1);
    f.provider().send(AdEvent::RewardEarned);  // a stray event is not a reward
    f.t.frames(1);
    EXPECT_TRUE(f.log->respecs.empty());
}

TEST(HouseAds, LoadSoonCountDownAndPayOnlyWhenWatched) {
    HouseAdProvider h;
    std::vector<int> codes;
    h.setRewardedHandler([&](int code, const std::string&) { codes.push_back(code); });
    h.loadSeconds = 3;
    h.countdownSeconds = 10;
    h.showRewarded("");  // not initialised: nothing
    h.initialize();
    h.update(2.9f);
    EXPECT_FALSE(h.isRewardedLoaded());
    h.update(0.2f);
    ASSERT_TRUE(h.isRewardedLoaded());
    h.update(100);  // loaded, it never shows unasked
    EXPECT_FALSE(h.isShowing());
    EXPECT_TRUE(codes.empty());

    h.showRewarded("");
    EXPECT_EQ(codes, std::vector<int>{AdEvent::Opened});
    EXPECT_TRUE(h.isShowing());
    EXPECT_FALSE(h.isRewardedLoaded());
    h.showRewarded("");  // one at a time
    EXPECT_EQ(h.shows(), 1);
    h.update(4.5f);
    EXPECT_EQ(h.secondsLeft(), 6);
    h.collect();  // no reward before the countdown is over
    EXPECT_TRUE(h.isShowing());
    h.update(5.6f);
    EXPECT_TRUE(h.countdownOver());
    EXPECT_EQ(h.secondsLeft(), 0);
    h.collect();
    EXPECT_EQ(codes, (std::vector<int>{AdEvent::Opened, AdEvent::RewardEarned, AdEvent::Closed}));
    EXPECT_FALSE(h.isShowing());
    EXPECT_FALSE(h.isRewardedLoaded());
    h.update(3.1f);
    ASSERT_TRUE(h.isRewardedLoaded());

    // The back key before the end closes it without the reward; after the end it collects.
    codes.clear();
    const int firstCard = h.card();
    h.showRewarded("");
    EXPECT_NE(h.card(), firstCard);
    h.update(9.9f);
    h.backKey();
    EXPECT_EQ(codes, (std::vector<int>{AdEvent::Opened, AdEvent::Closed}));
    h.update(3.1f);
    codes.clear();
    h.showRewarded("");
    h.update(10.1f);
    h.backKey();
    EXPECT_EQ(codes, (std::vector<int>{AdEvent::Opened, AdEvent::RewardEarned, AdEvent::Closed}));
}

TEST(HouseAds, NeverLongerThanThirtySecondsToLoadOrToWatch) {
    HouseAdProvider h;
    h.loadSeconds = 100;
    h.countdownSeconds = 90;
    h.initialize();
    h.update(29.9f);
    EXPECT_FALSE(h.isRewardedLoaded());
    h.update(0.2f);
    ASSERT_TRUE(h.isRewardedLoaded());
    h.showRewarded("");
    EXPECT_EQ(h.secondsLeft(), 30);
    h.update(29.9f);
    EXPECT_FALSE(h.countdownOver());
    h.update(0.2f);
    EXPECT_TRUE(h.countdownOver());
}

// The experience boost through our own advertisement on the real scene: the screen covers the
// game, counts down, offers the reward only at the end, and the boost is stored at once. The
// back key closes a card early without the reward and leaves the barber menu open under it.
TEST(HouseAds, TheBoostIsCollectedAtTheEndAndTheBackKeyClosesEarly) {
    ProviderChoice choice;
    choice.useHouse();
    Folder dir;
    GameRun run(dir.path);
    run.script("until AdsManager.isReady == true 30\ntap Barber[1].BTN_CallBarberMenu\nwait 0.5\n");
    auto* view = run.engine->scene().findObjectOfType<HouseAdView>(true);
    ASSERT_NE(view, nullptr);
    const float xp = arthur().currentXP;
    run.script("tap barberMenu.BTN_EXPBoost\nwait 0.5\n");
    EXPECT_TRUE(view->panel_obj->activeInHierarchy());
    EXPECT_EQ(view->count_TMP->text, "10");
    EXPECT_FALSE(run.tries("tap HouseAdView.BTN_Collect\n"));  // not before the end
    EXPECT_FALSE(run.tries("tap barberMenu.BarberMenu_MoveOUT\n"));  // covered
    run.script("wait 9.6\ntap HouseAdView.BTN_Collect\nwait 0.1\n");
    EXPECT_FALSE(view->panel_obj->activeInHierarchy());
    EXPECT_GT(arthur().currentXP, xp);
    EXPECT_FLOAT_EQ(run.store().getFloat(keys::barberKey("Arthur", "XP")), arthur().currentXP);
    const float boosted = arthur().currentXP;

    run.script("until AdsManager.isReady == true 30\ntap barberMenu.BTN_EXPBoost\nwait 2\nkey Escape\nwait 0.1\n");
    EXPECT_FALSE(view->panel_obj->activeInHierarchy());
    EXPECT_FLOAT_EQ(arthur().currentXP, boosted);
    EXPECT_TRUE(barberMenu::GET->_gameObject->activeSelf());
}

TEST(DoubleIncome, TheRewardPaysTheDayAgainOnceAndStoresIt) {
    ProviderChoice choice;
    choice.useScripted();
    Folder dir;
    GameRun run(dir.path);
    run.script("set ZAR.Zar 500\n");
    GameManager& gm = *GameManager::GET;
    gm.totalincometoday_float = 120;
    gm.doubleRewardButton();
    ASSERT_EQ(choice.scripted->shows, 1);
    EXPECT_EQ(choice.scripted->lastPlacement, "zintar_rewarded_menu_boost");
    for (int i = 0; i < 3; ++i) choice.scripted->send(AdEvent::RewardEarned);
    choice.scripted->send(AdEvent::Closed);
    run.script("wait 0.5\n");
    EXPECT_FLOAT_EQ(ZAR::z->Zar, 620);
    EXPECT_FLOAT_EQ(gm.totalincometoday_float, 240);
    EXPECT_EQ(gm.ReportIncome_TMP->text, "+ 240");
    EXPECT_FLOAT_EQ(run.store().getFloat(keys::SaveTotalZar), 620);
}

// With no advertisement ever loaded, every reward button leaves the game as it was, apart from
// what the buttons themselves say: the reward box waits at "Loading", a respec with nothing
// spent is refused before any advertisement is asked for.
TEST(NullAds, EveryRewardButtonChangesNothingButWhatItSays) {
    Folder dir;
    GameRun run(dir.path);
    AdsManager& ads = *AdsManager::ads;
    ASSERT_FALSE(ads.isReady());
    run.script("wait 30\nset ZAR.Zar 500\ntap Barber[1].BTN_CallBarberMenu\nwait 0.5\n");
    const float xp = arthur().currentXP;
    const int points = arthur().SkillPoints;
    run.script("tap barberMenu.BTN_Respec\n");
    EXPECT_EQ(ads.requests, 0);
    run.script("tap barberMenu.BTN_EXPBoost\nwait 1\n");
    EXPECT_EQ(ads.requests, 1);
    EXPECT_FALSE(ads.isShowing());
    EXPECT_FLOAT_EQ(arthur().currentXP, xp);
    EXPECT_EQ(arthur().SkillPoints, points);
    GameManager::GET->totalincometoday_float = 80;
    GameManager::GET->doubleRewardButton();
    run.script("wait 1\nexpect ZAR.Zar == 500\ntap barberMenu.BarberMenu_MoveOUT\nwait 0.5\n");
    run.script("tap ShopPanel.BTN_CallShop\nwait 0.5\ntap TabButton[HairStyles].OnPointerClick\nwait 0.3\n");
    run.script("tap AdRandomHairStyle.BTN_pressed\nwait 5\n");
    auto* box = run.engine->scene().findObjectOfType<AdRandomHairStyle>(true);
    EXPECT_EQ(box->Amount_txt->text, currentWords().loading);
    EXPECT_FALSE(box->button->interactable);
    EXPECT_EQ(box->currentAdsPlayed, 0);
    EXPECT_EQ(run.engine->os().openedUrls.size(), 0u);
}

// With a respec to give, the button asks for an advertisement and the reward refunds the
// skills; with nothing spent it never asks, even with an advertisement ready.
TEST(Respec, OnlyABarberWithSpentPointsAsksForAnAdvertisement) {
    ProviderChoice choice;
    choice.useScripted();
    Folder dir;
    GameRun run(dir.path);
    run.script("tap Barber[1].BTN_CallBarberMenu\nwait 0.5\ntap barberMenu.BTN_Respec\n");
    EXPECT_EQ(choice.scripted->shows, 0);
    EXPECT_EQ(AdsManager::ads->requests, 0);
    arthur().SkillPoints = 0;
    arthur().cuttingEdgeLVL = 2;
    arthur().RespecSkillpoints = 2;
    run.script("tap barberMenu.BTN_Respec\n");
    ASSERT_EQ(choice.scripted->shows, 1);
    choice.scripted->send(AdEvent::RewardEarned);
    run.script("wait 0.1\n");
    EXPECT_EQ(arthur().SkillPoints, 2);
    EXPECT_EQ(arthur().cuttingEdgeLVL, 0);
    EXPECT_EQ(run.store().getInt(keys::barberKey("Arthur", "SkillPoints")), 2);
}

TEST(Review, CalledTwiceAlsoAcrossARestartItShowsOnce) {
    Folder dir;
    {
        GameRun run(dir.path);
        reviewUS& review = *reviewUS::GET;
        EXPECT_FALSE(review.isOpen());
        review.CallPanel();
        run.script("wait 0.5\n");
        EXPECT_TRUE(review.isOpen());
        EXPECT_EQ(review.bodyText->text, currentWords().reviewUSBody_txt);
        EXPECT_EQ(run.store().getInt(keys::SaveReviewUS), 1);
        run.script("tap reviewUS.BTN_pressed\nwait 0.5\n");
        EXPECT_FALSE(review.isOpen());
        ASSERT_EQ(run.engine->os().openedUrls.size(), 1u);
        EXPECT_EQ(run.engine->os().openedUrls[0], review.storePage);
        review.CallPanel();
        run.script("wait 0.5\n");
        EXPECT_FALSE(review.isOpen());
    }
    GameRun again(dir.path);
    reviewUS::GET->CallPanel();
    again.script("wait 0.5\n");
    EXPECT_FALSE(reviewUS::GET->isOpen());
}

// Offered as the report of a well-graded day closes, from the third day on, and not otherwise.
TEST(Review, OfferedWhenAGoodDaysReportCloses) {
    struct Case {
        float score;
        int day;
        bool offered;
    } cases[] = {{85, 3, true}, {79, 3, false}, {95, 2, false}};
    for (const Case& c : cases) {
        Folder dir;
        GameRun run(dir.path);
        GameManager& gm = *GameManager::GET;
        gm.storeGrade_val = c.score;
        PlayerDays::d->CurrentDay_val = c.day + 1;
        gm.barState = BarSates::CloseDay;
        run.script("wait 0.1\n");
        gm.barState = BarSates::Barbershop_Upgrade;
        run.script("wait 0.5\n");
        EXPECT_EQ(reviewUS::GET->isOpen(), c.offered) << c.score << " on day " << c.day;
        if (c.offered) {
            run.script("key Escape\nwait 0.5\n");
            EXPECT_FALSE(reviewUS::GET->isOpen());
            EXPECT_EQ(GameManager::GET->barState, BarSates::Barbershop_Upgrade);  // only the panel went
        }
    }
}

namespace {
// The width, height, bit depth and colour type of a PNG file.
struct PngHeader {
    uint32_t w = 0, h = 0;
    int depth = 0, colourType = -1;
};
PngHeader pngHeader(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    unsigned char b[26] = {};
    in.read(reinterpret_cast<char*>(b), sizeof b);
    PngHeader h;
    if (!in || std::string(reinterpret_cast<char*>(b + 1), 3) != "PNG") return h;
    auto be = [&](int o) { return (uint32_t(b[o]) << 24) | (uint32_t(b[o + 1]) << 16) | (uint32_t(b[o + 2]) << 8) | b[o + 3]; };
    h.w = be(16);
    h.h = be(20);
    h.depth = b[24];
    h.colourType = b[25];
    return h;
}
std::string bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
}  // namespace

TEST(Share, TwoSharesOverwriteOneReadablePictureOfTheFramesSize) {
    Folder dir;
    auto opts = tw::test::headlessOptions(true);
    opts.dataDir = dir.path.string();
    opts.windowWidth = 640;
    opts.windowHeight = 360;
    setLogQuiet(true);
    Engine engine(opts);
    shareButton* share = nullptr;
    UIImage* backdrop = nullptr;
    engine.registerScene("share", [&](Scene& s) {
        tw::test::addSounds(s, {"click_sfx", "error_sfx", "back_sfx"});
        auto& lang = s.createObject("lang").addComponent<setLanguage>();
        std::string error;
        EXPECT_TRUE(setLanguage::loadTables(lang._language, error)) << error;
        SceneObject& canvas = s.createObject("canvas");
        canvas.addComponent<RectTransform>().stretch();
        canvas.addComponent<Canvas>();
        SceneObject& back = s.createObject("back", &canvas);
        back.addComponent<RectTransform>().stretch();
        backdrop = &back.addComponent<UIImage>();
        backdrop->color = Color::hex(0x1f4e4f);
        share = &s.createObject("share").addComponent<shareButton>();
        share->storePage = "https://example.org/game";
    });
    engine.loadScene("share");
    engine.step(1.0f / 60);
    share->clickShareBTN();
    engine.step(1.0f / 60);
    const fs::path file = fs::path(engine.os().cacheFolder()) / "shared img.png";
    ASSERT_TRUE(fs::exists(file));
    PngHeader h = pngHeader(file);
    EXPECT_EQ(h.w, 640u);
    EXPECT_EQ(h.h, 360u);
    EXPECT_EQ(h.depth, 8);
    EXPECT_EQ(h.colourType, 2);  // RGB, no alpha
    // The game's own image reader takes it back.
    EXPECT_NE(engine.graphics()->image(file.string(), 640, 360), nullptr);
    EXPECT_EQ(engine.os().clipboardText,
              "WOW, Check our my barbershop, join me, here's the link to the game https://example.org/game");
    const std::string first = bytes(file);

    backdrop->color = Color::hex(0xe0a33a);
    share->clickShareBTN();
    engine.step(1.0f / 60);
    EXPECT_EQ(share->shares, 2);
    EXPECT_NE(bytes(file), first);
    EXPECT_EQ(pngHeader(file).w, 640u);
    size_t files = 0;
    for (auto& e : fs::directory_iterator(file.parent_path())) files += e.is_regular_file();
    EXPECT_EQ(files, 1u);  // one picture, replaced
    setLogQuiet(false);
}

namespace {
// A machine whose clipboard refuses every text.
class RefusingClipboard : public OsServices {
public:
    explicit RefusingClipboard(std::string folder) : folder_(std::move(folder)) {}
    bool openUrl(const std::string&) override { return false; }
    void quit() override {}
    bool quitRequested() const override { return false; }
    std::string dataFolder() const override { return folder_; }
    std::string tempFolder() const override { return folder_; }
    bool copyToClipboard(const std::string&) override { return false; }

private:
    std::string folder_;
};
}  // namespace

// The share panel said the invitation was on the clipboard even where the clipboard had
// refused it; the invitation is then shown on the panel, to be copied by hand.
TEST(Share, AnInvitationTheClipboardRefusedIsShownOnThePanelInstead) {
    for (bool refuses : {false, true}) {
        SCOPED_TRACE(refuses ? "a clipboard that refuses" : "a clipboard that takes it");
        Folder dir;
        auto opts = tw::test::headlessOptions(true);
        opts.dataDir = dir.path.string();
        setLogQuiet(true);
        Engine engine(opts);
        if (refuses) engine.replaceOs(std::make_unique<RefusingClipboard>(dir.path.string()));
        registerGameScenes();
        engine.loadScene("Shop");
        for (int i = 0; i < 170; ++i) engine.step(1.0f / 60);
        shareButton& share = *shareButton::GET;
        share.clickShareBTN();
        for (int i = 0; i < 3; ++i) engine.step(1.0f / 60);
        ASSERT_TRUE(share.isOpen());
        EXPECT_EQ(share.invitationCopied, !refuses);
        EXPECT_EQ(share.body_TMP->text, refuses ? share.shareMessage : currentWords().shareCopied_txt);
        setLogQuiet(false);
    }
}
