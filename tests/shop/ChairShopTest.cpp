// Waiting chairs and barber chairs: the price rule, the cards' faces, buying, the stored keys.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "customers/CustomerSpwner.h"
#include "daycycle/GameManager.h"
#include "daycycle/ZAR.h"
#include "daycycle/playerLVL.h"
#include "frontend/setLanguage.h"
#include "persistence/Saves.h"
#include "platform/Ui.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"
#include "shop/BarberChairManager.h"
#include "shop/ShopPanel.h"
#include "shop/UpgradeShop.h"
#include "shop/WaitChair.h"

using namespace tw;
using tw::test::TestEngine;

namespace {

// The parts of one shop card, made as plain objects so a test can read every face. The chairs
// themselves, with their pictures in the shop, are the game's own.
struct Card {
    SceneObject *button, *textFace, *priceFace, *lock, *icon, *plus;
    TextLabel *text, *price, *level;
    std::array<SceneObject*, 4> shopPictures;
};

Card makeCard(Scene& s, BuyButton& b) {
    Card c{};
    auto obj = [&](const char* name) { return &s.createObject(name); };
    auto text = [&](const char* name) {
        SceneObject* o = obj(name);
        o->addComponent<RectTransform>();
        return &o->addComponent<TextLabel>();
    };
    c.button = obj("button");
    c.button->addComponent<Button>();
    c.textFace = obj("textFace");
    c.priceFace = obj("priceFace");
    c.lock = obj("lock");
    c.icon = obj("icon");
    c.plus = obj("plus");
    c.text = text("text");
    c.price = text("price");
    c.level = text("level");
    for (auto& p : c.shopPictures) p = obj("shopPicture");
    b.button = c.button;
    b.buttonType_text_obj = c.textFace;
    b.buttonType_amount_obj = c.priceFace;
    b.Locked_icon = c.lock;
    b.hairStyle_icon = c.icon;
    b.buyPlus_icon = c.plus;
    b.UnlockedBTNtext_TMP = c.text;
    b.AmountBTNtext_TMP = c.price;
    return c;
}

struct ChairFixture {
    TestEngine t;
    ZAR* zar = nullptr;
    playerLVL* lvl = nullptr;
    CustomerSpwner* spawner = nullptr;
    Saves* saves = nullptr;
    std::array<WaitChair*, 5> wait{};
    std::array<BarberChair*, 3> barber{};
    std::array<Card, 5> waitCards{};
    std::array<Card, 3> barberCards{};

    // `stored` fills the store before the chairs load, as an earlier run would have.
    explicit ChairFixture(std::function<void(SettingsStore&)> stored = {}) {
        if (stored) stored(t.engine.settings());
        t.build([this](Scene& s) {
            saves = &s.createObject("saves").addComponent<Saves>();
            tw::test::addSounds(s, {"cash_sfx", "error_sfx", "click_sfx"});
            auto& lang = s.createObject("lang").addComponent<setLanguage>();
            Words en;
            en.unlocked_txt = "Unlocked";
            en.waitChair_txt = "Waiting Chair";
            en.barberChair_txt = "Barber Chair";
            lang._language = {en};
            s.createObject("gm").addComponent<GameManager>();
            SceneObject& p = s.createObject("progress");
            zar = &p.addComponent<ZAR>();
            lvl = &p.addComponent<playerLVL>();
            spawner = &s.createObject("spawner").addComponent<CustomerSpwner>();
            ShopBuild b(s);
            buildStations(b);
            for (int n = 1; n <= 5; ++n) {
                WaitChair& c = *b.waitChairs->chair(n);
                c.lvl1Req = n == 1 ? 1 : 2;
                c.lvl2Req = 4;
                c.lvl3Req = 5.5f;
                c.lvl4Req = 12;
                Card card = makeCard(s, c);
                c.UpgradeLVL_TMP = card.level;
                c.Shop_LVl_chair_obj = card.shopPictures;
                wait[static_cast<size_t>(n - 1)] = &c;
                waitCards[static_cast<size_t>(n - 1)] = card;
            }
            for (int n = 1; n <= 3; ++n) {
                BarberChair& c = *b.chairs->chair(n);
                c.lvl1Req = n == 1 ? 1 : 3;
                c.lvl2Req = 3;
                c.lvl3Req = 6;
                c.lvl4Req = 9;
                c.unlockPrice = 800;
                c.lvl2Price = 600;
                c.lvl3Price = 1200;
                c.lvl4Price = 2000;
                Card card = makeCard(s, c);
                c.chair_UpgradeLVL_TMP = card.level;
                c.Shop_LVl_chair_obj = card.shopPictures;
                barber[static_cast<size_t>(n - 1)] = &c;
                barberCards[static_cast<size_t>(n - 1)] = card;
            }
        });
        t.frames(1);
        GameManager::GET->barState = BarSates::Barbershop_Upgrade;
        saves->LoadChairsData();
        t.frames(1);
    }
    SettingsStore& store() { return t.engine.settings(); }
    std::string lastSound() {
        auto& h = t.engine.audio().history();
        return h.empty() ? "" : h.back().clip;
    }
    void level(int l) {
        lvl->PlayerLVL_val = l;
        t.frames(1);
    }
};

int activePicture(const std::array<SceneObject*, 4>& pics) {
    int shown = 0;
    for (int i = 0; i < 4; ++i)
        if (pics[static_cast<size_t>(i)]->activeSelf()) shown = shown ? -1 : i + 1;
    return shown;  // 0 none, -1 several
}

}  // namespace

TEST(ChairPrices, TheWaitingChairLadderByRequirement) {
    struct Case {
        float requirement, price;
    };
    WaitChair c;  // the rule needs no scene
    c.unlockPrice = 333;
    c.CalCosts(46);
    EXPECT_EQ(c.unlockPrice, 333) << "above 45 the scene price stands while none was computed";
    for (auto k : std::vector<Case>{{-3, 500}, {1, 500}, {5, 500}, {5.5f, 750}, {10, 750}, {10.01f, 1000}, {15, 1000},
                                    {20, 1250}, {25, 1500}, {30, 1750}, {35, 2000}, {40, 2250}, {40.5f, 2500}, {45, 2500},
                                    {45.5f, 2500}, {90, 2500}}) {
        c.CalCosts(k.requirement);  // after 45 the last computed price is kept
        EXPECT_EQ(c.unlockPrice, k.price) << k.requirement;
    }
}

TEST(ChairShop, ExactlyThePriceUnlocksAWaitingChairButNotItsUpgradeWhileABarberChairTakesIt) {
    ChairFixture f;
    f.level(20);
    // Waiting chair 2: unlock for its price (requirement 2 -> 500) with exactly 500.
    WaitChair& w = *f.wait[1];
    EXPECT_EQ(w.unlockPrice, 500);
    f.zar->Zar = 500;
    w.BTN_Pressed();
    EXPECT_TRUE(w.isWaitChairUnlocked);
    EXPECT_EQ(f.zar->Zar, 0);
    f.t.frames(1);
    // Its upgrade to level 2 (requirement 4 -> 500) with exactly 500 is refused.
    EXPECT_EQ(w.unlockPrice, 500);
    f.zar->Zar = 500;
    w.BTN_Pressed();
    EXPECT_EQ(w.WC_UpgradeLVL_val, 1);
    EXPECT_EQ(f.zar->Zar, 500);
    EXPECT_EQ(f.lastSound(), "error_sfx.wav");
    // One more and it goes through.
    f.zar->Zar = 501;
    w.BTN_Pressed();
    EXPECT_EQ(w.WC_UpgradeLVL_val, 2);
    EXPECT_EQ(f.zar->Zar, 1);

    // Barber chair 2: exactly the unlock price, then exactly each upgrade price.
    BarberChair& b = *f.barber[1];
    for (float price : {800.0f, 600.0f, 1200.0f, 2000.0f}) {
        f.zar->Zar = price;
        b.BTN_Pressed();
        EXPECT_EQ(f.zar->Zar, 0) << price;
        f.t.frames(1);
    }
    EXPECT_EQ(b.BS_UpgradeLVL_val, 4);
    EXPECT_EQ(b.bs_upgradeLVLdata, BS_UpgradeLVL::LVL4);
    // Too little money changes nothing but buzzes.
    BarberChair& b3 = *f.barber[2];
    f.zar->Zar = 799;
    b3.BTN_Pressed();
    EXPECT_FALSE(b3.isBarberChairUnlocked);
    EXPECT_EQ(f.zar->Zar, 799);
    EXPECT_EQ(f.lastSound(), "error_sfx.wav");
}

TEST(ChairShop, TheCardShowsOneFacePerState) {
    ChairFixture f;
    struct Case {
        int playerLevel, storedLevel;  // stored 0: locked
        bool interactable, padlock, textFace;
        const char* text;   // on the text face
        const char* level;  // the level label
        int picture;        // shop picture shown
        const char* price = nullptr;
    };
    // Waiting chair 3: requirements 2, 4, 5.5, 12.
    for (auto k : std::vector<Case>{{1, 0, false, true, true, "LVL 2", "", 1},
                                    {2, 0, true, false, false, nullptr, "LVL 1", 1, "500"},
                                    {3, 1, false, false, true, "LVL 4", "LVL 2", 2},
                                    {5, 2, false, false, true, "LVL 5.5", "LVL 3", 3},
                                    {6, 2, true, false, false, nullptr, "LVL 3", 3, "750"},
                                    {11, 3, false, false, true, "LVL 12", "LVL 4", 4},
                                    {40, 4, false, false, true, "Unlocked", "LVL 4", 4}}) {
        WaitChair& c = *f.wait[2];
        const Card& card = f.waitCards[2];
        c.isWaitChairUnlocked = k.storedLevel > 0;
        c.WC_UpgradeLVL_val = k.storedLevel;
        f.level(k.playerLevel);
        std::string at = "player " + std::to_string(k.playerLevel) + ", chair level " + std::to_string(k.storedLevel);
        EXPECT_EQ(card.button->getComponent<Button>()->interactable, k.interactable) << at;
        EXPECT_EQ(card.lock->activeSelf(), k.padlock) << at;
        EXPECT_EQ(card.icon->activeSelf(), !k.padlock) << at;
        EXPECT_EQ(card.plus->activeSelf(), k.interactable) << at;
        EXPECT_EQ(card.textFace->activeSelf(), k.textFace) << at;
        EXPECT_EQ(card.priceFace->activeSelf(), !k.textFace) << at;
        if (k.text) {
            EXPECT_EQ(card.text->text, k.text) << at;
        }
        EXPECT_EQ(card.level->text, k.level) << at;
        EXPECT_EQ(activePicture(card.shopPictures), k.picture) << at;
        if (k.price) {
            EXPECT_EQ(card.price->text, k.price) << at;
        }
    }
    // The barber chair's price face shows the scene price of the step on offer.
    BarberChair& b = *f.barber[1];
    b.isBarberChairUnlocked = true;
    b.BS_UpgradeLVL_val = 2;
    f.level(6);
    EXPECT_EQ(f.barberCards[1].price->text, "1200");
    EXPECT_TRUE(f.barberCards[1].button->getComponent<Button>()->interactable);
    // At level 4 the buy button stays off and reads the unlocked word, on both kinds.
    b.BS_UpgradeLVL_val = 4;
    f.level(40);
    EXPECT_FALSE(f.barberCards[1].button->getComponent<Button>()->interactable);
    EXPECT_EQ(f.barberCards[1].text->text, "Unlocked");
    EXPECT_TRUE(f.barberCards[1].textFace->activeSelf());
}

// Without a player the chairs read a new game's first level: a step that needs level 1 stays on
// offer, while one that needs level 2 goes back to waiting.
TEST(ChairShop, WithoutAPlayerTheCardsReadTheFirstLevel) {
    ChairFixture f;
    f.wait[1]->lvl1Req = 1;
    f.barber[1]->lvl1Req = 1;
    f.level(3);
    f.t.engine.scene().destroy(f.lvl->object());
    f.t.frames(2);  // the player goes at the end of the first
    ASSERT_EQ(playerLVL::GET, nullptr);
    for (const Card* card : {&f.waitCards[1], &f.barberCards[1]}) {
        EXPECT_TRUE(card->button->getComponent<Button>()->interactable);
        EXPECT_TRUE(card->priceFace->activeSelf());
        EXPECT_EQ(card->level->text, "LVL 1");
    }
    EXPECT_EQ(f.barberCards[1].price->text, "800");
    EXPECT_FALSE(f.waitCards[2].button->getComponent<Button>()->interactable);
    EXPECT_TRUE(f.waitCards[2].lock->activeSelf());
    EXPECT_EQ(f.waitCards[2].text->text, "LVL 2");
}

TEST(ChairShop, AvailableItemsAnnounceAnUpgradeAndAPurchaseClearsIt) {
    ChairFixture f;
    UpgradeShop::UpgradeAvailable = false;
    f.level(1);  // nothing is within reach: chair 1 is at level 1 and needs level 4 for the next
    EXPECT_FALSE(UpgradeShop::UpgradeAvailable);
    f.level(2);  // waiting chairs 2..5 can be unlocked
    EXPECT_TRUE(UpgradeShop::UpgradeAvailable);
    f.zar->Zar = 600;
    f.wait[1]->BTN_Pressed();
    EXPECT_FALSE(UpgradeShop::UpgradeAvailable);
}

TEST(ChairShop, AStoredLevelZeroOnAnUnlockedChairPublishesNothing) {
    // A stored 0 on the first chair (no new-game reset has run) and on an unlocked chair 2.
    ChairFixture f([](SettingsStore& s) {
        s.setInt("SWC1LVL", 0);
        s.setInt("SWC2LVL", 0);
        s.setInt("SWC2isUnlocked", 1);
        s.setInt("SBS1LVL", 0);
    });
    f.t.frames(2);
    for (int n : {0, 1}) {
        EXPECT_TRUE(f.wait[static_cast<size_t>(n)]->isWaitChairUnlocked);
        EXPECT_EQ(f.wait[static_cast<size_t>(n)]->wc_upgradeLVLdata, WC_UpgradeLVL::LOCKED) << n + 1;
        EXPECT_EQ(activePicture(f.wait[static_cast<size_t>(n)]->LVl_chair_obj), 0) << n + 1;
        EXPECT_TRUE(f.wait[static_cast<size_t>(n)]->WaitChairUnlocked_obj->activeSelf());
        EXPECT_FALSE(f.wait[static_cast<size_t>(n)]->WaitChairLocked_obj->activeSelf());
    }
    EXPECT_EQ(f.barber[0]->bs_upgradeLVLdata, BS_UpgradeLVL::LOCKED);
    EXPECT_EQ(activePicture(f.barber[0]->LVl_chair_obj), 0);
}

// Hand-edited levels outside the ladder are held to it on load, so nothing prices or writes back
// a level no chair can have.
TEST(ChairShop, StoredLevelsOutsideTheLadderAreHeldToIt) {
    ChairFixture f([](SettingsStore& s) {
        s.setInt("SWC1LVL", 2147483647);
        s.setInt("SWC2LVL", -7);
        s.setInt("SWC2isUnlocked", 1);
        s.setInt("SBS1LVL", -7);
        s.setInt("SBS2LVL", 2147483647);
        s.setInt("SBS2isUnlocked", 1);
    });
    f.t.frames(2);
    EXPECT_EQ(f.wait[0]->WC_UpgradeLVL_val, 4);
    EXPECT_EQ(f.wait[0]->wc_upgradeLVLdata, WC_UpgradeLVL::LVL4);
    EXPECT_EQ(f.wait[1]->WC_UpgradeLVL_val, 0);
    EXPECT_EQ(f.wait[1]->wc_upgradeLVLdata, WC_UpgradeLVL::LOCKED);
    EXPECT_EQ(f.barber[0]->BS_UpgradeLVL_val, 0);
    EXPECT_EQ(f.barber[1]->BS_UpgradeLVL_val, 4);
    EXPECT_EQ(f.barber[1]->bs_upgradeLVLdata, BS_UpgradeLVL::LVL4);
}

TEST(ChairShop, AGameSavedBeforeChairLevelsWereKeptStillHasItsFirstChairs) {
    ChairFixture f;  // an empty store: no chair key at all
    EXPECT_FALSE(f.store().hasKey("SWC1LVL"));
    EXPECT_EQ(f.wait[0]->wc_upgradeLVLdata, WC_UpgradeLVL::LVL1);
    EXPECT_EQ(activePicture(f.wait[0]->LVl_chair_obj), 1);
    EXPECT_EQ(f.barber[0]->bs_upgradeLVLdata, BS_UpgradeLVL::LVL1);
    EXPECT_FALSE(f.wait[1]->isWaitChairUnlocked);
    EXPECT_EQ(f.wait[1]->wc_upgradeLVLdata, WC_UpgradeLVL::LOCKED);
}

TEST(ChairShop, ALockedWaitingChairIsNeverFreeAndIsFreeAtOnceWhenBought) {
    ChairFixture f;
    f.level(2);
    for (int n = 2; n <= 5; ++n) {
        f.spawner->setWaitChairOpen(n, true);
        f.t.frames(1);
        EXPECT_FALSE(f.spawner->isWaitChairOpen(n)) << n;
    }
    f.zar->Zar = 1000;
    f.wait[3]->BTN_Pressed();  // chair 4
    EXPECT_TRUE(f.spawner->isWaitChairOpen(4));
    f.t.frames(3);
    EXPECT_TRUE(f.spawner->isWaitChairOpen(4));
    EXPECT_FALSE(f.spawner->isWaitChairOpen(5));
}

TEST(ChairShop, BuyingChairTwoWritesItsKeysAndALaterLoadReadsThem) {
    ChairFixture f;
    f.level(6);
    f.zar->Zar = 5000;
    f.wait[1]->BTN_Pressed();
    f.barber[1]->BTN_Pressed();
    EXPECT_EQ(f.store().getInt("SWC2LVL"), 1);
    EXPECT_EQ(f.store().getInt("SWC2isUnlocked"), 1);
    EXPECT_EQ(f.store().getInt("SBS2LVL"), 1);
    EXPECT_EQ(f.store().getInt("SBS2isUnlocked"), 1);
    f.t.frames(1);
    f.barber[1]->BTN_Pressed();  // level 2
    EXPECT_EQ(f.store().getInt("SBS2LVL"), 2);
    // Two presses in one frame buy two levels, each paid once.
    f.zar->Zar = 5000;
    float before = f.zar->Zar;
    f.barber[1]->BTN_Pressed();
    f.barber[1]->BTN_Pressed();
    EXPECT_EQ(f.barber[1]->BS_UpgradeLVL_val, 4);
    EXPECT_EQ(f.zar->Zar, before - 1200 - 2000);

    // A later run on what this one stored.
    std::vector<std::pair<std::string, int>> kept;
    for (const char* k : {"SWC2LVL", "SWC2isUnlocked", "SBS2LVL", "SBS2isUnlocked"}) kept.push_back({k, f.store().getInt(k)});
    ChairFixture g([&](SettingsStore& s) {
        for (auto& [k, v] : kept) s.setInt(k, v);
    });
    EXPECT_TRUE(g.wait[1]->isWaitChairUnlocked);
    EXPECT_EQ(g.wait[1]->wc_upgradeLVLdata, WC_UpgradeLVL::LVL1);
    EXPECT_TRUE(g.barber[1]->isBarberChairUnlocked);
    EXPECT_EQ(g.barber[1]->bs_upgradeLVLdata, BS_UpgradeLVL::LVL4);
    EXPECT_EQ(activePicture(g.barber[1]->LVl_chair_obj), 4);
}

TEST(ChairShop, TheTopLevelBuysNothingMoreEvenWhenPressed) {
    ChairFixture f;
    WaitChair& w = *f.wait[0];
    w.WC_UpgradeLVL_val = 4;
    f.level(50);
    f.zar->Zar = 9000;
    w.BTN_Pressed();
    EXPECT_EQ(w.WC_UpgradeLVL_val, 4);
    EXPECT_EQ(f.zar->Zar, 9000);
    BarberChair& b = *f.barber[0];
    b.BS_UpgradeLVL_val = 4;
    f.t.frames(1);
    b.BTN_Pressed();
    EXPECT_EQ(b.BS_UpgradeLVL_val, 4);
    EXPECT_EQ(f.zar->Zar, 9000);
    EXPECT_EQ(f.lastSound(), "click_sfx.wav");
}

TEST(ChairShop, ANewGameLeavesOnlyTheFirstChairsAndStoresThem) {
    ChairFixture f;
    f.level(6);
    f.zar->Zar = 5000;
    f.wait[2]->BTN_Pressed();
    f.barber[2]->BTN_Pressed();
    f.t.frames(1);
    WaitChairManager::GET->ResetChairs();
    BarberChairManager::GET->ResetChairs();
    f.t.frames(1);
    EXPECT_FALSE(f.wait[2]->isWaitChairUnlocked);
    EXPECT_EQ(f.wait[2]->wc_upgradeLVLdata, WC_UpgradeLVL::LOCKED);
    EXPECT_FALSE(f.barber[2]->isBarberChairUnlocked);
    EXPECT_EQ(f.store().getInt("SWC3isUnlocked"), 0);
    EXPECT_EQ(f.store().getInt("SBS3LVL"), 0);
    EXPECT_EQ(f.store().getInt("SWC1LVL"), 1);
    EXPECT_EQ(f.store().getInt("SBS1isUnlocked"), 1);
}

// A chair's card is rewritten from everything it shows: a step's requirement lowered with no
// other change, and a level reached while the chairs' page was hidden, show on the next frame.
TEST(ChairShop, TheCardFollowsItsRequirementsAndALevelReachedWhileItsPageWasHidden) {
    ChairFixture f;
    auto& panel = f.t.engine.scene().createObject("ShopPanel").addComponent<ShopPanel>();
    panel.WhichShop = whichShop::Tools;
    f.level(1);
    const Card& second = f.waitCards[1];
    EXPECT_TRUE(second.lock->activeSelf());
    EXPECT_FALSE(second.button->getComponent<Button>()->interactable);
    f.wait[1]->lvl1Req = 1;
    f.t.frames(1);
    EXPECT_FALSE(second.lock->activeSelf());
    EXPECT_TRUE(second.priceFace->activeSelf());
    EXPECT_TRUE(second.button->getComponent<Button>()->interactable);

    const Card& first = f.barberCards[0];
    EXPECT_FALSE(first.priceFace->activeSelf());
    f.lvl->PlayerLVL_val = 3;  // the first barber chair's second step is now within reach
    f.t.frames(10);
    panel.WhichShop = whichShop::Chairs;
    f.t.frames(1);
    EXPECT_TRUE(first.priceFace->activeSelf());
    EXPECT_TRUE(first.button->getComponent<Button>()->interactable);
    EXPECT_EQ(first.level->text, "LVL 2");
    EXPECT_EQ(first.price->text, "600");
    EXPECT_EQ(activePicture(first.shopPictures), 2);
}
