// "Leaves.dat" from outside bytes: loaded the way the city map loads it at start-up, then every
// point of every path is walked as a falling leaf walks it, moved by the leaves' lift, so a point
// that would overflow or a path that runs past its end is found.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "campaign/LeafPaths.h"

using namespace karvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto folder = fuzz::ScratchFolder("leaves");
  fuzz::WriteBytes(folder / "Data" / TLeafPaths::kFileName, {data, size});

  TLeafPaths paths;
  paths.Path = folder / "Data";
  int messages = 0;
  paths.OnMessage = [&messages](const std::string&) { ++messages; };
  paths.LoadFromFile();

  volatile int64_t sum = 0;
  for (int path = 0; path <= kLeafPathCount + 1; ++path) {
    const int length = paths.Length(path);
    if (length < 0 || length > kLeafPathPoints) __builtin_trap();
    for (int point = 1; point <= length + 1; ++point) {
      const TLeafPoint p = paths.Point(path, point);
      if (p.EndsPath() != (point > length)) __builtin_trap();
      if (!p.EndsPath()) sum = sum + p.X + (p.Y - 20);
    }
  }
  (void)messages;
  return 0;
}
