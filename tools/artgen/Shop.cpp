// The upgrade shop's panels, tags, cards and buy window.
//
//   ShopPanelLeft        330 x 130 at (0, 0): "Tokens" label and coin left of the count the
//                        game writes at (213, 93)
//   ShopPanelRight       246 x 130 at (778, 0): room for ShopFinishedButton (190 x 56,
//                        1 x 3) at (820, 12) and the day number at (986, 94)
//   DayNumber            10 x 1 frames of 36 x 36: the digits 1..10
//   ShopUpgTagArrow      3 x 1 frames of 48 x 48: price tag, lit price tag, green upgrade arrow
//                        (the game pulses the arrow about (0.29, 0.347) of its frame)
//   ShopUpgPopInfo       390 x 180 card: title line at y 28 (centred in 375 px), six small
//                        lines from (107, 42), all in light colours, so the card is dark
//   ShopUpgPopInfoParts  1 x 2 frames of 290 x 26: "price" strip and "Not enough tokens"
//   ShopBuyWindow        546 x 532 (at the game's Left, Top): item on the left, title at
//                        y 107 on a 42 px strip and lines from (239, 121) on a dark area
//                        from y 124 (its first capitals at 139), token at (242, ...),
//                        buttons at (151 / 282, 467)
//   ShopBuyButton        113 x 50 (1 x 4)
//   Token                56 x 56
#include <cmath>

#include "UiJobs.h"
#include "UiStyle.h"

namespace artgen {
namespace {

using namespace ui;

void TokenCoin(const Canvas& c, double cx, double cy, double r) {
  c.PathCircle(cx, cy, r);
  c.FillRadial(cx - r * 0.3, cy - r * 0.35, r * 0.1, r * 1.1, {{0, Hex(0xbff8ff)}, {1, Hex(0x1f9fc8)}}, true);
  c.Stroke(Hex(0x0f4f6a), std::max(1.5, r * 0.08));
  c.PathCircle(cx, cy, r * 0.72);
  c.Stroke(Hex(0xffffff, 0.6), std::max(1.0, r * 0.06));
  for (int k = 0; k < 5; ++k) {
    double a = k * 2 * M_PI / 5 - M_PI / 2;
    c.PathEllipse(cx + std::cos(a) * r * 0.3, cy + std::sin(a) * r * 0.3, r * 0.2, r * 0.2);
  }
  c.Fill(Hex(0xffffff, 0.9));
  c.PathCircle(cx, cy, r * 0.16);
  c.Fill(kSun);
}

void Panel(const Canvas& c, double x, double w, double h) {
  Box b{x, -30, w, h + 30 - 6};
  c.SoftShadow(b, 30, 6, Hex(0x000000, 0.3));
  c.PathRoundedRect(b, 30);
  c.FillVertical(0, h, {{0, Hex(0x8a3a78, 0.97)}, {1, Hex(0x4a1a42, 0.97)}}, true);
  c.Stroke(Hex(0xffd36b), 3);
}

void PanelLeft(Canvas& c) {
  Panel(c, -40, 360, 130);
  c.Text("Upgrade shop", {20, 8, 290, 40}, TitleText(26));
  TokenCoin(c, 72, 92, 22);
  c.Text("Tokens:", {100, 78, 100, 30}, LabelText(20, Hex(0xffe7a0)));
}

void PanelRight(Canvas& c) {
  Panel(c, 6, 280, 130);
  c.Text("Day", {150, 80, 60, 28}, LabelText(20, Hex(0xffe7a0)));
}

void DayDigits(Canvas& c) {
  c.Tiles(10, 1, [&](int f, const Box& cell) {
    c.PathCircle(cell.cx(), cell.cy(), 16);
    c.FillRadial(cell.cx() - 4, cell.cy() - 5, 2, 18, {{0, Hex(0xfff2a8)}, {1, Hex(0xf0a81c)}}, true);
    c.Stroke(kPlumDark, 2);
    TextStyle t = TitleText(f == 9 ? 16 : 20);
    t.outline = 2;
    c.Text(std::to_string(f + 1), cell.Inset(4), t);
  });
}

void TagArrow(Canvas& c) {
  c.Tiles(3, 1, [&](int f, const Box& cell) {
    if (f < 2) {
      // A price tag on a string: light card, dark bold "BUY" as large as the tag allows. Lit
      // (the pointer on the item), it swings up a little, brightens and glows.
      const bool lit = f == 1;
      c.Save();
      cairo_translate(c.cr(), 5, 22);  // low in the frame: the TV's tag sits at the top of the screen
      if (lit) cairo_rotate(c.cr(), -0.12);
      if (lit) {
        // a soft oval of light behind the card
        c.Save();
        cairo_scale(c.cr(), 1, 0.62);
        c.PathCircle(21, 12 / 0.62, 24);
        c.FillRadial(21, 12 / 0.62, 2, 24, {{0, Hex(0xfff6c8, 0.95)}, {0.6, Hex(0xffe07a, 0.5)}, {1, Hex(0xffd36b, 0)}});
        c.Restore();
      }
      c.PathPolygon({{0, 12}, {8, 2}, {40, 2}, {40, 22}, {8, 22}});
      c.FillVertical(2, 22, {{0, lit ? Hex(0xffffff) : Hex(0xfff2c4)}, {1, lit ? Hex(0xffe07a) : Hex(0xf5c04a)}}, true);
      c.Stroke(kGoldInk, 2);
      c.PathCircle(6.5, 12, 2.2);
      c.Fill(Hex(0xffffff), true);
      c.Stroke(kGoldInk, 1.2);
      // the string, up to the top left of the frame
      cairo_move_to(c.cr(), 5.5, 10.5);
      cairo_curve_to(c.cr(), 0, 4, -2, -4, -4, -10);
      c.Stroke(kGoldInk, 1.4);
      TextStyle t = LabelText(12.5, lit ? kRose : kPlumDark);
      t.align = Align::Center;
      if (lit) {
        t.outline = 2.2;
        t.outlineColor = Hex(0xffffff);
      }
      c.Text("BUY", {10, 2, 29, 20}, t);
      c.Restore();
      return;
    }
    // Upgrade arrow, its foot near (14, 17): the pivot of the game's pulse.
    double cx = cell.cx();
    c.PathPolygon(
        {{cx, 4}, {cx + 18, 22}, {cx + 8, 22}, {cx + 8, 44}, {cx - 8, 44}, {cx - 8, 22}, {cx - 18, 22}});
    c.FillVertical(4, 44, {{0, Hex(0xb8f27a)}, {1, Hex(0x2f9a3c)}}, true);
    c.Stroke(Hex(0x1d5e28), 2.5);
  });
}

void PopInfo(Canvas& c) {
  Box b{3, 3, 384, 172};
  c.SoftShadow(b, 20, 3, Hex(0x000000, 0.35));
  c.PathRoundedRect(b, 20);
  c.FillVertical(b.y, b.y + b.h, {{0, Hex(0x4a1a42, 0.95)}, {1, Hex(0x2a0f28, 0.95)}}, true);
  c.Stroke(Hex(0xffd36b), 2.5);
  cairo_move_to(c.cr(), 24, 44);
  cairo_line_to(c.cr(), 366, 44);
  c.Stroke(Hex(0xffffff, 0.2), 1.5);
  TokenCoin(c, 56, 100, 30);
}

void PopInfoParts(Canvas& c) {
  c.Tiles(1, 2, [&](int f, const Box& cell) {
    Box b = cell.Inset(1);
    c.PathRoundedRect(b, 12);
    c.Fill(f ? Hex(0xd0306a, 0.95) : Hex(0x2f9a3c, 0.95), true);
    c.Stroke(Hex(0xffffff, 0.8), 1.5);
    TextStyle t = TitleText(15);
    t.outline = 1.6;
    c.Text(f ? "Not enough tokens!" : "Click to buy", b, t);
  });
}

void BuyWindow(Canvas& c) {
  DrawPanel(c, "", {});
  // Item stage on the left, text area on the right. The first text line's capitals start at
  // y 139, so the text area starts right under the title strip.
  c.PathEllipse(130, 300, 100, 120);
  c.FillRadial(130, 260, 10, 130, {{0, Hex(0xffffff, 0.9)}, {1, Hex(0xffe3ee, 0.0)}});
  DrawInset(c, {228, 124, 290, 316}, 18, kTextArea);
  Box rb{44, 86, 458, 42};
  c.PathRoundedRect(rb, 18);
  c.FillVertical(rb.y, rb.y + rb.h, {{0, Hex(0x7a3a70)}, {1, Hex(0x4a1a42)}}, true);
  c.Stroke(Hex(0xffd36b), 2.5);
  c.Text("Upgrade", {150, 18, 246, 50}, TitleText(30));
}

}  // namespace

void AddShopJobs(const OutputDirs& out, std::vector<ArtJob>& jobs) {
  AddPicture(jobs, out, "", "ShopPanelLeft", 330, 130, PanelLeft);
  AddPicture(jobs, out, "", "ShopPanelRight", 246, 130, PanelRight);
  AddPicture(jobs, out, "", "DayNumber", 360, 36, DayDigits);
  AddPicture(jobs, out, "", "ShopUpgTagArrow", 144, 48, TagArrow);
  AddPicture(jobs, out, "", "ShopUpgPopInfo", 390, 180, PopInfo);
  AddPicture(jobs, out, "", "ShopUpgPopInfoParts", 290, 52, PopInfoParts);
  AddPicture(jobs, out, "", "ShopBuyWindow", 546, 532, BuyWindow);
  AddPicture(jobs, out, "", "Token", 56, 56, [](Canvas& c) { TokenCoin(c, 28, 28, 25); });
  AddPicture(jobs, out, "", "ShopBuyButton", 113, 200, [](Canvas& c) {
    ButtonLook look;
    look.textSize = 24;
    DrawButtonSheet(c, 4, "Buy", look);
  });
  AddPicture(jobs, out, "", "ShopFinishedButton", 190, 168, [](Canvas& c) {
    ButtonLook look;
    look.textSize = 20;
    look.color = ButtonColor::Green;
    DrawButtonSheet(c, 3, "Open the shop!", look);
  });
}

}  // namespace artgen
