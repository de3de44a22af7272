// The picture module of the top-level folder: collects the jobs of the UI picture files.
#include <memory>

#include "ArtJob.h"
#include "UiJobs.h"

namespace artgen {

void AddPicture(std::vector<ArtJob>& jobs, const OutputDirs& out, const std::string& folder,
                const std::string& name, int width, int height, std::function<void(Canvas&)> draw,
                FileKind kind) {
  auto path = PicturePath(out.images, folder, name, kind == FileKind::Jpeg ? ".jpg" : ".png");
  // The job outlives this call, so the lambda copies the path, size, kind and draw function;
  // references to the parameters would dangle.
  jobs.push_back({folder.empty() ? name : folder + "/" + name, [=] {
                    Canvas c(width, height);
                    draw(c);
                    if (kind == FileKind::Jpeg)
                      c.SaveJpeg(path, 90);
                    else
                      c.SavePng(path);
                  }});
}

uint64_t SeedOf(const std::string& name) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  // Reading bytes as unsigned char stops those above 127 from sign-extending into the high bits.
  // The product wraps modulo 2^64, and an empty name returns the starting value.
  for (unsigned char ch : name) h = (h ^ ch) * 1099511628211ull;
  return h;
}

std::vector<ArtJob> PictureJobs(const OutputDirs& out) {
  std::vector<ArtJob> jobs;
  // The braced list needs one pointer type, so each adder must share the same signature; list
  // order becomes job order.
  for (auto* add :
       {&AddFontJobs, &AddWidgetJobs, &AddWindowJobs, &AddMenuJobs, &AddLogoJobs, &AddGameUiJobs,
        &AddMiniGameFrameJobs, &AddCampaignJobs, &AddHelpJobs, &AddShopJobs, &AddTrophyJobs, &AddVictoryJobs,
        &AddCutSceneJobs, &AddBoutiqueJobs, &AddFieldJobs, &AddBoostJobs, &AddStoryJobs})
    (*add)(out, jobs);
  return jobs;
}

}  // namespace artgen
