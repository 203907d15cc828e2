/*
 * Expands the field list into a table of names and a strict loader, so a phrase added to the list
 * becomes required in each language file.
 */
#include "frontend/Words.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace tw {

const std::vector<std::string>& Words::fieldNames() {
    static const std::vector<std::string> kNames = {
#define TW_WORDS_NAME(name) #name,
        TW_WORDS_FIELDS(TW_WORDS_NAME)
#undef TW_WORDS_NAME
    };
    return kNames;
}

bool Words::loadFile(const std::string& path, const std::string& languageName, Words& out,
                     std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "The " + languageName + " text table is missing (" + path + ")";
        return false;
    }
    // With exceptions off, a syntax error yields a discarded value instead of a throw.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "The " + languageName + " text table is not a JSON object (" + path + ")";
        return false;
    }
    // After the first fault the remaining calls do nothing, so the message names the first bad
    // field in declaration order.
    auto take = [&](const char* field, std::string& slot) {
        if (!error.empty()) return;
        auto it = j.find(field);
        if (it == j.end() || !it->is_string() || it->get<std::string>().empty()) {
            error = "The " + languageName + " text table has no text for the field \"" + field +
                    "\" (" + path + ")";
            return;
        }
        slot = it->get<std::string>();
    };
    // Text left from an earlier call would make take skip every field.
    error.clear();
#define TW_WORDS_TAKE(name) take(#name, out.name);
    TW_WORDS_FIELDS(TW_WORDS_TAKE)
#undef TW_WORDS_TAKE
    return error.empty();
}

}  // namespace tw
