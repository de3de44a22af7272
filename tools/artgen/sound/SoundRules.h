#pragma once
// The house rules of the shipped sound, measured on the files themselves: every effect
// within its category's loudness window and under the peak ceiling; every day track long
// enough to not wear out, with sections a listener hears and a loop point nobody hears;
// the win jingle ending on its own ring-out rather than on dead air.
#include <filesystem>
#include <string>
#include <vector>

#include "AudioMeasure.h"
#include "SoundLevels.h"

namespace artgen::sound {

// Music rules.
inline constexpr double kDayTrackMinSeconds = 60.0;
inline constexpr double kDayTrackMaxSeconds = 90.0;
// Sections: the loudest eight seconds of a day track lie this far above its quietest
// (an intro or a break against a full chorus); and the brightest eight seconds' centroid
// this many times the darkest's (the instruments change, not only the level).
inline constexpr int kSectionSeconds = 8;
inline constexpr double kMinSectionLu = 6.0;
inline constexpr double kMinSectionCentroidRatio = 1.25;
// Seam: the jump from the last sample to the first no larger than the file's own largest
// steps, and the seconds either side of it alike in loudness and colour.
inline constexpr double kMaxSeamJumpRatio = 1.0;
inline constexpr double kMaxSeamLoudnessStep = 3.0;
inline constexpr double kMaxSeamCentroidRatio = 1.5;
// The jingle's tail: below -60 dBFS for no longer than this.
inline constexpr double kMaxJingleSilence = 0.25;

struct EffectRow {
  std::string id;
  SoundCategory category = SoundCategory::kFloor;
  AudioFigures figures;
};

struct TrackRow {
  std::string file;
  bool loops = true;
  bool dayTrack = false;  // one of the level tracks, Game1..Game6
  AudioFigures figures;
  double sectionLu = 0;         // SectionMovement over kSectionSeconds
  double sectionCentroid = 1;   // CentroidMovement over kSectionSeconds
};

// Measures the files of the effect table in `sounds` and the track table in `music`;
// a missing file measures as empty (zero seconds).
std::vector<EffectRow> MeasureEffects(const std::filesystem::path& sounds);
std::vector<TrackRow> MeasureTracks(const std::filesystem::path& music);

// What breaks the rules, one line each ("flowercut: -30.1 LUFS, floor wants -19 +-3").
std::vector<std::string> CheckEffects(const std::vector<EffectRow>& rows);
std::vector<std::string> CheckTracks(const std::vector<TrackRow>& rows);

}  // namespace artgen::sound
