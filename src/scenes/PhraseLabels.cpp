/*
 * Compares each non-null label with its phrase in the current language on every update, writing
 * only on a difference.
 */
#include "scenes/PhraseLabels.h"

#include "platform/Ui.h"

namespace tw {

void PhraseLabels::update() {
    const Words& w = currentWords();
    for (auto& [label, phrase] : labels)
        if (label && label->text != w.*phrase) label->text = w.*phrase;
}

}  // namespace tw
