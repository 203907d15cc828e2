/*
 * Reads the counting allocator's running total and whether this build counts at all.
 */
#include "AllocationCount.h"

#include "platform/CountingAllocator.h"

namespace tw::test {
long allocationsSoFar() { return counting::allocations.load(std::memory_order_relaxed); }
bool countsAllocations() { return counting::kCounts; }
}  // namespace tw::test
