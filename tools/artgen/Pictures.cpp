// The picture module of the top-level folder: collects the jobs of the UI picture files.
#include "ArtJob.h"
#include "UiJobs.h"

namespace artgen {

std::vector<ArtJob> PictureJobs(const OutputDirs& out) {
  std::vector<ArtJob> jobs;
  for (auto* add : {&AddFontJobs, &AddWidgetJobs, &AddWindowJobs, &AddMenuJobs, &AddLogoJobs, &AddGameUiJobs,
                    &AddMiniGameFrameJobs})
    (*add)(out, jobs);
  return jobs;
}

}  // namespace artgen
