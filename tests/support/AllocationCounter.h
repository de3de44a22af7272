#pragma once
// Counts the allocations made through the global operator new while an object of this type
// lives (a test program that links this replaces the global operator new).

namespace karvo::test {

void StartCountingAllocations();
int StopCountingAllocations();

class TAllocationCount {
 public:
  TAllocationCount() { StartCountingAllocations(); }
  ~TAllocationCount() { StopCountingAllocations(); }
  TAllocationCount(const TAllocationCount&) = delete;
  TAllocationCount& operator=(const TAllocationCount&) = delete;
  // Allocations so far; counting goes on.
  int Allocations() const;
};

}  // namespace karvo::test
