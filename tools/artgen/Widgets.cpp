#include "Canvas.h"
#include "UiJobs.h"

namespace artgen {

void AddWidgetJobs(const OutputDirs&, std::vector<ArtJob>&) {}

}  // namespace artgen
