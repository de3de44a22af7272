#pragma once
// Heap allocations made through operator new since the program started (see AllocationCount.cpp).
namespace karvo::bench {
long long AllocationsSoFar();
}
