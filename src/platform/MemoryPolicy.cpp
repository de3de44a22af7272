#include "platform/MemoryPolicy.h"

#include <cstdlib>  // defines __GLIBC__ on glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace karvo {

void ReturnLargeBuffersToTheSystem() {
#if defined(__GLIBC__)
  // 256 KiB: the size blocks start to be mapped at by default; setting it switches the
  // adjustment off.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

}  // namespace karvo
