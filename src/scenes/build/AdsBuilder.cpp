// The advertising manager with our own advertisements' screen, the review panel and the share
// button with its panel.
#include "scenes/build/AdsBuilder.h"

#include <nlohmann/json.hpp>

#include "ads_social/AdsManager.h"
#include "ads_social/HouseAdProvider.h"
#include "ads_social/HouseAdView.h"
#include "ads_social/reviewUS.h"
#include "ads_social/shareButton.h"
#include "daycycle/GameManager.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "scenes/UiFactory.h"
#include "scenes/build/ShopBuild.h"
#include "scenes/build/ShopBuilders.h"

namespace tw {

namespace {

// Our own advertisements above everything else, the loading panel and notices included.
constexpr int kAdCanvasOrder = 200;
// The review and share panels over the interface and the exit panel, under the loading panel.
constexpr int kSocialCanvasOrder = 95;

// Text for the state dump. The switch has no default, so a compiler with that warning on can point
// out a new state that lacks a name; a value outside the enumeration gives an empty text.
const char* stateName(HouseAdProvider::State s) {
    switch (s) {
        case HouseAdProvider::State::Idle: return "Idle";
        case HouseAdProvider::State::Loading: return "Loading";
        case HouseAdProvider::State::Loaded: return "Loaded";
        case HouseAdProvider::State::Showing: return "Showing";
    }
    return "";
}

// Works as stateName does, for the kind of reward: a new enumerator needs its own case here, or
// the dump shows it as an empty text.
const char* typeName(RewardAdType t) {
    switch (t) {
        case RewardAdType::x2Reward: return "x2Reward";
        case RewardAdType::RandomHairStyle: return "RandomHairStyle";
        case RewardAdType::Respec: return "Respec";
        case RewardAdType::EXPBoost: return "EXPBoost";
    }
    return "";
}

// Returns a pointer to a member of Words instead of the text itself, so a card keeps which text it
// wants and is not tied to one language when it is built. A name that wordsField does not know is
// reported against the data entry that holds it.
const std::string Words::*field(const SceneData& entry) {
    const std::string Words::*f = wordsField(entry.string());
    if (!f) entry.fail("names no text of the language tables");
    return f;
}

// Along the top: the advertisement's tag, its caption and the countdown badge.
void buildHouseAdHeader(HouseAdView& view, SceneObject& panel, const SceneData& L) {
    SceneObject& tag = ui::rect(panel, "Tag", L.at("Tag"));
    ui::image(tag, "sprites/ui/button_accent.svg", ui::kWhite, 44).sliceScale = 0.5f;
    // The labels here start with an empty text, and the view gets pointers to them. The objects
    // belong to the scene; the view only refers to them.
    view.tag_TMP = &ui::childLabel(tag, "TagLabel", "", L.at("Tag"));
    SceneObject& caption = ui::rect(panel, "Caption", L.at("Caption"));
    view.caption_TMP = &ui::label(caption, "", L.at("Caption"));
    view.caption_TMP->hAlign = HAlign::Right;
    SceneObject& badge = ui::rect(panel, "Countdown", L.at("Countdown"));
    ui::image(badge, "sprites/ui/button_round.svg");
    view.countBadge_obj = &badge;
    view.count_TMP = &ui::childLabel(badge, "Seconds", "", L.at("Countdown"));
}

// One picture on the stage per card of the data file, with its texts by language entry.
void buildHouseAdCards(HouseAdView& view, SceneObject& stage, const SceneData& cards) {
    for (size_t i = 0; i < cards.size(); ++i) {
        const SceneData c = cards.at(i);
        HouseAdView::Card entry;
        entry.title = field(c.at("title"));
        entry.body = field(c.at("body"));
        // Each picture covers the whole stage, so they all lie in the same place. That is why each
        // is switched off once its art is built. Numbering starts at 1: the first card is
        // "Picture1" and its first piece "Art1".
        SceneObject& pic = ui::fullScreen(stage, "Picture" + std::to_string(i + 1));
        const SceneData art = c.at("art");
        for (size_t k = 0; k < art.size(); ++k) {
            const SceneData a = art.at(k);
            SceneObject& o = ui::rect(pic, "Art" + std::to_string(k + 1), {0.5f, 0.5f}, a.at("pos").vec2(), a.at("size").vec2());
            auto& img = ui::image(o, a.string("sprite"));
            img.preserveAspect = true;
            // The art is decoration and must not take touches.
            img.raycastTarget = false;
            // Only a piece with a "float" value joins the floating list, and it then needs a
            // "phase" as well. Its position is read here, after ui::rect has placed it, so the
            // list holds the place given by the data file.
            if (a.has("float")) view.floating.push_back({&o, o.transform.localPosition, a.number("float"), a.number("phase")});
        }
        pic.setActive(false);
        entry.picture_obj = &pic;
        view.cards.push_back(entry);
    }
    // An empty card list is reported while building, since the view would have nothing to show and
    // the provider would be given a count of 0.
    if (view.cards.empty()) cards.fail("needs at least one card");
}

// Builds the advertisement's screen under the manager's own object and links view and provider:
// the view gets a pointer to the provider, and the provider gets the number of cards. The provider
// must therefore outlive the view's use of it.
void buildHouseAdView(SceneObject& root, HouseAdProvider& house, const SceneData& ads, const SceneData& L) {
    Scene& scene = root.scene();
    SceneObject& top = scene.createObject("HouseAdCanvas", &root);
    auto& topRect = top.addComponent<RectTransform>();
    topRect.stretch();
    topRect.fillsScreen = true;
    top.addComponent<Canvas>().sortOrder = kAdCanvasOrder;
    auto& view = top.addComponent<HouseAdView>();
    view.house = &house;

    SceneObject& panel = ui::screenCover(top, "HouseAd");
    view.panel_obj = &panel;
    view.panel_group = &ui::group(panel, 0);
    // The backdrop takes every touch: nothing under the advertisement can be pressed.
    ui::image(panel, "", L.at("Backdrop").color());
    SceneObject& glow = ui::rect(panel, "Glow", L.at("Glow"));
    ui::image(glow, "sprites/ads/ad_backdrop.svg").raycastTarget = false;

    buildHouseAdHeader(view, panel, L);

    SceneObject& card = ui::rect(panel, "Card", L.at("Card"));
    ui::image(card, "sprites/ui/panel.svg", ui::kWhite, 48);
    view.card_obj = &card;
    SceneObject& stage = ui::rect(card, "Stage", L.at("Stage"));
    ui::image(stage, "sprites/ads/ad_stage.svg", ui::kWhite, 40);
    SceneObject& brand = ui::rect(card, "Brand", L.at("Brand"));
    ui::label(brand, "Trimsworth", L.at("Brand")).hAlign = HAlign::Left;
    SceneObject& title = ui::rect(card, "Title", L.at("Title"));
    view.title_TMP = &ui::label(title, "", L.at("Title"));
    view.title_TMP->hAlign = HAlign::Left;
    SceneObject& body = ui::rect(card, "Body", L.at("Body"));
    view.body_TMP = &ui::label(body, "", L.at("Body"));
    view.body_TMP->hAlign = HAlign::Left;
    view.body_TMP->vAlign = VAlign::Top;

    buildHouseAdCards(view, stage, ads.at("cards"));
    // Set only after the cards are built and taken from the view's own list, so the provider's
    // count matches the entries that exist.
    house.cardCount = static_cast<int>(view.cards.size());

    view.progress_img = &ui::progressBar(panel, "Progress", L.at("Progress"));
    auto collect = ui::textButton(card, "Collect", L.at("Collect"), "sprites/ui/button_accent.svg", "");
    // The text is the address by which scripts and the bots find the button. It is matched as a
    // plain string, so renaming the method does not change it and changing it breaks those who use
    // it.
    collect.button->bind(&view, &HouseAdView::BTN_Collect, "HouseAdView.BTN_Collect");
    view.collect_obj = collect.obj;
    view.collect_TMP = collect.label;
    // The button starts hidden, separately from the panel, so switching the panel on does not
    // bring the button up with it.
    collect.obj->setActive(false);
    panel.setActive(false);
}

}  // namespace

// Creates the manager and, when its provider is a HouseAdProvider, that provider's timings and
// screen. It does not initialize advertising: the caller does that on the returned reference, as
// buildAds shows.
AdsManager& buildAdsManager(Scene& scene, const SceneData& ads, const SceneData& layout, SceneObject* parent) {
    SceneObject& obj = scene.createObject("AdsManager", parent);
    auto& manager = obj.addComponent<AdsManager>();
    // When another manager already holds AdsManager::ads, the new one gets no screen, and the dump
    // provider is not registered again.
    if (AdsManager::ads != &manager) return manager;  // this scene's copy: it is on its way out
    // The cast gives null for another kind of provider or for none at all, and the manager is then
    // left without this screen.
    if (auto* house = dynamic_cast<HouseAdProvider*>(manager.provider.get())) {
        const SceneData h = ads.at("house");
        house->loadSeconds = h.number("loadSeconds");
        house->countdownSeconds = h.number("countdownSeconds");
        // The two limits differ at the lower end: a countdown of 0 is refused, while a loading
        // time of 0 is allowed. Both accept 30. The failure is raised on the entry itself, so the
        // message concerns the value at fault.
        if (house->countdownSeconds <= 0 || house->countdownSeconds > 30) h.at("countdownSeconds").fail("must be above 0 and at most 30");
        if (house->loadSeconds < 0 || house->loadSeconds > 30) h.at("loadSeconds").fail("must be from 0 to 30");
        buildHouseAdView(obj, *house, ads, layout.at("houseAd"));
    }
    // The function captures nothing and looks up the current manager on each call, so it holds no
    // reference to the scene or the manager built here. Without a manager the dump has just the
    // two flags, both false.
    Engine::get().addDumpProvider("AdsManager", [] {
        nlohmann::json j = nlohmann::json::object();
        AdsManager* m = AdsManager::ads;
        j["childDirected"] = m && m->childDirected;
        j["initialized"] = m && m->initialized();
        if (!m) return j;
        j["rewardAdType"] = typeName(m->rewardAdType);
        j["whichBarber"] = m->whichBarber;
        j["requests"] = m->requests;
        j["isReady"] = m->isReady();
        j["isShowing"] = m->isShowing();
        // These details exist only for our own advertisements; with another provider the dump has
        // no "house" entry, so a reader must not count on it.
        if (auto* house = dynamic_cast<HouseAdProvider*>(m->provider.get())) {
            j["house"] = {{"state", stateName(house->state())}, {"secondsLeft", house->secondsLeft()},
                          {"countdownOver", house->countdownOver()}, {"shows", house->shows()},
                          {"card", house->card()}, {"placement", house->placement()},
                          {"childDirected", house->childDirected()}};
        }
        return j;
    });
    return manager;
}

namespace {

// Builds the review object and its panel. The object itself sits at the top of the scene and not
// inside the panel, so hiding the panel does not switch off the component that shows it.
void buildReview(ShopBuild& b, SceneObject& top, const SceneData& links, const SceneData& ads) {
    const SceneData L = b.layout.at("review");
    auto& review = b.scene.createObject("reviewUS").addComponent<reviewUS>();
    review.storePage = links.string("storePage");
    review.goodDayScore = ads.at("review").number("goodDayScore");
    review.fromDay = ads.at("review").at("fromDay").integer();
    ui::OverlayPanel over = ui::overlayPanel(top, "ReviewPanel", L.at("Box"));
    review._gameObject = over.panel;
    SceneObject& box = *over.box;
    SceneObject& stars = ui::rect(box, "Stars", L.at("Stars"));
    ui::image(stars, "sprites/ads/review_stars.svg").preserveAspect = true;
    SceneObject& head = ui::rect(box, "Header", L.at("Header"));
    review.header_TMP = &ui::label(head, "", L.at("Header"));
    SceneObject& body = ui::rect(box, "Body", L.at("Body"));
    review.bodyText = &ui::label(body, "", L.at("Body"));
    auto rate = ui::textButton(box, "RateButton", L.at("RateButton"), "sprites/ui/button_accent.svg", "");
    rate.button->bind(&review, &reviewUS::BTN_pressed, "reviewUS.BTN_pressed");
    review.BTN_txt = rate.label;
    auto& anim = rate.obj->addComponent<Animator>();
    // Sets the scale back to 1, so that a pulse stopped halfway does not leave the button larger
    // or smaller than its layout.
    anim.addState("pause", {1, true, [](SceneObject& o, float) { o.transform.localScale = {1, 1, 1}; }, "", false});
    // Copied into the function below, which runs long after this one has returned; a reference to
    // the local would dangle.
    float amount = L.at("RateButton").number("pulseScale");
    anim.addState("play", {L.at("RateButton").number("pulseSeconds"), true, [amount](SceneObject& o, float t) {
                               // One full sine wave as t goes from 0 to 1. With an amount of 0.05
                               // the scale is 1.05 at t = 0.25 and 0.95 at 0.75, and it is 1 at
                               // both ends, so a repeat joins without a jump.
                               float k = 1 + amount * std::sin(t * 6.2831853f);
                               o.transform.localScale = {k, k, 1};
                           }, "", false});
    anim.addTransition("*", "play", "play");
    anim.addTransition("*", "pause", "pause");
    anim.play("pause");
    review.BTN_anime = &anim;
    auto close = ui::iconButton(box, "CloseButton", L.at("CloseButton"), "sprites/ui/button_round.svg", "sprites/ui/icon_close.svg");
    close.button->bind(&review, &reviewUS::BTN_ClosePanel, "reviewUS.BTN_ClosePanel");
}

// Builds the share object, its button on the report and the panel with the picture. The picture's
// image starts without a sprite, and the component gets pointers to what it has to fill in.
void buildShare(ShopBuild& b, SceneObject& top, const SceneData& links) {
    const SceneData L = b.layout.at("share");
    auto& share = b.scene.createObject("shareButton").addComponent<shareButton>();
    share.storePage = links.string("storePage");
    // The button sits on the day's report: the picture then shows the day's result.
    if (b.gm && b.gm->ReportPanel_obj) {
        // Without a report panel only this button is left out; the share panel below is built all
        // the same.
        auto btn = ui::iconButton(*b.gm->ReportPanel_obj, "ShareButton", L.at("Button"), "sprites/ui/button_round.svg", "sprites/ads/icon_share.svg");
        btn.button->bind(&share, &shareButton::clickShareBTN, "shareButton.clickShareBTN");
    }
    ui::OverlayPanel over = ui::overlayPanel(top, "SharePanel", L.at("Box"));
    share.panel_obj = over.panel;
    SceneObject& box = *over.box;
    SceneObject& head = ui::rect(box, "Header", L.at("Header"));
    share.header_TMP = &ui::label(head, "", L.at("Header"));
    SceneObject& frame = ui::rect(box, "Frame", L.at("Frame"));
    ui::image(frame, "", ui::kInk);
    share.pictureFrame_obj = &frame;
    SceneObject& pic = ui::fullScreen(frame, "Picture");
    float border = L.at("Frame").number("border");
    // The picture is inset by the same border on all four sides, so the dark frame behind it shows
    // as an edge. A frame 400 units wide with a border of 8 leaves 384 for the picture.
    pic.getComponent<RectTransform>()->stretch(border, border, border, border);
    share.picture_img = &ui::image(pic, "");
    // The picture is only looked at, so it takes no touches.
    share.picture_img->raycastTarget = false;
    SceneObject& body = ui::rect(box, "Body", L.at("Body"));
    share.body_TMP = &ui::label(body, "", L.at("Body"));
    auto folder = ui::textButton(box, "FolderButton", L.at("FolderButton"), "sprites/ui/button_teal.svg", "");
    folder.button->bind(&share, &shareButton::BTN_OpenFolder, "shareButton.BTN_OpenFolder");
    share.folder_TMP = folder.label;
    auto close = ui::iconButton(box, "CloseButton", L.at("CloseButton"), "sprites/ui/button_round.svg", "sprites/ui/icon_close.svg");
    close.button->bind(&share, &shareButton::BTN_Close, "shareButton.BTN_Close");
}

}  // namespace

// Call this after the report panel has been built and stored in b.gm, because buildShare looks for
// it there once and does not come back to it later. Both data files are read before anything is
// created.
void buildAds(ShopBuild& b) {
    const SceneData ads = SceneData::load("data/ads.json");
    const SceneData links = SceneData::load("data/links.json");
    // A run that began with the intro brought its manager along; one that starts in the shop
    // (scripts, tests) makes it here and sets advertising up at once.
    if (!AdsManager::ads) buildAdsManager(b.scene, ads, b.layout).InitializeAds();
    // The review and share panels use this one canvas, so they share its place between the
    // interface and the loading panel.
    SceneObject& top = ui::canvas(b.scene, "SocialCanvas", kSocialCanvasOrder);
    buildReview(b, top, links, ads);
    buildShare(b, top, links);
    // The review panel has no button of its own: scripts ask for it as a good day would.
    Engine::get().addSetter("reviewUS.CallPanel", [](const std::string& v) -> std::string {
        // The returned text is the error message, and an empty one means the request was accepted.
        // Only the exact text "true" is taken, since the setter triggers an action and keeps no
        // value that could be set back.
        if (v != "true") return "reviewUS.CallPanel takes true";
        // Looked up when the setter is called, not when it is registered, so no pointer to this
        // scene's object is kept. With no review object the request does nothing and still returns
        // an empty text.
        if (reviewUS::GET) reviewUS::GET->CallPanel();
        return "";
    });
}

}  // namespace tw
