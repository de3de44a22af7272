#include "Canvas.h"
#include "UiJobs.h"

namespace artgen {

void AddWindowJobs(const OutputDirs&, std::vector<ArtJob>&) {}

}  // namespace artgen
