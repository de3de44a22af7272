#include "Canvas.h"
#include "UiJobs.h"

namespace artgen {

void AddMiniGameFrameJobs(const OutputDirs&, std::vector<ArtJob>&) {}

}  // namespace artgen
