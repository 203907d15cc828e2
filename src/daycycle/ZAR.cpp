#include "daycycle/ZAR.h"

#include <cmath>
#include <iterator>
#include <fmt/format.h>

#include "audio/SoundEffectsManager.h"
#include "daycycle/GameManager.h"
#include "frontend/setLanguage.h"
#include "persistence/Saves.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Ui.h"
#include "ui_motion/StrechTextOBJ.h"

namespace tw {


namespace {
BarSates shopState() { return GameManager::GET ? GameManager::GET->barState : BarSates::toMainMenu; }
}  // namespace

void ZAR::start() {
    if (auto* s = Saves::sv) {
        s->onLoadPlayerData.subscribe(this, &ZAR::LoadZar);
        s->onSavePlayerData.subscribe(this, &ZAR::SaveZar);
    }
}

float ZAR::RoundAmount(float a) {
    if (!std::isfinite(a)) return a;
    float r = std::round(a);  // halves away from zero...
    if (std::abs(a - std::trunc(a)) == 0.5f) r = 2.0f * std::round(a / 2.0f);  // ...ties to even
    return r == 0 ? 0.0f : r;
}

void ZAR::UseZar(float a, int Type) {
    a = RoundAmount(a);
    // A broken amount must never reach the balance, or the saved wallet would be lost.
    if (!std::isfinite(a)) a = 0;
    if (Type == 0) Zar -= a;
    if (Type == 1) Zar += a;
    TransActionSuccesful();
    UpdateUI(Zar);
    SaveZar();
}

void ZAR::TransActionSuccesful() {
    playSfx("cash_sfx");
    BarSates s = shopState();
    if (s == BarSates::StartDay && Zar_play_obj) Zar_play_obj->FirstBouc();
    if (s == BarSates::Barbershop_Upgrade && Zar_Upgrade_obj) Zar_Upgrade_obj->FirstBouc();
}

std::string ZAR::format(float amount) {
    if (!std::isfinite(amount)) return "0";
    if (amount == std::trunc(amount) && std::abs(amount) < 1e15f)
        return fmt::format("{}", static_cast<long long>(amount));
    return fmt::format("{}", amount);
}

namespace {
// Before any language is loaded (and in English) thousands are grouped with commas.
const std::string kCommaGroup = ",";
}  // namespace

std::string ZAR::formatMoney(float amount) {
    if (!std::isfinite(amount)) return "0";
    static const char* const kUnits[] = {"", "K", "M", "B", "T", "Qa", "Qi", "Sx", "Sp", "Oc", "No", "Dc"};
    constexpr int kLastUnit = static_cast<int>(std::size(kUnits)) - 1;
    // Never more than there is: parts of a unit are dropped, not rounded up.
    double whole = std::trunc(std::abs(static_cast<double>(amount)));
    int unit = 0;
    if (whole >= 1e7)
        while (whole >= 1e6 && unit < kLastUnit) {
            whole = std::floor(whole / 1000.0);
            ++unit;
        }
    std::string digits = fmt::format("{}", static_cast<unsigned long long>(whole));
    std::string text = amount < 0 && whole > 0 ? "-" : "";
    // Grouped as the language writes its numbers: a comma reads as a decimal point in most of
    // them, which made a wallet of 1,963 look like two coins.
    const std::string& group = currentWords().digitGroup_txt;
    const std::string& sep = group.empty() ? kCommaGroup : group;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += sep;
        text += digits[i];
    }
    if (unit > 0) text += std::string(" ") + kUnits[unit];
    return text;
}

void ZAR::UpdateUI(float amount) {
    BarSates s = shopState();
    if (s == BarSates::StartDay && playZar_TMP) playZar_TMP->text = formatMoney(amount);
    if (s == BarSates::Barbershop_Upgrade && upgradeZar_TMP) upgradeZar_TMP->text = formatMoney(amount);
}

void ZAR::update() {
    // A language chosen on the settings tab groups the balance its own way at once, not at the
    // next purchase. A comparison a frame; the label is written only on a change.
    const std::string& group = currentWords().digitGroup_txt;
    if (group == shownGroup_) return;
    shownGroup_ = group;
    UpdateUI(Zar);
}

void ZAR::NotEnoughCurrancy() {
    playSfx("error_sfx");
    BarSates s = shopState();
    if (s == BarSates::StartDay && Zar_play_obj) Zar_play_obj->startRoutine(Zar_play_obj->flashRed());
    if (s == BarSates::Barbershop_Upgrade && Zar_Upgrade_obj)
        Zar_Upgrade_obj->startRoutine(Zar_Upgrade_obj->flashRed());
}

void ZAR::LoadZar() {
    Zar = Engine::get().settings().getFloat(SaveZarName);
    if (!std::isfinite(Zar)) {
        logLine("The stored wallet was not a number; it reads as 0");
        Zar = 0;
    }
    // Money is always whole; a hand-edited fraction is rounded as every amount is.
    Zar = RoundAmount(Zar);
}

void ZAR::SaveZar() {
    if (std::isfinite(Zar)) Engine::get().settings().setFloat(SaveZarName, Zar);
}

}  // namespace tw
