#include "Canvas.h"
#include "UiJobs.h"

namespace artgen {

void AddFontJobs(const OutputDirs&, std::vector<ArtJob>&) {}

}  // namespace artgen
