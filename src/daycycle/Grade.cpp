/*
 * Keeps a sum of customer grades and a count of customers, and turns their ratio into a rounded
 * percentage and a letter on every update. StartUP loads the pair from the settings store and
 * addDay grows it in memory only. SaveGradeData and ResetGrade write it back, so a day added
 * without a save is gone after the next StartUP.
 */
#include "daycycle/Grade.h"

#include <algorithm>
#include <cmath>

#include "daycycle/ZAR.h"
#include "persistence/StoredRanges.h"
#include "frontend/setLanguage.h"
#include "platform/Engine.h"
#include "platform/Ui.h"

namespace tw {


// The score is rounded before any comparison: 79.5 becomes 80 and earns an A, and 100.4 still
// passes a top of 100.
std::string gradeLetter(float score, float top, const std::string& fail, const std::string& unchanged) {
    if (!std::isfinite(score)) return unchanged;
    float s = ZAR::RoundAmount(score);
    if (s > top) return unchanged;
    if (s >= 80) return "A";
    if (s >= 70) return "B";
    if (s >= 60) return "C";
    if (s >= 50) return "D";
    if (s >= 40) return "E";
    return fail;
}

std::string Grade::CalStoreGrade(float score, const std::string& unchanged) {
    return gradeLetter(score, 100, "F", unchanged);
}

void Grade::update() {
    if (gradeHeader_TMP) gradeHeader_TMP->text = currentWords().grade;
    // With no customers counted the division is skipped and the last percentage stands.
    if (TotalGrade != 0) {
        float score = ZAR::RoundAmount(currentGrade / static_cast<float>(TotalGrade) * 100.0f);
        if (std::isfinite(score)) storeGrade_val = score;
    }
    letter = CalStoreGrade(storeGrade_val, letter);
    if (Grade_TMP) Grade_TMP->text = letter;
}

void Grade::StartUP() {
    auto& store = Engine::get().settings();
    TotalGrade = std::clamp(store.getInt(SaveTotalGrade), 0, ranges::kMaxGradedCustomers);
    currentGrade = store.getFloat(SaveCurrentGrade);
    if (!std::isfinite(currentGrade) || currentGrade < 0) currentGrade = 0;
    // No customer grades above 1, so the sum cannot pass the count.
    currentGrade = std::min(currentGrade, static_cast<float>(TotalGrade));
}

void Grade::addDay(float grades, int customers) {
    if (std::isfinite(grades)) currentGrade += grades;
    // Added as long long so the sum cannot overflow int before the clamp.
    TotalGrade = static_cast<int>(std::clamp<long long>(static_cast<long long>(TotalGrade) + customers, 0,
                                                        ranges::kMaxGradedCustomers));
}

void Grade::ResetGrade() {
    // 6 out of 10 gives 60 percent, a C.
    TotalGrade = 10;
    currentGrade = 6;
    SaveGradeData();
}

void Grade::SaveGradeData() {
    auto& store = Engine::get().settings();
    store.setInt(SaveTotalGrade, TotalGrade);
    if (std::isfinite(currentGrade)) store.setFloat(SaveCurrentGrade, currentGrade);
}

}  // namespace tw
