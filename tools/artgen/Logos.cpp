#include "Canvas.h"
#include "UiJobs.h"

namespace artgen {

void AddLogoJobs(const OutputDirs&, std::vector<ArtJob>&) {}

}  // namespace artgen
