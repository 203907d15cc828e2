#pragma once
// Labels that show a phrase of the current language, each written again when the language
// changes: the shop panel's tab captions, the catalogue button's caption and the like.
#include <string>
#include <utility>
#include <vector>

#include "frontend/setLanguage.h"
#include "platform/Component.h"

namespace tw {

class TextLabel;

class PhraseLabels : public Component {
public:
    // Each label with the phrase it shows.
    std::vector<std::pair<TextLabel*, std::string Words::*>> labels;

protected:
    void update() override;
};

}  // namespace tw
