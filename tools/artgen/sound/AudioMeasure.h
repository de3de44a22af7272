#pragma once
// The sound meter: reads what the build ships (Ogg Vorbis files, decoded with libvorbisfile)
// or a rendered buffer, and reports what a mixing engineer would look at.
//
// Loudness is K-weighted (the broadcast loudness curve: a high shelf around 1.7 kHz and a
// low cut at 38 Hz) mean square, summed over channels, in LUFS: -0.691 + 10 log10(sum).
// A full-scale 1 kHz sine in one channel reads -3.0 LUFS; -20 dBFS reads -23.0.
//  - Integrated loudness gates blocks at -70 LUFS and then at 10 LU below the ungated mean,
//    so silence around a sound does not lower it. Music uses 400 ms blocks with 75 % overlap;
//    effects, many shorter than that, use 100 ms blocks (a sound shorter than one block is
//    one block), so a 50 ms tick reads about 3 LU under its steady level, as the ear hears it.
//  - Per-second loudness is each whole second, K-weighted; seconds quieter than -70 LUFS
//    read -70.
// The spectral centroid is the magnitude-weighted mean frequency of 2048-point Hann frames,
// each frame weighted by its energy, so quiet frames do not pull it around.
// The seam figures treat a file as a loop: the jump from the last sample to the first
// against the file's own sample-to-sample steps, and the loudness and centroid of the
// second before the end against the second after the start.
#include <filesystem>
#include <string>
#include <vector>

namespace artgen::sound {

struct PcmClip {
  int rate = 44100;
  std::vector<std::vector<float>> channels;  // equally long
  size_t Frames() const { return channels.empty() ? 0 : channels[0].size(); }
  double Seconds() const { return rate > 0 ? static_cast<double>(Frames()) / rate : 0.0; }
};

// Decodes an Ogg Vorbis file; an unreadable file gives an empty clip.
PcmClip DecodeOgg(const std::filesystem::path& path);

struct SeamFigures {
  double jump = 0;           // largest |first - last| over the channels
  double jumpRatio = 0;      // jump / the 99.9th percentile of the file's own steps
  double loudnessStep = 0;   // LU: the first second minus the last
  double centroidRatio = 1;  // centroid of the first second / that of the last
};

struct AudioFigures {
  double seconds = 0;
  double integratedLufs = -70;
  double rmsDbfs = -100;  // plain RMS over the whole file and all channels
  double peakDbfs = -100;
  double centroidHz = 0;
  double trailingSilence = 0;  // seconds at the end below -60 dBFS
  std::vector<double> perSecondLufs;
  std::vector<double> perSecondCentroidHz;
  SeamFigures seam;
};

enum class LoudnessBlocks { kMusic, kEffect };

AudioFigures Measure(const PcmClip& clip, LoudnessBlocks blocks);
// Integrated loudness alone (the leveller of the effects uses it on its float buffers).
double IntegratedLufs(const PcmClip& clip, LoudnessBlocks blocks);
double IntegratedLufs(const std::vector<float>& mono, LoudnessBlocks blocks);

// How far the loudest stretch of `seconds` lies above the quietest, in LU: the spread
// between sections, read from the per-second loudness averaged (in power) over each stretch,
// taken circularly for a loop. 0 when the file is shorter than the stretch.
double SectionMovement(const std::vector<double>& perSecondLufs, int seconds, bool loops);
// The same for the centroid: the brightest stretch over the darkest, as a ratio.
double CentroidMovement(const std::vector<double>& perSecondCentroidHz, int seconds, bool loops);

}  // namespace artgen::sound
