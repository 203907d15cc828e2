// Every word the player can read stays in the room its label has, in every language, on every
// screen from the main menu to the day's report: at the type floor, narrowed by the quarter the
// drawing allows at most, a word may reach a few units into its margin but no further.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "ads_social/AdsManager.h"
#include "ads_social/HouseAdProvider.h"
#include "daycycle/GameManager.h"
#include "frontend/setLanguage.h"
#include "platform/Graphics.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "platform/UiSystem.h"
#include "scenes/ShopScene.h"

using namespace tw;

namespace {

// How far (canvas units) a word may reach past its rect: the margins the layouts leave.
constexpr float kSlack = 12;

class TextFit : public ::testing::Test {
protected:
    void SetUp() override {
        // Our own advertisements, as the game plays them (tests otherwise have none).
        AdsManager::makeProvider = [] { return std::make_unique<HouseAdProvider>(); };
        registerGameScenes();
        t.engine.loadScene("Shop");
        t.seconds(2.8);
        ASSERT_TRUE(t.engine.graphics());
    }
    void tap(const std::string& address) {
        std::string why = t.engine.ui().tap(t.engine.scene(), address);
        ASSERT_TRUE(why.empty()) << why;
    }
    // Looks over every shown label of the current screen in each language.
    void check(const std::string& screen) {
        for (int lang = 0; lang < 7; ++lang) {
            setLanguage::GET->language_val = lang;
            t.frames(3);
            for (TextLabel* l : t.engine.scene().findObjectsOfType<TextLabel>(false)) {
                if (!l->object().activeInHierarchy() || l->text.empty()) continue;
                auto* rt = l->object().getComponent<RectTransform>();
                Rect r = rt->canvasRect();
                if (r.w < 1) continue;  // drawn in the world (the door sign), measured elsewhere
                TextStyle st;
                st.bold = l->bold;
                st.pixelSize = l->minFontSize > 0 ? l->minFontSize : l->fontSize;
                st.wrapWidth = l->wrap ? r.w : 0;
                st.lineSpacing = l->lineSpacing;
                Vec2 m = t.engine.graphics()->measureText(l->text, st);
                bool oneLine = !l->wrap || m.y <= st.pixelSize * 1.6f;
                float w = m.x;
                if (l->minFontSize > 0 && oneLine && w > r.w) w = std::max(0.75f * w, r.w);
                if (w <= r.w + kSlack && m.y <= r.h + kSlack) continue;
                std::ostringstream s;
                s << screen << ": " << l->object().name << " \"" << l->text << "\" ("
                  << setLanguage::GET->words().gamelanguage << ") needs " << w << " x " << m.y << " in "
                  << r.w << " x " << r.h;
                if (reported.insert(s.str()).second) ADD_FAILURE() << s.str();
            }
        }
        setLanguage::GET->language_val = 0;
        t.frames(3);
    }
    void TearDown() override { AdsManager::makeProvider = nullptr; }
    test::TestEngine t{true};
    std::set<std::string> reported;
};

TEST_F(TextFit, NoWordRunsOutOfItsRoomOnAnyScreenInAnyLanguage) {
    check("main menu");
    ASSERT_NO_FATAL_FAILURE(tap("MainMenu.BTN_Call_Settings"));
    t.seconds(0.8);
    check("settings tab");
    ASSERT_NO_FATAL_FAILURE(tap("resetGamePanel.BTN_Reset"));
    t.seconds(0.8);
    check("reset question");
    ASSERT_NO_FATAL_FAILURE(tap("resetGamePanel.BTN_BackReset"));
    t.seconds(0.8);
    ASSERT_NO_FATAL_FAILURE(tap("MainMenu.BTN_Back_Settings"));
    t.seconds(0.8);
    ASSERT_NO_FATAL_FAILURE(tap("helpPanel.BTN_CallPanel"));
    t.seconds(0.8);
    for (const std::string page : {"BarberButtons", "GameMode", "Manual", "Coins", "Catalogue"}) {
        ASSERT_NO_FATAL_FAILURE(tap("TabButtonHelp[" + page + "].OnPointerClick"));
        t.seconds(0.6);
        check("help page " + page);
    }
    ASSERT_NO_FATAL_FAILURE(tap("helpPanel.BTN_ClosePanel"));
    t.seconds(0.8);
    ASSERT_NO_FATAL_FAILURE(tap("MainMenu.BTN_StartGame"));
    t.seconds(1.5);
    check("upgrade view");
    ASSERT_NO_FATAL_FAILURE(tap("GameDifficulty.BTN_Right_GM"));
    t.seconds(0.5);
    check("upgrade view, automatic");
    ASSERT_NO_FATAL_FAILURE(tap("GameDifficulty.BTN_Left_GM"));
    ASSERT_NO_FATAL_FAILURE(tap("Barber[1].BTN_CallBarberMenu"));
    t.seconds(1);
    check("barber menu");
    ASSERT_NO_FATAL_FAILURE(tap("barberMenu.BarberMenu_MoveOUT"));
    t.seconds(1);
    ASSERT_NO_FATAL_FAILURE(tap("ShopPanel.BTN_CallShop"));
    t.seconds(1);
    for (const std::string page : {"Shop", "HairStyles", "Tools", "Chairs"}) {
        ASSERT_NO_FATAL_FAILURE(tap("TabButton[" + page + "].OnPointerClick"));
        t.seconds(0.8);
        check("shop page " + page);
    }
    ASSERT_NO_FATAL_FAILURE(tap("ShopPanel.BTN_CloseShop"));
    t.seconds(1);
    ASSERT_NO_FATAL_FAILURE(tap("MainMenu.BTN_StartGame"));
    t.seconds(12);
    check("open shop");
    ASSERT_NO_FATAL_FAILURE(tap("Barber[1].BTN_Barber"));
    t.seconds(6);
    ASSERT_NO_FATAL_FAILURE(tap("Barber[1].BTN_Barber"));
    t.seconds(1.5);
    check("close-up");
    ASSERT_NO_FATAL_FAILURE(tap("Tool[HairComb].BTN_Pressed"));
    t.seconds(1);
    check("a cut at work");
    ASSERT_NO_FATAL_FAILURE(tap("inGamePausePanel.BTN_Pause"));
    t.seconds(0.5);
    check("pause");
    ASSERT_NO_FATAL_FAILURE(tap("GameManager.BTN_StopDay"));
    t.seconds(0.8);
    check("abandon warning");
    // Left for the upgrade view, then a day with nobody served, run to its report.
    ASSERT_NO_FATAL_FAILURE(tap("GameManager.CloseTheShop"));
    t.seconds(1.5);
    ASSERT_NO_FATAL_FAILURE(tap("MainMenu.BTN_StartGame"));
    t.seconds(1);
    GameManager::GET->Currenttime_val = 21;
    for (int i = 0; i < 120 && GameManager::GET->barState != BarSates::CloseDay; ++i) t.seconds(1);
    ASSERT_EQ(GameManager::GET->barState, BarSates::CloseDay);
    t.seconds(1.5);
    check("report and offer");
    t.seconds(5.5);
    ASSERT_NO_FATAL_FAILURE(tap("gameOverPanel.BTN_CloseRewardPanel"));
    t.seconds(0.6);
    ASSERT_NO_FATAL_FAILURE(tap("shareButton.clickShareBTN"));
    t.seconds(0.6);
    check("share panel");
    ASSERT_NO_FATAL_FAILURE(tap("shareButton.BTN_Close"));
    t.seconds(0.5);
    ASSERT_NO_FATAL_FAILURE(tap("GameManager.BTN_Report_Close"));
    t.seconds(1.5);
    // Our own advertisement, asked for by the barber's experience boost.
    ASSERT_NO_FATAL_FAILURE(tap("Barber[1].BTN_CallBarberMenu"));
    t.seconds(0.6);
    for (int i = 0; i < 30 * 60 && !AdsManager::ads->isReady(); ++i) t.frames(1);
    ASSERT_NO_FATAL_FAILURE(tap("barberMenu.BTN_EXPBoost"));
    t.seconds(3);
    ASSERT_TRUE(AdsManager::ads->isShowing());
    check("advertisement");
}

}  // namespace
