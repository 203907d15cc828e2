/*
 * Keeps the index of the language in use and serves that table's phrases to the panels. The index
 * is read from the settings at start and clamped each frame; a change is stored only when
 * SavGameLanguage runs.
 */
#include "frontend/setLanguage.h"

#include <algorithm>

#include "platform/Engine.h"

namespace tw {


const std::vector<std::pair<std::string, std::string>>& setLanguage::languageFiles() {
    static const std::vector<std::pair<std::string, std::string>> kFiles = {
        {"English", "lang/en.json"},    {"Afrikaans", "lang/af.json"}, {"Xhosa", "lang/xh.json"},
        {"Portuguese", "lang/pt.json"}, {"Russian", "lang/ru.json"},   {"Turkish", "lang/tr.json"},
        {"Hindi", "lang/hi.json"},
    };
    return kFiles;
}

bool setLanguage::loadTables(std::vector<Words>& out, std::string& error) {
    out.clear();
    for (auto& [name, file] : languageFiles()) {
        Words w;
        std::string path = Engine::get().assetPath(file);
        // Falls back to the relative name, so a failed load still has a path to put in its
        // message.
        if (path.empty()) path = file;
        if (!Words::loadFile(path, name, w, error)) return false;
        out.push_back(std::move(w));
    }
    return true;
}

const Words& setLanguage::words() const {
    static const Words kEmpty{};
    if (_language.empty()) return kEmpty;
    // Clamped here as well, since words can be asked for before update has run: with seven tables,
    // 9 gives 6 and -1 gives 0.
    size_t i = static_cast<size_t>(std::clamp(language_val, 0, static_cast<int>(_language.size()) - 1));
    return _language[i];
}

void setLanguage::awake() { claimSlot(); }

void setLanguage::start() {
    auto& store = Engine::get().settings();
    if (store.hasKey(SaveLanguage)) language_val = store.getInt(SaveLanguage);
}

// 6 is the last index of languageFiles; a language added there stays out of reach until this bound
// is raised.
void setLanguage::update() { language_val = std::clamp(language_val, 0, 6); }

void setLanguage::SavGameLanguage() { Engine::get().settings().setInt(SaveLanguage, language_val); }

void setLanguage::ResetLanguage() {
    language_val = 0;
    SavGameLanguage();
}

void setLanguage::onDestroy() {
    releaseSlot();
}

const Words& currentWords() {
    static const Words kEmpty{};
    return setLanguage::GET ? setLanguage::GET->words() : kEmpty;
}

}  // namespace tw
