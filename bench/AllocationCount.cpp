// karvo-bench's global operator new counts every heap allocation, so a run can report how many
// its ticks made. Kept alone in its file: replacing the allocation functions is program-wide.
#include <atomic>
#include <cstdlib>
#include <new>

#include "AllocationCount.h"

namespace {
std::atomic<long long> gAllocations{0};
std::atomic<bool> gTrap{false};

void* Allocate(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (gTrap.load(std::memory_order_relaxed)) __builtin_trap();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace

void karvo::bench::TrapAllocations(bool on) { gTrap.store(on); }

long long karvo::bench::AllocationsSoFar() { return gAllocations.load(std::memory_order_relaxed); }

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
