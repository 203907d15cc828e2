#pragma once
// Every key of the settings store, in one place. Each owner reads and writes its own keys;
// the texts here are fixed for good, since changing one would lose the players' progress.
#include <string>

namespace tw::keys {

// Player progress.
inline const std::string SaveTotalZar = "SaveTotalZar";          // float, wallet
inline const std::string SavePlayerLVl = "SavePlayerLVl";        // int, player level
inline const std::string SavePlayerXP = "SavePlayerXP";          // float, experience
inline const std::string SaveCurrentDay = "SaveCurrentDay";      // int, day counter
inline const std::string SaveGameMode = "SaveGameMode";          // int, 0 manual, 1 automatic
// Grades and the game itself.
inline const std::string SaveTotalGrade = "SaveTotalGrade";      // int, customers in the shop grade
inline const std::string SaveCurrentGrade = "SaveCurrentGrade";  // float, sum of their grades
inline const std::string SaveDaysGrade = "SaveDaysGrade";        // float, last day's score
inline const std::string isNewGame = "isNewGame";                // int, 1 once a game exists
// Front end and social.
inline const std::string TW_lang = "TW_lang";                    // int, language 0..6
inline const std::string AgreementCheck = "Trimsworth2AgreementCheck";  // string, the key itself
// int, 1 when the age given at the agreement was under 14; the age itself is never kept.
inline const std::string ChildDirected = "Trimsworth2ChildDirected";
inline const std::string SaveReviewUS = "SaveReviewUS";          // int, review prompt shown
inline const std::string saveCAP = "saveCAP";                    // int, random-hairstyle adverts watched
inline const std::string SaveCatalogSlots = "SaveCatalogSlots";  // int, open catalogue slots

// Barber characters: "S" + name + field, and name + " hasbeenUsed".
inline std::string barberKey(const std::string& name, const std::string& field) {
    return "S" + name + field;  // field: LVL, XP, SkillPoints, RespecSkillPoints, MasterCutter, Charisma, Untangled
}
inline std::string barberUsed(const std::string& name) { return name + " hasbeenUsed"; }
// Chairs: "SWC" / "SBS" + number + "LVL" / "isUnlocked".
inline std::string waitChairLevel(int n) { return "SWC" + std::to_string(n) + "LVL"; }
inline std::string waitChairUnlocked(int n) { return "SWC" + std::to_string(n) + "isUnlocked"; }
inline std::string barberChairLevel(int n) { return "SBS" + std::to_string(n) + "LVL"; }
inline std::string barberChairUnlocked(int n) { return "SBS" + std::to_string(n) + "isUnlocked"; }
// Tools: one level key each.
inline std::string toolLevel(const std::string& toolName) { return "STool" + toolName + "LVL"; }
// Hairstyles and the catalogue.
inline std::string hairStyleUnlocked(int id) { return "SHairStyle" + std::to_string(id) + "isUnlocked"; }
inline std::string rewardHairStyleUnlocked(int id) { return "SHairStyleReward" + std::to_string(id) + "isUnlocked"; }
inline std::string cataSlot(int n) { return "CataSlot" + std::to_string(n); }
// Decorations.
inline std::string decorationManager(const std::string& objectName) { return "S" + objectName + "Manager"; }
inline std::string decorationUnlocked(const std::string& objectName) { return "S" + objectName + "isUnlocked"; }

}  // namespace tw::keys
