/*
 * Turns a tree of PNG and JPG pictures into pictures for looking them over: one sheet of labelled
 * thumbnails, and one strip of numbered frames for each animation. Both jobs first collect and
 * sort their list on the calling thread, then let worker threads claim entries through a shared
 * atomic counter. For the sheet the workers only decode, and all drawing on the single canvas
 * waits until they have joined. For the strips each worker loads, draws and saves on its own. A
 * picture that fails to load does not end the run.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Canvas.h"

namespace artgen {
namespace fs = std::filesystem;

namespace {

constexpr int kSheetWidth = 2400;
constexpr int kThumb = 150;  // box a picture is scaled down into (never up)
constexpr int kLabel = 30;   // two small lines of name and size under it
constexpr int kGap = 10;
constexpr int kHeader = 34;

struct Entry {
  fs::path path;
  std::string label;
  // Null until a worker has decoded it; still null after the join means loading failed.
  std::unique_ptr<Canvas> image;
};

// The squares make transparent parts visible. The last row and column may overrun a box that is no
// multiple of 10, so the clip cuts them off.
void Checker(const Canvas& c, const Box& b) {
  c.Save();
  c.ClipBox(b);
  const int s = 10;
  for (int y = 0; y * s < b.h; ++y)
    for (int x = 0; x * s < b.w; ++x) {
      cairo_rectangle(c.cr(), b.x + x * s, b.y + y * s, s, s);
      c.Fill((x + y) % 2 ? Hex(0x5a5f6a) : Hex(0x4a4e58));
    }
  c.Restore();
}

}  // namespace

void WriteContactSheet(const fs::path& imagesDir, const fs::path& sheet) {
  std::map<std::string, std::vector<Entry>> groups;  // folder -> pictures, sorted by name
  for (const auto& e : fs::recursive_directory_iterator(imagesDir)) {
    if (!e.is_regular_file()) continue;
    // The comparison is case-sensitive, so a name ending in .PNG is passed over.
    std::string ext = e.path().extension().string();
    if (ext != ".png" && ext != ".jpg") continue;
    // Taken relative to the parent, so each heading starts with the images folder's own name.
    std::string folder = fs::relative(e.path().parent_path(), imagesDir.parent_path()).generic_string();
    groups[folder].push_back({e.path(), e.path().filename().string(), nullptr});
  }
  std::vector<Entry*> flat;
  for (auto& [folder, entries] : groups) {
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.label < b.label; });
    // These pointers stay valid only because every folder is complete and this one is already
    // sorted; adding or sorting entries later would break them.
    for (auto& e : entries) flat.push_back(&e);
  }

  // Decoding is the slow part; do it on all cores.
  std::atomic<size_t> next{0};
  std::vector<std::thread> pool;
  // hardware_concurrency may return 0 when the count is unknown, hence at least one thread.
  for (unsigned t = 0; t < std::max(1u, std::thread::hardware_concurrency()); ++t)
    pool.emplace_back([&] {
      // fetch_add hands each index to one thread, which writes only that entry, so no lock is
      // needed.
      for (size_t i; (i = next.fetch_add(1)) < flat.size();) {
        try {
          flat[i]->image = std::make_unique<Canvas>(Canvas::Load(flat[i]->path));
        } catch (const std::exception&) {
          flat[i]->image = nullptr;  // shown as an empty red box below
        }
      }
    });
  for (auto& t : pool) t.join();

  const int cell = kThumb + kGap;
  const int perRow = (kSheetWidth - kGap) / cell;
  // This sum must match how y advances in the drawing loop below. With 14 thumbnails a row, 15
  // pictures round up to 2 rows: 34 + 2 * 190 = 414 px for that folder.
  int height = kGap;
  for (auto& [folder, entries] : groups)
    height += kHeader + static_cast<int>((entries.size() + perRow - 1) / perRow) * (kThumb + kLabel + kGap);
  height = std::max(height, 64);

  Canvas c(kSheetWidth, height);
  c.Clear(Hex(0x2b2e35));
  TextStyle header;
  header.size = 22;
  header.align = Align::Left;
  header.color = Hex(0xffe28a);
  TextStyle name;
  name.size = 11;
  name.bold = false;
  name.color = Hex(0xe8e8e8);
  TextStyle dims = name;
  dims.color = Hex(0x9fb4c8);

  int y = kGap;
  for (auto& [folder, entries] : groups) {
    c.Text(folder + "  (" + std::to_string(entries.size()) + ")",
           {double(kGap), double(y), 1200, double(kHeader - 6)}, header);
    y += kHeader;
    for (size_t i = 0; i < entries.size(); ++i) {
      const Entry& e = entries[i];
      double x = kGap + static_cast<double>(i % perRow) * cell;
      double ty = y + static_cast<double>(i / perRow) * (kThumb + kLabel + kGap);
      Box box{x, ty, kThumb, kThumb};
      Checker(c, box);
      std::string size = "?";
      if (e.image) {
        // The tighter side decides and 1.0 caps it: 1280 x 640 gets 150 / 1280 and becomes 150 x
        // 75, centred in the box.
        double s = std::min({1.0, double(kThumb) / e.image->width(), double(kThumb) / e.image->height()});
        double w = e.image->width() * s, h = e.image->height() * s;
        c.Blit(*e.image, {box.cx() - w / 2, box.cy() - h / 2, w, h}, false);
        size = std::to_string(e.image->width()) + "x" + std::to_string(e.image->height());
      } else {
        c.PathRoundedRect(box.Inset(4), 4);
        c.Stroke(Hex(0xff3030), 3);
      }
      c.Text(e.label, {x, ty + kThumb + 1, kThumb, 14}, name);
      c.Text(size, {x, ty + kThumb + 15, kThumb, 13}, dims);
    }
    y += static_cast<int>((entries.size() + perRow - 1) / perRow) * (kThumb + kLabel + kGap);
  }
  c.SavePng(sheet);
}

namespace {

constexpr int kStripFrameH = 360;  // frames are enlarged toward this height...
constexpr int kStripMaxW = 3600;   // ...and the strip shrunk to this width at most
constexpr int kStripPad = 8;
constexpr int kStripLabel = 18;

// Expects a picture that divides evenly into the grid, which the caller checks. Frames 24 px high
// could grow 15 times but stop at 4; frames 600 px high stay at 1, since height alone never
// shrinks them.
void WriteStrip(const Canvas& src, int columns, int rows, const fs::path& file) {
  const int frames = columns * rows;
  const int fw = src.width() / columns, fh = src.height() / rows;
  // whole-number enlargements keep the pixels square, as the game's point filtering shows them
  double s = std::clamp(std::floor(double(kStripFrameH) / fh), 1.0, 4.0);
  const double wide = frames * (fw * s + kStripPad) + kStripPad;
  // Here the scale may become fractional or drop below 1: five frames of 420 x 32 at scale 4 need
  // 8448 px, so it falls to about 1.7.
  if (wide > kStripMaxW) s *= kStripMaxW / wide;
  const double cw = fw * s, ch = fh * s;
  Canvas c(static_cast<int>(std::ceil(frames * (cw + kStripPad) + kStripPad)),
           static_cast<int>(std::ceil(ch + 2 * kStripPad + kStripLabel)));
  c.Clear(Hex(0x2b2e35));
  TextStyle label;
  label.size = 12;
  label.color = Hex(0xffe28a);
  for (int f = 0; f < frames; ++f) {
    const double x = kStripPad + f * (cw + kStripPad), y = kStripPad + kStripLabel;
    Checker(c, {x, y, cw, ch});
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // The whole sheet is painted each time, so without this clip neighbouring frames would spill
    // over the padding.
    cairo_rectangle(cr, x, y, cw, ch);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    // Frames count along each row, then down. The offset is in unscaled source pixels because the
    // scale is already set: with 2 columns, frame 3 shifts by one frame width and one frame
    // height.
    cairo_set_source_surface(cr, src.surface(), -(f % columns) * fw, -(f / columns) * fh);
    cairo_pattern_set_filter(cairo_get_source(cr), s >= 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    c.Text(std::to_string(f), {x, 2, cw, double(kStripLabel)}, label);
  }
  c.SavePng(file);
}

}  // namespace

int WriteAnimationStrips(const fs::path& imagesDir, const fs::path& stripsDir, const GridOf& grid,
                         unsigned threads) {
  std::vector<std::pair<fs::path, std::pair<int, int>>> todo;
  for (const auto& e : fs::recursive_directory_iterator(imagesDir)) {
    if (!e.is_regular_file()) continue;
    std::string ext = e.path().extension().string();
    if (ext != ".png" && ext != ".jpg") continue;
    auto g = grid(e.path().stem().string());
    // The grid is looked up by name without extension; single pictures are dropped here.
    if (g.first * g.second > 1) todo.push_back({e.path(), g});
  }
  std::sort(todo.begin(), todo.end());
  std::atomic<size_t> next{0};
  std::atomic<int> written{0};
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < std::max(1u, threads); ++t)
    pool.emplace_back([&] {
      for (size_t i; (i = next.fetch_add(1)) < todo.size();) {
        const auto& [path, g] = todo[i];
        try {
          Canvas src = Canvas::Load(path);
          if (src.width() % g.first || src.height() % g.second) continue;  // not its grid
          // Keeps the subfolder below imagesDir, and a JPG's strip becomes a PNG too.
          fs::path out = stripsDir / fs::relative(path, imagesDir);
          out.replace_extension(".png");
          WriteStrip(src, g.first, g.second, out);
          // Counted only after WriteStrip returns, so a strip that throws is left out of the
          // total.
          ++written;
        } catch (const std::exception&) {
          // an unreadable picture gets no strip; the contact sheet shows it as a red box
        }
      }
    });
  for (auto& t : pool) t.join();
  return written;
}

}  // namespace artgen
