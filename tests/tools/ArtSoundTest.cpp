// The generated sound effects and music: every file the game asks for exists and decodes,
// effects are short and click-free, tracks have their lengths and loop without a seam.
#include <gtest/gtest.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ArtJob.h"
#include "sound/Music.h"
#include "sound/SoundTable.h"

namespace fs = std::filesystem;

namespace {

struct Decoded {
  int channels = 0;
  long rate = 0;
  std::vector<std::vector<float>> ch;
  double Seconds() const { return ch.empty() ? 0.0 : static_cast<double>(ch[0].size()) / rate; }
};

Decoded Decode(const fs::path& path) {
  Decoded d;
  OggVorbis_File vf;
  if (ov_fopen(path.string().c_str(), &vf) != 0) return d;
  vorbis_info* vi = ov_info(&vf, -1);
  d.channels = vi->channels;
  d.rate = vi->rate;
  d.ch.resize(d.channels);
  float** pcm;
  int section;
  long n;
  while ((n = ov_read_float(&vf, &pcm, 4096, &section)) > 0) {
    for (int c = 0; c < d.channels; ++c) d.ch[c].insert(d.ch[c].end(), pcm[c], pcm[c] + n);
  }
  ov_clear(&vf);
  return d;
}

double Rms(const std::vector<float>& x, size_t from, size_t count) {
  double s = 0;
  for (size_t i = from; i < from + count; ++i) s += static_cast<double>(x[i]) * x[i];
  return std::sqrt(s / static_cast<double>(count));
}

void RunJobs(std::vector<artgen::ArtJob> jobs) {
  std::atomic<size_t> next{0};
  std::mutex errorsMutex;
  std::vector<std::string> errors;
  auto worker = [&] {
    for (size_t i; (i = next++) < jobs.size();) {
      try {
        jobs[i].run();
      } catch (const std::exception& e) {
        std::lock_guard<std::mutex> lock(errorsMutex);
        errors.push_back(jobs[i].name + ": " + e.what());
      }
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < std::max(2u, std::thread::hardware_concurrency()); ++t) pool.emplace_back(worker);
  for (auto& t : pool) t.join();
  for (const std::string& e : errors) ADD_FAILURE() << e;
}

std::vector<char> Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Rough pitch of the loudest 80 ms, by autocorrelation over 70..500 Hz.
double PitchHz(const std::vector<float>& x, long rate) {
  const size_t win = static_cast<size_t>(0.08 * rate);
  if (x.size() < win * 2) return 0;
  size_t best = 0;
  double bestE = -1;
  for (size_t s = 0; s + win < x.size(); s += win / 4) {
    double e = Rms(x, s, win);
    if (e > bestE) bestE = e, best = s;
  }
  double bestR = -1;
  int bestLag = 0;
  for (int lag = static_cast<int>(rate / 500); lag <= rate / 70; ++lag) {
    double r = 0, e = 0;
    for (size_t i = best; i + lag < best + win && i + lag < x.size(); ++i) {
      r += x[i] * x[i + lag];
      e += x[i + lag] * x[i + lag];
    }
    r /= std::sqrt(e + 1e-12);
    if (r > bestR) bestR = r, bestLag = lag;
  }
  return bestLag ? static_cast<double>(rate) / bestLag : 0;
}

struct Track {
  const char* file;
  bool loops;
};
// The music box's twelve tracks, in its order.
const Track kTracks[] = {{"Menu.ogg", true},  {"Story.ogg", true},     {"Shop.ogg", true},
                         {"Game1.ogg", true}, {"Game2.ogg", true},     {"Game3.ogg", true},
                         {"Game4.ogg", true}, {"Game5.ogg", true},     {"Game6.ogg", true},
                         {"Win.ogg", false},  {"CutScene1.ogg", true}, {"CutScene2.ogg", true}};

// CTest runs every test in a process of its own, so the rendered set is kept beside the
// build, under a key of this test program's own file: a rebuilt program renders afresh,
// the other tests of the same build reuse it.
fs::path RenderedSet() {
  const fs::path exe = fs::read_symlink("/proc/self/exe");
  const std::string stamp = std::to_string(fs::file_size(exe)) + "@" +
                            std::to_string(fs::last_write_time(exe).time_since_epoch().count());
  const std::string key = std::to_string(std::hash<std::string>{}(stamp));
  const fs::path base = fs::path(KARVO_GAME_DIR).parent_path() / "artsound-test";
  const fs::path dir = base / key;
  if (fs::exists(dir / "complete")) return dir;

  const fs::path scratch = base / ("rendering-" + std::to_string(::getpid()));
  fs::remove_all(scratch);
  artgen::OutputDirs out{scratch / "Images", scratch / "Sounds", scratch / "Music"};
  fs::create_directories(out.sounds);
  fs::create_directories(out.music);
  RunJobs(artgen::SoundJobs(out));
  std::ofstream(scratch / "complete") << key << "\n";
  std::error_code ec;
  fs::rename(scratch, dir, ec);  // another test process may have finished first: keep its set
  if (ec) fs::remove_all(scratch, ec);
  for (const auto& old : fs::directory_iterator(base, ec)) {
    if (old.path() != dir && old.path().filename().string().rfind("rendering-", 0) != 0)
      fs::remove_all(old, ec);
  }
  return dir;
}

class ArtSoundTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = RenderedSet();
    dirs_ = {root_ / "Images", root_ / "Sounds", root_ / "Music"};
  }

  static inline fs::path root_;
  static inline artgen::OutputDirs dirs_;
};

TEST_F(ArtSoundTest, EveryEffectIsAShortCleanMonoFile) {
  for (const auto& e : artgen::sound::EffectTable()) {
    SCOPED_TRACE(e.id);
    Decoded d = Decode(dirs_.sounds / (e.id + ".ogg"));
    ASSERT_EQ(d.channels, 1);
    EXPECT_EQ(d.rate, 44100);
    EXPECT_GE(d.Seconds(), 0.05);
    EXPECT_LE(d.Seconds(), 2.0);
    const auto& x = d.ch[0];
    float peak = 0;
    for (float v : x) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.2f);                  // audible
    EXPECT_LT(peak, 1.0f);                  // no clipping
    EXPECT_LT(std::abs(x.front()), 0.03f);  // faded in and out: no click at either end
    EXPECT_LT(std::abs(x.back()), 0.03f);
  }
}

TEST_F(ArtSoundTest, EveryIdTheGamePlaysIsInTheTable) {
  std::set<std::string> table;
  for (const auto& e : artgen::sound::EffectTable())
    EXPECT_TRUE(table.insert(e.id).second) << "twice: " << e.id;

  std::vector<std::string> wanted = {"buttonhighlight",
                                     "buttonclick",
                                     "click",
                                     "popupappear",
                                     "popupdisappear",
                                     "spotclicked",
                                     "junkclean",
                                     "proc-vase",
                                     "proc-flower",
                                     "proc-accessories",
                                     "customercoming",
                                     "customerseated",
                                     "bounceback",
                                     "souvenir",
                                     "juicerrefill",
                                     "juiceglasscoming",
                                     "casheer",
                                     "okay1",
                                     "okay2",
                                     "okay3",
                                     "okay4",
                                     "yes1",
                                     "yes2",
                                     "yes3",
                                     "levelstart",
                                     "clocktimeup",
                                     "normalgoal",
                                     "expertgoal",
                                     "levelcomplete",
                                     "levelloss",
                                     "jasminehihi",
                                     "jasmineough",
                                     "stararrive",
                                     "scorecount",
                                     "correctchoice",
                                     "wrongchoice",
                                     "flowercut",
                                     "minigameperfect",
                                     "bigheartstamped",
                                     "newfeature",
                                     "shopfinished",
                                     "butterflycage",
                                     "fragrancespray",
                                     "jazzradio",
                                     "balloonappear",
                                     "businessopen",
                                     "businessclose",
                                     "saleoccurs",
                                     "shopbuilding",
                                     "newcountry",
                                     "fireworks",
                                     "custmaledrink",
                                     "custfemaledrink"};
  for (int i = 1; i <= 9; ++i) wanted.push_back("story" + std::to_string(i));
  // Reaction voices are built from the gender, a voice number and the reaction.
  for (auto [prefix, voices] : {std::pair{"custmale", 5}, std::pair{"custfemale", 7}}) {
    for (int n = 1; n <= voices; ++n) {
      for (const char* suffix : {"hm", "hihi", "ough"}) wanted.push_back(prefix + std::to_string(n) + suffix);
    }
    for (const char* phrase : {"amazing", "awesome", "excellent", "fabulous", "goodjob", "great", "lovely",
                               "nice", "seeyou", "thanks", "thebest", "wow"}) {
      wanted.push_back(std::string(prefix) + "_" + phrase);
    }
  }
  for (const std::string& id : wanted) {
    EXPECT_TRUE(table.count(id)) << "missing effect " << id;
    EXPECT_TRUE(fs::exists(dirs_.sounds / (id + ".ogg"))) << "missing file " << id;
  }
}

TEST_F(ArtSoundTest, TracksHaveTheirLengths) {
  for (const Track& t : kTracks) {
    SCOPED_TRACE(t.file);
    Decoded d = Decode(dirs_.music / t.file);
    ASSERT_EQ(d.channels, 2);
    EXPECT_EQ(d.rate, 44100);
    if (t.loops) {
      EXPECT_GE(d.Seconds(), 30.0);
      EXPECT_LE(d.Seconds(), 90.0);
    } else {
      EXPECT_GE(d.Seconds(), 2.0);
      EXPECT_LE(d.Seconds(), 10.0);
      // The jingle plays once: it rings out to silence.
      EXPECT_LT(Rms(d.ch[0], d.ch[0].size() - 441, 441), 0.01);
    }
  }
}

// A day hears one level track after another: no two may share their key, their tune's
// instrument or (within 2 bpm) their tempo.
TEST(ArtSoundDesign, DayTracksDifferInKeyLeadAndTempo) {
  std::vector<const artgen::sound::TrackDesign*> days;
  for (const auto& t : artgen::sound::TrackTable()) {
    if (t.file.rfind("Game", 0) == 0) days.push_back(&t);
  }
  ASSERT_EQ(days.size(), 6u);
  for (size_t i = 0; i < days.size(); ++i) {
    for (size_t j = i + 1; j < days.size(); ++j) {
      const auto &a = *days[i], &b = *days[j];
      SCOPED_TRACE(a.file + " and " + b.file);
      EXPECT_FALSE(a.root % 12 == b.root % 12 && a.scale == b.scale) << "same key";
      EXPECT_NE(a.lead, b.lead) << "same lead";
      EXPECT_GE(std::abs(a.bpm - b.bpm), 2.0) << "same tempo";
    }
  }
}

// A loop point is seamless when the step from the last sample to the first looks like the
// steps around it, and the level does not dip on either side of it (no fades).
TEST_F(ArtSoundTest, LoopingTracksJoinWithoutASeam) {
  for (const Track& t : kTracks) {
    if (!t.loops) continue;
    SCOPED_TRACE(t.file);
    Decoded d = Decode(dirs_.music / t.file);
    ASSERT_EQ(d.channels, 2);
    for (const auto& x : d.ch) {
      const long n = static_cast<long>(x.size());
      auto at = [&](long i) { return x[((i % n) + n) % n]; };
      // Largest second difference (curvature) over the 32 samples leading into a point and
      // the step onto it, circularly. Notes start on or just after the point, so their
      // attacks stay out of the window while anything cut at the loop end falls inside it.
      auto kink = [&](long c) {
        double m = 0;
        for (long i = c - 32; i < c; ++i) m = std::max(m, std::abs(at(i + 1) - 2.0 * at(i) + at(i - 1)));
        return m;
      };
      // The loop is a whole number of eight-bar sections, so n/8 steps land on bar lines:
      // compare the seam with the joins between bars inside the loop.
      std::vector<double> inside;
      for (int k = 1; k < 8; ++k) inside.push_back(kink(n * k / 8));
      std::sort(inside.begin(), inside.end());
      // The floor allows the encoder's own small error at the file's two ends (the codec sees
      // silence beyond them); a cut or a fade makes kinks many times larger.
      EXPECT_LE(kink(0), std::max(2.0 * inside.back(), 0.02))
          << "seam kink " << kink(0) << " vs bar lines up to " << inside.back();
      // No fade at either end: the first and last quarter seconds keep the level of the
      // four seconds beside them (a loop may begin and end in a soft section, never in a fade).
      const size_t w = 44100 / 4, side = 4 * 44100;
      EXPECT_GT(Rms(x, 0, w), 0.3 * Rms(x, 0, side));
      EXPECT_GT(Rms(x, x.size() - w, w), 0.3 * Rms(x, x.size() - side, side));
    }
  }
}

TEST_F(ArtSoundTest, FemaleVoicesSpeakHigherThanMaleVoices) {
  for (const char* phrase : {"_amazing", "_great", "_nice", "_wow", "1hm", "3ough", "drink"}) {
    SCOPED_TRACE(phrase);
    Decoded male = Decode(dirs_.sounds / (std::string("custmale") + phrase + ".ogg"));
    Decoded female = Decode(dirs_.sounds / (std::string("custfemale") + phrase + ".ogg"));
    ASSERT_EQ(male.channels, 1);
    ASSERT_EQ(female.channels, 1);
    double m = PitchHz(male.ch[0], male.rate), f = PitchHz(female.ch[0], female.rate);
    EXPECT_GT(m, 80.0);
    EXPECT_LT(m, 200.0);
    EXPECT_GT(f, 1.4 * m) << "male " << m << " Hz, female " << f << " Hz";
  }
}

TEST_F(ArtSoundTest, TheSameJobsWriteTheSameBytes) {
  const fs::path scratch = fs::temp_directory_path() / ("karvo-artsound-again-" + std::to_string(::getpid()));
  artgen::OutputDirs again{scratch / "Images", scratch / "Sounds", scratch / "Music"};
  std::vector<artgen::ArtJob> some;
  for (auto& job : artgen::SoundJobs(again)) {
    if (job.name == "sound casheer" || job.name == "sound custfemale_lovely" || job.name == "music Win.ogg") {
      some.push_back(job);
    }
  }
  ASSERT_EQ(some.size(), 3u);
  RunJobs(some);
  for (const char* f : {"Sounds/casheer.ogg", "Sounds/custfemale_lovely.ogg", "Music/Win.ogg"}) {
    EXPECT_EQ(Bytes(root_ / f), Bytes(scratch / f)) << f;
  }
  fs::remove_all(scratch);
}

}  // namespace
