// A haircut at a work station: price, tip, payment and penalty, cutting orders, step times
// with skills, moods and patience.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TestEngine.h"
#include "audio/SoundEffectsManager.h"
#include "barbers/AutomaticCutter.h"
#include "barbers/Barber.h"
#include "barbers/BarberChar.h"
#include "barbers/barberAnimation.h"
#include "barbers/CutOrder.h"
#include "barbers/HairCuts.h"
#include "barbers/haircut_spriteChanger.h"
#include "barbers/Tool.h"
#include "barbers/toolBTNScale.h"
#include "barbers/tools.h"
#include "barbers/CameraZoom.h"
#include "barbers/ZoomOut.h"
#include "customers/CustomerHairStyle.h"
#include "platform/Sprite.h"
#include "ui_motion/GUITween.h"
#include "customers/CustomerEmotions.h"
#include "customers/CustomerEvents.h"
#include "customers/Customerbehavior.h"
#include "customers/getCustomer.h"
#include "daycycle/GameDifficulty.h"
#include "daycycle/GameManager.h"
#include "daycycle/ZAR.h"
#include "platform/Ui.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"
#include "shop/BarberChairManager.h"
#include "shop/Tool_Shop.h"
#include "ui_motion/StrechTextOBJ.h"

using namespace tw;
using tw::test::TestEngine;

namespace {

// One station with a hairstyle of cost 10 and a barber of level 3 (a price of 23), and a
// customer seated in its chair.
struct StationFixture {
    TestEngine t;
    Barber* station = nullptr;
    BarberChar* barber = nullptr;
    Customerbehavior* customer = nullptr;
    GameDifficulty* mode = nullptr;
    // The fixture's three tools under the names they carry: "HairComb", "electricClipper" and
    // "DusterBrush".
    std::map<std::string, Tool*> toolsByName;

    StationFixture() {
        t.build([this](Scene& s) {
            tw::test::addSounds(s, {"click_sfx", "error_sfx", "ding_sfx", "cash_sfx", "back_sfx", "HairComb_work_sfx",
                                    "electricClipper_work_sfx"});
            s.createObject("events").addComponent<CustomerEvents>();
            auto& gm = s.createObject("gm").addComponent<GameManager>();
            // The experience for a correct cut by hand; wrong and automatic cuts earn a part of
            // it.
            gm.barberExp = 10;
            s.createObject("zar").addComponent<ZAR>();
            mode = &s.createObject("mode").addComponent<GameDifficulty>();
            auto& cuts = s.createObject("cuts").addComponent<HairCuts>();
            auto& style = s.createObject("style").addComponent<HairStyle>();
            style.HairCutCost = 10;
            cuts.hairstyles = {&style};
            auto& reg = s.createObject("tools").addComponent<tools>();
            for (auto kind : {WhichTool::HairCombs, WhichTool::ElectricClipper, WhichTool::DusterBrush}) {
                SceneObject& o = s.createObject("tool");
                auto& shop = o.addComponent<Tool_Shop>();
                shop.whichTool = kind;
                // Level 1 times in seconds: comb 4, clipper 10, brush 3. A short cut therefore
                // takes 17 s, and the waits in the tests are built on that.
                shop.lvl1WaitTime = kind == WhichTool::HairCombs ? 4 : kind == WhichTool::ElectricClipper ? 10 : 3;
                o.addComponent<UIImage>();
                auto& tool = o.addComponent<Tool>();
                tool.toolsData = &shop;
                tool.whichTool = toolName(kind);
                tool.strechObj = &o.addComponent<StrechTextOBJ>();
                tool.wrongMark_obj = &s.createObject("wrongMark", &o);
                // Hidden from the start, so that a visible cross can only come from a press.
                tool.wrongMark_obj->setActive(false);
                reg.toolButtons.push_back(&tool);
                toolsByName[tool.whichTool] = &tool;
            }
            // Every cutting order gets its object, because seat() looks up the one it needs by
            // name with CutOrder::find.
            for (auto& def : CutOrder::definitions())
                s.createObject(def.name).addComponent<CutOrder>(def.name, def.steps, def.autoSteps);
            // The stations as the game builds them; the first one works.
            ShopBuild b(s);
            buildStations(b);
            station = b.chairs->station(1);
            station->barberChair->BS_UpgradeLVL_val = 1;  // as loaded for the first chair
            barber = &station->object().addComponent<BarberChar>();
            barber->currentLvL = 3;
            station->barber = barber;
            customer = &s.createObject("customer").addComponent<Customerbehavior>();
            // On the first chair's seat, where its sensor finds him.
            customer->object().transform.localPosition = station->chairIsTouching->object().worldPosition();
        });
        t.frames(1);
        GameManager::GET->StartBusiness();
        customer->GM = GameManager::GET;
        customer->whichBarberchair = 1;
        customer->CustomerOrderNumber = 99;  // never called again
        // Busy keeps even the angriest customer in the chair; one who is Waiting storms out at the
        // top of the scale.
        customer->whatishedoing = Whatishedoing::busy;
        // The round starting sum behind the wallet figures in the tests; some cases replace it.
        ZAR::z->Zar = 100;
        t.frames(1);
    }
    // Sits the customer down: the order and the price are set as on arrival.
    void seat(int startHair = 0, int request = 0) {
        customer->startHair = static_cast<StartHair>(startHair);
        customer->customerReq = request;
        station->BarStoolStates = barStoolStates::WaitingForBarber;
        // The request has to be on the station before the price is worked out below.
        station->CustomerRequest = request;
        CutOrder::find(CutOrder::orderFor(startHair, request))->HairCutProcess(1);
        station->getHairCutPrice();
        // The automatic cutter counts start hair from 1, the customer from 0: small is 0 there and
        // 1 here.
        station->automaticCutter->CustomerStartHair = startHair + 1;
        // Something in the bank, so that a payment can be seen to empty it.
        GameManager::GET->bank = 10;
        GameManager::GET->whichBarberchair = 1;
    }
    void press(const std::string& tool) {
        // Takes only the names the fixture registered: the map's [] would add a null entry for
        // another name, and the call would go through it.
        toolsByName[tool]->BTN_Pressed();
    }
    // Runs a short cut to the end, pressing the given tools when the station is ready.
    void cut(const std::vector<std::string>& presses) {
        for (auto& p : presses) {
            press(p);
            // Waits until the step ends. The bound of 720 frames, 12 s at 60 a second, outlasts
            // the 10 s clipper and keeps a step that never ends from hanging the test.
            for (int i = 0; i < 60 * 12 && station->StartCut; ++i) t.frames(1);
        }
        t.seconds(1.1);  // the finish comes a second after the last step
    }
    // The clip file of the latest play, or an empty string before the first one.
    std::string lastSound() {
        auto& h = t.engine.audio().history();
        return h.empty() ? "" : h.back().clip;
    }
};

}  // namespace

TEST(Haircut, PriceTipPaymentAndPenaltyByMoodAndMode) {
    // walletAfterTip is read when the cut is done, before the player collects; income and
    // walletAfter are read after collecting. walletBefore stands last with a default, so that only
    // the cases with a nearly empty or empty wallet have to give it.
    struct Case {
        const char* what;
        Emotion mood;
        int mode;
        bool wrongTool;
        float walletAfterTip, income, walletAfter;
        const char* paymentText;
        float walletBefore = 100;
    };
    // The tip comes only with the best mood. Happy by hand: 100 + 2 = 102, then + 23 = 125. An
    // automatic cut pays 9 of the 23. After a wrong tool the day's income still counts 8, while
    // the wallet loses 4: 100 - 4 = 96.
    std::vector<Case> cases = {
        {"happy, manual", Emotion::Lvl4, 0, false, 102, 23, 125, "+23"},
        {"happy, automatic", Emotion::Lvl4, 1, false, 102, 9, 111, "+9"},
        {"wrong tool, angriest", Emotion::Lvl1, 0, true, 100, 8, 96, "-4"},
        {"second-best mood", Emotion::Lvl3, 0, false, 100, 19, 119, "+19"},
        // A penalty takes no more than the wallet holds: it never goes below nothing.
        {"wrong tool, nearly broke", Emotion::Lvl1, 0, true, 3, 8, 0, "-3", 3},
        {"wrong tool, broke", Emotion::Lvl1, 0, true, 0, 8, 0, "-0", 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        StationFixture f;
        ZAR::z->Zar = c.walletBefore;
        f.mode->gameMode = c.mode;
        f.seat();
        EXPECT_FLOAT_EQ(f.station->BSHairCutCost_val, 23);
        // The fixture's customer has no CustomerEmotions, so the mood set here stays as it is
        // throughout the cut.
        f.customer->EmotionsLVL = c.mood;
        if (c.mode == 1) {
            f.station->automaticCutter->Automatic();
            // The three steps, the second until the finish, and half a second to spare.
            f.t.seconds(4 + 10 + 3 + 1.5);
        } else {
            // The wrong tool goes in at the second step, where the clipper is due. Its step still
            // runs to the end, so the cut finishes and is only marked as wrong.
            f.cut({"HairComb", c.wrongTool ? "DusterBrush" : "electricClipper", "DusterBrush"});
        }
        ASSERT_EQ(f.station->BarStoolStates, barStoolStates::Done);
        EXPECT_EQ(f.station->WrongHairCut, c.wrongTool);
        // The tip reaches the wallet by itself when the cut finishes; the price waits for the
        // press on the barber below.
        EXPECT_FLOAT_EQ(ZAR::z->Zar, c.walletAfterTip);
        EXPECT_EQ(f.station->lastTipText, c.mood == Emotion::Lvl4 ? "+2 Tip" : "");
        // Pressing the barber of a finished station collects the payment, empties the bank and
        // frees the chair for the next customer.
        f.station->BTN_Barber();
        EXPECT_FLOAT_EQ(GameManager::GET->totalincometoday_float, c.income);
        EXPECT_FLOAT_EQ(ZAR::z->Zar, c.walletAfter);
        EXPECT_EQ(f.station->lastPaymentText, c.paymentText);
        EXPECT_EQ(f.station->BarStoolStates, barStoolStates::NextActive);
        EXPECT_EQ(GameManager::GET->bank, 0);
    }
}

TEST(Haircut, BarberExperiencePerCutByMode) {
    struct Case {
        int mode;
        bool wrong;
        float exp;
    };
    // Of the 10 set in the fixture, a wrong cut by hand earns a quarter, 2.5, and an automatic one
    // four tenths, 4.
    for (auto c : std::vector<Case>{{0, false, 10}, {0, true, 2.5f}, {1, false, 4}}) {
        StationFixture f;
        f.mode->gameMode = c.mode;
        f.seat();
        if (c.mode == 1) {
            f.station->automaticCutter->Automatic();
            f.t.seconds(18.5);
        } else {
            // Here the wrong tool is the comb pressed a second time: the right tool of the step
            // before counts as wrong too.
            f.cut({"HairComb", c.wrong ? "HairComb" : "electricClipper", "DusterBrush"});
        }
        EXPECT_FLOAT_EQ(f.station->barberDayExp, c.exp) << "mode " << c.mode << (c.wrong ? " wrong" : "");
    }
}

TEST(CuttingOrders, ChosenByStartHairAndRequest) {
    struct Case {
        int hair, request;
        const char* order;
    };
    // Start hair 0, 1 and 2 lead to the small, medium and large orders. Several requests share an
    // order. A request outside the known ones, such as 18 or -1, gives an empty name instead of a
    // default order.
    for (auto c : std::vector<Case>{{0, 0, "small_CutOrder3"}, {0, 1, "small_CutOrder3"}, {0, 2, "small_CutOrder4"},
                                    {0, 11, "small_CutOrder4"}, {0, 3, "small_CutOrder5"}, {0, 17, "small_CutOrder5"},
                                    {1, 0, "med_CutOrder5_1"}, {1, 11, "med_CutOrder5_2"}, {1, 10, "med_CutOrder7"},
                                    {1, 12, "med_CutOrder7"}, {2, 1, "Large_CutOrder6"}, {2, 2, "Large_CutOrder7"},
                                    {2, 9, "Large_CutOrder8"}, {0, 18, ""}, {2, 18, ""}, {1, -1, ""}}) {
        EXPECT_EQ(CutOrder::orderFor(c.hair, c.request), c.order) << c.hair << "/" << c.request;
    }
    // Every order ends with the brush; only two automatic sequences differ from the manual ones.
    std::vector<std::string> differing;
    for (auto& d : CutOrder::definitions()) {
        EXPECT_EQ(d.steps.back(), "DusterBrush") << d.name;
        EXPECT_EQ(d.steps.size(), d.autoSteps.size()) << d.name;
        if (d.steps != d.autoSteps) differing.push_back(d.name);
    }
    EXPECT_EQ(differing, (std::vector<std::string>{"small_CutOrder4", "med_CutOrder5_1"}));
    auto& d4 = CutOrder::definitions()[1];
    // The third step is where the sequences part: the automatic one runs the clipper a second time
    // where a player has to take the razor.
    EXPECT_EQ(d4.autoSteps[2], "electricClipper");
    EXPECT_EQ(d4.steps[2], "StraightRazor");
}

TEST(Tools, StepTimesFollowTheBarbersSkills) {
    StationFixture f;
    // Written straight into the amounts, with no frame run before the presses, because a frame
    // works the amounts out afresh from the skill levels.
    f.barber->cuttingEdgeAmount = 0.15f;
    f.barber->UntangledAmount = 0.06f;
    f.seat();
    struct Case {
        const char* tool;
        float seconds;
    };
    // Each skill shortens its own tool: clipper 10 x (1 - 0.15) = 8.5, comb 4 x (1 - 0.06) = 3.76.
    // No skill touches the brush.
    for (auto c : std::vector<Case>{{"electricClipper", 8.5f}, {"HairComb", 3.76f}, {"DusterBrush", 3.0f}}) {
        // A running step refuses presses. Clearing this flag here and StartCut at the end of the
        // loop drops the step, so the next tool can be measured without waiting.
        f.station->isButtonActive = false;
        f.press(c.tool);
        EXPECT_NEAR(f.station->CompleteCutTime_val, c.seconds, 1e-4) << c.tool;
        f.station->StartCut = false;
    }
}

TEST(Tools, AnUpgradeShortensTheNextStepAndLevelZeroKeepsTheTime) {
    StationFixture f;
    f.seat();
    Tool_Shop& comb = *f.toolsByName["HairComb"]->toolsData;
    comb.lvl2WaitTime = 3;
    comb.lvl3WaitTime = 2.5f;
    struct Case {
        int level;
        float seconds;
    };
    // Level 0 (nothing stored, no reset) leaves the time the tool had: here level 3's.
    for (auto c : std::vector<Case>{{1, 4}, {2, 3}, {3, 2.5f}, {0, 2.5f}}) {
        comb.Tool_UpgradeLVL_val = c.level;
        f.t.frames(1);  // the tool takes its time from the level on its next refresh
        f.station->isButtonActive = false;
        f.press("HairComb");
        EXPECT_NEAR(f.station->CompleteCutTime_val, c.seconds, 1e-4) << c.level;
        f.station->StartCut = false;
    }
}

TEST(Tools, APressWhileAStepRunsIsRefusedWithARedFlash) {
    StationFixture f;
    f.seat();
    f.press("HairComb");
    EXPECT_EQ(f.lastSound(), "click_sfx.wav");
    // Read after the comb has started, so that the last check shows the refused press did not move
    // the cut on.
    int stage = f.station->CuttingStage_val;
    f.press("electricClipper");
    EXPECT_EQ(f.lastSound(), "error_sfx.wav");
    EXPECT_EQ(f.station->whichBarberToolActive, "HairComb");  // the running step is untouched
    auto* img = f.toolsByName["electricClipper"]->object().getComponent<UIImage>();
    EXPECT_GT(img->color.r, 0.7f);
    EXPECT_LT(img->color.g, 0.4f);  // red for the flash...
    f.t.seconds(0.1);
    EXPECT_EQ(img->color, Color::white());  // ...and back
    EXPECT_EQ(f.station->CuttingStage_val, stage);
}

TEST(Tools, TheRunningToolIsHeardAtTheStartOfItsStepAndAgainWhileItLasts) {
    StationFixture f;
    f.seat();
    // Counts the plays of one clip, by file name, since the engine started.
    auto count = [&](const char* clip) {
        auto& h = f.t.engine.audio().history();
        return std::count_if(h.begin(), h.end(), [&](const Audio::PlayRecord& r) { return r.clip == clip; });
    };
    f.press("electricClipper");  // a long step (several seconds)
    float seconds = f.station->CompleteCutTime_val;
    ASSERT_GT(seconds, 5.0f);
    f.t.frames(1);
    // The sound belongs to the start of the step, so one frame is enough to hear it.
    EXPECT_EQ(count("electricClipper_work_sfx.wav"), 1);
    for (int i = 0; i < 60 * 12 && f.station->StartCut; ++i) f.t.frames(1);
    // Every 2.2 s of the step, and nothing once it is over.
    EXPECT_EQ(count("electricClipper_work_sfx.wav"), static_cast<long>(std::ceil(seconds / 2.2f)));
    f.t.seconds(3);
    EXPECT_EQ(count("electricClipper_work_sfx.wav"), static_cast<long>(std::ceil(seconds / 2.2f)));
    EXPECT_EQ(count("HairComb_work_sfx.wav"), 0);
}

// Bits of hair fly off a working clipper at a rate per second, not a chance per step: as many
// a second at 30 steps a second as at 60, and none while the game is paused.
TEST(Tools, HairFliesAtASteadyRateWhileACutterWorksAndNotWhilePaused) {
    struct Case {
        const char* name;
        float step, timeScale, lowPerSecond, highPerSecond;
    };
    // The band is narrow enough to tell a rate from a chance per step. Such a chance gives twice
    // as many bits at 60 steps a second as at 30, and twice the lower bound, 22, is already above
    // 19.
    for (Case c : {Case{"60 steps a second", 1.0f / 60, 1, 11, 19}, Case{"30 steps a second", 1.0f / 30, 1, 11, 19},
                   Case{"paused", 1.0f / 60, 0, 0, 0}}) {
        SCOPED_TRACE(c.name);
        StationFixture f;
        f.seat();
        auto& hair = f.station->object().addComponent<ParticleBurst>();
        hair.lifetime = 1000;  // every bit stays to be counted
        f.station->hairBall_obj = &hair;
        f.press("electricClipper");  // a step of more than five seconds
        f.t.frames(1);
        ASSERT_TRUE(f.station->StartCut);
        // Bits from the first frame are left out. As none expires, the later count cannot be
        // smaller, and the unsigned subtraction below does not wrap.
        const size_t before = hair.particles().size();
        f.t.engine.time().timeScale = c.timeScale;
        const float seconds = 4;
        // Steps the engine with the case's own step length, 240 or 120 times for the same 4 s.
        // Rounding matters, as 4 divided by a float step may fall just under the whole number.
        for (long i = 0; i < std::lround(seconds / c.step); ++i) f.t.engine.step(c.step);
        // Had the step ended early, the average would take in idle time. The clipper's 10 s leave
        // ample room.
        EXPECT_TRUE(f.station->StartCut);
        float perSecond = static_cast<float>(hair.particles().size() - before) / seconds;
        EXPECT_GE(perSecond, c.lowPerSecond);
        EXPECT_LE(perSecond, c.highPerSecond);
    }
}

TEST(Tools, AWrongToolShakesItsButtonUnderARedCrossAndTheBarberHoldsIt) {
    StationFixture f;
    f.seat();  // the short cut starts with the comb
    auto& anim = f.barber->object().addComponent<barberAnimation>();
    SpriteRenderer& hand = f.barber->object().addComponent<SpriteRenderer>();
    anim.handTool = &hand;
    anim.restingTool = "scissors.svg";
    anim.toolPictures = {{"electricClipper", "clipper.svg"}, {"HairComb", "comb.svg"}};
    f.barber->char_Anime = &anim;
    Tool* clipper = f.toolsByName["electricClipper"];
    // The resting place is noted before the press, as the shake moves the button around it.
    float home = clipper->object().transform.localPosition.x;
    clipper->BTN_Pressed();
    EXPECT_TRUE(clipper->wrongMark_obj->activeSelf());
    float widest = 0;
    // Follows the largest distance from home over 24 frames, 0.4 s at 60 a second, by the end of
    // which the button must be back exactly where it was.
    for (int i = 0; i < 24; ++i) {
        f.t.frames(1);
        widest = std::max(widest, std::abs(clipper->object().transform.localPosition.x - home));
    }
    EXPECT_GT(widest, 3.0f);  // it shook...
    EXPECT_FLOAT_EQ(clipper->object().transform.localPosition.x, home);  // ...and came to rest
    // The barber shows the tool that was pressed, even though it is the wrong one.
    EXPECT_EQ(hand.sprite, "clipper.svg");
    f.t.seconds(0.8);
    EXPECT_FALSE(clipper->wrongMark_obj->activeSelf());
    // The wrong step has to run out before another press is accepted; the extra frame lets the
    // animation notice that it is over.
    for (int i = 0; i < 60 * 12 && f.station->StartCut; ++i) f.t.frames(1);
    f.t.frames(1);
    EXPECT_EQ(hand.sprite, "scissors.svg");  // between steps, the resting tool
    // The right tool (the clipper is the second step) raises no cross.
    f.press("electricClipper");
    EXPECT_TRUE(f.station->StartCut);
    EXPECT_FALSE(clipper->wrongMark_obj->activeSelf());
}

TEST(Tools, AutomaticSmallCutOrder4RunsItsOwnSequence) {
    StationFixture f;
    f.mode->gameMode = 1;
    // Small hair with request 2 gives small_CutOrder4, whose automatic sequence differs from the
    // manual one.
    f.seat(0, 2);
    std::vector<std::pair<std::string, float>> steps;
    f.station->automaticCutter->Automatic();
    for (int i = 0; i < 60 * 40 && f.station->BarStoolStates != barStoolStates::Done; ++i) {
        // A step is noted when its clock stands at zero. Comparing tool names would not do, as two
        // clipper steps of equal length follow each other here.
        if (f.station->StartCut && (steps.empty() || f.station->CutTime_val == 0))
            steps.push_back({f.station->whichBarberToolActive, f.station->CompleteCutTime_val});
        f.t.frames(1);
    }
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[1], (std::pair<std::string, float>{"electricClipper", 10}));
    EXPECT_EQ(steps[2], (std::pair<std::string, float>{"electricClipper", 10}));
    EXPECT_EQ(steps[3], (std::pair<std::string, float>{"DusterBrush", 3}));
}

TEST(Patience, MoodBandsHaveGapsThatKeepTheMood) {
    TestEngine t;
    Customerbehavior* c = nullptr;
    CustomerEmotions* e = nullptr;
    t.build([&](Scene& s) {
        SceneObject& o = s.createObject("customer");
        c = &o.addComponent<Customerbehavior>();
        e = &o.addComponent<CustomerEmotions>();
    });
    t.frames(1);
    // Busy, so that reaching 850 in the list only angers the customer.
    c->whatishedoing = Whatishedoing::busy;
    struct Case {
        float xp;
        Emotion mood;
    };
    // The order counts, because a value between two bands leaves the mood as it was: 283.5 keeps
    // Lvl4 near the start and Lvl2 at the end, after 600. The 600 that follows 850 shows that the
    // mood can also improve.
    for (auto k : std::vector<Case>{{0, Emotion::Lvl4}, {283, Emotion::Lvl4}, {283.5f, Emotion::Lvl4},
                                    {284, Emotion::Lvl3}, {567, Emotion::Lvl3}, {567.5f, Emotion::Lvl3},
                                    {568, Emotion::Lvl2}, {849.5f, Emotion::Lvl2}, {850, Emotion::Lvl1},
                                    {600, Emotion::Lvl2}, {283.5f, Emotion::Lvl2}}) {
        c->EmotionsXP = k.xp;
        e->Emotions();
        EXPECT_EQ(c->EmotionsLVL, k.mood) << k.xp;
    }
    // Reaching the top while waiting sends the customer out; elsewhere it only angers it.
    c->whatishedoing = Whatishedoing::Waiting;
    c->EmotionsXP = 850;
    e->Emotions();
    EXPECT_EQ(c->whatishedoing, Whatishedoing::StormOUT_WC);
}

TEST(Patience, AtTheBarberChairCharismaSlowsTheWait) {
    struct Case {
        float charisma, after10s;
    };
    // Waiting adds 15 a second, reduced by the charisma amount: 10 s give 150, with 0.5 half of
    // that, and with 1 nothing.
    for (auto k : std::vector<Case>{{0, 150}, {0.5f, 75}, {1, 0}}) {
        StationFixture f;
        auto& emotions = f.customer->object().addComponent<CustomerEmotions>();
        f.customer->emotions = &emotions;
        f.barber->CharismaLVL = 1;  // the amount is the multiplier times the level, each frame
        f.barber->skillmultiplier = k.charisma;
        f.station->StartCut = false;
        f.customer->whatishedoing = Whatishedoing::WaitingAtBarber;
        f.customer->EmotionsXP = 0;
        f.t.frames(1);  // the chair publishes its level
        // The frame above has already added its share, so the count starts from zero again before
        // the ten seconds.
        f.customer->EmotionsXP = 0;
        f.t.seconds(10);
        EXPECT_NEAR(f.customer->EmotionsXP, k.after10s, 1.0) << "charisma " << k.charisma;
    }
}

TEST(Tools, TheNextToolPulsesAndAWrongToolShowsTheWrongHairNearTheEnd) {
    StationFixture f;
    // Hints live on the tool buttons.
    for (auto& [name, tool] : f.toolsByName) {
        auto& pulse = tool->object().addComponent<toolBTNScale>();
        pulse.actualTool = tool;
        tool->bTNScale = &pulse;
    }
    f.seat(0, 0);  // small_CutOrder3: HairComb, electricClipper, DusterBrush
    auto* hair = f.customer->object().addComponent<SpriteRenderer>().object().getComponent<SpriteRenderer>();
    auto& hs = f.customer->object().addComponent<CustomerHairStyle>();
    hs.customer = f.customer;
    hs.BaseHair = hair;
    // The pictures for the finished and the spoiled cut belong to the hairstyle, not to the
    // customer. Request 0 is served by the fixture's only style.
    HairCuts::GET->hairstyles[0]->changer = &HairCuts::GET->hairstyles[0]->object().addComponent<haircut_spriteChanger>();
    auto* changer = HairCuts::GET->hairstyles[0]->changer;
    changer->smallHair_spr = "finished.svg";
    changer->Wrong_small_spr = "wrong.svg";
    hair->sprite = "start.svg";
    f.t.frames(2);
    auto pulsing = [&](const char* tool) { return f.toolsByName[tool]->bTNScale->pulsing(); };
    EXPECT_TRUE(pulsing("HairComb"));
    EXPECT_FALSE(pulsing("electricClipper"));
    f.press("HairComb");
    f.t.frames(2);
    EXPECT_FALSE(pulsing("HairComb"));  // no hint while a step runs
    // Just past the comb's 4 s, so the first step is over and the hint has moved to the second.
    f.t.seconds(4.1);
    EXPECT_TRUE(pulsing("electricClipper"));
    EXPECT_EQ(hair->sprite, "start.svg");
    f.press("DusterBrush");  // the wrong tool at step 2
    f.t.seconds(3.1);
    EXPECT_TRUE(f.station->WrongHairCut);
    // A wrong step still counts as a step: comb and brush make two.
    EXPECT_EQ(f.station->CuttingStage_val, 2);
    EXPECT_TRUE(pulsing("DusterBrush"));  // the hint moves on to step 3's tool
    EXPECT_EQ(hair->sprite, "wrong.svg");  // all steps but the last are done
}

TEST(Camera, CloseUpsFrameTheChairByModeAndZoomOutRestoresTheStation) {
    TestEngine t;
    CameraZoom* zoom = nullptr;
    GameDifficulty* mode = nullptr;
    Barber* b2 = nullptr;
    t.build([&](Scene& s) {
        s.createObject("gm").addComponent<GameManager>();
        mode = &s.createObject("mode").addComponent<GameDifficulty>();
        ShopBuild stations(s);  // the stations as the game builds them
        buildStations(stations);
        b2 = stations.chairs->station(2);
        SceneObject& cam = s.createObject("camera");
        cam.addComponent<Camera>();
        zoom = &cam.addComponent<CameraZoom>();
        zoom->oldcam = &cam;
        zoom->newcam = &s.createObject("carrier");
        // The carrier's z holds the same number that the camera size returns to after zooming out.
        zoom->newcam->transform.localPosition.z = 10.5f;  // at the playing view
        // Each target's x is ten times its index, so the camera's final x tells which entry was
        // chosen.
        for (size_t i = 0; i < 9; ++i) zoom->Target[i] = {static_cast<float>(i) * 10, 1, -10};
        s.createObject("zoomout").addComponent<ZoomOut>();
    });
    t.frames(1);
    struct Case {
        int mode;
        float x;
    };
    // The same station has a different close-up in each mode: by hand entry 6, at x = 60, and in
    // automatic mode entry 5, at x = 50.
    for (auto c : std::vector<Case>{{0, 60}, {1, 50}}) {
        mode->gameMode = c.mode;
        zoom->MoveCam_toBS2();
        t.seconds(0.45);
        EXPECT_GT(Camera::main->orthographicSize, 3.0f);  // still on its way
        t.seconds(0.5);
        EXPECT_FLOAT_EQ(Camera::main->orthographicSize, 3);
        EXPECT_FLOAT_EQ(zoom->object().transform.localPosition.x, c.x) << "mode " << c.mode;
        zoom->MoveCam_toBarberShopPlay();
        t.seconds(1);
        EXPECT_FLOAT_EQ(Camera::main->orthographicSize, 10.5f);
    }
    // Zooming out between steps asks for attention again; during a step the station stays busy.
    for (bool stepRuns : {false, true}) {
        // The zoom-out button has no station of its own; it acts on the chair the manager names.
        // The flags are set again each round because the button clears the zoom.
        GameManager::GET->whichBarberchair = 2;
        b2->isBarberZoomIN = true;
        b2->StartCut = stepRuns;
        ZoomOut::GET->BTN_ZoomOutBarberChair();
        EXPECT_FALSE(b2->isBarberZoomIN);
        EXPECT_EQ(b2->BarStoolStates, stepRuns ? barStoolStates::Busy : barStoolStates::WaitingForBarber);
    }
}

TEST(PanelTween, SlidesFadesAndHidesAfterTheTransition) {
    TestEngine t;
    GUITween* g = nullptr;
    SceneObject* panel = nullptr;
    t.build([&](Scene& s) {
        panel = &s.createObject("panel");
        panel->addComponent<RectTransform>();
        auto& group = panel->addComponent<CanvasGroup>();
        g = &panel->addComponent<GUITween>();
        g->_gameObject = panel;
        g->canvasgroupA = &group;
        g->motion = TweenMotion::LeftRight;
        // The axis comes from this setting: with Y the panel moves up and down, although the
        // motion is called LeftRight.
        g->tweenDirection = TweenDirection::Y;
        g->IN = 0;
        g->OUT = -500;
    });
    g->Move_IN(false);
    t.seconds(0.1);
    // The panel has to stay active while it slides out, or the movement would not be seen; it is
    // switched off only at the end.
    EXPECT_TRUE(panel->activeSelf());
    t.seconds(0.2);
    EXPECT_FLOAT_EQ(panel->transform.localPosition.y, -500);
    EXPECT_FLOAT_EQ(panel->getComponent<CanvasGroup>()->alpha, 0);
    EXPECT_FALSE(panel->activeSelf());
    g->motion = TweenMotion::Scale;
    // The scaling motion starts from nothing, so reaching full size below must be the tween's
    // work.
    panel->transform.localScale = {0, 0, 0};
    g->Move_IN(true);
    EXPECT_TRUE(panel->activeSelf());
    // Moving in switches the panel on at once but leaves it transparent, so that it fades in
    // instead of popping up.
    EXPECT_FLOAT_EQ(panel->getComponent<CanvasGroup>()->alpha, 0);
    t.seconds(0.3);
    EXPECT_EQ(panel->transform.localScale, (Vec3{1, 1, 1}));
    EXPECT_FLOAT_EQ(panel->getComponent<CanvasGroup>()->alpha, 1);
}
