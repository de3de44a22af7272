#pragma once
// Runs a load out of memory for real: lowers this process's address-space limit to what it maps
// now plus `headroom` bytes. Meant for the child of a death test, which ends with the test.
// AddressSanitizer maps terabytes of shadow memory up front, so its builds cannot use a limit.
#include <sys/resource.h>

#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <string>

namespace karvo::test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSpaceLimitWorks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSpaceLimitWorks = false;
#else
inline constexpr bool kAddressSpaceLimitWorks = true;
#endif
#else
inline constexpr bool kAddressSpaceLimitWorks = true;
#endif

inline bool LimitAddressSpace(std::size_t headroom) {
  std::ifstream status("/proc/self/status");
  std::size_t mappedKb = 0;
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmSize:", 0) == 0) mappedKb = std::strtoull(line.c_str() + 7, nullptr, 10);
  if (mappedKb == 0) return false;
  const rlimit limit{mappedKb * 1024 + headroom, mappedKb * 1024 + headroom};
  return ::setrlimit(RLIMIT_AS, &limit) == 0;
}

}  // namespace karvo::test
