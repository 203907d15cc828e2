// The main menu and its settings tab, played through their buttons on the whole shop scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>

#include "TestEngine.h"
#include "daycycle/GameManager.h"
#include "daycycle/PlayerDays.h"
#include "frontend/MainMenu.h"
#include "frontend/MainMenuCamMove.h"
#include "frontend/resetGamePanel.h"
#include "platform/Audio.h"
#include "platform/Platform.h"
#include "platform/Scene.h"
#include "platform/ScenarioRunner.h"
#include "platform/SceneObject.h"
#include "platform/StoreWriteFaults.h"
#include "platform/Ui.h"
#include "scenes/ShopScene.h"
#include "shop/UpgradeShop.h"

using namespace tw;
namespace fs = std::filesystem;

namespace {

// Runs the whole shop scene without a window and drives it with scenario lines. The log is shared
// by every runner of one Menu, so a failure prints the output of the earlier steps too.
struct Menu {
    std::unique_ptr<Engine> engine;
    std::ostringstream log;

    explicit Menu(EngineOptions opts = tw::test::headlessOptions()) {
        setLogQuiet(true);
        engine = std::make_unique<Engine>(opts);
        registerGameScenes();
        engine->loadScene("Shop");
        // Lets the scene's opening play out, so that each test begins on the main menu.
        run("wait 2.8\n");
    }
    // Quiet logging is set outside the engine and would otherwise last into the tests that follow.
    ~Menu() { setLogQuiet(false); }
    void run(const std::string& text) {
        ScenarioRunner runner(*engine, log);
        // A failed ASSERT leaves only this function, not the test that called it, so the later
        // steps still run and may fail as a consequence.
        ASSERT_EQ(runner.runText(text), 0) << log.str();
    }
    // A line the runner must refuse (a button hidden, covered or not interactable).
    bool refused(const std::string& line) {
        ScenarioRunner runner(*engine, log);
        // Any failure of the runner counts as a refusal, a mistyped address included, so the line
        // must be one that would work if the button could be pressed.
        return runner.runText(line + "\n") != 0;
    }
    BarSates state() const { return GameManager::GET->barState; }
    bool played(const std::string& clip) {
        auto& h = engine->audio().history();
        // Matches part of the clip's name, so the file extension can be left out. It searches the
        // whole history: clear that first when only recent sounds matter.
        return std::any_of(h.begin(), h.end(), [&](const Audio::PlayRecord& r) { return r.clip.find(clip) != std::string::npos; });
    }
};

bool shopButtonsUsable() {
    // True only when all three can be pressed; a false result means at least one is held, not that
    // all are.
    auto* up = UpgradeShop::GET;
    return up->Play_btn->interactable && up->Setting_btn->interactable && up->Mainmenu_btn->interactable;
}

}  // namespace

TEST(MainMenu, PlayOnTheMenuOpensTheShopAndOnlyASecondPressStartsTheDay) {
    Menu m;
    ASSERT_EQ(m.state(), BarSates::MainMenu);
    // Taken before the first press, so the checks below show that opening the shop leaves the day
    // alone and the second press adds exactly one.
    const int day = PlayerDays::d->CurrentDay_val;
    m.run("tap MainMenu.BTN_StartGame\n");
    EXPECT_EQ(m.state(), BarSates::Barbershop_Upgrade);
    // Gives a day start that was merely delayed by the first press time to show itself.
    m.run("wait 1\n");
    EXPECT_EQ(m.state(), BarSates::Barbershop_Upgrade);
    EXPECT_EQ(PlayerDays::d->CurrentDay_val, day);
    m.run("tap MainMenu.BTN_StartGame\n");
    EXPECT_EQ(m.state(), BarSates::StartDay);
    EXPECT_EQ(PlayerDays::d->CurrentDay_val, day + 1);
}

TEST(MainMenu, SettingsOverTheShopHoldTheShopsButtonsUntilTheTabHasSlidAway) {
    Menu m;
    m.run("tap MainMenu.BTN_StartGame\nwait 1\n");
    ASSERT_TRUE(shopButtonsUsable());
    m.run("tap MainMenu.BTN_Call_Settings_upgradeshop\n");
    // No wait before this check: the buttons must be held from the press itself, while the tab is
    // still on its way in.
    EXPECT_FALSE(shopButtonsUsable());
    m.run("wait 0.5\n");
    EXPECT_TRUE(MainMenu::GET->SettingsTab_OBJ->activeSelf());
    EXPECT_FALSE(shopButtonsUsable());
    EXPECT_TRUE(m.refused("tap MainMenu.BTN_StartGame"));
    m.run("tap MainMenu.BTN_Back_Settings\nwait 0.1\n");
    // Still sliding: a press now would start a day under the tab.
    EXPECT_FALSE(shopButtonsUsable());
    // Together with the 0.1 above this makes 0.35 seconds after the press, by which time the tab
    // must be hidden and the buttons free. A longer slide needs both waits changed.
    m.run("wait 0.25\n");
    EXPECT_FALSE(MainMenu::GET->SettingsTab_OBJ->activeSelf());
    EXPECT_TRUE(shopButtonsUsable());
    EXPECT_EQ(m.state(), BarSates::Barbershop_Upgrade);
    // The flags alone do not prove the button works, so it is pressed once more and must start the
    // day.
    m.run("tap MainMenu.BTN_StartGame\n");
    EXPECT_EQ(m.state(), BarSates::StartDay);
}

TEST(MainMenu, SettingsFromTheMenuComeBackToTheMenuAndTheShopGoesBackWithTheBackSound) {
    Menu m;
    m.run("tap MainMenu.BTN_Call_Settings\nwait 0.5\n");
    EXPECT_FALSE(MainMenu::GET->MainMenuTab_OBJ->activeSelf());
    EXPECT_TRUE(MainMenu::GET->SettingsTab_OBJ->activeSelf());
    m.run("tap MainMenu.BTN_Back_Settings\nwait 0.5\n");
    EXPECT_TRUE(MainMenu::GET->MainMenuTab_OBJ->activeSelf());
    EXPECT_FALSE(MainMenu::GET->SettingsTab_OBJ->activeSelf());
    EXPECT_EQ(m.state(), BarSates::MainMenu);

    m.run("tap MainMenu.BTN_StartGame\nwait 1\n");
    // Forgets the sounds of the settings visit, so the back sound found below has to come from
    // leaving the shop.
    m.engine->audio().clearHistory();
    m.run("tap MainMenu.BTN_ToMainMenu\nwait 0.5\n");
    EXPECT_EQ(m.state(), BarSates::MainMenu);
    EXPECT_TRUE(m.played("back_sfx"));
    EXPECT_TRUE(MainMenu::GET->MainMenuTab_OBJ->activeSelf());
    EXPECT_FALSE(UpgradeShop::GET->UPgradeUI_HUD_OBJ->activeSelf());
}

TEST(MainMenu, MutingSilencesEverythingAndIsNotKeptForTheNextStart) {
    // Two engines run one after the other on this directory, so the settings must be in a real
    // file; a store in memory would end with the first engine and prove nothing.
    const fs::path dir = fs::temp_directory_path() / ("tw-mute-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    auto opts = tw::test::headlessOptions();
    opts.memoryStore = false;
    opts.dataDir = dir.string();
    {
        // The inner block destroys the first engine before the second one opens the same
        // directory.
        Menu m(opts);
        m.run("tap MainMenu.BTN_Call_Settings\nwait 0.5\n");
        killAtStoreWrite(0);  // counts the writes to the settings file from here
        // The baseline is taken once the settings tab is open, so writes made while starting up or
        // opening it do not count against muting.
        const long before = storeWriteCount();
        m.run("tap MainMenu.BTN_Sound\n");
        EXPECT_TRUE(MainMenu::GET->IsSoundMuted);
        EXPECT_FLOAT_EQ(m.engine->audio().listenerVolume(), 0);
        EXPECT_EQ(MainMenu::GET->SoundsBTN_img->sprite, MainMenu::GET->mute_img);
        EXPECT_EQ(storeWriteCount(), before) << "muting wrote to the store";
        m.run("tap MainMenu.BTN_Sound\n");
        EXPECT_FLOAT_EQ(m.engine->audio().listenerVolume(), 1);
        EXPECT_EQ(MainMenu::GET->SoundsBTN_img->sprite, MainMenu::GET->play_img);
        // The third press mutes again, so the game closes while silent. Without it the next start
        // would find the sound on whether or not muting was kept.
        m.run("tap MainMenu.BTN_Sound\nclose\n");
    }
    {
        Menu again(opts);
        EXPECT_FALSE(MainMenu::GET->IsSoundMuted);
        EXPECT_FLOAT_EQ(again.engine->audio().listenerVolume(), 1);
    }
    fs::remove_all(dir);
}

TEST(MainMenu, EachPageButtonOpensItsOwnAddressAndOneWithoutAnAddressIsNotShown) {
    // A links file where the videos page has no address, taken before the game's own.
    const fs::path dir = fs::temp_directory_path() / ("tw-links-" + std::to_string(::getpid()));
    fs::create_directories(dir / "data");
    // The file has to be complete before the engine is built below; the unnamed stream closes it
    // at the end of this statement.
    std::ofstream(dir / "data" / "links.json")
        << R"({"instagram": "https://photos.example/studio", "facebook": "https://community.example/",)"
        << R"( "youtube": "", "moreGames": "https://games.example/?id=1&ref=menu", "storePage": ""})";
    auto opts = tw::test::headlessOptions();
    // Put at the front because the directories are searched in order, and the game's own links
    // file would otherwise be found first.
    opts.assetDirs.insert(opts.assetDirs.begin(), dir.string());
    Menu m(opts);
    m.run("tap MainMenu.BTN_Call_Settings\nwait 0.5\n");
    m.run("tap MainMenu.BTN_Instagram\ntap MainMenu.BTN_FaceBook\ntap MainMenu.BTN_MoreQVX\n");
    EXPECT_TRUE(m.refused("tap MainMenu.BTN_YT"));
    const std::vector<std::string> expected = {"https://photos.example/studio", "https://community.example/",
                                               "https://games.example/?id=1&ref=menu"};
    // Compares the whole list, so it also fails on a wrong order, an address opened twice, a query
    // cut at the "&", or anything opened by the refused press.
    EXPECT_EQ(m.engine->os().openedUrls, expected);
    fs::remove_all(dir);
}

TEST(ResetPanel, CancelGoesBackToTheSettingsAndConfirmHidesTheAnswersAtOnce) {
    Menu m;
    m.run("tap MainMenu.BTN_Call_Settings\nwait 0.5\ntap resetGamePanel.BTN_Reset\nwait 0.5\n");
    resetGamePanel& p = *resetGamePanel::GET;
    EXPECT_TRUE(p._gameObject->activeInHierarchy());
    EXPECT_FALSE(MainMenu::GET->SettingsTab_OBJ->activeSelf());
    m.run("tap resetGamePanel.BTN_BackReset\nwait 0.5\n");
    // Checked through the hierarchy, so the panel counts as gone whether it or a parent was
    // switched off.
    EXPECT_FALSE(p._gameObject->activeInHierarchy());
    EXPECT_TRUE(MainMenu::GET->SettingsTab_OBJ->activeSelf());

    // Another try: the answers are there again, and go the moment one is given.
    m.run("tap resetGamePanel.BTN_Reset\nwait 0.5\n");
    EXPECT_TRUE(p.resetBTNPanel_obj->activeSelf());
    EXPECT_FALSE(p.resetAnimePanel_obj->activeSelf());
    // No wait follows, so the checks below see the panel as the press left it: the answers gone
    // and the animation showing, which keeps a second answer from being given.
    m.run("tap resetGamePanel.BTN_ResetGame\n");
    EXPECT_FALSE(p.resetBTNPanel_obj->activeSelf());
    EXPECT_TRUE(p.resetAnimePanel_obj->activeSelf());
    EXPECT_TRUE(m.refused("tap resetGamePanel.BTN_BackReset"));
    // Long enough for the reset to play through; it then closes its own panel and ends on the main
    // menu, not on the settings it was opened from.
    m.run("wait 3\n");
    EXPECT_FALSE(p._gameObject->activeInHierarchy());
    EXPECT_EQ(m.state(), BarSates::MainMenu);
    EXPECT_TRUE(MainMenu::GET->MainMenuTab_OBJ->activeSelf());
}

TEST(MainMenu, TheBackKeyClosesTheSettingsAndCancelsAResetOnlyWhileItIsAsked) {
    Menu m;
    // The key has to lead to the same place as the tab's own back button.
    m.run("tap MainMenu.BTN_Call_Settings\nwait 0.5\nkey Escape\nwait 0.5\n");
    EXPECT_FALSE(MainMenu::GET->SettingsTab_OBJ->activeSelf());
    EXPECT_TRUE(MainMenu::GET->MainMenuTab_OBJ->activeSelf());
    // With the question open, the key closes only the question: one press goes one step back, to
    // the settings and not to the menu.
    m.run("tap MainMenu.BTN_Call_Settings\nwait 0.5\ntap resetGamePanel.BTN_Reset\nwait 0.5\nkey Escape\nwait 0.5\n");
    EXPECT_FALSE(resetGamePanel::GET->_gameObject->activeSelf());
    EXPECT_TRUE(MainMenu::GET->SettingsTab_OBJ->activeSelf());
    // Confirmed, the reset runs to its end whatever is pressed.
    m.run("tap resetGamePanel.BTN_Reset\nwait 0.5\ntap resetGamePanel.BTN_ResetGame\nkey Escape\n");
    // The key came straight after the confirmation, so the panel still being up shows that the
    // press did not cancel it.
    EXPECT_TRUE(resetGamePanel::GET->_gameObject->activeSelf());
    EXPECT_FALSE(MainMenu::GET->SettingsTab_OBJ->activeSelf());
    m.run("wait 3\n");
    EXPECT_EQ(m.state(), BarSates::MainMenu);
    EXPECT_TRUE(MainMenu::GET->MainMenuTab_OBJ->activeSelf());
}

TEST(MainMenu, TheCameraDriftsBehindTheMenuAndStopsWhenPlayIsPressed) {
    Menu m;
    SceneObject& rig = Engine::get().scene().findObjectOfType<MainMenuCamMove>()->object();
    // A copy, not a reference: the rig goes on moving, and a reference would make the two
    // positions equal at every comparison.
    const Vec3 a = rig.transform.localPosition;
    m.run("wait 1\n");
    const Vec3 b = rig.transform.localPosition;
    EXPECT_GT(distance(a, b), 0.01f) << "the camera stood still on the main menu";
    // The two seconds let the camera finish its move to the upgrade view, so the next position is
    // taken at rest.
    m.run("tap MainMenu.BTN_StartGame\nwait 2\n");
    const Vec3 c = rig.transform.localPosition;
    m.run("wait 1\n");
    // Exact equality, with no tolerance: even a slow drift over the second must fail.
    EXPECT_EQ(rig.transform.localPosition, c) << "the camera went on drifting in the upgrade view";
}
