#include "platform/Routine.h"

#include <new>

namespace tw {
namespace {

// Frames are kept by size in steps of 64 bytes; larger ones go to the heap each time. Freed
// frames wait in their step's list for the next routine of that size, so the lists hold at
// most as many frames as were ever alive at once. Routines run on the game's thread alone.
constexpr std::size_t kStep = 64;
constexpr std::size_t kSteps = 32;

struct FreeFrame {
    FreeFrame* next;
};
FreeFrame* gFree[kSteps] = {};

std::size_t stepOf(std::size_t size) { return (size + kStep - 1) / kStep; }

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
#ifndef __SANITIZE_ADDRESS__
    std::size_t step = stepOf(size);
    if (step < kSteps) {
        if (FreeFrame* f = gFree[step]) {
            gFree[step] = f->next;
            return f;
        }
        return ::operator new(step * kStep);
    }
#endif
    return ::operator new(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
#ifndef __SANITIZE_ADDRESS__
    std::size_t step = stepOf(size);
    if (step < kSteps) {
        auto* f = static_cast<FreeFrame*>(frame);
        f->next = gFree[step];
        gFree[step] = f;
        return;
    }
#endif
    ::operator delete(frame);
}

}  // namespace tw
