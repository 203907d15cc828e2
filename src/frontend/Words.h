#pragma once
// One language's text table: one field per phrase shown by the game.
#include <string>
#include <vector>

namespace tw {

// The fields in their declaration order; the names are the keys of the language files.
#define TW_WORDS_FIELDS(X)                                                                     \
    X(achievements) X(attention) X(automatic) X(busy) X(barbershop) X(barberChair_txt)         \
    X(BarberButtons_txt) X(BarberButtons_Box_1_txt) X(BarberButtons_Box_2_txt) X(Bonus_txt)    \
    X(connect) X(complete) X(continue_txt) X(cancel) X(Chairs) X(charismaBarberMenu)           \
    X(customerReport) X(closed_txt) X(decorations_txt) X(coins_Box_1_txt) X(CataHeader_txt) X(CataSubHeader_txt)  \
    X(coins_Box_2_txt) X(coins_Box_3_txt) X(Catalog_Box_1_txt) X(Catalog_Box_2_txt)            \
    X(Claim_txt) X(collections_txt) X(collectionComplete_txt) X(day) X(dayCompleted_txt) X(equipment) X(gamelanguage)    \
    X(grade) X(gameMode_body_1_txt) X(gameMode_body_2_txt) X(hairstyles) X(helpTitle_txt)      \
    X(info) X(ImportantMessage) X(language) X(level) X(locked) X(loading) X(media) X(money)    \
    X(mode) X(manual) X(manual_Box_1_txt) X(manual_Box_2_txt) X(manual_Box_3_txt) X(next)      \
    X(no_txt) X(NoThanks) X(otherSkills) X(open_txt) X(play) X(playerData) X(purchase_txt)     \
    X(progress_txt) X(savingYourBarbershopData) X(saveReadOnly_txt) X(saveHeldBack_txt) X(settings) X(shop) X(social) X(sound)         \
    X(sorry_txt) X(SelectYourAge) X(tools) X(tap_txt) X(TimeLeft_txt) X(reset) X(resetText)    \
    X(request_txt) X(returnToShop_txt) X(reviewUSBody_txt) X(RateUS_txt)                       \
    X(RandomHairStyle_txt) X(reachLVL_txt) X(Reward) X(unlock) X(upgrade) X(unlocked_txt)      \
    X(waitChair_txt) X(equip_txt) X(equiped_txt) X(warningBox_txt) X(warning_txt) X(weAre_txt) X(welcome_txt) X(yes_txt)   \
    X(YourBarbershop)                                                                           \
    X(adTag_txt) X(adRewardIn_txt) X(adRewardReady_txt) X(adCollect_txt)                        \
    X(adCard1Title_txt) X(adCard1Body_txt) X(adCard2Title_txt) X(adCard2Body_txt)              \
    X(adCard3Title_txt) X(adCard3Body_txt) X(shareTitle_txt) X(shareCopied_txt)                \
    X(shareOpenFolder_txt) X(reviewTitle_txt) X(digitGroup_txt)

struct Words {
#define TW_WORDS_DECLARE(name) std::string name;
    TW_WORDS_FIELDS(TW_WORDS_DECLARE)
#undef TW_WORDS_DECLARE

    // The field names in declaration order.
    static const std::vector<std::string>& fieldNames();
    // Reads a table from a JSON object of field name to text. On a missing file, a malformed
    // file, or a missing or empty field, returns false and says which in `error`.
    static bool loadFile(const std::string& path, const std::string& languageName, Words& out,
                         std::string& error);
};

}  // namespace tw
