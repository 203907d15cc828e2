// The attention animations: every bounce lands exactly where it rests and gives its label its
// colour back, a red flash is gone after 0.05 s, the station's pulse beats exactly while the
// station wants the player, and the side panels slide away and come back.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "barbers/Barber.h"
#include "barbers/objectScaleAnime.h"
#include "customers/obj_sortingOrder.h"
#include "daycycle/GameManager.h"
#include "platform/Animator.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "platform/Ui.h"
#include "ui_motion/ButtonBounceAnime.h"
#include "ui_motion/LVLUPscale.h"
#include "ui_motion/RotateBTN.h"
#include "ui_motion/StrechTextOBJ.h"
#include "ui_motion/TWcolors.h"
#include "ui_motion/barberButtonsPanel.h"
#include "ui_motion/buttonBounce.h"
#include "ui_motion/ojectBounce.h"
#include "ui_motion/scalingLoop.h"
#include "ui_motion/scalingLoop_NoRotation.h"
#include "ui_motion/sideButtonsMove.h"

using namespace tw;
using test::TestEngine;

namespace {

// Starts the attention animations in small scenes, steps time and checks the scales, positions,
// colours and active flags they leave. Motion begins with a direct call, a queued E key, or a
// change in state that a component watches, and the result is read after stepping frames or
// seconds. A frame is 1/60 s, so a step of 0.05 s takes three. The first three tests share
// buildBouncers, and the others wire their own scene. This helper adds a RectTransform and a
// CanvasGroup, the latter because some of the motions also change alpha.
SceneObject& uiObject(Scene& s, const char* name) {
    SceneObject& o = s.createObject(name);
    o.addComponent<RectTransform>();
    o.addComponent<CanvasGroup>();
    return o;
}

// Alpha counts too, so a label that has its hue back but is still faded does not pass.
bool sameColor(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The comparison is exact, so a motion has to finish on its target value and not merely close to
// it. The object's name is printed to tell which one missed.
void expectScale(const SceneObject& o, Vec3 v) {
    EXPECT_EQ(o.transform.localScale.x, v.x) << o.name;
    EXPECT_EQ(o.transform.localScale.y, v.y) << o.name;
    EXPECT_EQ(o.transform.localScale.z, v.z) << o.name;
}

// Used both as the labels' starting colour and as BaseColor, so finding it after a flash means the
// colour was given back.
const Color kBase = Color::hex(0x335577);

// Plain pointers into the scene, filled by buildBouncers and usable while the TestEngine that owns
// the scene lives.
struct Bouncers {
    StrechTextOBJ* stretch = nullptr;
    ojectBounce* clock = nullptr;
    buttonBounce* button = nullptr;
    RotateBTN* rotate = nullptr;
    TextLabel* stretchText = nullptr;
    TextLabel* clockText = nullptr;
};

Bouncers buildBouncers(Scene& s) {
    Bouncers b;
    SceneObject& a = uiObject(s, "wallet");
    b.stretchText = &a.addComponent<TextLabel>();
    b.stretchText->color = kBase;
    // No label pointer is handed over here, unlike the clock below; the label sits on the same
    // object.
    b.stretch = &a.addComponent<StrechTextOBJ>();
    b.stretch->BaseColor = kBase;
    SceneObject& c = uiObject(s, "clock");
    b.clockText = &c.addComponent<TextLabel>();
    b.clockText->color = kBase;
    b.clock = &c.addComponent<ojectBounce>();
    b.clock->Text = b.clockText;
    b.clock->BaseColor = kBase;
    // Seconds per step: three frames each, so four steps take 0.2 s.
    b.clock->speed = 0.05f;
    SceneObject& d = uiObject(s, "button");
    b.button = &d.addComponent<buttonBounce>();
    b.button->speed = 0.05f;
    // The button rests at 1.05, not 1, which is why the tests compare it with lastBounce.
    b.button->lastBounce = {1.05f, 1.05f, 1};
    SceneObject& e = uiObject(s, "rotate");
    b.rotate = &e.addComponent<RotateBTN>();
    return b;
}

}  // namespace

TEST(AttentionMotion, EveryBounceEndsAtRestAndInItsColourAfterFourSteps) {
    TestEngine t;
    Bouncers b;
    t.build([&](Scene& s) { b = buildBouncers(s); });
    t.frames(1);
    // Twice in a row: a bounce started while one runs takes over and still lands at rest.
    for (int round = 0; round < 2; ++round) {
        b.stretch->FirstBouc();
        b.clock->FirstBouc();
        b.button->FirstBouc();
        b.rotate->FirstBouc();
        // Four frames are 0.067 s, inside the first bounce's second step, so the next round
        // interrupts it mid-way. After the second round no frames run here, and the counts below
        // start from that restart.
        if (round == 0) t.frames(4);
    }
    t.frames(2);
    // Mid-way the labels flash and the objects are squashed.
    Color s = b.stretchText->color, c = b.clockText->color;
    // Either colour of the pair is accepted, as the test does not fix which one shows at this
    // moment.
    EXPECT_TRUE(sameColor(s, TWcolors::Yellow1_color) || sameColor(s, TWcolors::Yellow2_color));
    EXPECT_TRUE(sameColor(c, TWcolors::white_color) || sameColor(c, TWcolors::Yellow1_color));
    EXPECT_NE(b.stretch->object().transform.localScale.x, 1.0f);
    EXPECT_NE(b.rotate->object().transform.localScale.y, 1.0f);
    // Four steps of 0.05 s from the second start, with a frame to spare for each step.
    t.frames(4 * 3 + 2);
    // Since the second start 2 + 14 = 16 frames have passed, which is four steps of 3 + 1 frames:
    // 0.267 s for 0.2 s of motion. A leftover of the first bounce would show up here as a wrong
    // scale or colour.
    expectScale(b.stretch->object(), {1, 1, 1});
    expectScale(b.clock->object(), {1, 1, 1});
    expectScale(b.button->object(), b.button->lastBounce);
    expectScale(b.rotate->object(), {1, 1, 1});
    EXPECT_TRUE(sameColor(b.stretchText->color, kBase));
    EXPECT_TRUE(sameColor(b.clockText->color, kBase));
}

TEST(AttentionMotion, TheEKeyBouncesFromTheFirstBounceScale) {
    TestEngine t;
    Bouncers b;
    t.build([&](Scene& s) { b = buildBouncers(s); });
    t.frames(1);
    // An uneven scale set by the test, so meeting it on screen shows that the key's bounce reads
    // this field.
    b.button->fristBounce = {1.4f, 0.6f, 1};
    t.engine.queueInput({InputEvent::Kind::Key, {}, "E", 0});
    t.frames(3);  // the first row, 0.05 s
    Vec3 button = b.button->object().transform.localScale;
    // Three frames just complete the first step, so the scale should be at the first target, with
    // a little slack for frame timing.
    EXPECT_NEAR(button.x, 1.4f, 0.02f);
    EXPECT_NEAR(button.y, 0.6f, 0.02f);
    EXPECT_GT(b.clock->object().transform.localScale.x, 1.1f);  // towards its fristBounce
    EXPECT_GT(b.rotate->object().transform.localScale.x, 1.1f);
    // The label bounce is not a button: the key leaves it alone.
    expectScale(b.stretch->object(), {1, 1, 1});
    // Fifteen frames in all, 0.25 s, which is past the 0.2 s of the four steps.
    t.frames(12);
    expectScale(b.button->object(), b.button->lastBounce);
    expectScale(b.clock->object(), {1, 1, 1});
    expectScale(b.rotate->object(), {1, 1, 1});
}

TEST(AttentionMotion, ARedFlashLastsOneTwentiethOfASecond) {
    TestEngine t;
    Bouncers b;
    t.build([&](Scene& s) { b = buildBouncers(s); });
    t.frames(1);
    b.stretch->startRoutine(b.stretch->flashRed());
    // Read with no frame stepped, so the routine has to colour the label as soon as it is started.
    // The exact red is kept because there are two, and the next check wants the same one still
    // showing.
    Color red = b.stretchText->color;
    EXPECT_TRUE(sameColor(red, TWcolors::Red1_color) || sameColor(red, TWcolors::Red2_color));
    t.frames(2);  // 0.033 s
    EXPECT_TRUE(sameColor(b.stretchText->color, red));
    // Four frames pass the 0.05 s mark that two frames had not reached, so the flash must end
    // between the two checks.
    t.frames(2);  // 0.067 s
    EXPECT_TRUE(sameColor(b.stretchText->color, kBase));
}

TEST(AttentionMotion, TheStationPulseBeatsExactlyWhileTheStationWantsThePlayer) {
    // One row per situation: the station's state, the number of customers waiting, and whether the
    // icon should pulse.
    struct Case {
        barStoolStates state;
        int waiting;
        bool beats;
    };
    // NextActive is the state whose answer turns on the queue: still with 0 waiting, beating with
    // 2. WaitingForBarber appears with 0 and 3 to show that the count makes no difference there.
    const Case cases[] = {
        {barStoolStates::WaitingForBarber, 0, true},  // the barber is wanted even with nobody queuing
        {barStoolStates::WaitingForBarber, 3, true},
        {barStoolStates::NextActive, 0, false},       // free, but nobody to call
        {barStoolStates::NextActive, 2, true},
        {barStoolStates::Busy, 2, false},             // cutting: nothing to do
        {barStoolStates::Done, 0, true},              // the payment waits
        {barStoolStates::Wait, 0, true},
    };
    for (const Case& c : cases) {
        // A new engine for each row, so no pulse or scale carries over from the one before.
        TestEngine t;
        GameManager* gm = nullptr;
        Barber* station = nullptr;
        objectScaleAnime* pulse = nullptr;
        t.build([&](Scene& s) {
            gm = &s.createObject("gm").addComponent<GameManager>();
            // The manager and the station are switched off so that their own per-frame work cannot
            // overwrite the values the test sets. The pulse only needs to read them.
            gm->setEnabled(false);
            station = &s.createObject("station").addComponent<Barber>();
            station->setEnabled(false);
            SceneObject& icon = uiObject(s, "icon");
            pulse = &icon.addComponent<objectScaleAnime>();
            pulse->barber = station;
            pulse->Large_size = {1.2f, 1.2f, 1};
        });
        gm->TotalCustomersWaiting = c.waiting;
        station->BarStoolStates = c.state;
        // Packs state and count into one number for the failure message: state 2 with 3 waiting
        // gives 23. This stays unambiguous while counts are below 10.
        SCOPED_TRACE(static_cast<int>(c.state) * 10 + c.waiting);
        t.seconds(0.25);
        EXPECT_EQ(pulse->pulsing(), c.beats);
        Vec3 scale = pulse->object().transform.localScale;
        // The pulse may be anywhere in its swing towards 1.2, so a lower limit is checked and not
        // an exact size. A still icon must be exactly at 1.
        if (c.beats) EXPECT_GT(scale.x, 1.05f);
        else expectScale(pulse->object(), {1, 1, 1});
        // The state changes and the pulse follows within the frame.
        station->BarStoolStates = c.beats ? barStoolStates::Busy : barStoolStates::WaitingForBarber;
        // The flipped state was chosen to give the opposite answer whatever the queue: Busy is
        // still even with 2 waiting, and WaitingForBarber beats even with none.
        t.seconds(0.25);
        EXPECT_EQ(pulse->pulsing(), !c.beats);
    }
}

TEST(AttentionMotion, TheBarberButtonsComingBackAlwaysCloseTheCuttingMenu) {
    TestEngine t;
    GameManager* gm = nullptr;
    barberButtonsPanel* panel = nullptr;
    SceneObject* setup = nullptr;
    t.build([&](Scene& s) {
        gm = &s.createObject("gm").addComponent<GameManager>();
        setup = &uiObject(s, "setup");
        gm->BarberSetUP_OBJ = setup;
        panel = &s.createObject("panel").addComponent<barberButtonsPanel>();
    });
    // Once with no panel object at all, once with the panel: both close the menu.
    for (int withPanel = 0; withPanel < 2; ++withPanel) {
        SceneObject& p = uiObject(t.engine.scene(), "buttons");
        // The first pass leaves the pointer null, so Move_IN has to cope without a panel and still
        // close the menu.
        panel->_gameObject_obj = withPanel ? &p : nullptr;
        panel->shownY = 70;
        panel->hiddenY = -60;
        // Opened again on each pass, so finding it closed is the work of this pass's Move_IN.
        setup->setActive(true);
        gm->barState = BarSates::StartDay;
        panel->Move_IN();
        t.seconds(0.35);
        EXPECT_FALSE(setup->activeSelf());
        // Without a panel there is nothing to slide, so the position checks are for the second
        // pass.
        if (!withPanel) continue;
        EXPECT_TRUE(p.activeSelf());
        EXPECT_FLOAT_EQ(p.transform.localPosition.y, 70);
        // Sliding out hides it at the end, except in the state where it must stay.
        gm->barState = BarSates::Barbershop_Play;
        // Barbershop_Play is the state in which the panel must stay active after sliding out. The
        // state is set before the call, and 0.35 s lets the slide finish.
        panel->Move_OUT();
        t.seconds(0.35);
        EXPECT_TRUE(p.activeSelf());
        gm->barState = BarSates::Barbershop_Upgrade;
        panel->Move_OUT();
        t.seconds(0.35);
        // The same call in another state hides the object, so the difference comes from barState
        // alone.
        EXPECT_FALSE(p.activeSelf());
        EXPECT_FLOAT_EQ(p.transform.localPosition.y, -60);
    }
}

TEST(AttentionMotion, TheSideButtonsSlideOutHiddenAndBackShown) {
    TestEngine t;
    sideButtonsMove* side = nullptr;
    SceneObject* column = nullptr;
    t.build([&](Scene& s) {
        column = &uiObject(s, "column");
        side = &s.createObject("side").addComponent<sideButtonsMove>();
        side->sideButtons_obj = column;
        side->shownX = 63;
        side->hiddenX = -100;
    });
    t.frames(1);
    // GET must point at this component once a frame has run. The assertion stops the test if it
    // does not.
    ASSERT_EQ(sideButtonsMove::GET, side);
    side->Move_OUT();
    // Half of the 0.3 s allowed: the column must still be visible, since hiding it at the start
    // would cut the slide short.
    t.seconds(0.15);
    EXPECT_TRUE(column->activeSelf());  // still on its way
    t.seconds(0.15);
    EXPECT_FALSE(column->activeSelf());
    EXPECT_FLOAT_EQ(column->transform.localPosition.x, -100);
    side->Move_IN();
    // Checked before any frame runs: the column has to be active from the start of the slide in,
    // or the motion would not be seen.
    EXPECT_TRUE(column->activeSelf());
    t.seconds(0.3);
    EXPECT_FLOAT_EQ(column->transform.localPosition.x, 63);
    // Position alone is not enough: a column back in place but still transparent would be
    // invisible.
    EXPECT_FLOAT_EQ(column->getComponent<CanvasGroup>()->alpha, 1);
    // Out and straight back in: the column stays.
    side->Move_OUT();
    // Three frames are 0.05 s, well before the slide out ends. If Move_IN left the earlier slide
    // running, its closing step would hide the column during the 0.4 s that follow.
    t.frames(3);
    side->Move_IN();
    t.seconds(0.4);
    EXPECT_TRUE(column->activeSelf());
    EXPECT_FLOAT_EQ(column->transform.localPosition.x, 63);
}

TEST(AttentionMotion, LoopsSwingAndFollowersKeepTheirStep) {
    TestEngine t;
    scalingLoop* loop = nullptr;
    scalingLoop_NoRotation* plain = nullptr;
    LVLUPscale* level = nullptr;
    ButtonBounceAnime* anime = nullptr;
    Animator* animator = nullptr;
    SpriteRenderer *body = nullptr, *cape = nullptr;
    t.build([&](Scene& s) {
        SceneObject& a = uiObject(s, "tap");
        a.addComponent<UIImage>();
        loop = &a.addComponent<scalingLoop>();
        loop->Large_size = {1.2f, 1.2f, 1};
        plain = &uiObject(s, "plain").addComponent<scalingLoop_NoRotation>();
        plain->Large_size = {1.2f, 1.2f, 1};
        level = &uiObject(s, "level").addComponent<LVLUPscale>();
        SceneObject& btn = uiObject(s, "btn");
        animator = &btn.addComponent<Animator>();
        animator->addState("BTNScale_idle", {1, true, nullptr, "", false});
        animator->addState("BTNScale_play", {1, true, nullptr, "", false});
        anime = &btn.addComponent<ButtonBounceAnime>();
        SceneObject& person = s.createObject("person");
        body = &person.addComponent<SpriteRenderer>();
        body->orderInLayer = 20;
        SceneObject& capeObj = s.createObject("cape", &person);
        cape = &capeObj.addComponent<SpriteRenderer>();
        auto& follow = capeObj.addComponent<obj_sortingOrder>();
        follow.CusSpriteRenderer = body;
        // The cape should sit this far above whatever order the body has.
        follow.amount = 8;
    });
    t.frames(1);
    level->startAnime();
    // Half a second is one leg of the loops' swing: large at 0.5 s, back at rest at 1.0 s, large
    // again at 1.5 s.
    t.seconds(0.5);
    SceneObject& tap = loop->object();
    EXPECT_NEAR(tap.transform.localScale.x, 1.2f, 0.02f);
    EXPECT_NEAR(tap.transform.localRotation, -5, 0.3f);
    EXPECT_NEAR(tap.getComponent<CanvasGroup>()->alpha, 0.85f, 0.01f);
    EXPECT_NEAR(plain->object().transform.localScale.x, 1.2f, 0.02f);
    // Exactly zero, with no tolerance: this loop scales like the other one but must leave the
    // rotation untouched.
    EXPECT_EQ(plain->object().transform.localRotation, 0);
    // The level animation dips below its resting size, and its tolerance is tighter because the
    // dip is just 0.05.
    EXPECT_NEAR(level->object().transform.localScale.x, 0.95f, 0.005f);
    t.seconds(0.5);
    EXPECT_NEAR(tap.transform.localScale.x, 1.0f, 0.02f);  // and back, for ever
    EXPECT_NEAR(tap.transform.localRotation, 0, 0.3f);
    // Unlike the loops, this one was started by a call and must have landed exactly at rest by 1.0
    // s.
    expectScale(level->object(), {1, 1, 1});
    t.seconds(0.5);
    EXPECT_NEAR(tap.transform.localScale.x, 1.2f, 0.02f);

    // The button animator replays a state already playing, and only while it is shown.
    anime->PlayAnime(1);
    t.seconds(0.5);
    // An index of 7 ends in the same state as 1, BTNScale_play, while 0 stands for idle.
    anime->PlayAnime(7);
    EXPECT_EQ(animator->currentState(), "BTNScale_play");
    anime->object().setActive(false);
    anime->PlayAnime(0);
    // While hidden, the request is still recorded in currentState but the animator is not driven,
    // so the two names differ here.
    EXPECT_EQ(anime->currentState, "BTNScale_idle");
    EXPECT_EQ(animator->currentState(), "BTNScale_play");

    // Changed while running to show that the order is followed and not just copied at the start:
    // 33 + 8 = 41, one frame later.
    body->orderInLayer = 33;
    t.frames(1);
    EXPECT_EQ(cape->orderInLayer, 41);
}
