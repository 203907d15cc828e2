// Every label of the shop reads on a phone: no text is set, or may shrink, below the type
// floor, and each label stands out from what it is drawn on by the contrast readers need
// (4.5:1 for body text, 3:1 for large or bold text, against an outline where it has one).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "TestEngine.h"
#include "barbers/CameraZoom.h"
#include "barbers/Tool.h"
#include "daycycle/GameDifficulty.h"
#include "daycycle/GameManager.h"
#include "frontend/setLanguage.h"
#include "platform/Graphics.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "platform/Ui.h"
#include "platform/UiSystem.h"
#include "scenes/ShopScene.h"
#include "scenes/UiFactory.h"
#include "ui_motion/TWcolors.h"

using namespace tw;

namespace {

double luminance(Color c) {
    auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

double contrast(Color a, Color b) {
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The face colour of each interface picture that text is written on (the broad middle of
// the picture, not its rim or shadow).
const std::map<std::string, Color>& faceColours() {
    static const std::map<std::string, Color> kFaces = {
        {"sprites/ui/panel.svg", Color::hex(0xfbf0d9)},
        {"sprites/ui/panel_dark.svg", Color::hex(0x123f3b)},
        {"sprites/ui/button_teal.svg", Color::hex(0x2f968a)},
        {"sprites/ui/barber_button.svg", Color::hex(0x2f968a)},
        {"sprites/ui/button_round.svg", Color::hex(0x2f968a)},
        {"sprites/ui/button_accent.svg", Color::hex(0xf29a3a)},
        {"sprites/ui/button_round_accent.svg", Color::hex(0xf29a3a)},
        {"sprites/ui/button_grey.svg", Color::hex(0xb3ada4)},
        {"sprites/ui/clock_panel.svg", Color::hex(0xfbf0d9)},
        {"sprites/ui/tool_button.svg", Color::hex(0xfbf0d9)},
        {"sprites/ui/tool_button_busy.svg", Color::hex(0xd6d1c9)},
        {"sprites/ui/floating_panel.svg", Color::hex(0x24170f)},
        {"sprites/ui/icon_star.svg", Color::hex(0xffffff)},
        {"sprites/ui/speech_bubble.svg", Color::hex(0xfbf0d9)},
        {"sprites/ui/shop_card.svg", Color::hex(0xfff8ea)},
        {"sprites/ui/tab_button.svg", Color::hex(0xffffff)},
        {"sprites/shop/door_mat.svg", Color::hex(0xb98d55)},
    };
    return kFaces;
}

// What a label is drawn on: the nearest picture behind it, on its own object or above it.
// Empty when the label sits straight on the shop or nothing is known of the picture.
// (Written for world texts too, through `backdropOfWorldText`.)
struct Backdrop {
    bool known = false;
    Color colour;
    std::string what;
};

Backdrop backdropOf(const SceneObject& label) {
    for (const SceneObject* o = &label; o; o = o->parent()) {
        auto* img = o->getComponent<UIImage>();
        if (!img) continue;
        if (img->sprite.empty()) return {true, img->color, o->name + " (plain colour)"};
        auto it = faceColours().find(img->sprite);
        if (it != faceColours().end()) {
            // The picture is drawn tinted by the image's colour.
            Color c = it->second;
            return {true, {c.r * img->color.r, c.g * img->color.g, c.b * img->color.b, 1}, img->sprite};
        }
        return {false, {}, img->sprite};
    }
    return {false, {}, "the shop behind"};
}

bool underObjectNamed(const SceneObject& o, const std::string& name) {
    for (const SceneObject* p = &o; p; p = p->parent())
        if (p->name == name) return true;
    return false;
}

class ReadableText : public ::testing::Test {
protected:
    void SetUp() override {
        registerGameScenes();
        t.engine.loadScene("Shop");
        t.seconds(2.8);
    }
    test::TestEngine t;
};

TEST_F(ReadableText, NoLabelIsSetOrShrinksBelowTheFloor) {
    int checked = 0;
    for (TextLabel* l : t.engine.scene().findObjectsOfType<TextLabel>(true)) {
        // The door sign is drawn at about three times its rect; its letters are large.
        if (underObjectNamed(l->object(), "DoorSign")) continue;
        ++checked;
        EXPECT_GE(l->fontSize, ui::kTextFloor) << l->object().name;
        if (l->minFontSize > 0) {
            EXPECT_GE(l->minFontSize, ui::kTextFloor) << l->object().name;
        }
    }
    EXPECT_GT(checked, 40);
}

TEST_F(ReadableText, EveryLabelStandsOutFromWhatItIsWrittenOn) {
    int checked = 0;
    for (TextLabel* l : t.engine.scene().findObjectsOfType<TextLabel>(true)) {
        const SceneObject& o = l->object();
        // An outline of a canvas unit and a half or more is a backdrop of the label's own: the
        // letters must stand out from it or from the picture behind.
        Backdrop back = backdropOf(o);
        bool outlined = l->outline >= 1.5f;
        if (outlined && (!back.known || contrast(l->color, l->outlineColor) > contrast(l->color, back.colour)))
            back = {true, l->outlineColor, "its outline"};
        if (!back.known) {
            ADD_FAILURE() << o.name << " is written on " << back.what
                          << ", whose colour this test does not know: add it, or give the label an outline";
            continue;
        }
        ++checked;
        bool large = l->fontSize >= 24 || (l->bold && l->fontSize >= 19);
        double need = large ? 3.0 : 4.5;
        EXPECT_GE(contrast(l->color, back.colour), need)
            << o.name << " on " << back.what << " (" << (large ? "large" : "body") << " text)";
    }
    EXPECT_GT(checked, 40);
}

}  // namespace

namespace {

// What a text in the world is written on: the sprite it hangs from, or for the door mat's word
// the mat it is painted over.
Backdrop backdropOfWorldText(const WorldText& wt) {
    const SceneObject& o = wt.object();
    if (o.name == "DoorMatText") return {true, faceColours().at("sprites/shop/door_mat.svg"), "the door mat"};
    if (const SceneObject* p = o.parent())
        if (auto* sr = p->getComponent<SpriteRenderer>()) {
            auto it = faceColours().find(sr->sprite);
            if (it != faceColours().end()) return {true, it->second, sr->sprite};
            return {false, {}, sr->sprite};
        }
    return {false, {}, "the shop behind"};
}

// Every text a world label can show in one language, with the colours it is shown in.
struct WorldWords {
    std::vector<std::string> texts;
    std::vector<Color> colours;
};

bool worldWordsOf(const WorldText& wt, const Words& w, WorldWords& out) {
    const std::string& name = wt.object().name;
    if (name == "SpeechText") out = {{w.next, w.attention, w.complete}, {wt.color}};
    else if (name == "DoorMatText") out = {{w.welcome_txt}, {wt.color}};
    else if (name == "FloatingPayment") out = {{"+9,999", "-999"}, {TWcolors::MoneyGood_color, TWcolors::MoneyBad_color}};
    else if (name == "FloatingTip") out = {{"+999 Tip"}, {TWcolors::MoneyGood_color}};
    else return false;
    return true;
}

// World texts are measured as the playing shop's view draws them, in canvas units: that view is
// the farthest the camera gets from the chairs and the door while the day runs.
TEST(ReadableWorldText, EveryWordInTheShopReadsInEveryLanguage) {
    test::TestEngine t(true);
    registerGameScenes();
    t.engine.loadScene("Shop");
    t.frames(2);
    ASSERT_TRUE(t.engine.graphics());
    std::vector<Words> tables;
    std::string error;
    ASSERT_TRUE(setLanguage::loadTables(tables, error)) << error;
    auto* zoom = t.engine.scene().findObjectOfType<CameraZoom>();
    ASSERT_TRUE(zoom);
    const float unitsPerWorld = kCanvasHeight / (2 * CameraZoom::kPlayViewSize * zoom->sizeScale);
    int checked = 0;
    for (WorldText* wt : t.engine.scene().findObjectsOfType<WorldText>(true)) {
        const SceneObject& o = wt->object();
        float scale = std::abs(o.worldScale().y);
        Backdrop back = backdropOfWorldText(*wt);
        bool outlined = wt->outline * scale * unitsPerWorld >= 1.5f;
        if (outlined) back = {true, wt->outlineColor, "its outline"};
        if (!back.known) {
            ADD_FAILURE() << o.name << " is written on " << back.what
                          << ", whose colour this test does not know: add it, or give the text an outline";
            continue;
        }
        for (size_t lang = 0; lang < tables.size(); ++lang) {
            WorldWords words;
            if (!worldWordsOf(*wt, tables[lang], words)) {
                ADD_FAILURE() << o.name << ": this test does not know which words it shows";
                break;
            }
            TextStyle st;
            st.pixelSize = wt->size * scale * unitsPerWorld;
            st.bold = wt->bold;
            for (const std::string& text : words.texts) {
                ++checked;
                float width = t.engine.graphics()->measureText(text, st).x;
                Vec2 fit = wt->fitScale(width / unitsPerWorld);
                EXPECT_GE(st.pixelSize * fit.y, ui::kTextFloor)
                    << o.name << " \"" << text << "\" (" << tables[lang].gamelanguage << ") is drawn "
                    << st.pixelSize * fit.y << " units high";
            }
            if (lang > 0) continue;
            bool large = st.pixelSize >= 24 || (wt->bold && st.pixelSize >= 19);
            for (Color c : words.colours)
                EXPECT_GE(contrast(c, back.colour), large ? 3.0 : 4.5) << o.name << " on " << back.what;
        }
    }
    // Three bubbles, the mat and the two money texts of each chair.
    EXPECT_GE(checked, 7 * (3 * 3 + 1 + 3 * 3));
}

// The game mode's name on the upgrade view sits beside the one arrow shown, towards the other
// mode. "Автоматический" and "Ngokuzenzekelayo" ran under that arrow, and "Automatic" touched it.
TEST(ReadableModeName, FitsBesideItsArrowInEveryLanguageAndMode) {
    test::TestEngine t(true);
    registerGameScenes();
    t.engine.loadScene("Shop");
    t.seconds(2.8);
    ASSERT_TRUE(t.engine.ui().tap(t.engine.scene(), "MainMenu.BTN_StartGame").empty());
    t.seconds(1.5);
    std::vector<Words> tables;
    std::string error;
    ASSERT_TRUE(setLanguage::loadTables(tables, error)) << error;
    GameDifficulty& mode = *GameDifficulty::GET;
    TextLabel& name = *mode.GameMode_txt_TMP;
    for (size_t lang = 0; lang < tables.size(); ++lang) {
        for (int m : {0, 1}) {
            setLanguage::GET->language_val = static_cast<int>(lang);
            mode.gameMode = m;
            t.frames(2);
            SceneObject* arrow = m == 1 ? GameManager::GET->gameMode_LeftBTN_obj : GameManager::GET->gameMode_RightBTN_obj;
            ASSERT_TRUE(arrow && arrow->activeInHierarchy());
            Rect a = arrow->getComponent<RectTransform>()->canvasRect();
            Rect r = name.object().getComponent<RectTransform>()->canvasRect();
            std::string what = name.text + " (" + tables[lang].gamelanguage + ")";
            EXPECT_FALSE(r.intersects(a)) << what << ": the name's room reaches under its arrow";
            // At the type floor, and narrowed by the quarter the drawing allows at most.
            TextStyle st;
            st.pixelSize = name.minFontSize;
            st.bold = name.bold;
            float width = t.engine.graphics()->measureText(name.text, st).x;
            EXPECT_LE(width * 0.75f, r.w) << what << " is wider than its room";
        }
    }
}

// The width a one-line word centred in `room` has on the picture it is written on: the chord
// of the tool button's round face at that height (the face is a circle of radius 39 about
// (60, 58) in the picture's 120 x 120), the room itself on anything else.
float widthOnPicture(const SceneObject& label, Rect room) {
    for (const SceneObject* o = &label; o; o = o->parent()) {
        auto* img = o->getComponent<UIImage>();
        if (!img) continue;
        if (img->sprite != "sprites/ui/tool_button.svg") return room.w;
        Rect r = o->getComponent<RectTransform>()->canvasRect();
        float radius = r.w * 39 / 120, dy = room.center().y - (r.y + r.h * 58 / 120);
        if (std::abs(dy) >= radius) return 0;
        return std::min(room.w, 2 * std::sqrt(radius * radius - dy * dy));
    }
    return room.w;
}

// The word a working tool's button shows stays on what it is written on in every language:
// "В работе", "Çalışıyor" and "Iyasebenza" ran out over the button's rim and past its edge.
TEST(ReadableBusyWord, FitsOnItsToolButtonInEveryLanguage) {
    test::TestEngine t(true);
    registerGameScenes();
    t.engine.loadScene("Shop");
    t.frames(2);
    std::vector<Words> tables;
    std::string error;
    ASSERT_TRUE(setLanguage::loadTables(tables, error)) << error;
    auto tools = t.engine.scene().findObjectsOfType<Tool>(true);
    ASSERT_FALSE(tools.empty());
    for (Tool* tool : tools) {
        TextLabel& word = *tool->busy_text;
        Rect button = tool->object().getComponent<RectTransform>()->canvasRect();
        Rect plate = tool->BusyTxt_obj->getComponent<RectTransform>()->canvasRect();
        EXPECT_TRUE(plate.x >= button.x - 0.5f && plate.x + plate.w <= button.x + button.w + 0.5f)
            << tool->object().name << ": the busy word's plate reaches past the button";
        Rect rect = word.object().getComponent<RectTransform>()->canvasRect();
        float room = widthOnPicture(word.object(), rect);
        for (const Words& w : tables) {
            // At the type floor; a word wider than its rect is narrowed to it, by a quarter at
            // most, when the label may shrink.
            TextStyle st;
            st.pixelSize = ui::kTextFloor;
            st.bold = word.bold;
            float width = t.engine.graphics()->measureText(w.busy, st).x;
            if (width > rect.w && word.minFontSize > 0) width = std::max(width * 0.75f, rect.w);
            EXPECT_LE(width, room) << w.busy << " (" << w.gamelanguage << ") is wider than what it is written on";
        }
    }
}

}  // namespace
