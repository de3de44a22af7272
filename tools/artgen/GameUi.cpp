#include "Canvas.h"
#include "UiJobs.h"

namespace artgen {

void AddGameUiJobs(const OutputDirs&, std::vector<ArtJob>&) {}

}  // namespace artgen
