/*
 * Moves and draws four independent kinds of decoration. Clouds, zeppelin and fireworks advance
 * inside Draw, so a second Draw in a frame would double their pace. The city effects split this:
 * Advance moves the shared clock and the animation frames, and DrawLayer only reads them, so it
 * can run once for each layer. Without an image list the movement goes on and just the drawing is
 * left out. Puffs and fireworks live in fixed arrays whose slots are reused.
 */
#include "campaign/CityDecoration.h"

#include <algorithm>
#include <cmath>

#include "campaign/SalesTables.h"
#include "common/GameTime.h"
#include "common/Random.h"
#include "effects/SmoothFilterScope.h"
#include "render/OmegaImageList.h"

namespace karvo {
namespace {

// Clamps before narrowing: 300 becomes 255, where a bare cast would wrap to 44.
uint8_t Byte(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

}  // namespace

// ---- clouds

void TCityClouds::Reset() {
  for (int i = 0; i < kClouds; ++i) {
    TCloud& c = Clouds_[static_cast<size_t>(i)];
    c.X = -200 + Random(1100);
    // Rows lie 95 apart and the random part stays below 50, so clouds start in separate bands: the
    // first from -30 to 19, the second from 65 to 114.
    c.Y = -30 + i * 95 + Random(50);
    c.Speed = 0.12 + 0.05 * Random(4);
    c.Frame = i % 2;
    c.Scale = 0.8f + 0.1f * static_cast<float>(Random(4));
  }
}

void TCityClouds::Draw() {
  TImageListItem* item = OmgImgList ? OmgImgList->Find("CityClouds") : nullptr;
  const double width = item ? item->TileWidth : 320;
  TSmoothFilterScope smooth(item ? OmgImgList : nullptr);
  for (TCloud& c : Clouds_) {
    c.X += c.Speed;
    // Goes back by its scaled width, so it re-enters from fully outside the left edge; the random
    // extra keeps the clouds from returning in a fixed rhythm.
    if (c.X > 1024) c.X = -width * c.Scale - Random(240);
    if (item)
      OmgImgList->DrawColor(item, RoundHalfEven(c.X), RoundHalfEven(c.Y), 0, 0, 0, c.Scale, c.Scale, 255, 255,
                            255, Byte(Alpha), c.Frame, 0);
  }
}

// ---- zeppelin

void TCityZeppelin::Reset(bool visible) {
  Visible_ = visible;
  Puffs_.fill(TDustPuff{});
  Crossing_ = false;
  Timer_ = PuffTimer_ = FrameTimer_ = Frame_ = 0;
  // A visible visit begins with a crossing at once; PauseBetween counts only after one has ended.
  if (visible) StartCrossing();
}

void TCityZeppelin::StartCrossing() {
  Crossing_ = true;
  X_ = -230 - Random(200);
  Y_ = 30 + Random(110);
}

void TCityZeppelin::Draw() {
  if (!Visible_) return;
  TImageListItem* ship = OmgImgList ? OmgImgList->Find("CityZeppelin") : nullptr;
  TImageListItem* dust = OmgImgList ? OmgImgList->Find("ZeppelinDustEffect") : nullptr;
  const int h = ship ? ship->TileHeight : 80;
  if (Crossing_) {
    X_ += Speed;
    if (ship && ship->FrameCount() > 1 && AdvanceTimer(FrameTimer_, 150)) {
      FrameTimer_ = 0;
      Frame_ = (Frame_ + 1) % ship->FrameCount();
    }
    if (AdvanceTimer(PuffTimer_, PuffInterval)) {
      PuffTimer_ = 0;
      for (TDustPuff& p : Puffs_) {
        // Takes the first free slot. With all slots busy no puff appears, and the next try waits a
        // full PuffInterval because the timer is already back at 0.
        if (p.Active) continue;
        p = {};
        p.Active = true;
        p.Frame = dust ? Random(dust->FrameCount()) : 0;
        p.X = X_ + 6;
        p.Y = Y_ + h * 0.55 + Random(7) - 3;
        p.VX = -0.35 - 0.05 * Random(4);
        p.VY = -0.04 * Random(3);
        p.Drag = 0.99;
        p.Spin = Random(2) ? 1.5 : -1.5;
        p.Scale = 0.6;
        p.ScaleStep = 0.012;
        p.PeakAlpha = 170;
        p.AlphaInc = 34;
        p.AlphaDec = 3;
        p.FadingIn = true;
        break;
      }
    }
    // X_ is the ship's left edge, so past this point the whole ship has left the 1024-wide screen.
    if (X_ > 1024 + 20) {
      Crossing_ = false;
      Timer_ = 0;
    }
  } else if (AdvanceTimer(Timer_, PauseBetween)) {
    StartCrossing();
  }
  {
    TSmoothFilterScope smooth(dust ? OmgImgList : nullptr);
    // Runs during the pause as well, so the trail fades out after the ship has gone. Drawn before
    // the ship, the puffs lie under it.
    for (TDustPuff& p : Puffs_) {
      StepDustPuff(p);
      DrawDustPuff(OmgImgList, dust, p, 0);
    }
  }
  if (Crossing_ && ship) OmgImgList->Draw(ship, RoundHalfEven(X_), RoundHalfEven(Y_), Frame_);
}

// ---- the city's own effects

TCityEffects::TCityEffects() {
  for (int c = 1; c <= 6; ++c)
    for (int k = 1; k <= kCityEffectKinds; ++k)
      Names_[static_cast<size_t>(c - 1)][static_cast<size_t>(k - 1)] =
          "City" + std::to_string(c) + "Effect" + std::to_string(k);
}

void TCityEffects::SetCity(int city) {
  City_ = std::clamp(city, 1, 6);
  Reset();
}

void TCityEffects::SetDecor(const TCityMapDecor* decor) {
  Decor_ = decor;
  // Frames and timers belong to positions in the list of places, so they mean nothing for another
  // list.
  Reset();
}

void TCityEffects::Reset() {
  Frame_.fill(0);
  Timer_.fill(0);
  Ticks_ = 0;
}

void TCityEffects::Advance() {
  ++Ticks_;
  const auto effects = Decor().Effects;
  // Places beyond the size of Frame_ are neither advanced here nor drawn in DrawLayer.
  const size_t n = std::min(effects.size(), Frame_.size());
  for (size_t i = 0; i < n; ++i) {
    const TCityEffectPlace& e = effects[i];
    if (!AdvanceTimer(Timer_[i], std::max<int>(e.FrameMs, kFrameStepMs))) continue;
    Timer_[i] = 0;
    const int k = std::clamp<int>(e.Effect, 1, kCityEffectKinds);
    const TImageListItem* item =
        OmgImgList ? OmgImgList->Find(Names_[static_cast<size_t>(City_ - 1)][static_cast<size_t>(k - 1)])
                   : nullptr;
    const int frames = item ? item->FrameCount() : 1;
    // At least 1, since a remainder by a frame count of 0 is undefined.
    Frame_[i] = (Frame_[i] + 1) % std::max(frames, 1);
  }
}

void TCityEffects::DrawLayer(int layer) {
  if (!OmgImgList) return;
  const auto effects = Decor().Effects;
  const size_t n = std::min(effects.size(), Frame_.size());
  for (size_t i = 0; i < n; ++i) {
    const TCityEffectPlace& e = effects[i];
    if (e.Layer != layer) continue;
    const int k = std::clamp<int>(e.Effect, 1, kCityEffectKinds);
    TImageListItem* item = OmgImgList->Find(Names_[static_cast<size_t>(City_ - 1)][static_cast<size_t>(k - 1)]);
    // Each effect moves out of step with the others.
    const double t = Ticks_ + 37.0 * static_cast<double>(i);
    switch (e.Motion) {
      case emSpin:
        // At 1.2 degrees a frame a turn takes 300 frames. The remainder is taken in double, before
        // the narrowing to float, so a long visit does not make the rotation coarse.
        OmgImgList->DrawColor(item, e.Pos.X, e.Pos.Y, static_cast<float>(std::fmod(t * 1.2, 360.0)), 0.5f, 0.5f,
                              1, 1, 255, 255, 255, 255, Frame_[i], 0);
        break;
      case emBob:
        // Height and tilt run at different rates, about 105 and 140 frames a swing, so the
        // movement does not look like one short loop.
        OmgImgList->DrawColor(item, e.Pos.X, e.Pos.Y + RoundHalfEven(std::sin(t * 0.06) * 1.5),
                              static_cast<float>(std::sin(t * 0.045) * 1.8), 0.5f, 0.85f, 1, 1, 255, 255, 255,
                              255, Frame_[i], 0);
        break;
      case emPulse:
        // 200 plus or minus 55 stays within 145 to 255, so the cast cannot wrap.
        OmgImgList->DrawColor(item, e.Pos.X, e.Pos.Y, 0, 0, 0, 1, 1, 255, 255, 255,
                              static_cast<uint8_t>(200 + RoundHalfEven(std::sin(t * 0.08) * 55)), Frame_[i], 0);
        break;
      case emStill:
      default:
        OmgImgList->Draw(item, e.Pos.X, e.Pos.Y, Frame_[i]);
        break;
    }
  }
}

// ---- fireworks

void TCityFireworks::Start() {
  Running_ = true;
  Timer_ = 0;
  // The first burst comes after a short fixed wait; Draw picks each later interval between
  // BurstMin and BurstMax.
  Interval_ = 150;
}

void TCityFireworks::Stop() {
  Running_ = false;
  // Clearing Running_ only ends new launches; pieces already flying would go on without this.
  for (TBurst& b : Bursts_) b = TBurst{};
}

int TCityFireworks::ActivePieces() const {
  int n = 0;
  for (const TBurst& b : Bursts_)
    for (const TPiece& p : b.Pieces) n += p.Active ? 1 : 0;
  return n;
}

void TCityFireworks::Launch() {
  TBurst& b = Bursts_[static_cast<size_t>(Next_)];
  // The bursts are used in a ring, so the seventh launch takes over the first one's slot, whatever
  // is left in it.
  Next_ = (Next_ + 1) % kBursts;
  b.X = 140 + Random(745);
  b.Y = 90 + Random(300);
  b.Glow = 255;
  b.Scale = 0.7;
  constexpr uint8_t kColours[5][3] = {
      {255, 120, 170}, {255, 210, 80}, {120, 200, 255}, {170, 255, 140}, {255, 160, 90}};
  const auto& c = kColours[Random(5)];
  b.R = c[0];
  b.G = c[1];
  b.B = c[2];
  const TImageListItem* confetti = OmgImgList ? OmgImgList->Find("Confetti") : nullptr;
  const int frames = confetti ? confetti->FrameCount() : 1;
  for (int i = 0; i < kPiecesPerBurst; ++i) {
    TPiece& p = b.Pieces[static_cast<size_t>(i)];
    // Spreads the pieces evenly around the circle, about 12.9 degrees apart. The jitter is at most
    // 0.6 of a step, so no piece overtakes its neighbour.
    const double a = (i + 0.3 * Random(3)) * (2 * 3.14159265358979 / kPiecesPerBurst);
    const double speed = 2.2 + 0.5 * Random(6);
    p = {};
    p.Active = true;
    p.X = b.X;
    p.Y = b.Y;
    p.VX = std::cos(a) * speed;
    // Y grows downwards, so the -1.0 lifts the whole burst a little before the pull in Draw takes
    // over.
    p.VY = std::sin(a) * speed - 1.0;
    p.Angle = Random(360);
    p.Spin = (Random(2) ? 1 : -1) * (4 + Random(8));
    p.Frame = Random(std::max(frames, 1));
    p.Alpha = 255;
  }
}

void TCityFireworks::Draw() {
  if (Running_ && AdvanceTimer(Timer_, Interval_)) {
    Timer_ = 0;
    Interval_ = RandomInSteps(BurstMin, BurstMax, 50);
    Launch();
  }
  TImageListItem* glow = OmgImgList ? OmgImgList->Find("CityLight") : nullptr;
  TImageListItem* confetti = OmgImgList ? OmgImgList->Find("Confetti") : nullptr;
  TSmoothFilterScope smooth(OmgImgList);
  for (TBurst& b : Bursts_) {
    if (b.Glow > 0) {
      // From 255 the glow reaches 0 on the 29th step, and the burst then skips this part while its
      // pieces fly on.
      b.Glow = std::max(b.Glow - 9, 0);
      b.Scale += 0.035;
      if (glow && b.Glow > 0) {
        const float s = static_cast<float>(b.Scale);
        OmgImgList->DrawColor(glow, RoundHalfEven(b.X - glow->TileWidth / 2.0),
                              RoundHalfEven(b.Y - glow->TileHeight / 2.0), 0, 0.5f, 0.5f, s, s, b.R, b.G, b.B,
                              Byte(b.Glow), 0, 2);
      }
    }
    for (TPiece& p : b.Pieces) {
      if (!p.Active) continue;
      p.X += p.VX;
      p.Y += p.VY;
      p.VX *= 0.975;
      // Drag and pull balance at 0.07 / 0.025 = 2.8 pixels a frame, which the fall approaches but
      // does not pass from below.
      p.VY = p.VY * 0.975 + 0.07;
      p.Angle += p.Spin;
      // Limits a piece to 64 steps: after 63 its alpha is 3, and the next step ends it.
      p.Alpha -= 4;
      // The top edge is not tested, because a piece that rises out of view can fall back in.
      if (p.Alpha <= 0 || p.Y > 800 || p.X < -40 || p.X > 1064) {
        p.Active = false;
        continue;
      }
      if (confetti)
        OmgImgList->DrawColor(confetti, RoundHalfEven(p.X - confetti->TileWidth / 2.0),
                              RoundHalfEven(p.Y - confetti->TileHeight / 2.0), static_cast<float>(p.Angle),
                              0.5f, 0.5f, 1, 1, 255, 255, 255, Byte(p.Alpha), p.Frame, 0);
    }
  }
}

}  // namespace karvo
