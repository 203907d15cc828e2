// The barber menu's skill rows in every language: each benefit line, wrapped as it is drawn,
// fits the room its row gives it, between the skill's title above and its bar below. Longer
// lines used to spill over both.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "barbers/BarberChar.h"
#include "barbers/barberMenu.h"
#include "frontend/Words.h"
#include "frontend/setLanguage.h"
#include "platform/Graphics.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "scenes/ShopScene.h"
#include "scenes/UiFactory.h"
#include "shop/UpgradeShop.h"

using namespace tw;

namespace {

Rect rectOf(const Component* c) {
    auto* rt = c ? c->object().getComponent<RectTransform>() : nullptr;
    return rt ? rt->canvasRect() : Rect{};
}

TEST(BarberMenuText, EverySkillLineFitsItsRowInEveryLanguage) {
    test::TestEngine t(true);
    registerGameScenes();
    t.engine.loadScene("Shop");
    t.frames(2);
    ASSERT_TRUE(t.engine.graphics());
    auto* menu = barberMenu::GET;
    auto* barber = t.engine.scene().findObjectOfType<BarberChar>(true);
    ASSERT_TRUE(menu && barber && setLanguage::GET);
    struct Row {
        const char* name;
        TextLabel* title;
        TextLabel* line;
        UIImage* bar;
        int timed;  // 1 cutting, 0 combing, -1 the fixed charisma line
    };
    const Row rows[] = {
        {"cutting", menu->cuttingEdge_progress_TMP, menu->cuttingEdge_SubHeaderTxt_TMP, menu->cuttingEdge_bar_img, 1},
        {"combing", menu->untangled_progress_TMP, menu->untangled_SubHeaderTxt_TMP, menu->untangled_bar_img, 0},
        {"charisma", menu->charisma_progress_TMP, menu->charisma_SubHeaderTxt_TMP, menu->Charisma_bar_img, -1},
    };
    const int languages = static_cast<int>(setLanguage::languageFiles().size());
    int checked = 0;
    for (const Row& row : rows) {
        ASSERT_TRUE(row.title && row.line && row.bar) << row.name;
        Rect title = rectOf(row.title), line = rectOf(row.line), bar = rectOf(row.bar);
        EXPECT_LE(title.y + title.h, line.y + 0.5f) << row.name << ": the line starts inside the title";
        EXPECT_LE(line.y + line.h, bar.y + 0.5f) << row.name << ": the line runs into the bar";
        TextStyle st;
        st.pixelSize = row.line->fontSize;
        st.bold = row.line->bold;
        st.wrapWidth = row.line->wrap ? line.w : 0;
        st.lineSpacing = row.line->lineSpacing;
        for (int lang = 0; lang < languages; ++lang) {
            setLanguage::GET->language_val = lang;
            std::vector<std::string> texts;
            if (row.timed < 0) {
                texts.push_back(currentWords().charismaBarberMenu);
            } else {
                for (int level = 0; level < static_cast<int>(barber->maxSkillLVL); ++level)
                    texts.push_back(barber->skillSubHeader(row.timed == 1, level));
            }
            for (const std::string& text : texts) {
                ASSERT_FALSE(text.empty()) << row.name << " in language " << lang;
                ++checked;
                Vec2 m = t.engine.graphics()->measureText(text, st);
                EXPECT_LE(m.y, line.h + 0.5f) << row.name << " \"" << text << "\" needs " << m.y << " units, has " << line.h;
                EXPECT_LE(m.x, line.w + 0.5f) << row.name << " \"" << text << "\" is wider than its row";
            }
        }
    }
    EXPECT_GE(checked, 3 * languages);
}

// The upgrade view's day, level and grade captions: a long word may be narrowed by a quarter at
// the type floor, no more; the grade's in some languages ran under the wallet beside it.
TEST(BarberMenuText, TheUpgradeCaptionsFitBesideTheWalletInEveryLanguage) {
    test::TestEngine t(true);
    registerGameScenes();
    t.engine.loadScene("Shop");
    t.frames(2);
    ASSERT_TRUE(t.engine.graphics());
    auto* up = UpgradeShop::GET;
    ASSERT_TRUE(up && up->Day_upgrade_lang && up->level_upgrade_lang && up->Grade_upgrade_lang && up->Zar_tmptxt);
    std::vector<Words> tables;
    std::string error;
    ASSERT_TRUE(setLanguage::loadTables(tables, error)) << error;
    Rect wallet = rectOf(up->Zar_tmptxt->object().parent()->getComponent<RectTransform>());
    struct Caption {
        TextLabel* label;
        std::string Words::*word;
    };
    const Caption captions[] = {{up->Day_upgrade_lang, &Words::day}, {up->level_upgrade_lang, &Words::level},
                                {up->Grade_upgrade_lang, &Words::grade}};
    for (const Caption& c : captions) {
        Rect r = rectOf(c.label);
        EXPECT_LE(r.x + r.w, wallet.x + 0.5f) << c.label->object().parent()->name << " caption runs under the wallet";
        // Nor into the next block's icon.
        for (const Caption& next : captions) {
            Rect block = rectOf(next.label->object().parent()->getComponent<RectTransform>());
            if (block.x > r.x) {
                EXPECT_LE(r.x + r.w, block.x + 0.5f) << c.label->object().parent()->name << " caption runs into the next";
            }
        }
        TextStyle st;
        st.pixelSize = std::max(c.label->minFontSize, ui::kTextFloor);
        st.bold = c.label->bold;
        for (const Words& w : tables) {
            const std::string& text = w.*(c.word);
            float width = t.engine.graphics()->measureText(text, st).x;
            EXPECT_LE(width * 0.75f, r.w + 0.5f) << "\"" << text << "\" (" << w.gamelanguage << ") needs " << width * 0.75f
                                                << " units at the least, has " << r.w;
        }
    }
}

// The respec button wore the left arrow of the settings tab's back button, so a player going
// back from the barber menu asked for an advertisement that wipes the barber's skills. Only
// the menu's close button may look like a way out; respec shows the reset arrow.
TEST(BarberMenuLook, TheRespecButtonDoesNotLookLikeAWayBack) {
    test::TestEngine t(true);
    registerGameScenes();
    t.engine.loadScene("Shop");
    t.frames(2);
    auto iconOf = [&](const char* button) -> std::string {
        SceneObject* o = t.engine.scene().find(button);
        SceneObject* icon = o ? o->findChild(std::string(button) + "Icon") : nullptr;
        auto* img = icon ? icon->getComponent<UIImage>() : nullptr;
        return img ? img->sprite : "";
    };
    const std::string back = iconOf("BackButton");
    const std::string respec = iconOf("Respec");
    ASSERT_FALSE(back.empty());
    ASSERT_FALSE(respec.empty());
    EXPECT_NE(respec, back);
    EXPECT_EQ(respec.find("arrow"), std::string::npos) << respec;
}

}  // namespace
