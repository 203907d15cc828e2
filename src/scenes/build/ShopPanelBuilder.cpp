// The shop panel between days: its header and close button, the four tabs with their pages, the
// collection line, and the chairs page with a card for every waiting chair and barber chair.
#include "barbers/BarberEvents.h"
#include "frontend/setLanguage.h"
#include "platform/Scene.h"
#include "platform/Ui.h"
#include "scenes/PhraseLabels.h"
#include "scenes/UiFactory.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"
#include "scenes/build/ShopCards.h"
#include "shop/BarberChairManager.h"
#include "shop/ShopPanel.h"
#include "shop/TabButton.h"
#include "shop/TabGroup.h"
#include "shop/UpgradeShop.h"
#include "shop/WaitChair.h"

namespace tw {
namespace {

// One row per tab. The caption is a pointer to a member of Words rather than a string, so a row
// names which phrase to show and the text itself is looked up in whatever Words object is current.
struct TabInfo {
    whichShop shop;
    const char* icon;
    std::string Words::*caption;
};
// The order of the rows is the order of the tabs from left to right and of the pages behind them.
// buildShopPanel also relies on it by index: page 0 starts open, page 1 takes the achievements
// strip and page 3 the chair cards. If a row moves, those indexes have to move with it.
const TabInfo kTabs[4] = {
    {whichShop::Shop, "sprites/ui/icon_roller.svg", &Words::decorations_txt},
    {whichShop::HairStyles, "sprites/ui/icon_comb.svg", &Words::hairstyles},
    {whichShop::Tools, "sprites/ui/icon_clipper.svg", &Words::tools},
    {whichShop::Chairs, "sprites/ui/icon_chair.svg", &Words::Chairs},
};

// Sets the group's three colours first, because each tab's background is created with tabIdle,
// then lays the tabs along one strip. The group has to be a component that stays alive with the
// tabs, since every TabButton keeps a pointer to it.
void buildTabs(ShopBuild& b, SceneObject& panel, TabGroup& group) {
    const SceneData L = b.layout.at("shopPanel");
    SceneData tabs = b.upgrade.at("tabs");
    group.tabIdle = tabs.at("idle").color();
    group.tabHover = tabs.at("hover").color();
    group.tabActive = tabs.at("active").color();
    Vec2 size = tabs.at("size").vec2();
    float spacing = tabs.number("spacing");
    SceneData stripAt = L.at("Tabs");
    // The strip is four spacings wide, one equal cell per tab, and has the height of a single tab.
    SceneObject& strip = ui::rect(panel, "Tabs", stripAt.at("anchor").vec2(), stripAt.at("pos").vec2(), {spacing * 4, size.y},
                                  stripAt.at("pivot").vec2());
    auto& captions = panel.addComponent<PhraseLabels>();  // the tabs' captions follow the language
    for (size_t i = 0; i < 4; ++i) {
        const TabInfo& t = kTabs[i];
        // A tab is centred in its cell: half of what the cell has over the tab's width goes on
        // each side. With a spacing of 200 and a width of 180 the tabs start at 10, 210, 410 and
        // 610 in a strip 800 wide.
        SceneObject& tab = ui::rect(strip, std::string("Tab_") + toString(t.shop), kTopLeft,
                                    {static_cast<float>(i) * spacing + (spacing - size.x) / 2, 0}, size, {0, 0});
        auto& bg = ui::image(tab, "sprites/ui/tab_button.svg", group.tabIdle, 40);
        bg.sliceScale = 0.5f;
        auto& tb = tab.addComponent<TabButton>();
        tb.tabGroup = &group;
        tb.GetShop = t.shop;
        // The tab is coloured by its group, not by the button's own tint.
        auto& button = tab.addComponent<Button>();
        button.targetGraphic = nullptr;
        button.highlightedColor = Color::white();
        button.pressedColor = Color::white();
        // The handlers hold a reference to the TabButton component, so it must live as long as the
        // button and pointer handler that sit on the same object.
        button.onClick = [&tb] { tb.OnPointerClick(); };
        button.address = buttonAddress("TabButton", toString(t.shop), "OnPointerClick");
        auto& pointer = tab.addComponent<PointerHandler>();
        pointer.onEnter = [&tb] { tb.OnPointerEnter(); };
        pointer.onExit = [&tb] { tb.OnPointerExit(); };
        SceneObject& icon = ui::rect(tab, "Icon", L.at("Tab/Icon"));
        auto& img = ui::image(icon, t.icon);
        img.preserveAspect = true;
        // The icon lies over the tab and must not take the pointer, or hovering and clicking on it
        // would miss the tab's own handlers.
        img.raycastTarget = false;
        SceneObject& cap = ui::rect(tab, "Caption", L.at("Tab/Caption"), size);
        auto& label = ui::label(cap, "", L.at("Tab/Caption"));
        label.hAlign = HAlign::Left;
        label.minFontSize = ui::kTextFloor;
        label.wrap = false;
        // The label was created with empty text; this entry pairs it with its phrase so that
        // PhraseLabels can fill it in.
        captions.labels.push_back({&label, t.caption});
    }
}

// Cards on a page, in rows from the top-left of its item area.
Vec2 cardAt(ShopBuild& b, int column, int row, int columns) {
    // Spacing is the step from one card's left edge to the next, not the gap between cards, so it
    // already includes the card's width.
    SceneData card = b.upgrade.at("card");
    Vec2 spacing = card.at("spacing").vec2();
    Vec2 size = card.at("size").vec2();
    // The row is centred on the page for its own number of columns. With a page width of 1000, a
    // spacing of 190 and a card width of 180, five columns take 190 * 4 + 180 = 940, so the row
    // starts at 30 and column 2 lies at 410.
    float width = spacing.x * static_cast<float>(columns - 1) + size.x;
    float left = (b.upgrade.at("shopPanel").number("pagesWidth") - width) / 2;
    return {left + spacing.x * static_cast<float>(column), spacing.y * static_cast<float>(row)};
}

// Both kinds of chair read the player level of each step and the unlock price alike.
template <class Chair>
void readSteps(Chair& chair, const SceneData& v) {
    chair.lvl1Req = v.number("lvl1Req");
    chair.lvl2Req = v.number("lvl2Req");
    chair.lvl3Req = v.number("lvl3Req");
    chair.lvl4Req = v.number("lvl4Req");
    chair.unlockPrice = v.number("unlockPrice");
}

// Gives every chair its prices, its card and its shop pictures. The chairs themselves are made by
// buildStations, which must have run first: b.waitChairs and b.chairs are used here without a
// check.
void buildChairsPage(ShopBuild& b, SceneObject& content) {
    SceneData balance = b.upgrade.at("balance");
    SceneData wcData = b.shop.at("waitChairs");
    for (int n = 1; n <= 5; ++n) {
        WaitChair& wc = *b.waitChairs->chair(n);
        // Chairs are numbered from 1 while the balance list, like the card columns, counts from 0.
        SceneData v = balance.at("waitChairs").at(static_cast<size_t>(n - 1));
        readSteps(wc, v);
        // Waiting chairs fill the top row, laid out for five columns; the barber chairs below use
        // row 1 with three, so each row is centred separately. The click handler refers to the
        // chair itself, which must outlive its card.
        ShopCard card = buildShopCard(b, content, "WaitChairCard" + std::to_string(n), cardAt(b, n - 1, 0, 5), wc,
                                      buttonAddress("WaitChair", std::to_string(n), "BTN_Pressed"),
                                      [&wc] { wc.BTN_Pressed(); }, "sprites/ui/icon_chair.svg");
        wc.Title_TMP = card.title;
        wc.UpgradeLVL_TMP = card.level;
        // These pictures belong to the card and are separate from the ones in the room, though
        // both use the same sprite list. Slot l holds the picture of level l + 1.
        for (size_t l = 0; l < 4; ++l)
            wc.Shop_LVl_chair_obj[l] = &addCardPicture(*card.picture, "Shop_LVl" + std::to_string(l + 1) + "_chair_obj",
                                                       wcData.at("sprites").at(l).string());
    }
    SceneData bcData = b.shop.at("barberChairs");
    for (int n = 1; n <= 3; ++n) {
        BarberChair& bc = *b.chairs->chair(n);
        SceneData v = balance.at("barberChairs").at(static_cast<size_t>(n - 1));
        readSteps(bc, v);
        // Barber chairs have a price for each later level in their own data; for waiting chairs
        // only the unlock price is read here.
        bc.lvl2Price = v.number("lvl2Price");
        bc.lvl3Price = v.number("lvl3Price");
        bc.lvl4Price = v.number("lvl4Price");
        ShopCard card = buildShopCard(b, content, "BarberChairCard" + std::to_string(n), cardAt(b, n - 1, 1, 3), bc,
                                      buttonAddress("BarberChair", std::to_string(n), "BTN_Pressed"),
                                      [&bc] { bc.BTN_Pressed(); }, "sprites/ui/icon_scissors.svg");
        // The chair is subscribed only if BarberEvents already exists when this page is built, so
        // that object has to be created earlier for the sorting event to reach the chair.
        if (BarberEvents::be) BarberEvents::be->onSetBarberChairSortingGroup.subscribe(&bc, &BarberChair::SetSortingGroup);
        bc.Title_TMP = card.title;
        bc.chair_UpgradeLVL_TMP = card.level;
        for (size_t l = 0; l < 4; ++l)
            bc.Shop_LVl_chair_obj[l] = &addCardPicture(*card.picture, "Shop_LVl" + std::to_string(l + 1) + "_chair_obj",
                                                       bcData.at("sprites").at(l).string());
    }
}

// Adds the strip with the two list buttons and the lists they switch between. The strip hangs on
// the page itself, beside its Content object, so it is not part of the item area.
void buildAchievements(ShopBuild& b, SceneObject& page, UpgradeShop& up) {
    const SceneData L = b.layout.at("shopPanel");
    SceneData area = b.upgrade.at("shopPanel");
    Vec2 pagesSize{area.number("pagesWidth"), area.number("pagesHeight")};
    SceneObject& strip = ui::rect(page, "Achievements", L.at("Achievements"), pagesSize);
    auto unlocked = ui::iconButton(strip, "BTN_Unlocked", L.at("Achievements/BTN_Unlocked"), "sprites/ui/button_round.svg",
                                   "sprites/ui/icon_check.svg");
    unlocked.button->bind(&up, &UpgradeShop::BTN_Unlocked, "UpgradeShop.BTN_Unlocked");
    auto lockedBtn = ui::iconButton(strip, "BTN_Locked", L.at("Achievements/BTN_Locked"), "sprites/ui/button_round.svg",
                                    "sprites/ui/icon_lock.svg");
    lockedBtn.button->bind(&up, &UpgradeShop::BTN_Locked, "UpgradeShop.BTN_Locked");
    // Lists are placed relative to their strip: shown at its left past the two buttons, the
    // other far outside.
    SceneData list = L.at("Achievements/List");
    Vec2 anchor = list.at("anchor").vec2(), listSize = list.at("size").vec2(), pivot = list.at("pivot").vec2();
    // The indent is added to the value already in UpgradeShop, so this may run only once per
    // instance, and it must come before Unlocked_Achv is placed with the result. A shown X of 10
    // and an indent of 140 put the list at 150.
    up.achvShownX += list.number("indent");
    up.Unlocked_Achv = &ui::rect(strip, "Unlocked_Achv", anchor, {up.achvShownX, 0}, listSize, pivot);
    up.Locked_Achv = &ui::rect(strip, "Locked_Achv", anchor, {up.achvAwayX, 0}, listSize, pivot);
    // The unlocked list is the one open at the start; the other is both placed away and switched
    // off.
    up.Locked_Achv->setActive(false);
}

}  // namespace

// Builds the whole panel and hands its parts to ShopPanel, UpgradeShop and the ShopBuild record.
// The canvas, the UpgradeShop and both kinds of chair must already be in that record.
void buildShopPanel(ShopBuild& b) {
    SceneData layout = b.upgrade.at("shopPanel");
    UpgradeShop& up = *b.upgradeShop;
    // The slide targets are measured from the left of a 1280-wide frame kept at the middle of
    // the screen, so the panel sits centred on a screen of any width.
    SceneObject& frame = ui::rect(*b.canvas, "ShopFrame", kCenter, {0, 0}, {kCanvasWidth, kCanvasHeight});
    b.shopFrame = &frame;
    SceneObject& panel = ui::rect(frame, "ShopPannel", kLeft, {layout.number("closedX"), layout.number("y")},
                                  layout.at("size").vec2());
    ui::group(panel);
    ui::image(panel, "sprites/ui/panel.svg", ui::kWhite, 48).sliceScale = 0.7f;
    auto& shop = panel.addComponent<ShopPanel>();
    shop._gameObject = &panel;
    // The panel was placed at the same closedX that is stored here, so its starting position
    // agrees with the closed state that ShopPanel knows.
    shop.shownX = layout.number("shownX");
    shop.closedX = layout.number("closedX");
    shop.upboxX = layout.number("upboxX");
    b.shopPanel = &shop;
    up.ShopPannel_obj = &panel;

    const SceneData L = b.layout.at("shopPanel");
    SceneObject& header = ui::rect(panel, "Shop_name_TMP", L.at("Shop_name_TMP"));
    shop.Shop_name_TMP = &ui::label(header, "", L.at("Shop_name_TMP"));
    auto close = ui::iconButton(panel, "Close", L.at("Close"), "sprites/ui/button_round.svg", "sprites/ui/icon_close.svg");
    close.button->bind(&shop, &ShopPanel::BTN_CloseShop, "ShopPanel.BTN_CloseShop");

    auto& group = panel.addComponent<TabGroup>();
    buildTabs(b, panel, group);
    Vec2 pagesSize{layout.number("pagesWidth"), layout.number("pagesHeight")};
    SceneData pagesAt = L.at("Pages");
    SceneObject& pages = ui::rect(panel, "Pages", pagesAt.at("anchor").vec2(), pagesAt.at("pos").vec2(), pagesSize,
                                  pagesAt.at("pivot").vec2());
    Color tint = ui::color(pagesAt.at("tint"));
    // Opacity comes from its own entry and replaces whatever alpha the tint colour carried.
    tint.a = pagesAt.number("tintAlpha");
    ui::image(pages, "sprites/ui/panel_dark.svg", tint, 48).sliceScale = 0.5f;
    for (size_t i = 0; i < 4; ++i) {
        SceneObject& page = ui::fullScreen(pages, std::string("Page_") + toString(kTabs[i].shop));
        // Pages are added in table order, the same order in which buildTabs made the tabs, so
        // index i means the same shop in both.
        group.objectToSwap.push_back(&page);
        SceneObject& content = ui::rect(page, "Content", L.at("Content"), pagesSize);
        // The record keeps the Content object and not the page. Code that needs the page, as the
        // achievements strip does, goes through parent().
        b.shopPages[i] = &content;
        page.setActive(i == 0);  // before any tab is clicked the decorations page is the one open
    }
    // Both calls read b.shopPages, so they have to follow the loop that fills it.
    buildChairsPage(b, *b.shopPages[3]);
    buildAchievements(b, *b.shopPages[1]->parent(), up);

    SceneObject& line = ui::rect(panel, "Collections_txt", L.at("Collections_txt"));
    up.Collections_txt = &ui::label(line, "", L.at("Collections_txt"));
    up.Collections_txt->hAlign = HAlign::Left;
    up.Collections_txt->minFontSize = ui::kTextFloor;
    // Switched off last, once the content is in place; the panel stays hidden until something
    // opens it.
    panel.setActive(false);
}

}  // namespace tw
