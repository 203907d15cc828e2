// The clock rule both real loops (window and browser) share: whole 60 Hz steps paid out of
// banked real time, whatever the display's rate, with a stall neither replayed in a burst nor
// lost below a step.
#include "platform/FixedSteps.h"

#include <gtest/gtest.h>

#include <vector>

using tw::FixedSteps;

namespace {
struct Case {
    const char* what;
    double frame;  // real seconds between calls
    int calls;
    int steps;     // total steps taken over all calls
};
}  // namespace

TEST(FixedSteps, PaysOutWholeStepsOfBankedTimeAtAnyDisplayRate) {
    const double s = FixedSteps::kStep;
    const std::vector<Case> cases = {
        // The first call steps at once, then one step per 60 Hz frame.
        {"60 Hz", s, 60, 61},
        // A 120 Hz display steps every other frame: same game speed.
        {"120 Hz", s / 2, 120, 61},
        {"30 Hz", s * 2, 30, 61},
        // Frames a little long or short still add up to the same steps.
        {"59.9 Hz", 1.0 / 59.9, 599, 1 + 600},  // ten seconds of real time
    };
    for (auto& c : cases) {
        FixedSteps clock;
        int total = 0;
        for (int i = 0; i < c.calls; ++i) total += clock.due(c.frame);
        EXPECT_NEAR(total, c.steps, 1) << c.what;
        EXPECT_GT(clock.untilNextStep(), 0) << c.what;
        EXPECT_LE(clock.untilNextStep(), s + 1e-12) << c.what;
    }
}

TEST(FixedSteps, AStallIsCaughtUpOnlyAFewStepsAndABackwardClockCountsAsNothing) {
    FixedSteps clock;
    clock.due(0);
    EXPECT_EQ(clock.due(3.0), FixedSteps::kMaxStepsPerFrame);  // a tab come back after seconds
    EXPECT_LE(clock.due(0), 1);                                 // no burst after it
    EXPECT_EQ(clock.due(-5.0), 0);
    clock.reset();  // a pause owes nothing
    EXPECT_EQ(clock.due(FixedSteps::kStep * 0.5), 0);
    EXPECT_EQ(clock.due(FixedSteps::kStep * 0.5), 1);
}
