// The sound module of artgen: one job per effect file and per music track.
#include "ArtJob.h"
#include "Music.h"
#include "OggWriter.h"
#include "SoundTable.h"

namespace artgen {

namespace {
// Vorbis quality: effects are tiny anyway, the music is what weighs.
constexpr float kEffectQuality = 0.4f;
constexpr float kMusicQuality = 0.3f;
}  // namespace

std::vector<ArtJob> SoundJobs(const OutputDirs& out) {
  using namespace sound;
  std::vector<ArtJob> jobs;
  // Long tracks first, so the pool never waits on one at the end.
  for (const TrackDesign& track : TrackTable()) {
    const std::filesystem::path path = out.music / track.file;
    jobs.push_back({"music " + track.file, [path, track] {
                      StereoBuffer b = track.loops ? RenderTrack(track) : RenderWinJingle();
                      WriteOggStereo(path, b.left, b.right, kMusicQuality, HashName(track.file.c_str()));
                    }});
  }
  for (const EffectEntry& e : EffectTable()) {
    const std::filesystem::path path = out.sounds / (e.id + ".ogg");
    jobs.push_back({"sound " + e.id,
                    [path, &e] { WriteOggMono(path, e.render(), kEffectQuality, HashName(e.id.c_str())); }});
  }
  return jobs;
}

}  // namespace artgen
