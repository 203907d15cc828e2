#pragma once
// The shop's overall grade over all days: the sum of the customers' grades over the number of
// customers, as a whole-number percentage and a letter. It drives how often customers arrive.
#include <string>

#include "platform/Component.h"
#include "platform/InstanceSlot.h"

namespace tw {

class TextLabel;

// The letter of a whole-number score: A from 80 up to `top`, then B, C, D, E by tens, and
// `fail` at 39 or less; above `top` or not a number the letter stays `unchanged`.
std::string gradeLetter(float score, float top, const std::string& fail, const std::string& unchanged);

class Grade : public Component, public InstanceSlot<Grade> {
public:
    using InstanceSlot<Grade>::GET;
    int TotalGrade = 10;       // customers counted
    float currentGrade = 6;    // sum of their grades
    float storeGrade_val = 60;
    std::string SaveTotalGrade = "SaveTotalGrade";
    std::string SaveCurrentGrade = "SaveCurrentGrade";
    std::string letter = "C";
    TextLabel* Grade_TMP = nullptr;
    TextLabel* gradeHeader_TMP = nullptr;

    // Reads the grades so far from the store, held in range.
    void StartUP();
    // Adds a day's customers and the sum of their grades, the count held in range.
    void addDay(float grades, int customers);
    void ResetGrade();
    void SaveGradeData();
    // The shop letter of a score; a score above 100 or not a number leaves it unchanged.
    static std::string CalStoreGrade(float score, const std::string& unchanged);

protected:
    void awake() override { claimSlot(); }
    void update() override;
    void onDestroy() override {
        releaseSlot();
    }
};

}  // namespace tw
