#pragma once
// The four pages of the shop panel.
namespace tw {

enum class whichShop { Shop = 0, HairStyles = 1, Tools = 2, Chairs = 3 };

inline const char* toString(whichShop s) {
    switch (s) {
        case whichShop::Shop: return "Shop";
        case whichShop::HairStyles: return "HairStyles";
        case whichShop::Tools: return "Tools";
        case whichShop::Chairs: return "Chairs";
    }
    return "?";
}

}  // namespace tw
