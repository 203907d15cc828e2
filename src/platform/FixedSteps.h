#pragma once
// The game's one clock rule: real time is banked and paid out in whole fixed 60 Hz steps,
// whatever the display's rate, in a window and in the browser alike.
#include <algorithm>

namespace tw {

class FixedSteps {
public:
    static constexpr double kStep = 1.0 / 60.0;
    // After a stall, catch up this far and let the rest go.
    static constexpr int kMaxStepsPerFrame = 5;

    // Banks `elapsedSeconds` of real time (a stall counts as a quarter second at most, a clock
    // that went backwards as nothing) and returns how many steps are due now.
    int due(double elapsedSeconds) {
        bank_ += std::clamp(elapsedSeconds, 0.0, 0.25);
        int steps = 0;
        while (bank_ >= kStep && steps < kMaxStepsPerFrame) {
            bank_ -= kStep;
            ++steps;
        }
        if (steps == kMaxStepsPerFrame) bank_ = std::min(bank_, kStep);
        return steps;
    }
    // Real time until the next step is due.
    double untilNextStep() const { return kStep - bank_; }
    // Forgets the banked time (after a pause nothing is owed).
    void reset() { bank_ = 0; }

private:
    double bank_ = kStep;  // the first frame steps at once
};

}  // namespace tw
