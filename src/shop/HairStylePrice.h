#pragma once
// What a hairstyle costs, by the player level it asks for: the price to unlock it in the shop and
// the base price a customer pays for its haircut, in bands of levels.
namespace tw {

struct HairStylePrice {
    int UnlockPrice;
    int HairCutCost;
};
HairStylePrice hairStylePrice(float UnlockReq);

}  // namespace tw
