// Every picture the game cuts into frames must change visibly from each frame to the next:
// a walk whose frames repeat stands still, a highlight frame the eye cannot tell from the
// plain one does nothing. Checked over the whole program folder the build drew.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "common/BinaryIO.h"
#include "render/Picture.h"
#include "render/SpriteTileCount.h"

namespace fs = std::filesystem;

namespace {

// How much of a frame must change for the step to show: pixels whose colour or coverage
// moves by more than kPixelStep (of 255), at least kMinPixels of them and kMinShare of the
// pixels either frame draws.
constexpr int kPixelStep = 40;
constexpr int kMinPixels = 12;
constexpr double kMinShare = 0.01;

// Pictures with neighbouring frames too alike, still to be redrawn by their owners. Shrink
// this list as they are fixed; a picture on it that passes is reported too.
const std::set<std::string, std::less<>> kStillToRedraw = {
};

struct Step {
  int changed = 0, drawn = 0;
};

// Compares frame a with frame b of a picture cut into columns x rows.
Step Compare(const karvo::TPicture& p, int columns, int rows, int a, int b) {
  const int fw = p.Width / columns, fh = p.Height / rows;
  const int ax = (a % columns) * fw, ay = (a / columns) * fh;
  const int bx = (b % columns) * fw, by = (b / columns) * fh;
  Step s;
  for (int y = 0; y < fh; ++y)
    for (int x = 0; x < fw; ++x) {
      const uint8_t* pa = &p.Rgba[(size_t(ay + y) * p.Width + ax + x) * 4];
      const uint8_t* pb = &p.Rgba[(size_t(by + y) * p.Width + bx + x) * 4];
      if (pa[3] <= 20 && pb[3] <= 20) continue;
      ++s.drawn;
      // colours weighted by their coverage, so an invisible pixel's colour does not count
      int d = std::abs(int(pa[3]) - int(pb[3]));
      for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(pa[c] * pa[3] - pb[c] * pb[3]) / 255);
      if (d > kPixelStep) ++s.changed;
    }
  return s;
}

// Two empty frames (a blank glyph, a pause in an effect) show nothing either way.
bool Visible(const Step& s) {
  return s.drawn == 0 || (s.changed >= kMinPixels && s.changed >= kMinShare * s.drawn);
}

TEST(ArtFrameSteps, EveryFrameDiffersVisiblyFromTheNext) {
  fs::path images = fs::path(KARVO_GAME_DIR) / "Images";
  if (!fs::exists(images)) GTEST_SKIP() << "no generated program folder at " << images;
  karvo::TSpriteTileCount table;
  struct Sheet {
    fs::path path;
    std::string name;
    int columns, rows;
  };
  std::vector<Sheet> sheets;
  for (const auto& e : fs::recursive_directory_iterator(images)) {
    auto ext = e.path().extension();
    if (!e.is_regular_file() || (ext != ".png" && ext != ".jpg")) continue;
    std::string name = e.path().stem().string();
    auto [cols, rows] = table.TileCountOf(name);
    if (cols * rows > 1) sheets.push_back({e.path(), name, cols, rows});
  }
  ASSERT_FALSE(sheets.empty());

  std::mutex m;
  std::vector<std::string> still, fixed;
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i; (i = next.fetch_add(1)) < sheets.size();) {
      const Sheet& s = sheets[i];
      karvo::TPicture p = karvo::DecodePicture(karvo::ReadWholeFile(s.path.string()));
      if (p.Width % s.columns || p.Height % s.rows) continue;  // the grid test reports it
      std::string faults;
      for (int f = 0; f + 1 < s.columns * s.rows; ++f) {
        Step st = Compare(p, s.columns, s.rows, f, f + 1);
        if (!Visible(st))
          faults += " " + std::to_string(f) + "-" + std::to_string(f + 1) + " (" +
                    std::to_string(st.changed) + " of " + std::to_string(st.drawn) + " px)";
      }
      std::lock_guard lock(m);
      bool listed = kStillToRedraw.contains(s.name);
      if (!faults.empty() && !listed) still.push_back(s.name + ":" + faults);
      if (faults.empty() && listed) fixed.push_back(s.name);
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < 4; ++t) pool.emplace_back(work);
  for (auto& t : pool) t.join();
  std::sort(still.begin(), still.end());
  std::sort(fixed.begin(), fixed.end());
  for (const auto& s : still) ADD_FAILURE() << "frames that hardly change: " << s;
  for (const auto& s : fixed) ADD_FAILURE() << s << " now passes: take it off the still-to-redraw list";
}

// The measure itself: a frame against a copy of itself fails, one moved by a few pixels
// passes, and colour under full transparency does not count.
TEST(ArtFrameSteps, TheMeasureTellsStillFromMoving) {
  auto sheet = [](auto paint) {
    karvo::TPicture p;
    p.Width = 40;
    p.Height = 20;
    p.Rgba.assign(size_t(p.Width) * p.Height * 4, 0);
    for (int y = 0; y < p.Height; ++y)
      for (int x = 0; x < p.Width; ++x) paint(p, x, y, &p.Rgba[(size_t(y) * p.Width + x) * 4]);
    return p;
  };
  auto square = [](int x0) {
    return [x0](const karvo::TPicture&, int x, int y, uint8_t* px) {
      int lx = x % 20;
      bool left = x < 20;
      int off = left ? 0 : x0;
      if (lx >= 4 + off && lx < 12 + off && y >= 4 && y < 16)
        px[0] = 200, px[3] = 255;
      else if (!left)
        px[1] = 255;  // colour with no coverage
    };
  };
  EXPECT_FALSE(Visible(Compare(sheet(square(0)), 2, 1, 0, 1)));
  EXPECT_TRUE(Visible(Compare(sheet(square(3)), 2, 1, 0, 1)));
}

}  // namespace
