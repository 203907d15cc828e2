#pragma once
// Allocations made through new in this test program so far, for checks that a path allocates
// nothing. Counting is left to the sanitizers' own allocator in their builds, where
// `countsAllocations()` is false.
namespace tw::test {

long allocationsSoFar();
bool countsAllocations();

}  // namespace tw::test
