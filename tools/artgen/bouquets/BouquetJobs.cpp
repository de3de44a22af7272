// The bouquet pictures: vases, bouquet parts, accessories, the small carried bouquets and
// vases, and the click icons of the flower window. Sizes are listed in BouquetDesign.h.
#include <cairo.h>

#include <algorithm>
#include <functional>
#include <string>

#include "ArtJob.h"
#include "BouquetDesign.h"
#include "BouquetNames.h"
#include "BouquetPaint.h"
#include "Canvas.h"

namespace artgen {
namespace {

using namespace bouquet;

// BouquetPictures in BouquetNames.h spells the same two folder strings again, so a change here has
// to be made there as well.
constexpr const char* kBigFolder = "FlowerBouquets";
constexpr const char* kSmallFolder = "FlowerBouquets/SmallCustomer";

// Draws part `p` of a set as the game does: scaled by its percents, turned by its angle
// and mirrored, all about its centre.
void PaintPlaced(cairo_t* cr, const PartPlace& p) {
  // w and h are the part's unscaled size, needed to find its centre; they match the canvas sizes
  // BouquetJobs gives the same part kinds.
  int w = 0, h = 0;
  switch (p.kind) {
    case 1:
      w = kBaseW, h = kBaseH;
      break;
    case 2:
      w = kStemW, h = kStemH;
      break;
    case 3:
      w = h = kFlowerSize;
      break;
    case 4:
      w = kLeafW, h = kLeafH;
      break;
    default:
      w = h = kOrnamentSize;
      break;
  }
  cairo_save(cr);
  // Cairo applies these calls to a drawn point from last to first: centre to the origin, scale and
  // mirror, turn, then move into place. A part 100 wide at x 10 with width 50 keeps its centre at
  // 60 and, unturned, covers 35 to 85.
  cairo_translate(cr, p.x + w / 2.0, p.y + h / 2.0);
  cairo_rotate(cr, p.angle * 3.14159265358979323846 / 180.0);
  cairo_scale(cr, (p.mirrored ? -1.0 : 1.0) * p.width / 100.0, p.height / 100.0);
  cairo_translate(cr, -w / 2.0, -h / 2.0);
  switch (p.kind) {
    case 1:
      PaintBase(cr);
      break;
    case 2:
      PaintStem(cr, p.number);
      break;
    case 3:
      // Frames in a set count from 1, those of PaintFlower from 0.
      PaintFlower(cr, p.number, p.frame - 1);
      break;
    case 4:
      PaintLeaf(cr, p.number);
      break;
    default:
      PaintOrnament(cr, p.number);
      break;
  }
  cairo_restore(cr);
}

// Front leaves of a set hang over the small vase's rim: they go into frame 1.
bool IsFrontLeaf(const SetDesign& s, std::size_t i) {
  // Only the last two parts can qualify: with 12 parts, indices 10 and 11. Adding 2 to i instead
  // of subtracting it from size() keeps the unsigned arithmetic from wrapping in a set of fewer
  // than two parts.
  return s.parts[i].kind == 4 && i + 2 >= s.parts.size();
}

void SmallBouquet(const std::filesystem::path& file, int n) {
  const SetDesign s = DesignSet(n);
  Canvas c(kSmallSetSize * 2, kSmallSetSize);
  c.Tiles(2, 1, [&](int frame, const Box&) {
    cairo_t* cr = c.cr();
    // Puts the design's kGather point on (kSmallGatherX, kSmallGatherY) in the cell, with the
    // scaling done about that point. Each part then lands in exactly one frame, and parts within a
    // frame keep their list order, so later ones cover earlier ones.
    cairo_translate(cr, kSmallGatherX, kSmallGatherY);
    cairo_scale(cr, kSmallScale, kSmallScale);
    cairo_translate(cr, -kGather.x, -kGather.y);
    for (std::size_t i = 0; i < s.parts.size(); ++i)
      if (IsFrontLeaf(s, i) == (frame == 1)) PaintPlaced(cr, s.parts[i]);
  });
  c.SavePng(file);
}

void Vase(const std::filesystem::path& file, int id, double scale) {
  // Adding 0.5 before the cast rounds to the nearest pixel, so 52.6 becomes 53.
  const int w = static_cast<int>(kVaseW * scale + 0.5), h = static_cast<int>(kVaseH * scale + 0.5);
  Canvas c(w * 2, h);
  c.Tiles(2, 1, [&](int frame, const Box&) {
    cairo_scale(c.cr(), scale, scale);
    PaintVase(c.cr(), id, frame == 0 ? VaseFrame::Front : VaseFrame::Back);
  });
  c.SavePng(file);
}

template <class F>
void Single(const std::filesystem::path& file, int w, int h, F paint) {
  Canvas c(w, h);
  paint(c);
  c.SavePng(file);
}

// An icon: the picture fitted into a 64 x 64 cell with a soft white halo, so it reads
// on the slot's background.
void IconCell(cairo_t* cr, double w, double h, double angle, const std::function<void()>& paint) {
  // The longer side becomes 58, which leaves 3 on either side of a 64 cell: a 96 x 48 picture is
  // scaled by 0.604 to 58 x 29.
  const double fit = 58.0 / std::max(w, h);
  cairo_save(cr);
  // cairo_paint covers the whole clip, but the outer stop has alpha 0 and a gradient pads with its
  // end colours, so nothing is added beyond radius 31 and neighbouring cells keep their pixels.
  cairo_pattern_t* halo = cairo_pattern_create_radial(32, 32, 4, 32, 32, 31);
  cairo_pattern_add_color_stop_rgba(halo, 0, 1, 1, 1, 0.75);
  cairo_pattern_add_color_stop_rgba(halo, 1, 1, 1, 1, 0);
  cairo_set_source(cr, halo);
  cairo_paint(cr);
  cairo_pattern_destroy(halo);
  cairo_translate(cr, 32, 32);
  cairo_rotate(cr, angle);
  cairo_scale(cr, fit, fit);
  cairo_translate(cr, -w / 2, -h / 2);
  paint();
  cairo_restore(cr);
}

}  // namespace

// The jobs only describe work; nothing is drawn until a job's function runs. They copy big and
// small, which refer to out by reference, so the OutputDirs passed in must outlive the jobs that
// use them. Names here must agree with BouquetPictures.
std::vector<ArtJob> BouquetJobs(const OutputDirs& out) {
  std::vector<ArtJob> jobs;
  const auto big = [&](const std::string& name) { return PicturePath(out.images, kBigFolder, name); };
  const auto small = [&](const std::string& name) { return PicturePath(out.images, kSmallFolder, name); };

  for (int id = 1; id <= kVaseCount; ++id) {
    jobs.push_back({VaseName(id), [=] { Vase(big(VaseName(id)), id, 1.0); }});
    jobs.push_back({SmallVaseName(id), [=] { Vase(small(SmallVaseName(id)), id, kSmallScale); }});
  }
  jobs.push_back(
      {"Base01", [=] { Single(big("Base01"), kBaseW, kBaseH, [](Canvas& c) { PaintBase(c.cr()); }); }});
  for (int n = 1; n <= kStemCount; ++n)
    jobs.push_back({PartName(2, n), [=] {
                      Single(big(PartName(2, n)), kStemW, kStemH, [n](Canvas& c) { PaintStem(c.cr(), n); });
                    }});
  for (int n = 1; n <= kFlowerCount; ++n)
    jobs.push_back({PartName(3, n), [=] {
                      Canvas c(kFlowerSize * 3, kFlowerSize);
                      c.Tiles(3, 1, [&](int frame, const Box&) { PaintFlower(c.cr(), n, frame); });
                      c.SavePng(big(PartName(3, n)));
                    }});
  for (int n = 1; n <= kLeafCount; ++n)
    jobs.push_back({PartName(4, n), [=] {
                      Single(big(PartName(4, n)), kLeafW, kLeafH, [n](Canvas& c) { PaintLeaf(c.cr(), n); });
                    }});
  for (int n = 1; n <= kOrnamentCount; ++n)
    jobs.push_back({PartName(5, n), [=] {
                      Single(big(PartName(5, n)), kOrnamentSize, kOrnamentSize,
                             [n](Canvas& c) { PaintOrnament(c.cr(), n); });
                    }});
  for (int id = 1; id <= kAccssCount; ++id)
    jobs.push_back({AccssName(id), [=] {
                      Single(big(AccssName(id)), kAccssSize, kAccssSize,
                             [id](Canvas& c) { PaintAccessory(c, id); });
                    }});
  for (int n = 1; n <= kSetCount; ++n)
    jobs.push_back({SmallSetName(n), [=] { SmallBouquet(small(SmallSetName(n)), n); }});

  // Click icons of the flower window: frame k - 1 shows picture number k.
  jobs.push_back({"ClickIcons_Flower", [=] {
                    Canvas c(6 * 64, 6 * 64);
                    c.Tiles(6, 6, [&](int f, const Box&) {
                      IconCell(c.cr(), kFlowerSize, kFlowerSize, 0, [&] { PaintFlower(c.cr(), f + 1, 0); });
                    });
                    c.SavePng(PicturePath(out.images, "", "ClickIcons_Flower"));
                  }});
  jobs.push_back({"ClickIcons_Leaf", [=] {
                    Canvas c(6 * 64, 4 * 64);
                    c.Tiles(6, 4, [&](int f, const Box&) {
                      // The repeat starts again at leaf 1 and wraps once only, so it stays in
                      // range over the 24 cells as long as kLeafCount is at least 12.
                      const int leaf = f < kLeafCount ? f + 1 : f - kLeafCount + 1;  // spare cells repeat
                      // The leaf is fitted as a kLeafW square because it is turned by -0.75
                      // radians, tip up and to the right; the translate below centres the flatter
                      // picture in that square.
                      IconCell(c.cr(), kLeafW, kLeafW, -0.75, [&] {
                        cairo_translate(c.cr(), 0, (kLeafW - kLeafH) / 2.0);
                        PaintLeaf(c.cr(), leaf);
                      });
                    });
                    c.SavePng(PicturePath(out.images, "", "ClickIcons_Leaf"));
                  }});
  jobs.push_back({"ClickIcons_Ornament", [=] {
                    Canvas c(3 * 64, 3 * 64);
                    c.Tiles(3, 3, [&](int f, const Box&) {
                      IconCell(c.cr(), kOrnamentSize, kOrnamentSize, 0,
                               [&] { PaintOrnament(c.cr(), f + 1); });
                    });
                    c.SavePng(PicturePath(out.images, "", "ClickIcons_Ornament"));
                  }});
  return jobs;
}

}  // namespace artgen
