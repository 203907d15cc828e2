// The seven text tables, the stored language and the language chooser.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <unistd.h>
#include <fstream>
#include <nlohmann/json.hpp>

#include "TestEngine.h"
#include "audio/SoundEffectsManager.h"
#include "daycycle/ZAR.h"
#include "frontend/LangPanel.h"
#include "frontend/setLanguage.h"

using namespace tw;
using tw::test::TestEngine;

// The names are listed by language index, the same number the chooser keeps in language_val, so
// moving a table to another place fails here.
TEST(TextTables, AllSevenLoadCompleteAndNameTheirOwnLanguage) {
    TestEngine t;
    std::vector<Words> tables;
    std::string error;
    ASSERT_TRUE(setLanguage::loadTables(tables, error)) << error;
    // This one must stop the test: the loop below reads tables[0] to tables[6] and would run past
    // the end of a shorter vector.
    ASSERT_EQ(tables.size(), 7u);
    const char* names[] = {"English", "Afrikaans", "isiXhosa", "Português", "Русский", "Türkçe", "हिन्दी"};
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(tables[i].gamelanguage, names[i]);
    // Every file holds exactly the fields of the table, so none is silently ignored.
    for (auto& [lang, file] : setLanguage::languageFiles()) {
        std::ifstream in(t.engine.assetPath(file));
        auto j = nlohmann::json::parse(in);
        // A missing field already makes the loading above fail, so a differing count here means
        // the file has extra keys that no field reads.
        EXPECT_EQ(j.size(), Words::fieldNames().size()) << lang;
    }
    // The count is fixed on purpose: adding or removing a field of Words means changing this
    // number along with all seven files.
    EXPECT_EQ(Words::fieldNames().size(), 108u);
}

// Each case starts from a table where every field is filled with "x" and spoils one thing, so the
// error can be traced to that one edit.
TEST(TextTables, AMissingFileOrFieldNamesTheLanguageAndTheField) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's directory.
    fs::path dir = fs::temp_directory_path() / ("tw-lang-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    nlohmann::json j;
    for (auto& f : Words::fieldNames()) j[f] = "x";
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> edit;
        const char* expect;
    };
    std::vector<Case> cases = {
        {"missing field", [](nlohmann::json& v) { v.erase("closed_txt"); }, "Turkish text table has no text for the field \"closed_txt\""},
        {"empty field", [](nlohmann::json& v) { v["welcome_txt"] = ""; }, "field \"welcome_txt\""},
        {"not a text", [](nlohmann::json& v) { v["loading"] = 3; }, "field \"loading\""},
        {"not an object", [](nlohmann::json& v) { v = nlohmann::json::array(); }, "Turkish text table is not a JSON object"},
    };
    for (auto& c : cases) {
        // A fresh copy for each case, so one case's damage does not carry over into the next.
        nlohmann::json v = j;
        c.edit(v);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before loadFile reads it.
        std::ofstream(dir / "tr.json") << v.dump();
        Words w;
        std::string error;
        EXPECT_FALSE(Words::loadFile((dir / "tr.json").string(), "Turkish", w, error)) << c.what;
        EXPECT_NE(error.find(c.expect), std::string::npos) << c.what << ": " << error;
    }
    Words w;
    std::string error;
    // No case writes none.json, so this takes the path of a file that cannot be opened.
    EXPECT_FALSE(Words::loadFile((dir / "none.json").string(), "Hindi", w, error));
    EXPECT_NE(error.find("Hindi text table is missing"), std::string::npos) << error;
    fs::remove_all(dir);
}

namespace {
struct LangFixture {
    TestEngine t;
    setLanguage* lang = nullptr;
    LangPanel* panel = nullptr;
    explicit LangFixture(std::optional<int> stored) {
        // With no stored value the key is left unset, which is a different case from a stored 0.
        if (stored) t.engine.settings().setInt("TW_lang", *stored);
        t.build([this](Scene& s) {
            tw::test::addSounds(s, {"click_sfx", "error_sfx"});
            lang = &s.createObject("lang").addComponent<setLanguage>();
            std::string error;
            setLanguage::loadTables(lang->_language, error);
            // The stored choice has to be read after this line, or the 0 would overwrite it; the
            // frame run at the end of the constructor leaves time for that.
            lang->language_val = 0;
            panel = &s.createObject("panel").addComponent<LangPanel>();
        });
        t.frames(1);
    }
    std::string lastSound() {
        auto& h = t.engine.audio().history();
        return h.empty() ? "" : h.back().clip;
    }
};
}  // namespace

TEST(Language, StoredChoiceIsReadAndBroughtIntoRange) {
    struct Case {
        std::optional<int> stored;
        int expected;
    };
    // Values out of range go to the nearest end instead of wrapping or falling back to English: 9
    // and 99 become 6, -3 becomes 0. The -100 below only labels the unset case in a failure
    // message.
    for (auto c : std::vector<Case>{{std::nullopt, 0}, {4, 4}, {9, 6}, {99, 6}, {-3, 0}}) {
        LangFixture f(c.stored);
        EXPECT_EQ(f.lang->language_val, c.expected) << (c.stored ? *c.stored : -100);
    }
}

TEST(Language, ArrowsStepThroughTheLanguagesAndStoreTheChoice) {
    LangFixture f(5);
    f.panel->BTN_Right_GM();
    EXPECT_EQ(f.lang->language_val, 6);
    // Checked before another frame runs, so the press itself has to store the choice.
    EXPECT_EQ(f.t.engine.settings().getInt("TW_lang"), 6);
    EXPECT_EQ(f.lastSound(), "click_sfx.wav");
    f.panel->BTN_Right_GM();  // at Hindi: refused, Hindi stays
    EXPECT_EQ(f.lang->language_val, 6);
    EXPECT_EQ(f.lastSound(), "error_sfx.wav");
    // The words in use are checked only after a frame has run with the new index.
    f.t.frames(1);
    EXPECT_EQ(currentWords().gamelanguage, "हिन्दी");
    // Six presses go from 6 down to 0; the seventh, below, is refused and must leave 0 in the
    // store, not -1.
    for (int i = 0; i < 6; ++i) f.panel->BTN_Left_GM();
    EXPECT_EQ(f.lang->language_val, 0);
    f.panel->BTN_Left_GM();
    EXPECT_EQ(f.lastSound(), "error_sfx.wav");
    EXPECT_EQ(f.t.engine.settings().getInt("TW_lang"), 0);
}

// Money was grouped with commas in every language: a Portuguese or Turkish wallet of 1963 read
// "1,963", which there is one and a bit. Each table gives its own separator of thousands.
TEST(Language, MoneyIsGroupedTheWayEachLanguageWritesIt) {
    LangFixture f(0);
    const char* nbsp = "\u00a0";
    // In order of index: commas for English and Hindi, dots for Portuguese and Turkish, a no-break
    // space for Afrikaans, isiXhosa and Russian.
    const std::vector<std::string> expected = {"1,963", std::string("1") + nbsp + "963",
                                               std::string("1") + nbsp + "963", "1.963",
                                               std::string("1") + nbsp + "963", "1.963", "1,963"};
    for (int lang = 0; lang < 7; ++lang) {
        f.lang->language_val = lang;
        f.t.frames(1);
        EXPECT_EQ(ZAR::formatMoney(1963), expected[lang]) << currentWords().gamelanguage;
        // Large sums are cut to whole thousands, not rounded: 12,345,678 shows as 12,345 K, where
        // rounding would give 12,346 K. The minus sign stays in front.
        EXPECT_EQ(ZAR::formatMoney(-12345678), "-12" + currentWords().digitGroup_txt + "345 K")
            << currentWords().gamelanguage;
    }
}
