// The cards of the shop panel's hairstyle, tool and decoration pages, the reward box and the
// achievement tiles. The items themselves were made by buildShopItems and buildCuttingMenu;
// this wires their cards.
#include "barbers/HairCuts.h"
#include "barbers/Tool.h"
#include "barbers/tools.h"
#include "frontend/setLanguage.h"
#include "persistence/StoredKeys.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "scenes/CardPager.h"
#include "scenes/CatalogueGlance.h"
#include "scenes/PhraseLabels.h"
#include "scenes/UiFactory.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"
#include "scenes/build/ShopCards.h"
#include "scenes/build/ShopPageParts.h"
#include "shop/AdRandomHairStyle.h"
#include "shop/BuyButton.h"
#include "shop/HairStyle.h"
#include "shop/HairStyleCata.h"
#include "shop/HairStyle_achiev.h"
#include "shop/Tool_Shop.h"
#include "shop/UpgradeShop.h"
#include "shop/whichShop.h"
#include "shop/shopItem.h"
#include "shop/shopManager.h"

namespace tw {
namespace {

// ---- hairstyles page ----

void buildHairStyleCard(ShopBuild& b, SceneObject& content, HairStyle& s, Vec2 pos) {
    // Collects the pointers to the button's parts while the card is built. They are copied into
    // the hairstyle below, and the objects they point to belong to the scene, so this local can
    // go.
    BuyButton buy;
    // The button's handler holds the hairstyle by reference, so the HairStyle must live as long as
    // the card. No other face is picked afterwards, so the card opens with the padlock.
    ShopCard card = buildShopCard(b, content, "HairStyleCard" + std::to_string(s.hairstyle_id), pos, buy,
                                  buttonAddress("HairStyle", std::to_string(s.hairstyle_id), "BTN_UnlockItem"),
                                  [&s] { s.BTN_UnlockItem(); }, "sprites/ui/icon_comb.svg");
    buy.button->name = s.displayName;  // the card's title is its button's name
    s.tile_text = card.title;
    s.button = buy.button;
    s.BTN_Anime = buy.BTN_Anime;
    s.Locked_icon = buy.Locked_icon;
    s.hairStyle_icon = buy.hairStyle_icon;
    s.buyPlus_icon = buy.buyPlus_icon;
    s.UnlockedBTNtext_TMP = buy.UnlockedBTNtext_TMP;
    s.AmountBTNtext_TMP = buy.AmountBTNtext_TMP;
    s.buttonType_text_obj = buy.buttonType_text_obj;
    s.buttonType_amount_obj = buy.buttonType_amount_obj;
    s.coinEffect_efx = buy.coinEffect_efx;
    s.coinEfx_pos = buy.coinEfx_pos;
    // Placed directly and not through addCardPicture, which would hide it: a hairstyle has a
    // single picture and it shows from the start.
    SceneObject& pic = ui::fullScreen(*card.picture, "HairStyle_icon_img");
    s.HairStyle_icon_img = &pagePicture(pic, s.smallHair_spr);
    card.level->text = std::to_string(s.HairCutCost) + " /PC";  // what one such haircut pays
}

// Gives the reward box component made by buildShopItems its panel, labels and button. If the scene
// has no such component, the page is built without the panel.
void buildRewardBox(ShopBuild& b, SceneObject& content, const SceneData& at) {
    auto* box = b.scene.findObjectOfType<AdRandomHairStyle>(true);
    if (!box) return;
    const SceneData L = partsLayout(b);
    Vec2 size = at.at("size").vec2();
    SceneObject& panel = ui::rect(content, "RandomHairStyle", kTopLeft, at.at("position").vec2(), size, {0, 0});
    ui::image(panel, "sprites/ui/panel_dark.svg", ui::kWhite, 48).sliceScale = 0.5f;
    // The two text entries are resolved against the panel's size, so they may be given relative to
    // it; the icon and the button are placed without it.
    SceneObject& head = ui::rect(panel, "header_txt", L.at("RewardBox/header_txt"), size);
    box->header_txt = &ui::label(head, "", L.at("RewardBox/header_txt"));
    box->header_txt->minFontSize = ui::kTextFloor;
    SceneObject& icon = ui::rect(panel, "Icon", L.at("RewardBox/Icon"));
    pagePicture(icon, "sprites/ui/icon_star.svg");
    SceneObject& amount = ui::rect(panel, "Amount_txt", L.at("RewardBox/Amount_txt"), size);
    box->Amount_txt = &ui::label(amount, "", L.at("RewardBox/Amount_txt"));
    box->Amount_txt->minFontSize = ui::kTextFloor;
    box->Amount_txt->wrap = false;
    auto watch = ui::iconButton(panel, "Watch", L.at("RewardBox/Watch"), "sprites/ui/button_round_accent.svg",
                                "sprites/ui/icon_play.svg");
    watch.button->bind(box, &AdRandomHairStyle::BTN_pressed, "AdRandomHairStyle.BTN_pressed");
    box->button = watch.button;
    // The pulse starts at rest and the box gets the animator, whose triggers are "play" and
    // "idle".
    box->animator = &triggeredPulse(*watch.obj, L);
}

// What the catalogue offers now, at a glance: a wide button that opens it.
void buildCatalogueButton(SceneObject& content, const SceneData& at, const SceneData& L, PhraseLabels& phrases) {
    Vec2 size = at.at("size").vec2();
    SceneObject& o = ui::rect(content, "CatalogueButton", kTopLeft, at.at("position").vec2(), size, {0, 0});
    auto& bg = ui::image(o, "sprites/ui/button_teal.svg", ui::kWhite, 44);
    bg.sliceScale = 0.6f;
    auto& button = o.addComponent<Button>();
    button.targetGraphic = &bg;
    // The button is made in any case, but without a catalogue it gets no action.
    if (HairStyleCata::GET) button.bind(HairStyleCata::GET, &HairStyleCata::BTN_CallCata, "HairStyleCata.BTN_CallCata");
    float captionWidth = at.number("captionWidth");
    // The caption fills the column left of the slots, less its margin.
    ui::Placement captionAt = ui::placement(L.at("CatalogueButton/Caption"), size);
    // With a caption column of 300 and a left margin of 24, the text gets 276.
    captionAt.size.x = captionWidth - captionAt.pos.x;
    SceneObject& caption = ui::rect(o, "Caption", captionAt);
    auto& label = ui::label(caption, "", L.at("CatalogueButton/Caption"));
    label.minFontSize = ui::kTextFloor;
    label.hAlign = HAlign::Left;
    // The label is made empty and paired with a field of Words, so its text comes from the phrases
    // and not from this builder.
    phrases.labels.push_back({&label, &Words::CataHeader_txt});
    auto& glance = o.addComponent<CatalogueGlance>();
    float badge = at.number("badge");
    SceneData slotAt = L.at("CatalogueButton/Slot");
    // Shares the width right of the caption evenly among the slots: 1000 wide, less a caption of
    // 280 and a margin of 80, leaves 640, or 80 for each of the 8 slots.
    float step = (size.x - captionWidth - slotAt.number("rightMargin")) / static_cast<float>(HairStyleCata::kSlots);
    SceneData lockAt = L.at("CatalogueButton/Locked");
    // The lock is sized as a share of the badge, so changing the badge in the data changes both.
    float lockSize = badge * lockAt.number("scale");
    for (int i = 0; i < HairStyleCata::kSlots; ++i) {
        // Half of the space a badge leaves free in its step goes before it. With a caption of 280,
        // a step of 80 and a badge of 60, the slots are placed at 290, 370, 450 and so on.
        SceneObject& slot = ui::rect(o, "Slot" + std::to_string(i + 1), slotAt.at("anchor").vec2(),
                                     {captionWidth + step * static_cast<float>(i) + (step - badge) / 2, slotAt.number("y")},
                                     {badge, badge}, slotAt.at("pivot").vec2());
        pagePicture(slot, "sprites/ui/button_round.svg");
        SceneObject& style = ui::rect(slot, "Style", L.at("CatalogueButton/Style"), {badge, badge});
        // The picture has no sprite yet. The glance gets it, and the lock below, under the slot's
        // zero-based index, so slot 1 is entry 0.
        glance.styles[static_cast<size_t>(i)] = &pagePicture(style, "");
        SceneObject& lock = ui::rect(slot, "Locked", lockAt.at("anchor").vec2(), lockAt.at("pos").vec2(), {lockSize, lockSize});
        pagePicture(lock, "sprites/ui/icon_lock.svg");
        glance.locks[static_cast<size_t>(i)] = &lock;
    }
}

// Builds one tile per entry of the list, each with its own HairStyle_achiev component. All tiles
// are created in Locked_Achv, whatever has been earned; Unlocked_Achv gets just a caption here.
void buildAchievementTiles(ShopBuild& b, const SceneData& list) {
    UpgradeShop& up = *b.upgradeShop;
    // Both containers are needed, one for the tiles and one for the caption, so nothing is built
    // if either is missing.
    if (!up.Locked_Achv || !up.Unlocked_Achv) return;
    const SceneData L = partsLayout(b);
    auto& phrases = up.Locked_Achv->parent()->addComponent<PhraseLabels>();
    auto& caption = ui::childLabel(*up.Unlocked_Achv, "None", "", L.at("Achievements/None"));
    phrases.labels.push_back({&caption, &Words::achievements});
    for (size_t i = 0; i < list.size(); ++i) {
        SceneData a = list.at(i);
        int id = a.at("hairstyle").integer();
        // May be null when there are no hairstyles or the id is unknown. The tile is still built
        // then, with no picture, an empty name and a cost of 0.
        HairStyle* style = HairCuts::GET ? HairCuts::GET->style(id) : nullptr;
        ui::Placement tileAt = ui::placement(L.at("Achievements/Tile"));
        // Tiles are laid out by a fixed step: with a step of (0, 90), the third tile (i = 2) lies
        // 180 from the first.
        tileAt.pos = tileAt.pos + L.at("Achievements/Tile").at("step").vec2() * static_cast<float>(i);
        SceneObject& tile = ui::rect(*up.Locked_Achv, "Achievement" + std::to_string(i + 1), tileAt);
        ui::image(tile, "sprites/ui/panel_dark.svg", ui::kWhite, 48).sliceScale = 0.25f;
        auto& ach = tile.addComponent<HairStyle_achiev>();
        // This key comes from rewardHairStyleUnlocked and not from hairStyleUnlocked, which names
        // the save of the hairstyle's shop item. Use the one that fits when changing either.
        ach.isUnlockSave = keys::rewardHairStyleUnlocked(id);
        ach.HairStyle_shop_sprite = style ? style->smallHair_spr : "";
        ach.HairCutCost = style ? style->HairCutCost : 0;
        SceneObject& pic = ui::rect(tile, "Picture", L.at("Achievements/Picture"));
        pagePicture(pic, ach.HairStyle_shop_sprite);
        SceneObject& name = ui::rect(tile, "Name", L.at("Achievements/Name"));
        auto& nameLabel = ui::label(name, style ? style->displayName : "", L.at("Achievements/Name"));
        nameLabel.hAlign = HAlign::Left;
        nameLabel.minFontSize = ui::kTextFloor;
        nameLabel.wrap = false;
        // The tile's state: the button's text, with the locked note over it while locked
        // (both then read the same).
        SceneObject& state = ui::rect(tile, "BTNtext_TMP", L.at("Achievements/BTNtext_TMP"));
        ach.BTNtext_TMP = &ui::label(state, "", L.at("Achievements/BTNtext_TMP"));
        ach.BTNtext_TMP->hAlign = HAlign::Right;
        ach.BTNtext_TMP->minFontSize = ui::kTextFloor;
        ach.BTNtext_TMP->wrap = false;
        // The note has a dark panel of its own as background, and the component keeps both the
        // panel object and its label, so the note can be switched as a whole and its text set
        // separately.
        SceneObject& lockedText = ui::rect(tile, "LockedText_obj", L.at("Achievements/LockedText_obj"));
        ach.LockedText_obj = &lockedText;
        ui::image(lockedText, "sprites/ui/panel_dark.svg", ui::kWhite, 48).sliceScale = 0.2f;
        ach.LockedText_TMP = &ui::label(ui::rect(lockedText, "LockedText_TMP", L.at("Achievements/LockedText_TMP")), "",
                                        L.at("Achievements/LockedText_TMP"));
        ach.LockedText_TMP->hAlign = HAlign::Right;
        ach.LockedText_TMP->minFontSize = ui::kTextFloor;
        ach.LockedText_TMP->wrap = false;
    }
}

// Adds the reward box, the catalogue button and the pager to the page before any card. The cards
// come last and are picked up as the newest child of `content`, so nothing else may be added to it
// between building a card and listing it.
void buildHairStylesPage(ShopBuild& b, SceneObject& content, const SceneData& layout) {
    auto& phrases = content.addComponent<PhraseLabels>();
    buildRewardBox(b, content, layout.at("rewardBox"));
    buildCatalogueButton(content, layout.at("catalogueButton"), partsLayout(b), phrases);
    SceneData grid = layout.at("cards");
    int perPage = grid.at("perPage").integer();
    CardPager& pager = pagerControls(content, "HairStylePager", layout.at("pager"), partsLayout(b), "HairStyles");
    // Without hairstyles the page keeps its reward box, catalogue button and pager, but the pager
    // gets no pages.
    if (!HairCuts::GET) return;
    auto& list = HairCuts::GET->hairstyles;
    for (size_t i = 0; i < list.size(); ++i) {
        int k = static_cast<int>(i);
        // A new page begins at each multiple of perPage: with 6 per page, card 5 closes the first
        // page and card 6 opens the second. perPage must not be 0, and the first card must open a
        // page, as back() below needs one.
        if (k % perPage == 0) pager.pages.emplace_back();
        // The cell is counted within the page, so cards of different pages lie on the same places.
        // Grouping them in pager.pages is what lets one page be shown without the others.
        buildHairStyleCard(b, content, *list[i], slotOf(grid, k % perPage));
        // buildShopCard creates the card as a direct child of `content`, which makes it the last
        // child at this point.
        pager.pages.back().push_back(content.children().back());
    }
}

// ---- tools page ----

void buildToolsPage(ShopBuild& b, SceneObject& content, const SceneData& layout) {
    if (!tools::GET) return;
    SceneData grid = layout.at("cards");
    const SceneData L = partsLayout(b);
    // The cards follow the order of the data file, which also holds the title and sprite that each
    // card needs.
    SceneData ts = SceneData::load("data/tools.json").at("tools");
    int k = 0;
    for (size_t i = 0; i < ts.size(); ++i) {
        SceneData t = ts.at(i);
        Tool* tool = tools::GET->find(t.string("name"));
        Tool_Shop* shop = tool ? tool->toolsData : nullptr;
        // A tool that is not in the scene or has no shop part gets no card. Since k moves on just
        // for cards that are built, the grid has no hole there.
        if (!shop) continue;
        BuyButton buy;
        Vec2 at = slotOf(grid, k);
        int columns = grid.at("columns").integer();
        // With 8 tools in 3 columns the remainder is 2, so cards 6 and 7 are alone in their row
        // and each moves right by half a column: spacing.x * (3 - 2) / 2. A remainder of 0 means a
        // full last row, which stays in place.
        int inLastRow = static_cast<int>(ts.size()) % columns;
        if (inLastRow != 0 && k >= static_cast<int>(ts.size()) - inLastRow)  // a short last row is centred
            at.x += grid.at("spacing").vec2().x * static_cast<float>(columns - inLastRow) / 2;
        ++k;
        // The handler copies the pointer `shop`, not a reference to this loop's variable, which is
        // gone by the time the button is pressed.
        ShopCard card = buildShopCard(b, content, "ToolCard_" + t.string("name"), at, buy,
                                      buttonAddress("Tool_Shop", t.string("name"), "BTN_UpgradeItem"),
                                      [shop] { shop->BTN_UpgradeItem(); }, "sprites/ui/coin_zar.svg");
        buy.button->name = t.string("title");
        buy.showFace(BuyButton::Face::Waiting);  // one text on the button: price, requirement or done
        shop->button = buy.button;
        shop->GM = b.gm;
        shop->title_txt = card.title;
        shop->BTN_Anime = buy.BTN_Anime;
        // The Waiting face shows a single text, so the tool writes to that label; the label beside
        // the coin is not handed over.
        shop->BTNtext_TMP = buy.UnlockedBTNtext_TMP;
        shop->Locked_icon = buy.Locked_icon;
        // The icon passed to buildShopCard above is the coin, so the part called hairStyle_icon
        // holds the coin picture on these cards.
        shop->goldCoin_icon = buy.hairStyle_icon;
        // The common card has no check mark, so it is added to the button here, and hidden at
        // first.
        SceneObject& done = ui::rect(*buy.button, "Unlocked_icon", L.at("ToolCard/Unlocked_icon"));
        pagePicture(done, "sprites/ui/icon_check.svg");
        done.setActive(false);
        shop->Unlocked_icon = &done;
        shop->Tool_UpgradeLVL_TMP = card.level;
        shop->coinEffect_efx = buy.coinEffect_efx;
        shop->coinEfx_pos = buy.coinEfx_pos;
        // Makes one plate per upgrade level, all hidden by addCardPicture. Level 1 is entry 0 of
        // item_lvl_obj.
        for (size_t l = 0; l < 4; ++l) {
            SceneObject& plate = addCardPicture(*card.picture, "item_lvl" + std::to_string(l + 1) + "_obj",
                                                "sprites/ui/tool_plate_" + std::to_string(l + 1) + ".svg");
            // Each plate carries its own copy of the tool's picture as a child, so showing one
            // plate is enough to show the tool on it.
            SceneObject& icon = ui::rect(plate, "Tool", L.at("ToolCard/Tool"));
            pagePicture(icon, t.string("sprite"));
            shop->item_lvl_obj[l] = &plate;
        }
    }
}

// ---- decorations page ----

void buildDecorationCard(ShopBuild& b, SceneObject& content, shopItem& item, const std::string& cardPicture, Vec2 pos) {
    const SceneData L = partsLayout(b);
    // A reference to the object's own name, not a copy; the object must not be renamed while the
    // card is being built.
    const std::string& name = item.object().name;
    // The buy and equip buttons share this address and the same handler. A script can press the
    // decoration without knowing which of the two is showing.
    std::string address = buttonAddress("shopItem", name, "BTN_Pressed");
    BuyButton buy;
    ShopCard card = buildShopCard(b, content, "DecorCard_" + name, pos, buy, address, [&item] { item.BTN_Pressed(); },
                                  "sprites/ui/icon_roller.svg");
    // Replaces the padlock face that buildShopCard set, because the price label is the one handed
    // to the item below.
    buy.showFace(BuyButton::Face::Price);
    item.Title_txt = card.title;
    item.purchaseBot_obj = buy.button;
    item.purchaseText_TMP = buy.AmountBTNtext_TMP;
    item.coinEffect_efx = buy.coinEffect_efx;
    item.coinEfx_pos = buy.coinEfx_pos;
    // Decorations have no levels, so the line is switched off, which frees its room for the
    // picture.
    card.level->object().setActive(false);
    // The picture takes the room of the level line as well.
    auto* area = card.picture->getComponent<RectTransform>();
    // Done on the area itself, and the picture added next fills that area, so it gets the extra
    // height too.
    area->sizeDelta.y += L.at("DecorCard/Picture").number("grow");
    SceneObject& pic = ui::fullScreen(*card.picture, "Picture");
    pagePicture(pic, cardPicture);

    // The equip button sits where the buy button is; one of the two shows.
    Vec2 buySize = ui::sizeOf(*buy.button);
    SceneData equipAt = L.at("DecorCard/Equip");  // as large as the buy button
    // Its parent is the card and not the buy button, so hiding the buy button does not hide this
    // one.
    SceneObject& equip = ui::rect(*card.card, "Equip", equipAt.at("anchor").vec2(), equipAt.at("pos").vec2(), buySize,
                                  equipAt.at("pivot").vec2());
    auto& bg = ui::image(equip, "sprites/ui/button_teal.svg", ui::kWhite, 44);
    bg.sliceScale = 0.5f;
    auto& button = equip.addComponent<Button>();
    button.targetGraphic = &bg;
    button.onClick = [&item] { item.BTN_Pressed(); };
    button.address = address;
    SceneObject& equipIcon = ui::rect(equip, "equipIcon_obj", L.at("DecorCard/equipIcon_obj"));
    pagePicture(equipIcon, "sprites/ui/icon_roller.svg");
    SceneObject& equipedIcon = ui::rect(equip, "equipedIcon_obj", L.at("DecorCard/equipedIcon_obj"));
    pagePicture(equipedIcon, "sprites/ui/icon_check.svg");
    SceneObject& text = ui::rect(equip, "equipText_TMP", L.at("DecorCard/equipText_TMP"), buySize);
    item.equipText_TMP = &ui::label(text, "", L.at("DecorCard/equipText_TMP"));
    item.equipText_TMP->minFontSize = ui::kTextFloor;
    item.equipText_TMP->wrap = false;
    item.equipBot_obj = &equip;
    // Both icons are left active here. The item holds the two of them and the text, so it can tell
    // "can be equipped" from "is equipped".
    item.equipIcon_obj = &equipIcon;
    item.equipedIcon_obj = &equipedIcon;
    // Starts hidden, which leaves the buy button as the one that shows.
    equip.setActive(false);
}

// Lays out the decorations already held by the shop manager; without a manager the page stays
// empty. The data file is read again because the picture for the card is not stored in the item.
void buildDecorationsPage(ShopBuild& b, SceneObject& content, const SceneData& layout) {
    shopManager* m = shopManager::GET;
    if (!m) return;
    SceneData items = SceneData::load("data/shopItems.json");
    SceneData grid = layout.at("cards");
    int perPage = grid.at("perPage").integer();
    SceneData pagerAt = layout.at("pager");
    CardPager& pager = pagerControls(content, "DecorationPager", pagerAt, partsLayout(b), "Decorations");
    // Floors first, then the walls from a page of their own.
    struct Kind {
        // Ties a list of the manager to its key in the data, so that one loop serves both kinds.
        std::vector<shopItem*>* list;
        const char* key;
    };
    for (Kind kind : {Kind{&m->floors, "floors"}, Kind{&m->walls, "walls"}}) {
        SceneData data = items.at(kind.key);
        for (size_t i = 0; i < kind.list->size(); ++i) {
            // The count starts again at 0 for the walls, so the first wall opens a new page even
            // if the last page of floors has room. With 6 per page, 15 floors fill pages of 6, 6
            // and 3, and the walls begin on the fourth.
            int k = static_cast<int>(i);
            if (k % perPage == 0) pager.pages.emplace_back();
            // Item i and entry i belong together because buildDecorations made the items from this
            // same list in order. Sorting or filtering either side would put the wrong pictures on
            // the cards.
            buildDecorationCard(b, content, *(*kind.list)[i], data.at(i).string("card"), slotOf(grid, k % perPage));
            pager.pages.back().push_back(content.children().back());
        }
    }
}

}  // namespace

// Fills the pages of the shop panel. It needs buildShopItems to have run and the page objects for
// Shop, HairStyles and Tools to be set in b.shopPages, since they are dereferenced without a
// check. Where things go on each page comes from the "layout" section of the items data, while the
// look of the parts comes from partsLayout.
void buildShopPages(ShopBuild& b) {
    SceneData layout = SceneData::load("data/shopItems.json").at("layout");
    if (b.upgradeShop) b.upgradeShop->ShopCollectionMax = SceneData::load("data/shopItems.json").at("ShopCollectionMax").integer();
    // The decorations live on the page called Shop; the enum value serves as the index into
    // shopPages.
    buildDecorationsPage(b, *b.shopPages[static_cast<size_t>(whichShop::Shop)], layout.at("decorations"));
    buildHairStylesPage(b, *b.shopPages[static_cast<size_t>(whichShop::HairStyles)], layout.at("hairstyles"));
    buildToolsPage(b, *b.shopPages[static_cast<size_t>(whichShop::Tools)], layout.at("tools"));
    buildAchievementTiles(b, layout.at("achievements"));
}

}  // namespace tw
