/*
 * Decodes an Ogg Vorbis file to PCM and reduces a clip to loudness, level, brightness and
 * loop-seam figures. Measure works from two shared series: K-weighted power per sample frame,
 * which feeds gated loudness, per-second loudness and the seam's loudness step, and windowed
 * spectra, which feed the spectral centroids. Choosing kMusic blocks also makes Measure treat the
 * clip as a loop when filtering. The two movement functions run afterwards on per-second series
 * like those Measure fills.
 */
#include "AudioMeasure.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <complex>

namespace artgen::sound {

namespace {

constexpr double kPiD = 3.14159265358979323846;
constexpr double kFloorLufs = -70.0;

// A second-order filter whose coefficients are already divided by a0. It carries its own history,
// so each channel needs a fresh instance.
struct Iir2 {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double Process(double x) {
    double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // The older samples must shift first: setting x1 before x2 would lose the previous input.
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
  }
};

// The two stages of the K-weighting, designed for any sample rate from their analogue
// prototypes.
Iir2 Shelf(int rate) {
  const double f0 = 1681.974450955533, g = 3.999843853973347, q = 0.7071752369554196;
  // The tangent prewarps the corner, so the bilinear transform puts it at f0 whatever the sample
  // rate.
  const double k = std::tan(kPiD * f0 / rate), vh = std::pow(10.0, g / 20.0);
  const double vb = std::pow(vh, 0.4996667741545416), a0 = 1.0 + k / q + k * k;
  return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
          2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}
Iir2 LowCut(int rate) {
  const double f0 = 38.13547087602444, q = 0.5003270373238773;
  const double k = std::tan(kPiD * f0 / rate), a0 = 1.0 + k / q + k * k;
  // The numerator 1, -2, 1 sums to zero, so a constant offset is removed completely.
  return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// K-weighted squares summed over channels, one value per frame. A loop is filtered twice
// round so the filters start in the state its end leaves them in.
std::vector<double> WeightedPower(const PcmClip& clip, bool loops) {
  const size_t n = clip.Frames();
  std::vector<double> p(n, 0.0);
  for (const auto& ch : clip.channels) {
    Iir2 a = Shelf(clip.rate), b = LowCut(clip.rate);
    // Pass 0 runs for loops only and just settles the filters; power is collected in pass 1 alone.
    for (int pass = loops ? 0 : 1; pass < 2; ++pass) {
      for (size_t i = 0; i < n; ++i) {
        double y = b.Process(a.Process(ch[i]));
        if (pass == 1) p[i] += y * y;
      }
    }
  }
  return p;
}

double ToLufs(double meanSquare) {
  return meanSquare > 0 ? std::max(kFloorLufs, -0.691 + 10.0 * std::log10(meanSquare)) : kFloorLufs;
}
// Undoes ToLufs above the floor; a value at the floor comes back as a tiny positive power, not
// zero.
double FromLufs(double lufs) { return std::pow(10.0, (lufs + 0.691) / 10.0); }

// Loudness from overlapping blocks in two gating steps, so that quiet passages do not drag the
// figure down.
double Gated(const std::vector<double>& power, int rate, LoudnessBlocks blocks) {
  const size_t n = power.size();
  if (n == 0) return kFloorLufs;
  // At 48000 Hz a kMusic block is 19200 frames with a hop of 4800. A clip shorter than that
  // becomes one block of its own length.
  const size_t block = std::min(n, static_cast<size_t>(rate * (blocks == LoudnessBlocks::kMusic ? 0.4 : 0.1)));
  const size_t hop = std::max<size_t>(1, block / 4);
  // Running sums give each block's mean with one subtraction, however long the block is.
  std::vector<double> prefix(n + 1, 0.0);
  for (size_t i = 0; i < n; ++i) prefix[i + 1] = prefix[i] + power[i];
  std::vector<double> ms;
  for (size_t s = 0; s + block <= n; s += hop) ms.push_back((prefix[s + block] - prefix[s]) / block);
  auto meanAbove = [&](double gate) {
    double sum = 0;
    int count = 0;
    for (double m : ms) {
      if (ToLufs(m) > gate) sum += m, ++count;
    }
    return count ? sum / count : 0.0;
  };
  const double ungated = meanAbove(kFloorLufs);
  if (ungated <= 0) return kFloorLufs;
  // Equal numbers of blocks at -20 and -40 LUFS average about -23, which puts the gate near -33;
  // the quiet ones drop out and the result is -20.
  return ToLufs(meanAbove(ToLufs(ungated) - 10.0));
}

constexpr size_t kFftSize = 2048;

// In-place radix-2 FFT of kFftSize points, twiddles from one table.
void Fft(std::vector<std::complex<double>>& a) {
  // The size of `a` must be a power of two no larger than kFftSize, because shorter stages stride
  // through this table.
  static const std::vector<std::complex<double>> twiddle = [] {
    std::vector<std::complex<double>> t(kFftSize / 2);
    for (size_t k = 0; k < t.size(); ++k) t[k] = std::polar(1.0, -2.0 * kPiD * k / kFftSize);
    return t;
  }();
  const size_t n = a.size();
  // Bit-reversal reordering, which the butterflies below rely on; index 1 trades places with 1024.
  // Testing i < j swaps each pair once.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const size_t step = kFftSize / len;
    for (size_t i = 0; i < n; i += len) {
      for (size_t k = 0; k < len / 2; ++k) {
        const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * twiddle[k * step];
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

// One analysis frame: its centroid and its energy (the weight it carries).
struct Frame {
  // Not wrapped to the clip length, so Weighted can compare it with the range it was asked for.
  long start;
  double centroid, energy;
};

// Hann frames every half frame from `from` while they start before from + count (at least
// one), circular when `loops`, else only frames lying inside the clip.
std::vector<Frame> Frames(const PcmClip& clip, long from, long count, bool loops) {
  std::vector<Frame> out;
  const long n = static_cast<long>(clip.Frames()), size = static_cast<long>(kFftSize);
  if (n == 0) return out;
  static const std::vector<double> hann = [] {
    std::vector<double> w(kFftSize);
    for (size_t i = 0; i < kFftSize; ++i) w[i] = 0.5 - 0.5 * std::cos(2.0 * kPiD * i / kFftSize);
    return w;
  }();
  std::vector<std::complex<double>> a(kFftSize);
  std::vector<double> mag(kFftSize / 2);
  // A window must also end by from + count: a count of 5000 gives starts at 0, 1024 and 2048. A
  // count below 2048 still gets one window.
  for (long s = from; s + size <= from + std::max(count, size); s += size / 2) {
    if (!loops && (s < 0 || s + size > n)) continue;
    std::fill(mag.begin(), mag.end(), 0.0);
    for (const auto& ch : clip.channels) {
      for (long i = 0; i < size; ++i) a[i] = ch[((s + i) % n + n) % n] * hann[i];
      Fft(a);
      // Magnitudes are added after the transform, so channels in opposite phase do not cancel. Bin
      // 0 is left out to keep a constant offset from pulling the centroid down.
      for (size_t k = 1; k < kFftSize / 2; ++k) mag[k] += std::abs(a[k]);
    }
    double fm = 0, m = 0, e = 0;
    for (size_t k = 1; k < kFftSize / 2; ++k) {
      fm += static_cast<double>(k) * clip.rate / kFftSize * mag[k];
      m += mag[k];
      e += mag[k] * mag[k];
    }
    // Near-silent frames are dropped, which also keeps the division away from zero.
    if (m > 1e-9) out.push_back({s, fm / m, e});
  }
  return out;
}

// Energy-weighted mean over frames starting in [from, to); 0 means no frame qualified.
double Weighted(const std::vector<Frame>& frames, long from, long to) {
  double num = 0, den = 0;
  for (const Frame& f : frames) {
    if (f.start < from || f.start >= to) continue;
    num += f.centroid * f.energy;
    den += f.energy;
  }
  return den > 0 ? num / den : 0.0;
}

double Centroid(const PcmClip& clip, long from, long count, bool loops) {
  // The minimum of 1 keeps the range from being empty when count is 0, as happens at the seam of a
  // one-frame clip.
  return Weighted(Frames(clip, from, count, loops), from, from + std::max<long>(count, 1));
}

double PowerMean(const std::vector<double>& p, long from, long count, bool loops) {
  const long n = static_cast<long>(p.size());
  double s = 0;
  long used = 0;
  for (long i = from; i < from + count; ++i) {
    if (!loops && (i < 0 || i >= n)) continue;
    s += p[((i % n) + n) % n];
    ++used;
  }
  return used ? s / used : 0.0;
}

}  // namespace

PcmClip DecodeOgg(const std::filesystem::path& path) {
  PcmClip clip;
  OggVorbis_File vf;
  // A failed open returns the empty clip, for which Measure gives default figures.
  if (ov_fopen(path.string().c_str(), &vf) != 0) return clip;
  const vorbis_info* vi = ov_info(&vf, -1);
  clip.rate = static_cast<int>(vi->rate);
  clip.channels.resize(vi->channels);
  float** pcm;
  int section;
  long got;
  while ((got = ov_read_float(&vf, &pcm, 4096, &section)) > 0) {
    // `got` counts samples per channel. The buffers belong to the decoder, so they are copied out
    // before the next read.
    for (size_t c = 0; c < clip.channels.size(); ++c)
      clip.channels[c].insert(clip.channels[c].end(), pcm[c], pcm[c] + got);
  }
  ov_clear(&vf);
  return clip;
}

double IntegratedLufs(const PcmClip& clip, LoudnessBlocks blocks) {
  // Filters start from rest here even for kMusic, so the result can differ slightly from Measure's
  // on a loop.
  return Gated(WeightedPower(clip, false), clip.rate, blocks);
}

double IntegratedLufs(const std::vector<float>& mono, LoudnessBlocks blocks) {
  PcmClip clip;
  clip.channels.push_back(mono);
  return IntegratedLufs(clip, blocks);
}

AudioFigures Measure(const PcmClip& clip, LoudnessBlocks blocks) {
  AudioFigures f;
  const long n = static_cast<long>(clip.Frames());
  if (n == 0) return f;
  const bool loops = blocks == LoudnessBlocks::kMusic;
  f.seconds = clip.Seconds();
  const std::vector<double> power = WeightedPower(clip, loops);
  f.integratedLufs = Gated(power, clip.rate, blocks);

  double sq = 0, peak = 0;
  // Staying at -1 makes a wholly silent clip report its full length as trailing silence.
  long lastLoud = -1;
  const double silence = std::pow(10.0, -60.0 / 20.0);
  for (const auto& ch : clip.channels) {
    for (long i = 0; i < n; ++i) {
      const double a = std::abs(ch[i]);
      sq += a * a;
      peak = std::max(peak, a);
      if (a > silence) lastLoud = std::max(lastLoud, i);
    }
  }
  // The lower limits here and on the peak hold digital silence at -200 dB instead of minus
  // infinity.
  f.rmsDbfs = 10.0 * std::log10(std::max(1e-20, sq / (n * static_cast<double>(clip.channels.size()))));
  f.peakDbfs = 20.0 * std::log10(std::max(1e-10, peak));
  f.trailingSilence = static_cast<double>(n - 1 - lastLoud) / clip.rate;
  const std::vector<Frame> frames = Frames(clip, 0, n, false);
  f.centroidHz = Weighted(frames, 0, n);

  for (long s = 0; s < n; s += clip.rate) {
    const long len = std::min<long>(clip.rate, n - s);
    // A clip of 10.4 seconds gives 10 entries, one of 10.6 gives 11.
    if (len < clip.rate / 2) break;  // a last fraction of a second is no second
    f.perSecondLufs.push_back(ToLufs(PowerMean(power, s, len, false)));
    f.perSecondCentroidHz.push_back(Weighted(frames, s, s + clip.rate));
  }

  // The seam, as if the file looped.
  std::vector<double> steps;
  for (const auto& ch : clip.channels) {
    f.seam.jump = std::max(f.seam.jump, static_cast<double>(std::abs(ch[0] - ch[n - 1])));
    for (long i = 1; i < n; ++i) steps.push_back(std::abs(ch[i] - ch[i - 1]));
  }
  if (!steps.empty()) {
    // The 99.9th percentile of ordinary sample steps is the yardstick, so a few extreme clicks do
    // not hide a bad seam.
    const size_t k = std::min(steps.size() - 1, static_cast<size_t>(0.999 * steps.size()));
    std::nth_element(steps.begin(), steps.begin() + k, steps.end());
    f.seam.jumpRatio = steps[k] > 0 ? f.seam.jump / steps[k] : 0.0;
  }
  // At most a second on either side, and never more than half the clip, so the two stretches do
  // not overlap.
  const long half = std::min<long>(n / 2, clip.rate);
  // Positive when the start is louder than the end.
  f.seam.loudnessStep =
      ToLufs(PowerMean(power, 0, half, true)) - ToLufs(PowerMean(power, n - half, half, true));
  const double before = Centroid(clip, n - half, half, true), after = Centroid(clip, 0, half, true);
  f.seam.centroidRatio = before > 0 ? after / before : 1.0;
  return f;
}

namespace {
// Power means of every `seconds`-long stretch (circular for a loop), as LUFS.
std::vector<double> Stretches(const std::vector<double>& v, int seconds, bool loops, bool asPower) {
  std::vector<double> out;
  const int n = static_cast<int>(v.size());
  if (n < seconds || seconds < 1) return out;
  // Ten values in stretches of 4 give 10 starts in a loop, otherwise 7.
  const int starts = loops ? n : n - seconds + 1;
  for (int s = 0; s < starts; ++s) {
    double sum = 0;
    // Loudness is averaged as power: -10 and -20 LUFS give about -12.6, not -15. Centroids take a
    // plain mean.
    for (int i = s; i < s + seconds; ++i) sum += asPower ? FromLufs(v[i % n]) : v[i % n];
    out.push_back(asPower ? ToLufs(sum / seconds) : sum / seconds);
  }
  return out;
}
}  // namespace

double SectionMovement(const std::vector<double>& perSecondLufs, int seconds, bool loops) {
  const std::vector<double> s = Stretches(perSecondLufs, seconds, loops, true);
  if (s.empty()) return 0;
  return *std::max_element(s.begin(), s.end()) - *std::min_element(s.begin(), s.end());
}

double CentroidMovement(const std::vector<double>& perSecondCentroidHz, int seconds, bool loops) {
  const std::vector<double> s = Stretches(perSecondCentroidHz, seconds, loops, false);
  // 1 is the neutral ratio, used when there are too few seconds or the lowest stretch is 0.
  if (s.empty()) return 1;
  const double lo = *std::min_element(s.begin(), s.end());
  return lo > 0 ? *std::max_element(s.begin(), s.end()) / lo : 1;
}

}  // namespace artgen::sound
