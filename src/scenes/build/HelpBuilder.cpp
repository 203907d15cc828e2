// The help panel: its title, close button and tabs, and on each page the cards that explain a
// part of the game with pictures from the game's own art; and the button on the main menu tab
// that opens it. Everything is placed from data/help.json.
#include <cmath>
#include <map>

#include "frontend/MainMenu.h"
#include "frontend/TabButtonHelp.h"
#include "frontend/TabGroupHelp.h"
#include "frontend/helpPanel.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "scenes/UiFactory.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"
#include "ui_motion/ButtonBounceAnime.h"
#include "ui_motion/RotateBTN.h"
#include "ui_motion/TWcolors.h"
#include "ui_motion/buttonBounce.h"
#include "ui_motion/scalingLoop.h"
#include "ui_motion/scalingLoop_NoRotation.h"
#include "ui_motion/sideButtonsMove.h"

namespace tw {
namespace {

using LabelField = TextLabel* helpPanel::*;

// The panel's labels by the names the data file gives them.
const std::map<std::string, LabelField>& labelFields() {
    // Pointers to members let one table serve two ends: attach() finds the field to fill by its
    // name, and buildHelp() walks the same table to find fields left empty. A new entry here
    // therefore needs a place in the data file too. The title is left out because buildHelp() sets
    // it directly.
    static const std::map<std::string, LabelField> kFields = {
        {"BarberButton_text", &helpPanel::BarberButton_text},
        {"gameMode_text", &helpPanel::gameMode_text},
        {"manual_text", &helpPanel::manual_text},
        {"coins_text", &helpPanel::coins_text},
        {"haircatalog_text", &helpPanel::haircatalog_text},
        {"BarberButtons_Box_1", &helpPanel::BarberButtons_Box_1},
        {"BarberButtons_Box_2", &helpPanel::BarberButtons_Box_2},
        {"gameMode_Header_1", &helpPanel::gameMode_Header_1},
        {"gameMode_Header_2", &helpPanel::gameMode_Header_2},
        {"gameMode_body_1", &helpPanel::gameMode_body_1},
        {"gameMode_body_2", &helpPanel::gameMode_body_2},
        {"manual_Box_1", &helpPanel::manual_Box_1},
        {"manual_Box_2", &helpPanel::manual_Box_2},
        {"manual_Box_3", &helpPanel::manual_Box_3},
        {"manual_Box_4", &helpPanel::manual_Box_4},
        {"manual_Box_5", &helpPanel::manual_Box_5},
        {"coins_Box_1", &helpPanel::coins_Box_1},
        {"coins_Box_2", &helpPanel::coins_Box_2},
        {"coins_Box_3", &helpPanel::coins_Box_3},
        {"haircatalog_Box_1", &helpPanel::haircatalog_Box_1},
        {"haircatalog_Box_2", &helpPanel::haircatalog_Box_2},
    };
    return kFields;
}

// Ties a label just built to the panel field that the data entry names. The name must be in
// labelFields() and may be used once only.
void attach(helpPanel& help, const SceneData& entry, TextLabel& label) {
    auto it = labelFields().find(entry.string());
    if (it == labelFields().end()) entry.fail("is no label of the help panel");
    // A field that is already set means an earlier entry took the name. This relies on the label
    // fields being null when building starts.
    if (help.*(it->second)) entry.fail("names a label that is already placed");
    help.*(it->second) = &label;
}

// Common base for the texts of tabs, cards and pictures. The text starts empty, and the minimum
// font size is set to the interface's floor.
TextLabel& textIn(SceneObject& obj, float size, Color color, bool bold) {
    auto& l = ui::label(obj, "", size, color, bold);
    l.minFontSize = ui::kTextFloor;
    return l;
}

// Builds one entry of a card's picture area, either a written word or a sprite. A word returns
// early, so "slice", "tint", "motion" and "label" have no effect on an entry that has "word".
void addPicture(helpPanel& help, const SceneData& look, SceneObject& area, const SceneData& p, int index) {
    SceneObject& o = ui::rect(area, "Picture" + std::to_string(index), kCenter, p.at("pos").vec2(), p.at("size").vec2());
    if (p.has("word")) {
        // Written as the barber buttons write a name: cream on a dark outline.
        auto& w = textIn(o, p.number("font"), ui::kCream, true);
        w.text = p.string("word");
        w.hAlign = HAlign::Left;
        w.wrap = false;
        w.outline = look.number("wordOutline");
        w.outlineColor = ui::kOutline;
        return;
    }
    // Zero means an ordinary picture that keeps its proportions. Above zero the sprite is sliced
    // and may stretch to fill the whole rectangle, so the aspect is released below.
    float slice = p.has("slice") ? p.number("slice") : 0;
    Color tint = p.has("tint") ? ui::color(p.at("tint")) : ui::kWhite;
    auto& img = ui::image(o, p.string("sprite"), tint, slice);
    img.preserveAspect = slice == 0;
    img.raycastTarget = false;
    if (slice > 0) img.sliceScale = 0.6f;
    if (p.has("motion")) {
        std::string motion = p.string("motion");
        if (motion == "beat") {
            // The two motions differ in the component as well as in the scale, so they cannot be
            // merged by choosing a number alone. An unknown word is reported, not ignored.
            float k = look.number("beatScale");
            o.addComponent<scalingLoop_NoRotation>().Large_size = {k, k, 1};
        } else if (motion == "breathe") {
            float k = look.number("breatheScale");
            o.addComponent<scalingLoop>().Large_size = {k, k, 1};
        } else {
            p.at("motion").fail("is neither \"beat\" nor \"breathe\"");
        }
    }
    if (p.has("label")) {
        // The caption hangs from the picture area and not from the picture, so it keeps still when
        // the picture is scaled by its motion. Its position is measured from the middle of the
        // area, as the picture's is.
        SceneObject& lo = ui::rect(area, "Caption" + std::to_string(index), kCenter, p.at("labelPos").vec2(),
                                   p.at("labelSize").vec2());
        auto& l = textIn(lo, look.number("captionFont"), ui::color(look.at("captionColor")), true);
        l.wrap = false;
        attach(help, p.at("label"), l);
    }
}

// Stacks the card from the top down: pictures, an optional header, then the text in whatever
// height is left. The order matters because y carries the running offset from one part to the
// next.
void buildCard(helpPanel& help, const SceneData& look, const SceneData& pictureLook, SceneObject& page, const SceneData& c,
               int index) {
    Vec2 size = c.at("size").vec2();
    SceneObject& card = ui::rect(page, "Card" + std::to_string(index), kTopLeft, c.at("pos").vec2(), size, {0, 0});
    ui::image(card, "sprites/ui/shop_card.svg", ui::kWhite, 40).sliceScale = 0.6f;
    float m = look.number("textMargin"), picH = look.number("pictureHeight");
    // The width leaves the margin free on both sides: a card 300 wide with a margin of 10 gives an
    // area of 280.
    SceneObject& area = ui::rect(card, "Pictures", kTop, {0, m}, {size.x - 2 * m, picH}, {0.5f, 0});
    const SceneData pictures = c.at("pictures");
    for (size_t i = 0; i < pictures.size(); ++i) addPicture(help, pictureLook, area, pictures.at(i), static_cast<int>(i));
    // With a margin of 10, pictures 100 high and a gap of 8, y is 118. A header 30 high moves it
    // on to 148; without one the text starts at 118.
    float y = m + picH + look.number("gap");
    if (c.has("header")) {
        float h = look.number("headerHeight");
        SceneObject& ho = ui::rect(card, "Header", kTop, {0, y}, {size.x - 2 * m, h}, {0.5f, 0});
        auto& header = textIn(ho, look.number("headerFont"), ui::kTealDark, true);
        header.wrap = false;
        attach(help, c.at("header"), header);
        y += h;
    }
    // Takes the rest of the card down to the bottom margin: in a card 300 high with y at 148 and a
    // margin of 10, the text gets 142. The look's numbers must add up to less than the card's
    // height, or nothing is left for it.
    SceneObject& to = ui::rect(card, "Text", kTop, {0, y}, {size.x - 2 * m, size.y - y - m}, {0.5f, 0});
    auto& text = textIn(to, look.number("font"), ui::kInk, false);
    text.vAlign = VAlign::Top;
    text.lineSpacing = look.number("lineSpacing");
    attach(help, c.at("text"), text);
}

// Builds one tab, wires its pointer events to the group and places its caption. The group's
// colours must be set first, because the background is created in the idle colour.
void buildTab(helpPanel& help, TabGroupHelp& group, const SceneData& tabs, SceneObject& strip, const SceneData& page,
              int i) {
    Vec2 size = tabs.at("size").vec2();
    float spacing = tabs.number("spacing");
    std::string key = page.string("key");
    // Each tab is centred in a slot as wide as the spacing: with a spacing of 100 and tabs 80
    // wide, tab 2 starts at 200 + 10 = 210.
    SceneObject& tab = ui::rect(strip, "Tab_" + key, kTopLeft, {static_cast<float>(i) * spacing + (spacing - size.x) / 2, 0},
                                size, {0, 0});
    auto& bg = ui::image(tab, "sprites/ui/tab_button.svg", group.tabIdle, 40);
    bg.sliceScale = 0.5f;
    auto& tb = tab.addComponent<TabButtonHelp>();
    tb.tabGroup = &group;
    auto& bounce = tab.addComponent<buttonBounce>();
    // The tab is coloured by its group, not by the button's own tint.
    auto& button = tab.addComponent<Button>();
    button.targetGraphic = nullptr;
    button.highlightedColor = Color::white();
    button.pressedColor = Color::white();
    // One click has to do two things, so the handler is written out here and the address is set by
    // hand below. The captured components sit on the same object as the button and live as long as
    // it does.
    button.onClick = [&tb, &bounce] {
        bounce.FirstBouc();
        tb.OnPointerClick();
    };
    // The page key is part of the address, so keys must differ for tabs to be told apart.
    button.address = buttonAddress("TabButtonHelp", key, "OnPointerClick");
    auto& pointer = tab.addComponent<PointerHandler>();
    pointer.onEnter = [&tb] { tb.OnPointerEnter(); };
    pointer.onExit = [&tb] { tb.OnPointerExit(); };
    SceneObject& icon = ui::rect(tab, "Icon", tabs.at("icon"));
    auto& img = ui::image(icon, page.string("icon"));
    img.preserveAspect = true;
    img.raycastTarget = false;
    SceneData capAt = tabs.at("caption");
    SceneObject& cap = ui::rect(tab, "Caption", capAt, size);
    auto& label = textIn(cap, tabs.number("font"), TWcolors::nephbg_color, true);
    label.hAlign = HAlign::Left;
    label.lineSpacing = capAt.number("lineSpacing");
    tb.text = &label;
    attach(help, page.at("tab"), label);
}

// A round button at the corner of the main menu tab; it bounces while the pointer is over it.
void buildHelpButton(ShopBuild& b, const SceneData& at, helpPanel& help) {
    // The main menu has to be built before the help. If it or its tab is missing, only this button
    // is left out and the panel itself is still built.
    MainMenu* menu = b.scene.findObjectOfType<MainMenu>(true);
    if (!menu || !menu->MainMenuTab_OBJ) return;
    auto btn = ui::iconButton(*menu->MainMenuTab_OBJ, "HelpButton", at, "sprites/ui/button_round.svg",
                              "sprites/ui/icon_help.svg");
    btn.button->bind(&help, &helpPanel::BTN_CallPanel, "helpPanel.BTN_CallPanel");
    auto& anim = btn.obj->addComponent<Animator>();
    // Writes the plain scale for as long as it plays, which undoes whatever stretch the bounce was
    // in when the pointer left.
    anim.addState("BTNScale_idle", {1, true, [](SceneObject& o, float) { o.transform.localScale = {1, 1, 1}; }, "", false});
    float period = at.number("pulseSeconds"), amount = at.number("pulseScale");
    anim.addState("BTNScale_play", {period, true, [amount](SceneObject& o, float t) {
                                        // Width and height change in opposite directions: with an
                                        // amount of 0.1 the button is 1.1 wide and 0.9 high at t =
                                        // 0.5. At t = 0 and t = 1 it is back to 1 by 1, so the
                                        // loop has no seam.
                                        float k = 1 + amount * std::abs(std::sin(t * 3.14159265f));
                                        o.transform.localScale = {k, 2 - k, 1};
                                    }, "", false});
    auto& bounce = btn.obj->addComponent<ButtonBounceAnime>();
    bounce.animator = &anim;
    auto& pointer = btn.obj->addComponent<PointerHandler>();
    pointer.onEnter = [&bounce] { bounce.PlayAnime(1); };
    pointer.onExit = [&bounce] { bounce.PlayAnime(0); };
}

// What scripts can read: whether the panel is open, the tab chosen, the page shown; and
// whether the upgrade view's side column is out.
void addProbes() {
    // Nothing is captured: the panel is looked up anew on every call, so the provider holds no
    // pointer to a panel that may be gone. With no panel the result is an empty object.
    Engine::get().addDumpProvider("helpPanel", [] {
        auto* h = helpPanel::GET;
        if (!h) return nlohmann::json::object();
        auto* group = h->_gameObject ? h->_gameObject->getComponent<TabGroupHelp>() : nullptr;
        std::string selected, page;
        if (group) {
            if (group->selectedTab) selected = group->selectedTab->object().name;
            // Looks at each page's own flag, so a page is reported even while the closed panel
            // hides it. If several are active the last one wins, and if none is the name stays
            // empty.
            for (SceneObject* p : group->objectToSwap)
                if (p && p->activeSelf()) page = p->name;
        }
        return nlohmann::json{{"_gameObject", h->isOpen()}, {"selectedTab", selected}, {"page", page}};
    });
    Engine::get().addDumpProvider("sideButtonsMove", [] {
        auto* s = sideButtonsMove::GET;
        // Unlike the page above, this asks for the whole hierarchy, so a column inside a hidden
        // parent counts as not out. A missing instance also gives false.
        return nlohmann::json{{"sideButtons_obj", s && s->sideButtons_obj && s->sideButtons_obj->activeInHierarchy()}};
    });
}

}  // namespace

// The order matters: positions are read before the panel is placed, the group's colours before the
// tabs, and the check for missing labels comes after the last page.
void buildHelp(ShopBuild& b) {
    SceneData H = SceneData::load("data/help.json");
    auto& help = b.scene.createObject("helpPanel").addComponent<helpPanel>();
    SceneData P = H.at("panel");
    help.shownX = P.number("shownX");
    help.closedX = P.number("closedX");
    help.upboxX = P.number("upboxX");
    // Placed in a 1280x720 frame kept at the middle of the screen, like the shop panel.
    SceneObject& frame = ui::rect(*b.canvas, "HelpFrame", kCenter, {0, 0}, {kCanvasWidth, kCanvasHeight});
    // Starts at the closed position, which is why closedX has to be read first.
    SceneObject& panel = ui::rect(frame, "HelpPanel", kTopLeft, {help.closedX, P.number("y")}, P.at("size").vec2());
    ui::group(panel, 0);
    ui::image(panel, "sprites/ui/panel.svg", ui::kWhite, 48).sliceScale = 0.7f;
    help._gameObject = &panel;

    SceneObject& title = ui::rect(panel, "title_text", H.at("title"));
    help.title_text = &ui::label(title, "", H.at("title"));
    help.title_text->minFontSize = ui::kTextFloor;
    auto close = ui::iconButton(panel, "Close", H.at("close"), "sprites/ui/button_round.svg", "sprites/ui/icon_close.svg");
    auto& closeBounce = close.obj->addComponent<RotateBTN>();
    // Written by hand because the click also starts the button's own movement, so the address that
    // scripts use must be set separately.
    close.button->onClick = [&help, &closeBounce] {
        closeBounce.FirstBouc();
        help.BTN_ClosePanel();
    };
    close.button->address = "helpPanel.BTN_ClosePanel";

    SceneData tabs = H.at("tabs");
    // The group must stay on the panel's own object, since the probe finds it there through
    // _gameObject.
    auto& group = panel.addComponent<TabGroupHelp>();
    group.tabIdle = ui::color(tabs.at("idle"));
    group.tabHover = ui::color(tabs.at("hover"));
    group.tabActive = ui::color(tabs.at("active"));
    const SceneData pages = H.at("pages");
    float spacing = tabs.number("spacing");
    // The strip holds the tabs only: a tab's place among its siblings picks its page.
    SceneObject& strip = ui::rect(panel, "Tabs", kTop, tabs.at("pos").vec2(),
                                  {spacing * static_cast<float>(pages.size()), tabs.at("size").vec2().y}, {0.5f, 0});
    SceneData area = H.at("pagesArea");
    SceneObject& pagesObj = ui::rect(panel, "Pages", kTop, area.at("pos").vec2(), area.at("size").vec2(), {0.5f, 0});
    for (size_t i = 0; i < pages.size(); ++i) {
        const SceneData page = pages.at(i);
        buildTab(help, group, tabs, strip, page, static_cast<int>(i));
        SceneObject& pageObj = ui::fullScreen(pagesObj, "Page_" + page.string("key"));
        // Pages are added in the same order as their tabs, which keeps tab i and page i together.
        group.objectToSwap.push_back(&pageObj);
        const SceneData cards = page.at("cards");
        for (size_t k = 0; k < cards.size(); ++k)
            buildCard(help, H.at("card"), H.at("picture"), pageObj, cards.at(k), static_cast<int>(k));
        pageObj.setActive(i == 0);  // until a tab is chosen the first page is the one shown
    }
    // Runs once every page is built, so a field still null is one that no tab, header, text or
    // caption has named.
    for (auto& [name, field] : labelFields())
        if (!(help.*field)) H.at("pages").fail("places no label \"" + name + "\"");
    buildHelpButton(b, H.at("helpButton"), help);
    addProbes();
}

}  // namespace tw
