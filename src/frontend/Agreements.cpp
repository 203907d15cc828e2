#include "frontend/Agreements.h"

#include <charconv>
#include <string>

#include "ads_social/AdsManager.h"
#include "frontend/AgeSelection.h"
#include "frontend/LogoAnimator.h"
#include "frontend/setLanguage.h"
#include "persistence/StoredKeys.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Ui.h"

namespace tw {

void Agreements::start() {
    const Words& w = currentWords();
    if (Header_Text) Header_Text->text = w.SelectYourAge;
    if (Important_Text) Important_Text->text = w.ImportantMessage;
    if (Continue_Text) Continue_Text->text = w.continue_txt;
}

void Agreements::BTN_ContiueAge() {
    // One answer: the panel stays up while the loading panel comes over it.
    if (continueButton) {
        if (!continueButton->interactable) return;
        continueButton->interactable = false;
    }
    if (AgeSelect && AgeSelect->slider) AgeSelect->slider->interactable = false;
    // The label holds a whole number; anything else counts as the youngest age, so a fault
    // never takes the child's protection away.
    const std::string text = AgeSelect && AgeSelect->Age ? AgeSelect->Age->text : "";
    int age = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), age);
    if (ec != std::errc{} || end != text.data() + text.size()) age = 0;
    Age = age;
    logLine("Player Age: " + std::to_string(Age));
    const bool child = Age < kAdultAge;
    if (AdsManager::ads) AdsManager::ads->setChildDirected(child);
    if (logoAnimator) {
        // The treatment is kept with the agreement, so the later starts that skip the question
        // still treat a child as one.
        auto& store = Engine::get().settings();
        SaveEventScope save(store);
        store.setString(logoAnimator->AgreementCheckSave, logoAnimator->AgreementCheckSave);
        store.setInt(keys::ChildDirected, child ? 1 : 0);
        logoAnimator->Loading();
    }
}

}  // namespace tw
