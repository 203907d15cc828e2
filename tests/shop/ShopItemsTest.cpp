// Hairstyle unlocks, the catalogue and its slots, the advertisement reward box, tool levels and
// decorations, each on a small scene with only what it needs.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "TestEngine.h"
#include "ads_social/AdsManager.h"
#include "audio/AudioEvents.h"
#include "barbers/HairCuts.h"
#include "daycycle/ZAR.h"
#include "daycycle/playerLVL.h"
#include "frontend/setLanguage.h"
#include "persistence/SaveGame.h"
#include "persistence/Saves.h"
#include "persistence/StoredKeys.h"
#include "platform/Sprite.h"
#include "platform/Ui.h"
#include "shop/AdRandomHairStyle.h"
#include "shop/CataHairStyleBTN.h"
#include "shop/CataSlotBTN.h"
#include "shop/HairStyle.h"
#include "shop/HairStyleCata.h"
#include "shop/ShopPanel.h"
#include "shop/ItemManager.h"
#include "shop/Tool_Shop.h"
#include "shop/UpgradePrice.h"
#include "shop/UpgradeShop.h"
#include "shop/shopItem.h"
#include "shop/shopManager.h"
#include "shop/unlockHallowShop.h"

using namespace tw;
using tw::test::TestEngine;

namespace {

// Names may repeat: "choiceName" is used for 18 objects. Callers therefore keep the returned
// reference and wire it into the card, instead of looking the label up by name later.
TextLabel& label(Scene& s, const std::string& name) { return s.createObject(name).addComponent<TextLabel>(); }

// The upgrade shop's counters, the wallet, the level, the 18 hairstyles, the catalogue with
// its eight slots and a choice entry per hairstyle, the reward box, one tool and a few
// decorations.
struct ShopItemsFixture {
    // Declared first, so it is destroyed after the members below. Those are plain pointers to
    // components in this engine's scene and own nothing, so a pointer must not be used once a test
    // has destroyed its object.
    TestEngine t;
    Saves* saves = nullptr;
    UpgradeShop* upgrade = nullptr;
    ZAR* zar = nullptr;
    playerLVL* level = nullptr;
    HairCuts* cuts = nullptr;
    HairStyleCata* cata = nullptr;
    // Filled in the order of cuts->hairstyles, which is id order, so choices[8] is the entry for
    // hairstyle 8. fillSlots and the catalogue tests index by id and depend on this.
    std::vector<CataHairStyleBTN*> choices;
    AdsManager* ads = nullptr;
    AdRandomHairStyle* box = nullptr;
    Tool_Shop* tool = nullptr;
    shopManager* decor = nullptr;
    SpriteRenderer* floorSR = nullptr;
    SpriteRenderer* wallSR = nullptr;

    ShopItemsFixture() {
        // The order inside matters. The hairstyles must be in cuts before the loop that makes a
        // choice entry for each, and the catalogue must exist before its slots are attached to it.
        t.build([this](Scene& s) {
            saves = &s.createObject("saves").addComponent<Saves>();
            tw::test::addSounds(s, {"click_sfx", "error_sfx", "cash_sfx", "back_sfx", "EquipItem_sfx"});
            s.createObject("AudioEvents").addComponent<AudioEvents>();
            auto& lang = s.createObject("lang").addComponent<setLanguage>();
            std::string error;
            // The game's real word tables are loaded, so tests compare faces with currentWords()
            // instead of fixed text. If loading fails, the loader's message is printed with the
            // failure.
            EXPECT_TRUE(setLanguage::loadTables(lang._language, error)) << error;
            upgrade = &s.createObject("UpgradeShop").addComponent<UpgradeShop>();
            SceneObject& p = s.createObject("progress");
            zar = &p.addComponent<ZAR>();
            level = &p.addComponent<playerLVL>();
            ads = &s.createObject("ads").addComponent<AdsManager>();

            cuts = &s.createObject("HairCuts").addComponent<HairCuts>();
            // The id is also the position in cuts->hairstyles, and style(id) relies on that.
            // Hairstyles 0 and 1 start unlocked, which is why several tests begin by setting the
            // collection counter to 2.
            for (int id = 0; id < 18; ++id) {
                auto& style = s.createObject("Style" + std::to_string(id), &cuts->object()).addComponent<HairStyle>();
                style.hairstyle_id = id;
                style.UnlockReq = id < 2 ? 1 : id;  // hairstyle n needs level n
                style.isUnlockSave = keys::hairStyleUnlocked(id);
                style.isHairStyleUnlocked = id < 2;
                style.smallHair_spr = "style_" + std::to_string(id) + ".svg";
                // It takes no argument and works from what the style already holds, so it comes
                // after UnlockReq is set. Hairstyle 5, for example, needs level 5 and is offered
                // at 500.
                style.CalCosts();
                SceneObject& btn = s.createObject("Buy" + std::to_string(id));
                btn.addComponent<Button>();
                style.button = &btn;
                style.UnlockedBTNtext_TMP = &label(s, "text" + std::to_string(id));
                style.AmountBTNtext_TMP = &label(s, "amount" + std::to_string(id));
                cuts->hairstyles.push_back(&style);
            }
            cata = &s.createObject("Catalogue").addComponent<HairStyleCata>();
            cata->Buy_SLot_BTN = &s.createObject("BuySlot").addComponent<Button>();
            cata->Slot_Amount_TMP = &label(s, "slotAmount");
            // Both tables are indexed by slot number, not from zero, and slot 1 gets no entry
            // because it is open from the start. Slot 2 needs level 4 and costs 200, slot 3 needs
            // level 6 and costs 300, and slot 8 needs level 16 and costs 800.
            for (int n = 2; n <= 8; ++n) {
                cata->Slot_LvlReq[static_cast<size_t>(n)] = n * 2;
                cata->Slot_LVlCost[static_cast<size_t>(n)] = n * 100;
            }
            for (int n = 1; n <= 8; ++n) {
                SceneObject& o = s.createObject("Slot" + std::to_string(n));
                auto& slot = o.addComponent<CataSlotBTN>();
                slot.Slot = n;
                // Called once the slot has its number, since it takes no argument and the store
                // key depends on that number: slot 2 is kept under "CataSlot2".
                slot.NameSaveSlot();
                slot.HairCatalog = cata;
                slot.thisButton = &o.addComponent<Button>();
                slot.SlotStyle = &s.createObject("SlotStyle").addComponent<UIImage>();
                slot.poster_SR = &s.createObject("Poster").addComponent<SpriteRenderer>();
                // Slots count from 1 and this array from 0, so slot 1 sits at index 0. HairStyles
                // is shifted the same way, which is why tests read HairStyles[1] for slot 2.
                cata->Slot_BTN[static_cast<size_t>(n - 1)] = &slot;
            }
            for (HairStyle* style : cuts->hairstyles) {
                SceneObject& o = s.createObject("Choice " + std::to_string(style->hairstyle_id));
                auto& c = o.addComponent<CataHairStyleBTN>();
                c.hairStyleData = style;
                c.thisButton = &o.addComponent<Button>();
                c.BTN_Name_TMP = &label(s, "choiceName");
                c.BTN_Price_txt = &label(s, "choicePrice");
                choices.push_back(&c);
            }
            SceneObject& boxObj = s.createObject("RewardBox");
            box = &boxObj.addComponent<AdRandomHairStyle>();
            // After three advertisements the next press hands out the hairstyle instead of asking
            // for another one.
            box->MaxAds = 3;
            box->button = &boxObj.addComponent<Button>();
            box->Amount_txt = &label(s, "boxAmount");

            SceneObject& toolObj = s.createObject("ToolShop_HairComb");
            tool = &toolObj.addComponent<Tool_Shop>();
            tool->SaveTool_UpgradeLVl = keys::toolLevel("HairComb");
            // Each requirement belongs to the level it leads to, so a tool at level 1 is measured
            // against lvl2Req. The price follows from that requirement: 3 gives 500 and 7 gives
            // 750.
            tool->lvl2Req = 3;
            tool->lvl3Req = 7;
            tool->lvl4Req = 12;
            SceneObject& toolBtn = s.createObject("Hair Comb");
            toolBtn.addComponent<Button>();
            tool->button = &toolBtn;
            tool->BTNtext_TMP = &label(s, "toolText");
            tool->Tool_UpgradeLVL_TMP = &label(s, "toolLevel");
            tool->Locked_icon = &s.createObject("padlock");
            tool->goldCoin_icon = &s.createObject("coin");
            tool->Unlocked_icon = &s.createObject("finished");

            decor = &s.createObject("shopManager").addComponent<shopManager>();
            floorSR = &s.createObject("floorSR").addComponent<SpriteRenderer>();
            wallSR = &s.createObject("wallSR").addComponent<SpriteRenderer>();
            // Makes one manager and puts its default picture on the renderer straight away. The
            // default pictures are named differently from the items' own ("floor.svg" against
            // "default tiles.svg"), so a test can tell an untouched renderer from one that an item
            // has drawn on.
            auto manager = [&](const char* name, SpriteRenderer* sr, const char* def) {
                auto& m = s.createObject(name).addComponent<ItemManager>();
                m.spriteRenderer = sr;
                m.defaultItem_spr = def;
                sr->sprite = def;
                return &m;
            };
            decor->floorManager = manager("Floor", floorSR, "floor.svg");
            decor->WallManager = manager("Walls", wallSR, "wall.svg");
            struct Def {
                const char* name;
                ItemType type;
                int id, cost;
                bool hallow;
            };
            // The ids and costs are chosen to separate rules. "Zero Id Floor" shares id 0 with the
            // defaults but has a price, so it can be bought yet is not counted on a later load.
            // "Pumpkin Patch" has a price of 900 but is owned through its extra component.
            for (Def d : {Def{"default tiles", ItemType::floor, 0, 0, false}, Def{"Oak Boards", ItemType::floor, 1, 400, false},
                          Def{"Zero Id Floor", ItemType::floor, 0, 300, false}, Def{"Pumpkin Patch", ItemType::floor, 0, 900, true},
                          Def{"default walls", ItemType::walls, 0, 0, false}, Def{"Red Brick", ItemType::walls, 2, 600, false}}) {
                // The object's name does more than label it: item() finds the decoration by it,
                // the unlock key is built from it, as in "SOak BoardsisUnlocked", and the wall and
                // floor managers store it as the current item. Renaming an object here changes all
                // three.
                SceneObject& o = s.createObject(d.name);
                auto& item = o.addComponent<shopItem>();
                item.itemType = d.type;
                item.item_id = d.id;
                item.itemCost = d.cost;
                item.item_Sprite = std::string(d.name) + ".svg";
                item.equipBot_obj = &s.createObject(std::string(d.name) + " equip");
                item.purchaseBot_obj = &s.createObject(std::string(d.name) + " buy");
                item.equipText_TMP = &label(s, std::string(d.name) + " equipText");
                if (d.hallow) o.addComponent<unlockHallowShop>();
                (d.type == ItemType::floor ? decor->floors : decor->walls).push_back(&item);
            }
        });
        t.frames(1);
        // Set after the first frame, so tests start with 5000 whatever that frame leaves in the
        // wallet.
        zar->Zar = 5000;
    }
    SettingsStore& store() { return t.engine.settings(); }
    // The index is not checked, so id must be 0 to 17.
    HairStyle& style(int id) { return *cuts->hairstyles[static_cast<size_t>(id)]; }
    shopItem& item(const std::string& name) {
        for (auto* list : {&decor->floors, &decor->walls})
            for (shopItem* i : *list)
                if (i->object().name == name) return *i;
        // A misspelled name ends the test with a readable exception instead of handing back a
        // reference to nothing.
        throw std::runtime_error("no item " + name);
    }
    // Gives the last clip played without its ending: "click_sfx.wav" becomes "click_sfx". A clip
    // without that ending comes back whole, because rfind then yields npos and substr takes
    // everything. With no sound played yet the result is empty.
    std::string lastSound() {
        auto& h = t.engine.audio().history();
        return h.empty() ? "" : h.back().clip.substr(0, h.back().clip.rfind(".wav"));
    }
    // Opens slots 1..n with the hairstyles given, as a player would through the catalogue.
    void fillSlots(const std::vector<int>& ids) {
        // Sets the number of open slots directly, bypassing level and price, before any slot is
        // pressed. Neither the store nor the wallet is part of this step.
        cata->CatalogSlots = static_cast<int>(ids.size());
        for (size_t k = 0; k < ids.size(); ++k) {
            // A locked hairstyle would be refused and leave the slot waiting, so it is unlocked
            // first. The flag is set by hand, so the collection counter does not move.
            style(ids[k]).isHairStyleUnlocked = true;
            // Two presses make one assignment: the slot press says which slot is waiting, and the
            // choice press on the next line fills it. With {4, 9, 15} slot 1 gets 4, slot 2 gets 9
            // and slot 3 gets 15.
            cata->slotButton(static_cast<int>(k) + 1)->BTN_Pressed();
            choices[static_cast<size_t>(ids[k])]->BTN_Pressed();
        }
    }
};

}  // namespace

// The upper end of a band belongs to that band: 2 is still free while 2.5 already costs 500, and 5
// costs 500 while 5.5 costs 750. Above 25 there is one open band, so 26 and 60 give the same
// result. The price of a haircut steps up at the same bounds.
TEST(HairStylePrice, RuleAtTheBandBounds) {
    struct Case {
        float req;
        int price, cost;
    };
    for (Case c : {Case{0, 0, 68}, Case{2, 0, 68}, Case{2.5f, 500, 75}, Case{5, 500, 75}, Case{5.5f, 750, 105},
                   Case{10, 750, 105}, Case{15, 1000, 125}, Case{20, 1250, 140}, Case{25, 1500, 157},
                   Case{26, 1750, 175}, Case{60, 1750, 175}}) {
        HairStylePrice p = hairStylePrice(c.req);
        EXPECT_EQ(p.UnlockPrice, c.price) << c.req;
        EXPECT_EQ(p.HairCutCost, c.cost) << c.req;
    }
}

TEST(HairStyleShop, BuyingNeedsTheLevelAndTheMoneyAndCountsOnce) {
    ShopItemsFixture f;
    // The counter is not derived from the fixture's flags, so it is set to match the two
    // hairstyles that start unlocked.
    f.upgrade->HairStyleCollection_val = 2;
    HairStyle& s = f.style(5);  // level 5: 500 Zar
    f.level->PlayerLVL_val = 4;
    f.t.frames(1);
    EXPECT_FALSE(s.button->getComponent<Button>()->interactable);
    EXPECT_EQ(s.UnlockedBTNtext_TMP->text, "LVL 5");
    f.level->PlayerLVL_val = 5;
    f.t.frames(1);
    EXPECT_TRUE(s.button->getComponent<Button>()->interactable);
    EXPECT_EQ(s.AmountBTNtext_TMP->text, "500");
    // At level 5 hairstyles 2 to 5 are all within reach. Buying number 5 still clears this shared
    // flag at once, before another frame runs, although the other three remain locked.
    EXPECT_TRUE(UpgradeShop::UpgradeAvailable);

    f.zar->Zar = 499;
    s.BTN_UnlockItem();
    EXPECT_FALSE(s.isHairStyleUnlocked);
    EXPECT_EQ(f.zar->Zar, 499);
    f.zar->Zar = 500;  // exactly the price is enough for a hairstyle
    s.BTN_UnlockItem();
    EXPECT_TRUE(s.isHairStyleUnlocked);
    EXPECT_EQ(f.zar->Zar, 0);
    // The purchase is stored by the press itself and needs no later save call.
    EXPECT_EQ(f.store().getInt(s.isUnlockSave), 1);
    EXPECT_EQ(f.upgrade->HairStyleCollection_val, 3);
    EXPECT_FALSE(UpgradeShop::UpgradeAvailable);

    // Pressing it again only clicks.
    f.zar->Zar = 5000;
    s.BTN_UnlockItem();
    EXPECT_EQ(f.lastSound(), "click_sfx");
    EXPECT_EQ(f.zar->Zar, 5000);
    EXPECT_EQ(f.upgrade->HairStyleCollection_val, 3);
}

// Without a player no hairstyle can be bought, not even one that needs only the first level.
TEST(HairStyleShop, WithoutAPlayerNoneCanBeBought) {
    ShopItemsFixture f;
    // Hairstyle 2 is the lowest one that starts locked. Its requirement is lowered to 1 so that
    // the missing player is the sole reason for the refusal; a chair with the same requirement
    // would stay on offer.
    HairStyle& s = f.style(2);
    s.UnlockReq = 1;
    // The wallet sits on the same "progress" object and goes with the level, so neither f.level
    // nor f.zar may be used from here on.
    f.t.engine.scene().destroy(f.level->object());
    f.t.frames(2);  // the player goes at the end of the first
    ASSERT_EQ(playerLVL::GET, nullptr);
    EXPECT_FALSE(s.button->getComponent<Button>()->interactable);
    EXPECT_EQ(s.UnlockedBTNtext_TMP->text, "LVL 1");
    s.BTN_UnlockItem();  // turned away for the level: it only clicks
    EXPECT_EQ(f.lastSound(), "click_sfx");
    EXPECT_FALSE(s.isHairStyleUnlocked);
}

TEST(HairStyleShop, LoadingTwiceCountsEachUnlockedHairstyleOnce) {
    // A reset loads the data again while the game runs: the collection must not grow from it.
    ShopItemsFixture f;
    f.upgrade->HairStyleCollection_val = 2;
    // Three stored unlocks on top of the starting two give 5. The second load must arrive at 5
    // again, so a load may count a hairstyle only when its state changes.
    for (int id : {3, 7, 12}) f.store().setInt(keys::hairStyleUnlocked(id), 1);
    f.saves->LoadHairStylesData();
    EXPECT_EQ(f.upgrade->HairStyleCollection_val, 5);
    f.saves->LoadHairStylesData();
    EXPECT_EQ(f.upgrade->HairStyleCollection_val, 5);
    // Loading works in both directions: a key that went back to 0 locks the hairstyle again and
    // takes one off the counter, 5 to 4.
    f.store().setInt(keys::hairStyleUnlocked(7), 0);
    f.saves->LoadHairStylesData();
    EXPECT_EQ(f.upgrade->HairStyleCollection_val, 4);
    // The test stores nothing for hairstyles 0 and 1, yet the loads leave them unlocked.
    EXPECT_TRUE(f.style(0).isHairStyleUnlocked);
    EXPECT_TRUE(f.style(1).isHairStyleUnlocked);
}

TEST(Catalogue, OneOpenSlotAlwaysGivesItsHairstyle) {
    ShopItemsFixture f;
    f.cata->ResetSlots();
    f.cata->StartUP();
    // Starts at -1, which is no slot, so the check for 0 proves that drawRequest writes it. The
    // value written is an index from 0, while the return value is the hairstyle id.
    int slot = -1;
    // The draw is random, so one correct result would prove little. Many repeats make a stray pick
    // from a closed slot show up.
    for (int i = 0; i < 500; ++i) {
        EXPECT_EQ(f.cata->drawRequest(slot), 0);
        EXPECT_EQ(slot, 0);
    }
    f.fillSlots({9});
    for (int i = 0; i < 500; ++i) EXPECT_EQ(f.cata->drawRequest(slot), 9);
}

TEST(Catalogue, RequestsComeOnlyFromOpenSlotsAndReachEveryOne) {
    ShopItemsFixture f;
    f.fillSlots({4, 9, 15});
    // A hairstyle left in slot 5 from an earlier game must not be asked for.
    f.cata->HairStyles[4] = 11;
    std::map<int, int> seen;
    int slot = 0;
    for (int i = 0; i < 3000; ++i) {
        int req = f.cata->drawRequest(slot);
        // Fatal on purpose, because the next line uses slot as an index.
        ASSERT_LT(slot, 3);
        EXPECT_EQ(req, f.cata->HairStyles[static_cast<size_t>(slot)]);
        ++seen[req];
    }
    EXPECT_EQ(seen.size(), 3u);
    // With an even draw each slot expects 1000 of 3000 requests, with a standard deviation of
    // about 26. The limit of 800 lies more than seven deviations below that, so chance will
    // practically not fail the test, while a clearly skewed draw will.
    for (auto [id, n] : seen) EXPECT_GT(n, 800) << id;  // about a third each
}

TEST(Catalogue, ABoughtSlotHoldsTheFirstHairstyleUntilAssigned) {
    ShopItemsFixture f;
    f.fillSlots({6});
    f.cata->HairStyles[1] = 13;  // whatever slot 2 held before
    f.level->PlayerLVL_val = 4;
    f.t.frames(1);
    EXPECT_TRUE(f.cata->Buy_SLot_BTN->interactable);
    EXPECT_EQ(f.cata->Slot_Amount_TMP->text, "200");
    // Exactly the price is enough for a slot, as it is for a hairstyle; a tool needs more than its
    // price.
    f.zar->Zar = 200;
    f.cata->BTN_BuySlot();
    EXPECT_EQ(f.zar->Zar, 0);
    EXPECT_EQ(f.cata->CatalogSlots, 2);
    EXPECT_EQ(f.store().getInt("SaveCatalogSlots"), 2);
    // The 13 put there earlier is gone: buying a slot overwrites its old content with hairstyle 0,
    // so nothing from before shows up in requests.
    EXPECT_EQ(f.cata->HairStyles[1], 0);
    // The next slot needs level 6: the box shows the requirement and refuses.
    f.t.frames(1);
    EXPECT_FALSE(f.cata->Buy_SLot_BTN->interactable);
    EXPECT_EQ(f.cata->Slot_Amount_TMP->text, "LVL6");
    // Not enough money changes nothing.
    f.level->PlayerLVL_val = 6;
    // Slot 3 costs 300 and the level now suffices, so being one Zar short is the only ground for
    // refusal.
    f.zar->Zar = 299;
    f.cata->BTN_BuySlot();
    EXPECT_EQ(f.cata->CatalogSlots, 2);
}

// With all eight slots open the box kept offering the last slot at its price, pressable and
// pulsing, though a press could buy nothing: the box says the catalogue is complete instead.
TEST(Catalogue, AFullCatalogueOffersNoMoreSlots) {
    ShopItemsFixture f;
    // With seven open, slot 8 is the next on offer. It needs level 16 and costs 800, so the 1000
    // paid in below leaves 200.
    f.cata->CatalogSlots = 7;
    f.level->PlayerLVL_val = 99;
    f.t.frames(1);
    EXPECT_TRUE(f.cata->Buy_SLot_BTN->interactable);
    EXPECT_EQ(f.cata->Slot_Amount_TMP->text, "800");
    f.zar->Zar = 1000;
    f.cata->BTN_BuySlot();
    EXPECT_EQ(f.cata->CatalogSlots, 8);
    EXPECT_EQ(f.zar->Zar, 200);
    // The box's face is rewritten during a frame, not by the press, so one must pass before the
    // button and text are read.
    f.t.frames(1);
    EXPECT_FALSE(f.cata->Buy_SLot_BTN->interactable);
    EXPECT_EQ(f.cata->Slot_Amount_TMP->text, currentWords().complete);
    f.cata->BTN_BuySlot();
    EXPECT_EQ(f.zar->Zar, 200);
}

TEST(Catalogue, ChoosingPlacesAnUnlockedHairstyleAndKeepsItAcrossLoads) {
    ShopItemsFixture f;
    f.cata->CatalogSlots = 2;
    f.cata->slotButton(2)->BTN_Pressed();
    EXPECT_EQ(f.cata->Slot, WHICHSLOT::SLOT2);
    f.t.frames(1);
    // The choice is pressable although hairstyle 8 is still locked: what switches the entries on
    // is a waiting slot. The lock is checked when the entry is pressed.
    EXPECT_TRUE(f.choices[8]->thisButton->interactable);
    // A locked hairstyle is refused and the slot keeps waiting.
    f.choices[8]->BTN_Pressed();
    EXPECT_EQ(f.lastSound(), "error_sfx");
    EXPECT_EQ(f.cata->Slot, WHICHSLOT::SLOT2);
    f.style(8).isHairStyleUnlocked = true;
    f.choices[8]->BTN_Pressed();
    EXPECT_EQ(f.cata->Slot, WHICHSLOT::NONE);
    EXPECT_EQ(f.cata->HairStyles[1], 8);
    // The choice is stored under the slot's own key at the moment it is placed.
    EXPECT_EQ(f.store().getInt("CataSlot2"), 8);
    f.t.frames(1);
    EXPECT_FALSE(f.choices[8]->thisButton->interactable);
    EXPECT_EQ(f.cata->slotButton(2)->poster_SR->sprite, "style_8.svg");
    // A closed slot is locked on the catalogue and on its poster.
    EXPECT_FALSE(f.cata->slotButton(3)->thisButton->interactable);

    // Memory is wiped so that the 8 found below can only come from the store. The slot count is
    // stored by hand because this test opened its slots directly instead of buying them.
    f.cata->HairStyles.fill(0);
    f.store().setInt("SaveCatalogSlots", 2);
    f.cata->StartUP();
    EXPECT_EQ(f.cata->CatalogSlots, 2);
    EXPECT_EQ(f.cata->HairStyles[1], 8);
}

TEST(Catalogue, ResetOpensOneEmptySlotAndKeepsTheOthersStored) {
    ShopItemsFixture f;
    f.fillSlots({3, 5, 7});
    f.cata->ResetSlots();
    EXPECT_EQ(f.cata->CatalogSlots, 1);
    EXPECT_EQ(f.store().getInt("SaveCatalogSlots"), 1);
    EXPECT_EQ(f.store().getInt("CataSlot1"), 0);
    // Store and memory differ after a reset. Slot 1's key is set to 0 while the keys of slots 2
    // and 3 keep 5 and 7, yet all entries in memory are 0, so both sides are checked.
    EXPECT_EQ(f.store().getInt("CataSlot2"), 5);
    EXPECT_EQ(f.store().getInt("CataSlot3"), 7);
    for (int id : f.cata->HairStyles) EXPECT_EQ(id, 0);
}

TEST(RewardBox, CountsAdvertisementsThenGrantsALockedHairstyle) {
    ShopItemsFixture f;
    f.upgrade->HairStyleCollection_val = 2;
    // Leaves exactly two locked hairstyles, 10 and 14. The reward is drawn at random, so the test
    // accepts either one, and anything else would mean an owned hairstyle was granted.
    for (int id = 2; id < 18; ++id) f.style(id).isHairStyleUnlocked = id != 10 && id != 14;
    f.box->BTN_pressed();
    EXPECT_EQ(f.ads->requests, 1);
    EXPECT_EQ(f.ads->rewardAdType, RewardAdType::RandomHairStyle);
    // Off as soon as the advertisement is requested, without a frame in between, so a second press
    // cannot ask for another while one is pending.
    EXPECT_FALSE(f.box->button->interactable);
    // Stands in for the advertisement service reporting three finished views. The running count is
    // stored as it goes, and reaching MaxAds switches the button back on.
    for (int i = 0; i < 3; ++i) f.box->AdPlayed();
    EXPECT_EQ(f.store().getInt("saveCAP"), 3);
    EXPECT_TRUE(f.box->button->interactable);
    f.box->BTN_pressed();  // the fourth press takes the reward, without an advertisement
    EXPECT_EQ(f.ads->requests, 1);
    EXPECT_TRUE(f.box->randomHairStyle == 10 || f.box->randomHairStyle == 14) << f.box->randomHairStyle;
    EXPECT_TRUE(f.style(f.box->randomHairStyle).isHairStyleUnlocked);
    EXPECT_EQ(f.store().getInt(keys::hairStyleUnlocked(f.box->randomHairStyle)), 1);
    EXPECT_EQ(f.box->currentAdsPlayed, 0);
    EXPECT_EQ(f.store().getInt("saveCAP"), 0);
    // The reward counts as one new hairstyle on top of the 2 set by hand; the flags the test
    // changed directly were not counted.
    EXPECT_EQ(f.upgrade->HairStyleCollection_val, 3);
}

TEST(RewardBox, WithEveryHairstyleUnlockedItIsCompleteAndAsksForNothing) {
    ShopItemsFixture f;
    for (int id = 2; id < 18; ++id) f.style(id).isHairStyleUnlocked = true;
    // The count is full both in the store and in memory, so a reward would be due if there were
    // anything to give. The press must leave both at 3: a draw that repeated until it met a locked
    // hairstyle would not end here.
    f.store().setInt("saveCAP", 3);
    f.box->currentAdsPlayed = 3;
    f.t.frames(1);
    EXPECT_EQ(f.box->Amount_txt->text, currentWords().collectionComplete_txt);
    EXPECT_FALSE(f.box->button->interactable);
    f.box->BTN_pressed();  // a press (only a script can make one) must end at once
    f.t.frames(1);
    EXPECT_EQ(f.ads->requests, 0);
    EXPECT_EQ(f.store().getInt("saveCAP"), 3);
    EXPECT_EQ(f.box->currentAdsPlayed, 3);
    EXPECT_FALSE(f.box->button->interactable);
    // A new game locks hairstyles again and the box comes back.
    f.style(9).isHairStyleUnlocked = false;
    f.t.frames(1);
    // The saved-up count of 3 was kept, so one locked hairstyle makes the reward available within
    // a frame and without new advertisements.
    EXPECT_TRUE(f.box->button->interactable);
    EXPECT_EQ(f.box->Amount_txt->text, currentWords().unlocked_txt);
}

TEST(ToolShop, PriceLadderKeepsThePriceAboveFortyFive) {
    struct Case {
        float req, price;
    };
    for (Case c : {Case{1, 500}, Case{5, 500}, Case{5.5f, 750}, Case{10, 750}, Case{15, 1000}, Case{20, 1250},
                   Case{25, 1500}, Case{30, 1750}, Case{35, 2000}, Case{40, 2250}, Case{45, 2500}}) {
        // Above 45 there is no price and the result is empty, so this check is fatal to protect
        // the dereference on the next line.
        ASSERT_TRUE(upgradePrice(c.req)) << c.req;
        EXPECT_EQ(*upgradePrice(c.req), c.price) << c.req;
    }
    EXPECT_FALSE(upgradePrice(45.5f));
    ShopItemsFixture f;
    // A value the ladder cannot produce, so finding it again proves that CalCosts(50) left the
    // price alone. The label is still rewritten from it.
    f.tool->UnlockPrice = 1234;
    f.tool->CalCosts(50);
    EXPECT_EQ(f.tool->UnlockPrice, 1234);
    EXPECT_EQ(f.tool->BTNtext_TMP->text, "1234");
}

TEST(ToolShop, CardFollowsLevelAndRequirementAndNeedsMoreThanThePrice) {
    ShopItemsFixture f;
    f.level->PlayerLVL_val = 2;
    f.tool->Tool_UpgradeLVL_val = 1;
    f.t.frames(1);
    // While the next step is out of reach the label shows the level the tool has. Once the player
    // reaches the requirement it shows the level on offer, so the same tool reads "LVL 2" below
    // while its value is still 1.
    EXPECT_EQ(f.tool->Tool_UpgradeLVL_TMP->text, "LVL 1");
    EXPECT_EQ(f.tool->BTNtext_TMP->text, "LVL 3");
    EXPECT_FALSE(f.tool->button->getComponent<Button>()->interactable);
    EXPECT_TRUE(f.tool->Locked_icon->activeSelf());
    f.level->PlayerLVL_val = 3;
    f.t.frames(1);
    EXPECT_EQ(f.tool->Tool_UpgradeLVL_TMP->text, "LVL 2");
    EXPECT_EQ(f.tool->BTNtext_TMP->text, "500");
    EXPECT_TRUE(f.tool->goldCoin_icon->activeSelf());
    EXPECT_TRUE(f.tool->button->getComponent<Button>()->interactable);

    f.zar->Zar = 500;  // exactly the price is refused
    f.tool->BTN_UpgradeItem();
    EXPECT_EQ(f.tool->Tool_UpgradeLVL_val, 1);
    EXPECT_EQ(f.zar->Zar, 500);
    EXPECT_EQ(f.lastSound(), "error_sfx");
    f.zar->Zar = 501;
    f.tool->BTN_UpgradeItem();
    EXPECT_EQ(f.tool->Tool_UpgradeLVL_val, 2);
    EXPECT_EQ(f.zar->Zar, 1);
    EXPECT_EQ(f.store().getInt(keys::toolLevel("HairComb")), 2);

    f.tool->Tool_UpgradeLVL_val = 4;
    // Plenty of money, so that the refusal at level 4 comes from the level and not from the
    // wallet.
    f.zar->Zar = 5000;
    f.t.frames(1);
    EXPECT_EQ(f.tool->BTNtext_TMP->text, currentWords().unlocked_txt);
    EXPECT_TRUE(f.tool->Unlocked_icon->activeSelf());
    EXPECT_FALSE(f.tool->Locked_icon->activeSelf());
    EXPECT_FALSE(f.tool->button->getComponent<Button>()->interactable);
    f.tool->BTN_UpgradeItem();
    EXPECT_EQ(f.tool->Tool_UpgradeLVL_val, 4);
    EXPECT_EQ(f.zar->Zar, 5000);
}

TEST(ToolShop, StoredLevelZeroLeavesTheCardAlone) {
    ShopItemsFixture f;
    f.t.frames(1);
    f.saves->LoadToolsData();  // nothing stored: level 0
    EXPECT_EQ(f.tool->Tool_UpgradeLVL_val, 0);
    // A marker text: if the frame wrote anything to a card at level 0, it would be gone. At that
    // level waitTime also hands its argument back unchanged.
    f.tool->BTNtext_TMP->text = "as it was";
    f.t.frames(1);
    EXPECT_EQ(f.tool->BTNtext_TMP->text, "as it was");
    EXPECT_EQ(f.tool->waitTime(7.5f), 7.5f);
}

TEST(Decorations, BuyingCountsAtOnceAndALaterLoadCountsOnlyNonZeroIds) {
    ShopItemsFixture f;
    f.upgrade->ShopCollection_val = 2;
    f.t.frames(1);
    shopItem& zero = f.item("Zero Id Floor");
    shopItem& oak = f.item("Oak Boards");
    EXPECT_EQ(zero.itemState, ItemState::Purchase);
    f.zar->Zar = 299;
    zero.BTN_Pressed();
    EXPECT_FALSE(zero.isItemPurched);
    f.zar->Zar = 1000;
    // The two purchases need no frame between them. 1000 less 300 and 400 leaves 300, and the
    // counter goes from 2 to 4, here including the item with id 0.
    zero.BTN_Pressed();
    EXPECT_EQ(f.upgrade->ShopCollection_val, 3);
    oak.BTN_Pressed();
    EXPECT_EQ(f.upgrade->ShopCollection_val, 4);
    EXPECT_EQ(f.zar->Zar, 300);
    EXPECT_EQ(f.store().getInt("SOak BoardsisUnlocked"), 1);
    // Loading again in the same run changes nothing ...
    f.saves->LoadShopDecorations();
    f.saves->LoadShopItemsData();
    EXPECT_EQ(f.upgrade->ShopCollection_val, 4);

    // ... and the next launch counts only the item with a non-zero id.
    ShopItemsFixture g;
    // Nothing is carried over from f, so the keys are written by hand. From the same two purchases
    // the load adds just one, 2 to 3, where buying them had added two.
    g.upgrade->ShopCollection_val = 2;
    g.store().setInt("SZero Id FloorisUnlocked", 1);
    g.store().setInt("SOak BoardsisUnlocked", 1);
    g.saves->LoadShopDecorations();
    g.saves->LoadShopItemsData();
    EXPECT_EQ(g.upgrade->ShopCollection_val, 3);
}

TEST(Decorations, EquippingDrawsAtOnceAndOnlyTheExitSaveKeepsIt) {
    ShopItemsFixture f;
    f.t.frames(2);
    shopItem& brick = f.item("Red Brick");
    // Ownership is set directly, and the frame after it lets the card take that up before the
    // press, which then equips instead of buying.
    brick.isItemPurched = true;
    f.t.frames(1);
    brick.BTN_Pressed();
    EXPECT_EQ(f.lastSound(), "EquipItem_sfx");
    EXPECT_EQ(f.wallSR->sprite, "Red Brick.svg");
    EXPECT_EQ(f.decor->WallManager->currentItem, "Red Brick");
    // The picture changed with the press, but the cards' words follow on the next frame, for the
    // newly equipped item as well as for the one it replaced.
    f.t.frames(1);
    EXPECT_EQ(brick.equipText_TMP->text, currentWords().equiped_txt);
    EXPECT_EQ(f.item("default walls").equipText_TMP->text, currentWords().equip_txt);
    EXPECT_EQ(f.store().getString("SWallsManager"), "");
    f.saves->SaveShopDecorations();
    EXPECT_EQ(f.store().getString("SWallsManager"), "Red Brick");

    // The next launch draws the stored walls; a name that matches no item leaves the default.
    ShopItemsFixture g;
    g.store().setString("SWallsManager", "Red Brick");
    // "Reset" is the name of no floor here. The check for "floor.svg" shows that the renderer was
    // left alone, since equipping "default tiles" would have drawn "default tiles.svg".
    g.store().setString("SFloorManager", "Reset");
    g.saves->LoadShopDecorations();
    g.saves->LoadShopItemsData();
    EXPECT_EQ(g.wallSR->sprite, "Red Brick.svg");
    EXPECT_EQ(g.floorSR->sprite, "floor.svg");
}

TEST(Decorations, DefaultsAndHalloweenAreOwnedAndNeverShowAPrice) {
    ShopItemsFixture f;
    f.t.frames(3);
    for (const char* name : {"default tiles", "default walls", "Pumpkin Patch"}) {
        shopItem& i = f.item(name);
        EXPECT_TRUE(i.isItemPurched) << name;
        EXPECT_EQ(i.itemState, ItemState::Equip) << name;
        EXPECT_FALSE(i.purchaseBot_obj->activeSelf()) << name;
        EXPECT_TRUE(i.equipBot_obj->activeSelf()) << name;
    }
    EXPECT_TRUE(f.item("Oak Boards").purchaseBot_obj->activeSelf());
    // A reset owns only the default floor in store; the walls come back on their next frame.
    for (shopItem* i : f.decor->walls) i->ResetItem();
    for (shopItem* i : f.decor->floors) i->ResetItem();
    // Read before any frame runs, so these are the values the reset itself wrote.
    EXPECT_EQ(f.store().getInt("Sdefault tilesisUnlocked"), 1);
    EXPECT_EQ(f.store().getInt("Sdefault wallsisUnlocked"), 0);
    f.t.frames(2);
    EXPECT_FALSE(f.item("default walls").purchaseBot_obj->activeSelf());
}

// A card keeps no stale face: whatever changed while its page was hidden (the level, a purchase
// from the wallet, a new game), the first frame with the page open shows the card as it is now,
// whether hidden frames passed in between or the page opens in the same frame.
TEST(ShopCards, APageOpenedAfterChangesWhileHiddenShowsTheRightFaceAtOnce) {
    // change runs while another page is shown, and check runs after a single frame with the card's
    // own page open. Both get the fixture as an argument because every pass builds a new one.
    struct Case {
        const char* name;
        whichShop page;
        std::function<void(ShopItemsFixture&)> change, check;
    };
    const Case cases[] = {
        {"level reaches a hairstyle", whichShop::HairStyles,
         [](ShopItemsFixture& f) { f.level->PlayerLVL_val = 5; },
         [](ShopItemsFixture& f) {
             HairStyle& s = f.style(5);
             EXPECT_TRUE(s.button->getComponent<Button>()->interactable);
             EXPECT_EQ(s.AmountBTNtext_TMP->text, "500");
             EXPECT_TRUE(UpgradeShop::UpgradeAvailable);
         }},
        {"a new game locks a hairstyle again", whichShop::HairStyles,
         [](ShopItemsFixture& f) {
             f.style(5).UnlockItem();
             // Lets a frame pass with the hairstyle unlocked. Without it the unlock and the reset
             // would cancel out before any frame had seen a change.
             f.t.frames(1);
             f.style(5).ResetHairStylehair();
             f.level->PlayerLVL_val = 1;
         },
         [](ShopItemsFixture& f) {
             HairStyle& s = f.style(5);
             EXPECT_FALSE(s.button->getComponent<Button>()->interactable);
             EXPECT_EQ(s.UnlockedBTNtext_TMP->text, "LVL 5");
         }},
        {"level reaches the next tool level", whichShop::Tools,
         [](ShopItemsFixture& f) { f.level->PlayerLVL_val = 3; },
         [](ShopItemsFixture& f) {
             // No tool level is loaded here, and an offer of "LVL 2" means that the tool stands at
             // level 1 in a new fixture.
             EXPECT_EQ(f.tool->Tool_UpgradeLVL_TMP->text, "LVL 2");
             EXPECT_EQ(f.tool->BTNtext_TMP->text, "500");
             EXPECT_TRUE(f.tool->goldCoin_icon->activeSelf());
             EXPECT_FALSE(f.tool->Locked_icon->activeSelf());
             EXPECT_TRUE(f.tool->button->getComponent<Button>()->interactable);
         }},
        {"a tool bought to the top", whichShop::Tools,
         [](ShopItemsFixture& f) {
             f.level->PlayerLVL_val = 20;
             f.t.frames(1);
             // Three presses without a frame between them take the tool from level 1 to 4, paid
             // out of the fixture's 5000. Player level 20 is above all three requirements.
             for (int i = 0; i < 3; ++i) f.tool->BTN_UpgradeItem();
         },
         [](ShopItemsFixture& f) {
             EXPECT_EQ(f.tool->Tool_UpgradeLVL_val, 4);
             EXPECT_EQ(f.tool->Tool_UpgradeLVL_TMP->text, "LVL 4");
             EXPECT_EQ(f.tool->BTNtext_TMP->text, currentWords().unlocked_txt);
             EXPECT_TRUE(f.tool->Unlocked_icon->activeSelf());
             EXPECT_FALSE(f.tool->button->getComponent<Button>()->interactable);
         }},
        {"a decoration bought from the wallet", whichShop::Shop,
         [](ShopItemsFixture& f) {
             f.zar->Zar = 1000;
             f.item("Oak Boards").BTN_Pressed();
         },
         [](ShopItemsFixture& f) {
             shopItem& oak = f.item("Oak Boards");
             EXPECT_EQ(oak.itemState, ItemState::Equip);
             EXPECT_TRUE(oak.equipBot_obj->activeSelf());
             EXPECT_FALSE(oak.purchaseBot_obj->activeSelf());
         }},
    };
    for (const Case& c : cases)
        for (int hiddenFrames : {0, 10}) {
            // Adds the case and the number of hidden frames to any failure message below, which
            // would otherwise not say which pass it came from.
            SCOPED_TRACE(std::string(c.name) + ", hidden frames: " + std::to_string(hiddenFrames));
            ShopItemsFixture f;
            // Page visibility enters with this panel. The other tests in this file have none and
            // their cards still refresh, so a missing panel does not count as a hidden page.
            auto& panel = f.t.engine.scene().createObject("ShopPanel").addComponent<ShopPanel>();
            // The page shown meanwhile is another one than the card's.
            panel.WhichShop = c.page == whichShop::Chairs ? whichShop::Shop : whichShop::Chairs;
            f.level->PlayerLVL_val = 1;
            // Settles the cards at level 1 with their page hidden, so that what change does
            // afterwards is a real difference from what they last saw.
            f.t.frames(2);
            c.change(f);
            // With 0 no frame runs, and the page opens in the same frame that first sees the
            // change. With 10 the hidden card has had time to notice the change without showing
            // it.
            f.t.frames(hiddenFrames);
            panel.WhichShop = c.page;
            f.t.frames(1);
            c.check(f);
        }
}
