#pragma once
// The provider the advertising manager falls back on when it is given none: it never has an
// advertisement, so nothing is ever shown and no event follows.
#include <string>

#include "ads_social/AdProvider.h"

namespace tw {

class NullAdProvider final : public AdProvider {
public:
    void setChildDirected(bool on) override { childDirected = on; }
    void initialize() override { initialized = true; }
    void setRewardedHandler(Handler) override {}
    bool isRewardedLoaded() const override { return false; }
    void showRewarded(const std::string&) override {}

    bool childDirected = false;
    bool initialized = false;
};

}  // namespace tw
