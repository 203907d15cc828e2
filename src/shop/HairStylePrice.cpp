/*
 * Looks up a price pair in an ascending table of level bands.
 */
#include "shop/HairStylePrice.h"

namespace tw {

HairStylePrice hairStylePrice(float r) {
    struct Row {
        float upTo;
        HairStylePrice price;
    };
    static const Row kRows[] = {{2, {0, 68}},       {5, {500, 75}},    {10, {750, 105}},
                                {15, {1000, 125}},  {20, {1250, 140}}, {25, {1500, 157}}};
    // Bounds are inclusive: 5 gives 500 and 75, 5.5 gives 750 and 105.
    for (const Row& row : kRows)
        if (r <= row.upTo) return row.price;
    return {1750, 175};
}

}  // namespace tw
