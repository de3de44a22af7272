// artgen-icons: the desktop's icons of the game, drawn from its logo (the menu's round badge
// with the serif "K" of "Karvo!") at every size of the hicolor theme.
//
//   artgen-icons --out DIR --name NAME
//
// writes DIR/<N>x<N>/apps/NAME.png for N = 16, 32, 48, 64, 128, 256, 512. Each size is drawn
// at its own size, not scaled down from the largest: below 64 px the badge loses its dashes,
// and at 16 px the blossom and the letter's outline go too, so the letter stays readable.
//
// This file is a program of its own (built as artgen-icons with ARTGEN_ICONS_PROGRAM); the
// artgen_ui library, which globs the folder, compiles it to nothing.
#ifdef ARTGEN_ICONS_PROGRAM

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "Canvas.h"
#include "UiStyle.h"
#include "VectorIcons.h"

namespace {

namespace fs = std::filesystem;
using namespace artgen;
using namespace artgen::ui;

constexpr int kSizes[] = {16, 32, 48, 64, 128, 256, 512};

void DrawIcon(Canvas& c) {
  const double s = c.width();
  const double cx = s / 2, cy = s / 2;
  const bool tiny = s < 32, small = s < 64;
  // The badge: cream to pink from the middle, a plum rim that grows relatively at small sizes.
  const double rim = tiny ? 1.6 : std::max(2.0, s * 0.03);
  const double r = s / 2 - rim / 2 - (tiny ? 0.2 : s * 0.015);
  c.PathCircle(cx, cy, r);
  c.FillRadial(cx - r * 0.2, cy - r * 0.25, 0, r * 1.1,
               {{0, Hex(0xfffaf0)}, {0.7, Hex(0xffe4c4)}, {1, Hex(0xffc6dc)}}, true);
  c.Stroke(kPlum, rim);
  if (!small) {
    // The badge's ring of rose dashes.
    for (int i = 0; i < 12; ++i) {
      const double a0 = i * M_PI / 6;
      cairo_new_sub_path(c.cr());
      cairo_arc(c.cr(), cx, cy, r * 0.9, a0, a0 + 0.32);
      c.Stroke(WithAlpha(kRose, 0.55), s * 0.018);
    }
  }
  // The "K" of the title, in the logo's italic serif: white with a plum outline and shadow. At
  // 16 px an outline would swallow the white, so the letter is plain plum there.
  TextStyle t = TitleText(tiny ? s * 0.8 : s * 0.66);
  t.family = "DejaVu Serif";
  t.italic = !tiny;
  if (tiny) {
    t.color = kPlum;
    t.outline = 0;
  } else {
    t.outline = s * 0.05;
    t.outlineColor = kPlum;
  }
  if (!small) t.shadowDy = s * 0.02;
  t.shrinkToFit = false;
  // The line's box holds room for descenders below the letter; lower it so the K sits centred.
  c.Text("K", {0, s * (tiny ? 0.04 : 0.05), s, s}, t);
  if (!tiny) {
    // A blossom at the lower right, as on the sign.
    const double e = s * (small ? 0.4 : 0.34);
    icons::DrawIcon(c, icons::Icon::Flower, {s - e - s * 0.04, s - e - s * 0.04, e, e});
  }
}

int Usage(const char* why) {
  std::fprintf(stderr, "artgen-icons: %s\nusage: artgen-icons --out DIR --name NAME\n", why);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path out;
  std::string name;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if ((a == "--out" || a == "--name") && i + 1 < argc) {
      if (a == "--out")
        out = argv[++i];
      else
        name = argv[++i];
    } else {
      return Usage(("unknown argument " + a).c_str());
    }
  }
  if (out.empty() || name.empty()) return Usage("--out and --name are required");
  try {
    for (int size : kSizes) {
      const std::string folder = std::to_string(size) + "x" + std::to_string(size);
      fs::create_directories(out / folder / "apps");
      Canvas c(size, size);
      DrawIcon(c);
      c.SavePng(out / folder / "apps" / (name + ".png"));
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "artgen-icons: %s\n", e.what());
    return 1;
  }
  return 0;
}

#endif  // ARTGEN_ICONS_PROGRAM
