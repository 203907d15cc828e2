// The help panel: its tabs colour themselves idle, hovered and selected and show one page;
// in the shop scene it takes the main menu tab's place, follows the language, and the back
// key closes it.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "frontend/MainMenu.h"
#include "frontend/TabButtonHelp.h"
#include "frontend/TabGroupHelp.h"
#include "frontend/helpPanel.h"
#include "frontend/setLanguage.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "scenes/ShopScene.h"
#include "ui_motion/TWcolors.h"

using namespace tw;

namespace {

bool sameColor(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

const Color kIdle = Color::hex(0x2f6f6b), kHover = Color::hex(0xf2e3c0), kActive = Color::hex(0xfff8ea);

// Three tabs under one strip and two pages: the third tab has no page of its own.
struct Tabs {
    test::TestEngine t;
    TabGroupHelp* group = nullptr;
    TabButtonHelp* tab[3] = {};
    SceneObject* page[2] = {};

    Tabs() {
        t.build([&](Scene& s) {
            test::addSounds(s, {"click_sfx"});
            SceneObject& panel = s.createObject("panel");
            group = &panel.addComponent<TabGroupHelp>();
            group->tabIdle = kIdle;
            group->tabHover = kHover;
            group->tabActive = kActive;
            SceneObject& strip = s.createObject("strip", &panel);
            for (int i = 0; i < 3; ++i) {
                SceneObject& o = s.createObject("tab" + std::to_string(i), &strip);
                o.addComponent<RectTransform>();
                o.addComponent<UIImage>().color = kIdle;
                tab[i] = &o.addComponent<TabButtonHelp>();
                tab[i]->tabGroup = group;
                SceneObject& cap = s.createObject("caption", &o);
                cap.addComponent<RectTransform>();
                tab[i]->text = &cap.addComponent<TextLabel>();
                tab[i]->text->color = TWcolors::nephbg_color;
            }
            for (int k = 0; k < 2; ++k) {
                page[k] = &s.createObject("page" + std::to_string(k), &panel);
                group->objectToSwap.push_back(page[k]);
            }
            page[1]->setActive(false);
        });
        t.frames(1);
    }
    bool looks(int i, Color background, Color caption) const {
        return sameColor(tab[i]->background->color, background) && sameColor(tab[i]->text->color, caption);
    }
};

}  // namespace

TEST(HelpTabs, HoverSelectAndPagesFollowTheTabs) {
    Tabs f;
    ASSERT_EQ(f.group->tabButtons.size(), 3u);
    // Nothing selected yet: any tab lights up under the pointer, and the pages stay as placed.
    EXPECT_EQ(f.group->selectedTab, nullptr);
    f.tab[0]->OnPointerEnter();
    EXPECT_TRUE(f.looks(0, kHover, TWcolors::electromagnectic_color));
    f.tab[0]->OnPointerExit();
    EXPECT_TRUE(f.looks(0, kIdle, TWcolors::nephbg_color));
    EXPECT_TRUE(f.page[0]->activeSelf());
    EXPECT_FALSE(f.page[1]->activeSelf());

    f.tab[1]->OnPointerClick();
    EXPECT_EQ(f.group->selectedTab, f.tab[1]);
    EXPECT_TRUE(f.looks(1, kActive, TWcolors::electromagnectic_color));
    EXPECT_FALSE(f.page[0]->activeSelf());
    EXPECT_TRUE(f.page[1]->activeSelf());
    // Hovering the selected tab, or leaving it, keeps its active look; another tab hovers.
    f.tab[1]->OnPointerEnter();
    EXPECT_TRUE(f.looks(1, kActive, TWcolors::electromagnectic_color));
    f.tab[1]->OnPointerExit();
    EXPECT_TRUE(f.looks(1, kActive, TWcolors::electromagnectic_color));
    f.tab[0]->OnPointerEnter();
    EXPECT_TRUE(f.looks(0, kHover, TWcolors::electromagnectic_color));
    EXPECT_TRUE(f.looks(1, kActive, TWcolors::electromagnectic_color));
    f.tab[2]->OnPointerEnter();  // moving on resets the one left
    EXPECT_TRUE(f.looks(0, kIdle, TWcolors::nephbg_color));

    // A tab with no page of its own hides every page.
    f.tab[2]->OnPointerClick();
    EXPECT_FALSE(f.page[0]->activeSelf());
    EXPECT_FALSE(f.page[1]->activeSelf());
    EXPECT_TRUE(f.looks(1, kIdle, TWcolors::nephbg_color));
    EXPECT_TRUE(f.looks(2, kActive, TWcolors::electromagnectic_color));
}

class HelpInShop : public ::testing::Test {
protected:
    void SetUp() override {
        registerGameScenes();
        t.engine.loadScene("Shop");
        t.seconds(2.8);  // the main menu tab is in
        help = helpPanel::GET;
        ASSERT_NE(help, nullptr);
        ASSERT_NE(MainMenu::GET, nullptr);
        menuTab = MainMenu::GET->MainMenuTab_OBJ;
        ASSERT_TRUE(menuTab && menuTab->activeSelf());
    }
    void press(const std::string& address) {
        for (Button* b : t.engine.scene().findObjectsOfType<Button>(true))
            if (b->address == address && b->object().activeInHierarchy()) {
                b->onClick();
                return;
            }
        ADD_FAILURE() << "no shown button " << address;
    }
    test::TestEngine t;
    helpPanel* help = nullptr;
    SceneObject* menuTab = nullptr;
};

TEST_F(HelpInShop, OpensInThePlaceOfTheMenuTabAndTheBackKeyClosesIt) {
    EXPECT_FALSE(help->isOpen());
    press("helpPanel.BTN_CallPanel");
    t.seconds(0.4);
    EXPECT_TRUE(help->isOpen());
    EXPECT_FALSE(menuTab->activeSelf());
    SceneObject& panel = *help->_gameObject;
    EXPECT_FLOAT_EQ(panel.transform.localPosition.x, help->shownX);
    EXPECT_FLOAT_EQ(panel.getComponent<CanvasGroup>()->alpha, 1);
    // Every label of every page is filled.
    int labels = 0;
    for (TextLabel* l : t.engine.scene().findObjectsOfType<TextLabel>(true)) {
        bool inPanel = false;
        for (const SceneObject* o = &l->object(); o && !inPanel; o = o->parent()) inPanel = o == &panel;
        if (!inPanel) continue;
        ++labels;
        EXPECT_FALSE(l->text.empty()) << l->object().name;
    }
    EXPECT_GE(labels, 22);

    t.engine.queueInput({InputEvent::Kind::Key, {}, "Escape", 0});
    t.seconds(0.4);
    EXPECT_FALSE(help->isOpen());
    EXPECT_TRUE(menuTab->activeSelf());
    // Open and closed again with its own button.
    press("helpPanel.BTN_CallPanel");
    t.seconds(0.4);
    press("helpPanel.BTN_ClosePanel");
    t.seconds(0.4);
    EXPECT_FALSE(help->isOpen());
    EXPECT_TRUE(menuTab->activeSelf());
}

TEST_F(HelpInShop, TitleAndHeadingsFollowTheLanguageAtOnceBodiesAtTheNextOpening) {
    press("helpPanel.BTN_CallPanel");
    t.seconds(0.4);
    ASSERT_NE(setLanguage::GET, nullptr);
    const Words& en = currentWords();
    std::string enBody = en.BarberButtons_Box_1_txt;
    EXPECT_EQ(help->BarberButtons_Box_1->text, enBody);
    setLanguage::GET->language_val = 6;  // Hindi
    t.frames(1);
    const Words& hi = currentWords();
    EXPECT_EQ(help->title_text->text, hi.helpTitle_txt);
    EXPECT_EQ(help->BarberButton_text->text, hi.BarberButtons_txt);
    EXPECT_EQ(help->gameMode_text->text, hi.mode);
    EXPECT_EQ(help->manual_text->text, hi.manual);
    EXPECT_EQ(help->BarberButtons_Box_1->text, enBody);  // still the text it opened with
    press("helpPanel.BTN_ClosePanel");
    t.seconds(0.4);
    press("helpPanel.BTN_CallPanel");
    EXPECT_EQ(help->BarberButtons_Box_1->text, hi.BarberButtons_Box_1_txt);
    EXPECT_EQ(help->manual_Box_4->text, hi.busy);
    EXPECT_EQ(help->gameMode_Header_2->text, hi.automatic);
}
