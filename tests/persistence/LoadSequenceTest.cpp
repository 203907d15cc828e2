// The shop scene's start: the load sequence with its loading texts, then a new game.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "daycycle/GameDifficulty.h"
#include "daycycle/GameManager.h"
#include "daycycle/Grade.h"
#include "daycycle/PlayerDays.h"
#include "daycycle/ZAR.h"
#include "daycycle/playerLVL.h"
#include "frontend/LoadingScreen.h"
#include "frontend/MainMenu.h"
#include "frontend/setLanguage.h"
#include "persistence/Saves.h"
#include "platform/Ui.h"
#include "scenes/ShopScene.h"

using namespace tw;
using tw::test::TestEngine;

TEST(LoadSequence, AnEmptyStoreLoadsTheAbsentValuesThenANewGameIsMade) {
    TestEngine t;
    registerGameScenes();
    t.engine.loadScene("Shop");
    auto text = [] { return LoadingScreen::ls->ls_txt->text; };
    EXPECT_EQ(text(), "Loading Your Barbershop");
    struct Step {
        double at;
        const char* text;
    };
    std::vector<Step> steps = {{0.30, "Loading Player Data"}, {0.55, "Loading Equipment"},
                               {0.80, "Loading Chairs"},     {1.05, "Loading Hairstyles"},
                               {1.30, "Loading Shop Decorations"}, {1.55, "Loading Shop Decorations"},
                               {1.80, "Loading Complete"}};
    double now = 0;
    for (auto& s : steps) {
        t.seconds(s.at - now);
        now = s.at;
        EXPECT_EQ(text(), s.text) << "at " << s.at;
        if (s.at < 0.5) {
            // The player data has loaded from an empty store: every value is its absent one.
            EXPECT_EQ(ZAR::z->Zar, 0);
            EXPECT_EQ(playerLVL::GET->PlayerLVL_val, 1);  // stored 0, held at 1 every frame
            EXPECT_EQ(playerLVL::GET->PlayerXP_val, 0);
            EXPECT_EQ(PlayerDays::d->CurrentDay_val, 0);
            EXPECT_EQ(GameDifficulty::GET->gameMode, 0);
            EXPECT_EQ(GameManager::GET->barState, BarSates::toMainMenu);
        }
    }
    // One second in, no game existed: a new one was made and written.
    auto& store = t.engine.settings();
    EXPECT_EQ(ZAR::z->Zar, 100);
    EXPECT_EQ(PlayerDays::d->CurrentDay_val, 1);
    EXPECT_EQ(store.getInt("isNewGame"), 1);
    EXPECT_EQ(store.getFloat("SaveTotalZar"), 100);
    EXPECT_EQ(store.getInt("SaveCurrentDay"), 1);
    EXPECT_EQ(store.getInt("SavePlayerLVl"), 1);
    EXPECT_EQ(store.getFloat("SaveDaysGrade"), 60);
    EXPECT_EQ(GameManager::GET->barState, BarSates::MainMenu);
    // At 2.25 s the main-menu tab slides in and the loading panel goes.
    t.seconds(0.6);
    EXPECT_TRUE(MainMenu::GET->MainMenuTab_OBJ->activeSelf());
    t.seconds(0.6);
    EXPECT_FALSE(LoadingScreen::ls->panel->activeSelf());
}

TEST(LoadSequence, AnExistingGameLoadsItsStoredProgress) {
    TestEngine t;
    auto& store = t.engine.settings();
    store.setInt("isNewGame", 1);
    store.setFloat("SaveTotalZar", 730);
    store.setInt("SaveCurrentDay", 12);
    store.setInt("SavePlayerLVl", 5);
    store.setFloat("SavePlayerXP", 40);
    store.setInt("SaveGameMode", 1);
    store.setInt("TW_lang", 4);
    store.setInt("SaveTotalGrade", 48);
    store.setFloat("SaveCurrentGrade", 34.5f);
    registerGameScenes();
    t.engine.loadScene("Shop");
    t.seconds(3);
    EXPECT_EQ(ZAR::z->Zar, 730);
    // The shop grade of the days played: not a new game's 10 customers.
    EXPECT_EQ(Grade::GET->TotalGrade, 48);
    EXPECT_FLOAT_EQ(Grade::GET->currentGrade, 34.5f);
    EXPECT_EQ(PlayerDays::d->CurrentDay_val, 12);
    EXPECT_EQ(playerLVL::GET->PlayerLVL_val, 5);
    EXPECT_FLOAT_EQ(playerLVL::GET->PlayerMaxLVLXP_val, 365);
    EXPECT_EQ(GameDifficulty::GET->gameMode, 1);
    EXPECT_EQ(currentWords().gamelanguage, "Русский");
    EXPECT_EQ(GameManager::GET->barState, BarSates::MainMenu);
}
