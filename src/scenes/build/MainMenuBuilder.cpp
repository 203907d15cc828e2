// The overlay behind modal panels; the main menu tab with the game's name, the play and the
// settings buttons; the settings tab with sound, the language chooser, the reset and the
// studio's pages; and the camera's drift behind the menu.
#include "barbers/CameraZoom.h"
#include "daycycle/GameManager.h"
#include "frontend/LangPanel.h"
#include "frontend/MainMenu.h"
#include "frontend/MainMenuCamMove.h"
#include "frontend/MainMenuLogoMove.h"
#include "frontend/resetGamePanel.h"
#include "platform/Scene.h"
#include "scenes/UiFactory.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"

namespace tw {
namespace {

// Filled by position: the shown x first, then the hidden x. Both tabs read their slide through
// this.
TabSlide slide(const SceneData& s) { return {s.number("shownX"), s.number("hiddenX")}; }

// Builds the menu tab under b.canvas and leaves it inactive. The tab, its slide and the play label
// are handed to MainMenu, which needs those pointers to reach them later.
void buildMenuTab(ShopBuild& b, MainMenu& menu) {
    const SceneData L = b.layout.at("mainMenu");
    SceneObject& tab = ui::rect(*b.canvas, "MainMenuTab", L.at("MainMenuTab"));
    ui::group(tab);
    tab.setActive(false);
    menu.MainMenuTab_OBJ = &tab;
    menu.mainMenuSlide = slide(L.at("MainMenuTab/slide"));
    ui::image(tab, "sprites/ui/panel.svg", ui::kWhite, 48);
    SceneObject& logo = ui::rect(tab, "Logo", L.at("Logo"));
    ui::label(logo, "Trimsworth", L.at("Logo"));
    auto& sway = logo.addComponent<MainMenuLogoMove>();
    sway.swayX = L.at("Logo").number("swayX");
    sway.seconds = L.at("Logo").number("swaySeconds");
    SceneObject& scissors = ui::rect(tab, "Emblem", L.at("Emblem"));
    ui::image(scissors, "sprites/ui/icon_scissors.svg").preserveAspect = true;
    auto menuPlay = ui::textButton(tab, "PlayButton", L.at("PlayButton"), "sprites/ui/button_accent.svg", "");
    // Puts the pivot at the middle of one horizontal edge instead of the centre, so scaling the
    // button holds that edge in place.
    menuPlay.obj->getComponent<RectTransform>()->pivot = {0.5f, 1};
    menuPlay.button->bind(&menu, &MainMenu::BTN_StartGame, "MainMenu.BTN_StartGame");
    menu.menuPlay_TMP = menuPlay.label;
    auto settings = ui::iconButton(tab, "SettingsButton", L.at("SettingsButton"), "sprites/ui/button_round.svg",
                                   "sprites/ui/icon_settings.svg");
    settings.button->bind(&menu, &MainMenu::BTN_Call_Settings, "MainMenu.BTN_Call_Settings");
}

// A caption on the left of a settings row.
TextLabel& rowCaption(SceneObject& tab, const std::string& name, const SceneData& entry) {
    // The label starts empty, and the caller stores the returned reference in a MainMenu field so
    // that the text can be set later. Left alignment is the default for a row; buildSocialRow
    // changes it to centre for its own caption.
    SceneObject& at = ui::rect(tab, name, entry);
    auto& label = ui::label(at, "", entry);
    label.hAlign = HAlign::Left;
    label.minFontSize = ui::kTextFloor;
    return label;
}

void buildSocialRow(ShopBuild& b, SceneObject& tab, MainMenu& menu, const SceneData& L) {
    const SceneData links = SceneData::load("data/links.json");
    // Filled by position, so the order must match the fields of links. The store page is kept with
    // the others but gets no button in this row.
    menu.links = {links.string("instagram"), links.string("facebook"), links.string("youtube"),
                  links.string("moreGames"), links.string("storePage")};
    struct Page {
        const char* name;
        // Refers to the string inside menu.links, so links must be filled before the table below
        // is made.
        const std::string& address;
        // The handler is what a click runs, while method is the name joined to "MainMenu." for
        // bind. The two must name the same function in each row of the table.
        void (MainMenu::*handler)();
        const char* method;
        const char* icon;
    };
    const Page pages[] = {
        {"Instagram", menu.links.instagram, &MainMenu::BTN_Instagram, "BTN_Instagram", "sprites/ui/icon_photo.svg"},
        {"FaceBook", menu.links.facebook, &MainMenu::BTN_FaceBook, "BTN_FaceBook", "sprites/ui/icon_community.svg"},
        {"YT", menu.links.youtube, &MainMenu::BTN_YT, "BTN_YT", "sprites/ui/icon_video.svg"},
        {"MoreQVX", menu.links.moreGames, &MainMenu::BTN_MoreQVX, "BTN_MoreQVX", "sprites/ui/icon_games.svg"},
    };
    int shown = 0;
    // Each non-empty address adds one. The count has to be known before the first button is
    // placed, because the row is centred on it.
    for (const Page& p : pages) shown += !p.address.empty();
    const SceneData row = L.at("SocialRow");
    const float size = row.number("buttonSize"), gap = row.number("gap");
    const Vec2 at = row.at("pos").vec2();
    // The buttons with an address sit side by side, centred; a page with none has no button.
    float x = at.x - (static_cast<float>(shown - 1) * (size + gap)) / 2;
    // For example, with three addresses, size 100, gap 20 and a centre of 0, x starts at -(2 *
    // 120) / 2 = -120 and the buttons land at -120, 0 and 120. A skipped page does not advance x,
    // so it leaves no hole.
    for (const Page& p : pages) {
        if (p.address.empty()) continue;
        auto btn = ui::iconButton(tab, std::string(p.name) + "Button", row.at("anchor").vec2(), {x, at.y}, size,
                                  "sprites/ui/button_round.svg", p.icon);
        btn.button->bind(&menu, p.handler, std::string("MainMenu.") + p.method);
        x += size + gap;
    }
    // The caption is made even when no page has an address, so social_TMP points at a real label
    // in either case; its object is simply switched off when the count is 0.
    TextLabel& caption = rowCaption(tab, "Social", L.at("SocialCaption"));
    caption.hAlign = HAlign::Center;
    menu.social_TMP = &caption;
    caption.object().setActive(shown > 0);
    (void)b;
}

// Builds the settings tab, inactive like the menu tab, and gives MainMenu the captions it holds.
// The language chooser is different: its label and arrows go to a LangPanel component on the
// selector's own box, which also handles the arrow clicks.
void buildSettingsTab(ShopBuild& b, MainMenu& menu) {
    const SceneData L = b.layout.at("settings");
    SceneObject& tab = ui::rect(*b.canvas, "SettingsTab", L.at("SettingsTab"));
    ui::group(tab);
    tab.setActive(false);
    menu.SettingsTab_OBJ = &tab;
    menu.settingsSlide = slide(L.at("SettingsTab/slide"));
    ui::image(tab, "sprites/ui/panel.svg", ui::kWhite, 48);

    SceneObject& header = ui::rect(tab, "Header", L.at("Header"));
    menu.settingsHeader_TMP = &ui::label(header, "", L.at("Header"));
    menu.settingsHeader_TMP->minFontSize = ui::kTextFloor;
    auto back = ui::iconButton(tab, "BackButton", L.at("BackButton"), "sprites/ui/button_round.svg",
                               "sprites/ui/icon_arrow_left.svg");
    back.button->bind(&menu, &MainMenu::BTN_Back_Settings, "MainMenu.BTN_Back_Settings");

    menu.Sounds_TMP = &rowCaption(tab, "Sounds", L.at("SoundCaption"));
    // Both icon paths are set before the sound button is made, since the button takes play_img as
    // its first icon.
    menu.play_img = "sprites/ui/icon_sound_on.svg";
    menu.mute_img = "sprites/ui/icon_sound_off.svg";
    auto sound = ui::iconButton(tab, "SoundButton", L.at("SoundButton"), "sprites/ui/button_round.svg", menu.play_img);
    sound.button->bind(&menu, &MainMenu::BTN_Sound, "MainMenu.BTN_Sound");
    // The icon is looked up by name, the button's name followed by "Icon", so renaming the button
    // means changing this string too. If no such child is found, SoundsBTN_img is left as it was.
    if (SceneObject* icon = sound.obj->findChild("SoundButtonIcon")) menu.SoundsBTN_img = icon->getComponent<UIImage>();

    menu.language_TMP = &rowCaption(tab, "Language", L.at("LanguageCaption"));
    auto langSel = ui::arrowSelector(tab, "LangPanel", L.at("LangPanel"));
    auto& lang = langSel.box->addComponent<LangPanel>();
    lang.Language_TMP = langSel.label;
    langSel.label->minFontSize = ui::kTextFloor;
    lang.stretchObject = &stretchLabel(*langSel.label);
    langSel.left.button->bind(&lang, &LangPanel::BTN_Left_GM, "LangPanel.BTN_Left_GM");
    langSel.right.button->bind(&lang, &LangPanel::BTN_Right_GM, "LangPanel.BTN_Right_GM");
    lang.language_LeftBTN_obj = langSel.left.obj;
    lang.language_RightBTN_obj = langSel.right.obj;

    auto reset = ui::textButton(tab, "ResetButton", L.at("ResetButton"), "sprites/ui/button_grey.svg", "");
    reset.label->minFontSize = ui::kTextFloor;
    menu.reset_TMP = reset.label;
    // The panel is made with the other dialogs; the button reaches it once the scene is up.
    reset.button->onClick = [] {
        // GET is read at each click and not captured now, so the build order of the dialogs does
        // not matter. While it is null a click does nothing.
        if (resetGamePanel::GET) resetGamePanel::GET->BTN_Reset();
    };
    // The click handler is assigned directly instead of through bind, so the address that bind
    // takes as its last argument is written here by hand.
    reset.button->address = "resetGamePanel.BTN_Reset";

    buildSocialRow(b, tab, menu, L);
}

// Adds the drift to the rig in b.zoom->oldcam. With no zoom or no rig the function returns early,
// and the menu is built without a drift.
void buildCameraDrift(ShopBuild& b) {
    const SceneData d = b.shop.at("camera").at("mainMenuDrift");
    SceneObject* rig = b.zoom ? b.zoom->oldcam : nullptr;
    if (!rig) return;
    auto& drift = rig->addComponent<MainMenuCamMove>();
    const SceneData points = d.at("waypoints");
    for (size_t i = 0; i < points.size(); ++i) {
        Vec3 p = b.world(points.at(i).vec3());
        // The z that comes from the file and b.world is replaced, so every waypoint lies on the
        // same plane and the drift's points differ only in x and y.
        p.z = -10;
        drift.waypoints.push_back(p);
    }
    // The waypoints are converted by b.world, so the radius and speed must be scaled to match. A
    // WPRadius of 50 at a worldScale of 0.01 becomes 0.5.
    drift.WPRadius = d.number("WPRadius") * b.worldScale;
    drift.speed = d.number("speed") * b.worldScale;
    drift.gameManager = b.gm;
}

}  // namespace

// Needs b.canvas and b.gm to be set already; buildHud makes the canvas. The MainMenu component
// comes first because both tab builders bind their buttons to it, and the blur joins the canvas
// ahead of the two tabs.
void buildMainMenu(ShopBuild& b) {
    auto& menu = b.scene.createObject("MainMenu").addComponent<MainMenu>();
    SceneObject& blur = ui::screenCover(*b.canvas, "Blur");
    ui::image(blur, "sprites/ui/blur_overlay.svg");
    blur.setActive(false);
    b.gm->Blur_OBJ = &blur;
    buildMenuTab(b, menu);
    buildSettingsTab(b, menu);
    buildCameraDrift(b);
}

}  // namespace tw
