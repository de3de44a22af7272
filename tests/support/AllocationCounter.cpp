// The replaced global allocation functions of this test program. Kept alone in their file so
// the compiler never sees them inlined next to the standard ones.
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> gCounting{false};
std::atomic<int> gAllocations{0};
}  // namespace

void* operator new(std::size_t size) {
  if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace karvo::test {

void StartCountingAllocations() {
  gAllocations = 0;
  gCounting = true;
}

int StopCountingAllocations() {
  gCounting = false;
  return gAllocations;
}

int TAllocationCount::Allocations() const { return gAllocations; }

}  // namespace karvo::test
