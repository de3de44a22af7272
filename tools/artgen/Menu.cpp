#include "Canvas.h"
#include "UiJobs.h"

namespace artgen {

void AddMenuJobs(const OutputDirs&, std::vector<ArtJob>&) {}

}  // namespace artgen
