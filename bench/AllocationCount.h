#pragma once
// Heap allocations made through operator new since the program started (see AllocationCount.cpp).
namespace karvo::bench {
long long AllocationsSoFar();
// Stops the program at the next allocation (for finding it in a debugger).
void TrapAllocations(bool on);
}  // namespace karvo::bench
