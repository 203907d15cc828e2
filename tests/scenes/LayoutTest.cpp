// The layout of the interface is content: a missing or wrong entry of data/layout.json stops
// the start of the shop with a message naming the file and the entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <functional>
#include <nlohmann/json.hpp>

#include "TestEngine.h"
#include "scenes/SceneData.h"
#include "scenes/ShopScene.h"
#include "scenes/UiFactory.h"

using namespace tw;

namespace {

// One way to spoil the layout: edit changes the parsed JSON in place, message is how the resulting
// error must begin, and what labels the row in a failure report.
struct LayoutCase {
    const char* what;
    std::function<void(nlohmann::json&)> edit;
    const char* message;
};

// Builds the shop from the game's content, with a changed copy of the layout taking its place.
std::string buildWithLayout(const std::function<void(nlohmann::json&)>& edit) {
    // Read afresh on each call, so one case's edit never carries over into the next and a case
    // differs from the game's layout by its own edit alone.
    std::ifstream in(std::string(TW_ASSET_DIR) + "/data/layout.json");
    nlohmann::json layout = nlohmann::json::parse(in);
    edit(layout);
    // The process id keeps test processes running side by side out of each other's directory.
    // Calls within one process share the path, so they must run one after another.
    auto dir = std::filesystem::temp_directory_path() / ("tw-layout-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "data");
    // The stream is a temporary, closed at the end of this statement, so the whole file is on disk
    // before the engine looks for it.
    std::ofstream(dir / "data" / "layout.json") << layout.dump();
    EngineOptions o = test::headlessOptions();
    // Put ahead of the usual directories so that the changed layout is found first; the directory
    // holds nothing else, so other content still comes from the usual ones.
    o.assetDirs.insert(o.assetDirs.begin(), dir.string());
    setLogQuiet(true);
    // Stays empty when the scene loads without a ContentError, which is how callers recognise
    // success.
    std::string message;
    {
        // The inner block destroys the engine before logging is turned back on and its content
        // directory is deleted.
        Engine engine(o);
        registerGameScenes();
        try {
            engine.loadScene("Shop");
        } catch (const ContentError& e) {
            message = e.what();
        }
    }
    setLogQuiet(false);
    std::filesystem::remove_all(dir);
    return message;
}

}  // namespace

TEST(Layout, TheGameLayoutBuildsTheShop) {
    // The edit does nothing, but the layout still goes through parsing, writing out and the
    // directory override, so this also shows that those steps alone cause no error in the cases
    // below.
    EXPECT_EQ(buildWithLayout([](nlohmann::json&) {}), "");
}

TEST(Layout, AMissingOrWrongEntryNamesTheFileAndTheEntry) {
    const LayoutCase cases[] = {
        {"a panel's rect", [](nlohmann::json& l) { l["hud"].erase("Clock"); },
         "Content file data/layout.json, entry \"hud.Clock\": is missing"},
        {"a label's font", [](nlohmann::json& l) { l["report"]["Income"].erase("font"); },
         "Content file data/layout.json, entry \"report.Income.font\": is missing"},
        {"a colour that is no palette name", [](nlohmann::json& l) { l["loading"]["LoadingPanel"]["color"] = "mauve"; },
         "Content file data/layout.json, entry \"loading.LoadingPanel.color\": is neither a palette colour"},
        {"the tool grid's columns", [](nlohmann::json& l) { l["cuttingMenu"]["Tool"]["columns"] = 0; },
         "Content file data/layout.json, entry \"cuttingMenu.Tool.columns\": must be above 0"},
        {"an effect over the chairs", [](nlohmann::json& l) { l["chairEffects"]["SpeechBubble"].erase("size"); },
         "Content file data/layout.json, entry \"chairEffects.SpeechBubble.size\": is missing"},
        {"a part of a shop page", [](nlohmann::json& l) { l["shopPages"]["Choice/BTN_Price_txt"].erase("font"); },
         "Content file data/layout.json, entry \"shopPages.Choice/BTN_Price_txt.font\": is missing"},
        {"an outline's colour", [](nlohmann::json& l) { l["upgradeHud"]["ShopBTN/Caption"]["outlineColor"] = "mauve"; },
         "Content file data/layout.json, entry \"upgradeHud.ShopBTN/Caption.outlineColor\": is neither a palette colour"},
        {"a stat's width on the upgrade view", [](nlohmann::json& l) { l["upgradeHud"]["Grade"].erase("width"); },
         "Content file data/layout.json, entry \"upgradeHud.Grade.width\": is missing"},
        {"the shop panel's page tint", [](nlohmann::json& l) { l["shopPanel"]["Pages"].erase("tintAlpha"); },
         "Content file data/layout.json, entry \"shopPanel.Pages.tintAlpha\": is missing"},
    };
    for (const auto& c : cases) {
        std::string message = buildWithLayout(c.edit);
        // rfind with position 0 can match only at the very start, so this is a prefix test: text
        // after the expected part is free to vary, while an empty message from a successful load
        // fails.
        EXPECT_EQ(message.rfind(c.message, 0), 0u) << c.what << ": " << message;
    }
}

// An entry inside a parent: a size of 0 or less is the parent's less that much, "square" takes
// the height for the width too; a label's "outline" edges it in the palette's outline colour
// unless "outlineColor" names another.
TEST(Layout, EntriesInsideAParentAndOutlinedLabels) {
    struct SizeCase {
        const char* entry;
        Vec2 size;
    };
    // Width and height differ so that taking one for the other shows in the results.
    const Vec2 parent{200, 100};
    // Against 200 by 100, [-20, 0] gives 200 - 20 = 180 and 100 - 0 = 100. With [0, -72] the
    // height is 100 - 72 = 28, and "square" puts 28 in place of the width of 200.
    for (const SizeCase& c : {SizeCase{R"({"size": [40, 30]})", {40, 30}}, SizeCase{R"({"size": [-20, 0]})", {180, 100}},
                              SizeCase{R"({"size": [0, -72], "square": true})", {28, 28}}}) {
        nlohmann::json j = nlohmann::json::parse(c.entry);
        // Anchor and position are the same for each case, leaving the size entry as the only
        // difference.
        j["anchor"] = {0, 0};
        j["pos"] = {0, 0};
        ui::Placement at = ui::placement(SceneData(j, "data/layout.json", "test"), parent);
        EXPECT_EQ(at.size, c.size) << c.entry;
    }

    struct LabelCase {
        const char* entry;
        float outline;
        Color outlineColor;
    };
    for (const LabelCase& c : {LabelCase{R"({"font": 24})", 0, {}},
                               LabelCase{R"({"font": 24, "outline": 2})", 2, ui::kOutline},
                               LabelCase{R"({"font": 24, "outline": 1.5, "outlineColor": "cream"})", 1.5f, ui::kCream}}) {
        // A new engine for each case; the label belongs to its scene, so the pointer is used only
        // while this engine lives.
        test::TestEngine t;
        TextLabel* label = nullptr;
        t.build([&](Scene& s) {
            SceneObject& o = s.createObject("label");
            o.addComponent<RectTransform>();
            label = &ui::label(o, "x", SceneData(nlohmann::json::parse(c.entry), "data/layout.json", "test"));
        });
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->outline, c.outline) << c.entry;
        // With no outline the colour is left unchecked, so the empty colour in the first case is
        // only a filler.
        if (c.outline > 0) {
            EXPECT_EQ(label->outlineColor, c.outlineColor) << c.entry;
        }
    }
}
