// Empty stand-ins for the modules kept in sub-folders (floor/, bouquets/, sound/). They are
// weak symbols: a module's own definition replaces its stand-in at link time, so artgen
// builds and runs whichever modules exist yet.
#include "ArtJob.h"

namespace artgen {

__attribute__((weak)) std::vector<ArtJob> FloorJobs(const OutputDirs&) { return {}; }
__attribute__((weak)) std::vector<ArtJob> BouquetJobs(const OutputDirs&) { return {}; }
__attribute__((weak)) std::vector<ArtJob> SoundJobs(const OutputDirs&) { return {}; }

}  // namespace artgen
