// The upgrade view's shop panel: its tabs, the page shown, the collection line, the buttons
// that wait while a panel covers them.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "daycycle/GameManager.h"
#include "frontend/setLanguage.h"
#include "platform/Animator.h"
#include "platform/Ui.h"
#include "shop/ShopPanel.h"
#include "shop/TabButton.h"
#include "shop/TabGroup.h"
#include "scenes/UiFactory.h"
#include "shop/UpgradeShop.h"

using namespace tw;
using tw::test::TestEngine;

namespace {

// Builds a small scene holding the shop panel, its tabs, its pages and the upgrade view's buttons,
// then clicks, hovers and steps time to see what shows. PanelFixture wires the scene for all tests
// but the last. A click enters at a TabButton and is read back from the panel's WhichShop, the tab
// colours and the pages' active flags. The last test builds its own canvas and queues pointer
// events, so the handlers are reached through input. UpgradeShop::UpgradeAvailable is static and
// therefore shared by every fixture in the process.
constexpr Color kIdle = Color::hex(0x777777), kHover = Color::hex(0xaaaaaa), kActive = Color::hex(0xffffff);

// The pointers refer to objects in t's scene and are filled by the build callback, so use them
// only while the fixture lives.
struct PanelFixture {
    TestEngine t;
    GameManager* gm = nullptr;
    UpgradeShop* up = nullptr;
    ShopPanel* panel = nullptr;
    TabGroup* group = nullptr;
    std::vector<TabButton*> tabs;
    std::vector<SceneObject*> pages;
    TextLabel* line = nullptr;
    Button *play = nullptr, *menu = nullptr, *settings = nullptr;

    // There are four tabs whatever pageCount is. A smaller count leaves the later tabs without a
    // page at their index.
    explicit PanelFixture(int pageCount = 4) {
        t.build([this, pageCount](Scene& s) {
            tw::test::addSounds(s, {"click_sfx", "swoosh_sfx"});
            auto& lang = s.createObject("lang").addComponent<setLanguage>();
            Words en;
            // This word is the start of the line the tests expect, as in "Collection 2/ 21".
            en.collections_txt = "Collection";
            en.shop = "Shop";
            lang._language = {en};
            gm = &s.createObject("gm").addComponent<GameManager>();
            SceneObject& blur = s.createObject("blur");
            blur.addComponent<RectTransform>();
            blur.addComponent<CanvasGroup>();
            gm->Blur_OBJ = &blur;
            SceneObject& upObj = s.createObject("upgrade");
            up = &upObj.addComponent<UpgradeShop>();
            SceneObject& p = s.createObject("panel");
            p.addComponent<RectTransform>();
            p.addComponent<CanvasGroup>();
            panel = &p.addComponent<ShopPanel>();
            panel->_gameObject = &p;
            up->ShopPannel_obj = &p;
            SceneObject& lineObj = s.createObject("line", &p);
            lineObj.addComponent<RectTransform>();
            line = &lineObj.addComponent<TextLabel>();
            up->Collections_txt = line;
            // This is the 21 after the slash in the decoration line.
            up->ShopCollectionMax = 21;
            auto button = [&](const char* name) {
                SceneObject& o = s.createObject(name);
                o.addComponent<RectTransform>();
                return &o.addComponent<Button>();
            };
            play = up->Play_btn = button("play");
            menu = up->Mainmenu_btn = button("menu");
            settings = up->Setting_btn = button("settings");
            group = &s.createObject("tabs", &p).addComponent<TabGroup>();
            group->tabIdle = kIdle;
            group->tabHover = kHover;
            group->tabActive = kActive;
            SceneObject& strip = s.createObject("strip", &p);
            for (int i = 0; i < 4; ++i) {
                SceneObject& b = s.createObject("tab", &strip);
                b.addComponent<RectTransform>();
                b.addComponent<UIImage>();
                auto& tb = b.addComponent<TabButton>();
                tb.tabGroup = group;
                // The loop index becomes the shop kind, and the page with the same index is the
                // one the tab shows. Tab order, enum values and objectToSwap must therefore stay
                // in step: tab 2 is Tools and opens page 2.
                tb.GetShop = static_cast<whichShop>(i);
                tabs.push_back(&tb);
            }
            for (int i = 0; i < pageCount; ++i) {
                SceneObject& page = s.createObject("page", &p);
                pages.push_back(&page);
                group->objectToSwap.push_back(&page);
            }
        });
        t.frames(1);
        // Set after the first frame, so nothing the manager does in that frame can replace it, and
        // before the panel is moved in.
        gm->barState = BarSates::Barbershop_Upgrade;
        // The tabs take their images when the panel first shows.
        panel->ShopUI_MoveIn();
        t.frames(1);
    }
    // Reads through background, which the tabs hold once the panel has shown. The constructor sees
    // to that before a test can call this.
    Color color(int i) const { return tabs[static_cast<size_t>(i)]->background->color; }
    int shownPages() const {
        int n = 0;
        for (auto* p : pages) n += p->activeSelf() ? 1 : 0;
        return n;
    }
};

// Alpha is left out. Exact comparison works because the tabs are given these very constants.
bool same(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

}  // namespace

TEST(ShopTabs, ClickingShowsExactlyItsPageAndHoverNeverTakesTheSelectedColour) {
    PanelFixture f;
    // Visits every tab, moves both up and down the row, and comes back to the one it began with.
    for (int i : {3, 0, 2, 1, 3}) {
        f.tabs[static_cast<size_t>(i)]->OnPointerClick();
        EXPECT_EQ(f.panel->WhichShop, static_cast<whichShop>(i));
        EXPECT_EQ(f.shownPages(), 1);
        EXPECT_TRUE(f.pages[static_cast<size_t>(i)]->activeSelf());
        // After a click on 2, tab 2 must be active and 0, 1 and 3 idle, so the earlier selection
        // has to be reset as well. A failure prints the clicked tab and the tab checked.
        for (int k = 0; k < 4; ++k) EXPECT_TRUE(same(f.color(k), k == i ? kActive : kIdle)) << i << " " << k;
    }
    // Hovering the selected tab keeps it active; another tab lights up and goes back.
    f.tabs[3]->OnPointerEnter();
    // The loop ended on 3, so tab 3 is the selected one from here on.
    EXPECT_TRUE(same(f.color(3), kActive));
    f.tabs[3]->OnPointerExit();
    EXPECT_TRUE(same(f.color(3), kActive));
    f.tabs[1]->OnPointerEnter();
    EXPECT_TRUE(same(f.color(1), kHover));
    EXPECT_TRUE(same(f.color(3), kActive));
    f.tabs[1]->OnPointerExit();
    EXPECT_TRUE(same(f.color(1), kIdle));
    EXPECT_TRUE(same(f.color(3), kActive));
}

TEST(ShopTabs, BeforeAnyClickHoverLightsEveryTabAndTheDecorationLineShows) {
    PanelFixture f;
    EXPECT_EQ(f.panel->WhichShop, whichShop::Shop);
    f.panel->ShopUI_MoveIn();
    f.t.frames(2);
    EXPECT_TRUE(f.line->object().activeSelf());
    // No decoration count is set, so the lower bound is what prints. The space after the slash is
    // part of the text.
    EXPECT_EQ(f.line->text, "Collection 2/ 21");  // the count is held at 2 at least
    // With nothing selected, even tab 0 takes the hover colour and falls back to idle.
    f.tabs[0]->OnPointerEnter();
    EXPECT_TRUE(same(f.color(0), kHover));
    f.tabs[0]->OnPointerExit();
    EXPECT_TRUE(same(f.color(0), kIdle));
    // The hairstyle line with its bounds, and no line on the tools and chairs pages.
    f.up->HairStyleCollection_val = 40;
    f.tabs[1]->OnPointerClick();
    f.t.frames(2);
    // The count of 40 is over the upper bound, so it is cut to 17 and the line reads as complete.
    EXPECT_EQ(f.line->text, "Collection 17/ 17");
    f.tabs[3]->OnPointerClick();
    f.t.frames(1);
    EXPECT_FALSE(f.line->object().activeSelf());
}

TEST(ShopTabs, ATabWithoutAPageShowsNone) {
    // Two pages serve four tabs. Index 3 is past the end of objectToSwap, so the click must hide
    // both pages without reading there, and a later click on tab 1 must still bring its page up.
    PanelFixture f(2);
    f.tabs[3]->OnPointerClick();
    EXPECT_EQ(f.shownPages(), 0);
    f.tabs[1]->OnPointerClick();
    EXPECT_EQ(f.shownPages(), 1);
}

TEST(ShopPanel, TheUpgradeButtonsWaitWhileThePanelIsOpen) {
    PanelFixture f;
    // Gives the buttons a known enabled start, so finding them disabled below is the work of the
    // move-in.
    f.up->EnableButtons();
    f.panel->ShopUI_MoveIn();
    EXPECT_TRUE(f.panel->isOpen());
    // No frame has been stepped yet: the lock is part of the ShopUI_MoveIn call and does not wait
    // for the slide.
    for (Button* b : {f.play, f.menu, f.settings}) EXPECT_FALSE(b->interactable);
    f.t.seconds(0.3);
    EXPECT_TRUE(f.gm->showBlur);
    f.panel->BTN_CloseShop();
    // Unlocking is just as immediate, while the closed state and the blur are checked after 0.3 s.
    for (Button* b : {f.play, f.menu, f.settings}) EXPECT_TRUE(b->interactable);
    f.t.seconds(0.3);
    EXPECT_FALSE(f.panel->isOpen());
    EXPECT_FALSE(f.gm->Blur_OBJ->activeSelf());
    // The open page is kept while the panel is away.
    f.tabs[2]->OnPointerClick();
    // The tab was picked while the panel was closed, so opening must not put the selection back to
    // its starting value.
    f.panel->ShopUI_MoveIn();
    f.t.seconds(0.3);
    EXPECT_EQ(f.panel->WhichShop, whichShop::Tools);
}

TEST(ShopButton, PulsesWhileAnUpgradeIsAvailableAndRestsAfterAPurchase) {
    PanelFixture f;
    SceneObject& btn = f.t.engine.scene().createObject("shopButton");
    auto& anim = btn.addComponent<Animator>();
    anim.addState("Idle", {1, true, nullptr, "", false});
    anim.addState("Pulse", {1, true, nullptr, "", false});
    // Pulse can be entered from Idle through "play" alone, so reaching it shows that the trigger
    // was fired.
    anim.addTransition("Idle", "play", "Pulse");
    anim.addTransition("Pulse", "idle", "Idle");
    f.up->ShopBTN_obj = &btn;
    // A static keeps its value from one test to the next, so a test that depends on it has to set
    // it first.
    UpgradeShop::UpgradeAvailable = true;
    f.up->playButtonAnime();
    f.t.frames(1);
    EXPECT_EQ(anim.currentState(), "Pulse");
    UpgradeShop::UpgradeAvailable = false;
    // Nothing is called here: the return to Idle comes from the per-frame work noticing the flag.
    f.t.frames(1);
    EXPECT_EQ(anim.currentState(), "Idle");
    // Outside the upgrade view the button is left alone.
    f.gm->barState = BarSates::StartDay;
    UpgradeShop::UpgradeAvailable = true;
    f.up->playButtonAnime();
    EXPECT_EQ(anim.currentState(), "Idle");
}

// The real pointer path: a mouse moving over a tab lights it, a touch has no hover and a tap
// selects.
TEST(ShopTabs, TheMouseHoversATabAndATouchOnlySelects) {
    TestEngine t;
    TabGroup* group = nullptr;
    std::vector<TabButton*> tabs;
    t.build([&](Scene& s) {
        tw::test::addSounds(s, {"click_sfx"});
        SceneObject& root = ui::canvas(s, "canvas", 0);
        group = &root.addComponent<TabGroup>();
        group->tabIdle = kIdle;
        group->tabHover = kHover;
        group->tabActive = kActive;
        SceneObject& strip = ui::rect(root, "strip", {0, 0}, {0, 0}, {800, 100}, {0, 0});
        for (int i = 0; i < 2; ++i) {
            // Tabs are 200 apart and 180 wide, so tab 0 spans x 0 to 180 and tab 1 spans 200 to
            // 380. That puts (90, 40) and (290, 40) at their centres and (700, 40) beyond both.
            SceneObject& tab = ui::rect(strip, "tab", {0, 0}, {i * 200.0f, 0}, {180, 80}, {0, 0});
            ui::image(tab, "", kIdle);
            auto& tb = tab.addComponent<TabButton>();
            tb.tabGroup = group;
            tb.GetShop = static_cast<whichShop>(i);
            auto& pointer = tab.addComponent<PointerHandler>();
            // The lambdas refer to the component itself, not to the loop's local name, so they
            // stay valid after the loop for as long as the component exists.
            pointer.onEnter = [&tb] { tb.OnPointerEnter(); };
            pointer.onExit = [&tb] { tb.OnPointerExit(); };
            pointer.onClick = [&tb] { tb.OnPointerClick(); };
            tabs.push_back(&tb);
            group->objectToSwap.push_back(&ui::rect(root, "page", {0, 0}, {0, 200}, {10, 10}, {0, 0}));
        }
    });
    t.frames(1);
    // One frame per event keeps enter, exit, press and release apart, so each check sees the
    // result of the event just sent.
    auto input = [&](InputEvent::Kind k, Vec2 p, int id) {
        t.engine.queueInput({k, p, "", id});
        t.frames(1);
    };
    input(InputEvent::Kind::PointerMove, {290, 40}, 0);  // the mouse over tab 2
    EXPECT_TRUE(same(tabs[1]->background->color, kHover));
    input(InputEvent::Kind::PointerMove, {700, 40}, 0);  // and away
    EXPECT_TRUE(same(tabs[1]->background->color, kIdle));
    // A finger on tab 1: selected on release, and nothing stays lit after it lifts.
    input(InputEvent::Kind::PointerDown, {90, 40}, 1);
    input(InputEvent::Kind::PointerUp, {90, 40}, 1);
    EXPECT_EQ(group->selectedTab, tabs[0]);
    EXPECT_TRUE(same(tabs[0]->background->color, kActive));
    // The mouse lit this tab earlier, so it must have stayed idle through the tap.
    EXPECT_TRUE(same(tabs[1]->background->color, kIdle));
    EXPECT_TRUE(group->objectToSwap[0]->activeSelf());
    EXPECT_FALSE(group->objectToSwap[1]->activeSelf());
}
