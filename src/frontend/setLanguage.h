#pragma once
// The language singleton: the seven text tables in order and the index of the current one.
#include <string>
#include <vector>

#include "frontend/Words.h"
#include "platform/Component.h"
#include "platform/InstanceSlot.h"

namespace tw {

class setLanguage : public Component, public InstanceSlot<setLanguage> {
public:
    using InstanceSlot<setLanguage>::GET;

    std::vector<Words> _language;
    std::string SaveLanguage = "TW_lang";
    int language_val = 0;

    // The language files in index order: English, Afrikaans, Xhosa, Portuguese, Russian,
    // Turkish, Hindi.
    static const std::vector<std::pair<std::string, std::string>>& languageFiles();
    // Loads every table; false with a message naming the language and the field on a fault.
    static bool loadTables(std::vector<Words>& out, std::string& error);

    // The current table (a safe one even before the tables are set).
    const Words& words() const;

    // Stores the language chosen.
    void SavGameLanguage();
    void ResetLanguage();

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
};

// The current language's table.
const Words& currentWords();

}  // namespace tw
