// The things the upgrade shop sells, as they live in the shop itself: the hairstyles' unlock
// keys, the catalogue with its eight slots and their posters on the back wall, the reward box,
// the floor and wall managers with every decoration, and what scripts can observe of them.
// Their cards on the shop panel's pages are built by buildShopPages.
#include <nlohmann/json.hpp>

#include "barbers/HairCuts.h"
#include "barbers/Tool.h"
#include "barbers/tools.h"
#include "daycycle/ZAR.h"
#include "daycycle/playerLVL.h"
#include "persistence/StoredKeys.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "platform/Ui.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"
#include "shop/AdRandomHairStyle.h"
#include "shop/CataSlotBTN.h"
#include "shop/HairStyle.h"
#include "shop/HairStyleCata.h"
#include "shop/ItemManager.h"
#include "shop/Tool_Shop.h"
#include "shop/shopItem.h"
#include "shop/shopManager.h"
#include "shop/unlockHallowShop.h"

namespace tw {
namespace {

// Fills the catalogue's per-slot tables first, then makes one object per slot with its three
// poster sprites and links slot, catalogue and posters to each other.
void buildCatalogue(ShopBuild& b, const SceneData& data) {
    SceneObject& holder = b.scene.createObject("HairStyleCata");
    auto& cata = holder.addComponent<HairStyleCata>();
    cata.GM = b.gm;
    SceneData c = data.at("catalogue");
    cata.SaveCatalogSlots = c.string("SaveCatalogSlots");
    SceneData slots = c.at("slots");
    // Slot 1 has no entry in the data, so seven entries cover slots 2 to 8 and slot 1 keeps the
    // tables' initial values.
    if (slots.size() != 7) slots.fail("must give slots 2..8");
    for (size_t i = 0; i < slots.size(); ++i) {
        SceneData s = slots.at(i);
        int n = s.at("slot").integer();
        // Entries must come in slot order: entry 0 is slot 2 and entry 6 is slot 8. The check
        // stands before the number is used as an index.
        if (n != static_cast<int>(i) + 2) s.at("slot").fail("must be " + std::to_string(i + 2));
        // These two tables are indexed by the slot number itself, unlike Slot_BTN below, which is
        // indexed by the number less one.
        cata.Slot_LvlReq[static_cast<size_t>(n)] = s.at("LvlReq").integer();
        cata.Slot_LVlCost[static_cast<size_t>(n)] = s.at("LVlCost").integer();
    }
    // The posters on the back wall: a locked frame, or a frame with the slot's hairstyle.
    SceneData posters = data.at("posters");
    SceneData pos = posters.at("positions");
    if (pos.size() != HairStyleCata::kSlots) pos.fail("must place the 8 posters");
    std::string layer = posters.string("layer");
    int order = posters.at("order").integer();
    Vec2 styleOffset = posters.at("styleOffset").vec2();
    float styleSize = posters.number("styleSize");
    for (int n = 1; n <= HairStyleCata::kSlots; ++n) {
        SceneObject& o = b.scene.createObject("CataSlot" + std::to_string(n), &holder);
        auto& slot = o.addComponent<CataSlotBTN>();
        slot.Slot = n;
        slot.NameSaveSlot();
        slot.HairCatalog = &cata;
        Vec2 p = pos.at(static_cast<size_t>(n - 1)).vec2();
        // The locked poster and the open frame share one place and one sorting order, as they are
        // two states of the same poster. The slot keeps both objects so that it can switch between
        // them.
        auto& locked = b.addSprite("Poster" + std::to_string(n) + "_Locked", posters.string("lockedFrame"), layer, order,
                                   {p.x, p.y, 0}, {0.5f, 0.5f});
        auto& frame = b.addSprite("Poster" + std::to_string(n), posters.string("frame"), layer, order, {p.x, p.y, 0},
                                  {0.5f, 0.5f});
        // Starts without a sprite, since the slot's hairstyle is not known here. One order higher
        // than the frame, so the hairstyle is drawn on top of it.
        auto& style = b.addSprite("PosterStyle" + std::to_string(n), "", layer, order + 1,
                                  {p.x + styleOffset.x, p.y + styleOffset.y, 0}, {0.5f, 0.5f});
        // The data gives the size in layout units and worldScale turns it into world units: 120 at
        // a scale of 0.01 becomes 1.2.
        style.size = {styleSize * b.worldScale, styleSize * b.worldScale};
        // As a child of the frame the hairstyle is hidden and shown together with it.
        style.object().setParent(&frame.object());
        // The position is now relative to the frame, so it is the offset alone; adding the
        // poster's own place again would shift the picture twice.
        style.object().transform.localPosition = b.world({styleOffset.x, styleOffset.y, 0});
        slot.Locked_poster = &locked.object();
        slot.UnLocked_poster = &frame.object();
        slot.poster_SR = &style;
        cata.Slot_BTN[static_cast<size_t>(n - 1)] = &slot;
    }
}

// Every decoration sits on an object of its own name, which is how the managers know it.
void buildDecorations(ShopBuild& b, const SceneData& data) {
    SceneObject& holder = b.scene.createObject("shopManager");
    auto& decor = holder.addComponent<shopManager>();
    SceneData names = data.at("managers");
    // Makes the manager of one surface around a sprite that is already in the scene, so the
    // scenery must be built before this runs. A missing object and an object without a
    // SpriteRenderer are reported the same way, against the scenery data.
    auto manager = [&](const std::string& key, const char* sceneryName) {
        SceneObject* shown = b.scene.find(sceneryName);
        auto* sr = shown ? shown->getComponent<SpriteRenderer>() : nullptr;
        if (!sr) b.shop.at("scenery").fail(std::string("needs a sprite named ") + sceneryName);
        auto& m = b.scene.createObject(names.string(key), &holder).addComponent<ItemManager>();
        m.NameSaveSlot();
        m.spriteRenderer = sr;
        // Whatever the surface shows at this moment becomes its default, so this has to run before
        // a decoration is put on.
        m.defaultItem_spr = sr->sprite;
        return &m;
    };
    // The shop opens showing the default floor and walls, so they are the equipped ones.
    decor.floorManager = manager("floor", "Floor");
    decor.floorManager->currentItem = shopItem::kDefaultFloor;
    decor.WallManager = manager("walls", "Wall");
    decor.WallManager->currentItem = shopItem::kDefaultWalls;
    // Makes one object per entry of a list and appends its item to `out` in data order. That order
    // matters later: buildDecorationsPage reads the same list again and pairs items with entries
    // by index.
    auto items = [&](const char* key, ItemType type, std::vector<shopItem*>& out, size_t count) {
        SceneData list = data.at(key);
        // A list of the wrong length is a data error, not a shorter shop.
        if (list.size() != count) list.fail("must list " + std::to_string(count) + " items");
        for (size_t i = 0; i < list.size(); ++i) {
            SceneData d = list.at(i);
            SceneObject& o = b.scene.createObject(d.string("name"), &holder);
            auto& item = o.addComponent<shopItem>();
            item.itemType = type;
            item.item_id = d.at("item_id").integer();
            item.itemCost = d.at("itemCost").integer();
            item.item_Sprite = d.string("sprite");
            item.NameSaveSlot();
            // The component is added just to the entries flagged as halloween; the others do not
            // carry it at all.
            if (d.at("halloween").boolean()) o.addComponent<unlockHallowShop>();
            out.push_back(&item);
        }
    };
    items("floors", ItemType::floor, decor.floors, 15);
    items("walls", ItemType::walls, decor.walls, 6);
}

// Makes the box with its limits and save key but without anything to see. The function of the same
// name in the pages builder finds this component in the scene and gives it its labels and button.
void buildRewardBox(ShopBuild& b, const SceneData& data) {
    auto& box = b.scene.createObject("AdRandomHairStyle").addComponent<AdRandomHairStyle>();
    SceneData r = data.at("rewardBox");
    box.MaxAds = r.at("MaxAds").integer();
    if (box.MaxAds < 1) r.at("MaxAds").fail("must be at least 1");
    box.saveCAP = r.string("saveCAP");
}

// Registers one function per topic, each of which runs when a dump is asked for. They outlive this
// call, so they look everything up afresh through the GET pointers or the scene and take nothing
// from the builder. When the owner is absent they return an empty list or object.
void dumpShopItems() {
    // Labels are wired later by the page builders and may be missing, in which case the text reads
    // as empty.
    auto text = [](TextLabel* t) { return t ? t->text : std::string(); };
    Engine::get().addDumpProvider("HairStyle", [text] {
        nlohmann::json list = nlohmann::json::array();
        if (!HairCuts::GET) return list;
        for (HairStyle* s : HairCuts::GET->hairstyles)
            list.push_back({{"hairstyle_id", s->hairstyle_id},
                            {"isHairStyleUnlocked", s->isHairStyleUnlocked},
                            {"UnlockReq", s->UnlockReq},
                            {"UnlockPrice", s->UnlockPrice},
                            {"HairCutCost", s->HairCutCost},
                            {"UnlockedBTNtext_TMP", text(s->UnlockedBTNtext_TMP)},
                            {"AmountBTNtext_TMP", text(s->AmountBTNtext_TMP)}});
        return list;
    });
    Engine::get().addDumpProvider("HairStyleCata", [text] {
        auto* c = HairStyleCata::GET;
        if (!c) return nlohmann::json::object();
        nlohmann::json styles = nlohmann::json::array(), slots = nlohmann::json::array();
        // Lists the style ids in slot order, including the entries of slots that are not open.
        for (int id : c->HairStyles) styles.push_back(id);
        for (CataSlotBTN* s : c->Slot_BTN)
            slots.push_back({{"Slot", s->Slot},
                             {"whichStyle", s->whichStyle},
                             {"open", s->UnLocked_poster && s->UnLocked_poster->activeSelf()},
                             {"poster", s->poster_SR ? s->poster_SR->sprite : ""}});
        // Requests drawn since the scene started, and how many of them named a hairstyle that is
        // in no open slot now (always 0 while the slots stay as they are).
        nlohmann::json counts = nlohmann::json::array();
        // Sums the requests of the styles that are not offered. With two open slots holding styles
        // 3 and 5, two requests for style 4 add 2 here, while requests for 3 or 5 add nothing.
        int outside = 0;
        for (size_t id = 0; id < c->requestCount.size(); ++id) {
            counts.push_back(c->requestCount[id]);
            bool offered = false;
            // The search stops at the number of open slots and also at kSlots, so a larger
            // CatalogSlots cannot read past the style table.
            for (int k = 0; k < c->CatalogSlots && k < HairStyleCata::kSlots; ++k)
                offered = offered || c->HairStyles[static_cast<size_t>(k)] == static_cast<int>(id);
            if (!offered) outside += c->requestCount[id];
        }
        return nlohmann::json{{"CatalogSlots", c->CatalogSlots}, {"HairStyles", styles}, {"Slot", toString(c->Slot)},
                              {"Slot_Amount_TMP", text(c->Slot_Amount_TMP)}, {"slots", slots},
                              {"requestCount", counts}, {"requestsOutsideSlots", outside}};
    });
    Engine::get().addDumpProvider("Tool_Shop", [text] {
        nlohmann::json list = nlohmann::json::array();
        if (!tools::GET) return list;
        // Tools without shop data are left out, so this list can be shorter than toolButtons.
        for (Tool* tool : tools::GET->toolButtons)
            if (Tool_Shop* t = tool->toolsData)
                list.push_back({{"tool", toolName(t->whichTool)},
                                {"Tool_UpgradeLVL_val", t->Tool_UpgradeLVL_val},
                                {"UnlockPrice", t->UnlockPrice},
                                {"waitTime", t->waitTime(0)},
                                {"BTNtext_TMP", text(t->BTNtext_TMP)},
                                {"Tool_UpgradeLVL_TMP", text(t->Tool_UpgradeLVL_TMP)}});
        return list;
    });
    // The entries are keyed by the name of the manager's object, which comes from the "managers"
    // section of the data. A manager that is not set has no entry.
    Engine::get().addDumpProvider("ItemManager", [] {
        nlohmann::json j = nlohmann::json::object();
        if (auto* m = shopManager::GET)
            for (ItemManager* im : {m->floorManager, m->WallManager})
                if (im) j[im->object().name] = {{"currentItem", im->currentItem}, {"sprite", im->spriteRenderer ? im->spriteRenderer->sprite : ""}};
        return j;
    });
    Engine::get().addDumpProvider("shopItem", [] {
        nlohmann::json list = nlohmann::json::array();
        // Floors come before walls, each in the order in which they were built.
        if (auto* m = shopManager::GET)
            for (auto* items : {&m->floors, &m->walls})
                for (shopItem* i : *items)
                    list.push_back({{"name", i->object().name}, {"isItemPurched", i->isItemPurched},
                                    {"itemState", toString(i->itemState)}, {"itemCost", i->itemCost}});
        return list;
    });
    Engine::get().addDumpProvider("AdRandomHairStyle", [text] {
        // The box is found by a search at each dump, and hasScene is asked first because a dump
        // may be requested while no scene is loaded.
        auto* box = Engine::get().hasScene() ? Engine::get().scene().findObjectOfType<AdRandomHairStyle>(true) : nullptr;
        if (!box) return nlohmann::json::object();
        return nlohmann::json{{"currentAdsPlayed", box->currentAdsPlayed}, {"Amount_txt", text(box->Amount_txt)},
                              {"interactable", box->button && box->button->interactable}};
    });
}

// Money and level where a script needs a shop that can afford things: no control sets them.
void setProgress() {
    // A setter answers with an empty string when the value was accepted and with a message when it
    // was not.
    Engine::get().addSetter("ZAR.Zar", [](const std::string& v) -> std::string {
        char* end = nullptr;
        float z = std::strtof(v.c_str(), &end);
        // Refuses text without a number (nothing was consumed), text with something after the
        // number, such as "12x", and negative amounts. Writing !(z >= 0) instead of z < 0 also
        // refuses NaN, for which every such comparison is false.
        if (end == v.c_str() || *end || !(z >= 0)) return "expected an amount of Zar, got " + v;
        // UseZar takes a change and not a total, so the difference is passed: with 30 in hand,
        // asking for 100 passes 70 and asking for 10 passes -20.
        if (ZAR::z) ZAR::z->UseZar(z - ZAR::z->Zar, 1);
        return "";
    });
    Engine::get().addSetter("playerLVL.PlayerLVL_val", [](const std::string& v) -> std::string {
        char* end = nullptr;
        long l = std::strtol(v.c_str(), &end, 10);
        // The range is checked while the value is still a long, so the cast to int below cannot
        // cut it.
        if (end == v.c_str() || *end || l < 1 || l > 99) return "expected a level from 1 to 99, got " + v;
        if (playerLVL::GET) {
            // The level is written first so that SetMaxEXP and SaveData both run with the new one,
            // and saving comes last so that it follows the other two.
            playerLVL::GET->PlayerLVL_val = static_cast<int>(l);
            playerLVL::GET->SetMaxEXP();
            playerLVL::GET->SaveData();
        }
        return "";
    });
}

}  // namespace

// Makes the shop's items before there are any cards for them. The hairstyles and the scenery
// sprites must already exist, and buildShopPages must run afterwards, because it looks up the
// catalogue, reward box and decorations made here and skips those it does not find.
void buildShopItems(ShopBuild& b) {
    SceneData data = SceneData::load("data/shopItems.json");
    if (HairCuts::GET)
        for (HairStyle* s : HairCuts::GET->hairstyles) {
            // Each hairstyle gets a save key derived from its id, so ids must be unique or two
            // styles would share one unlock.
            s->isUnlockSave = keys::hairStyleUnlocked(s->hairstyle_id);
            // The starting state: ids up to 1 are unlocked and those from 2 on are locked.
            s->isHairStyleUnlocked = s->hairstyle_id <= 1;
        }
    buildCatalogue(b, data);
    buildRewardBox(b, data);
    buildDecorations(b, data);
    dumpShopItems();
    setProgress();
}

}  // namespace tw
