/*
 * Runs a comment through spreading, waving, vanishing and hidden. Start lays out the letters and
 * picks where they fly in from, and each Draw then advances the phase before painting ribbon,
 * stars and letters in that order. The finish callback comes when the waving ends, while the
 * letters are still fading. The stars have their own pool and fade, so they can outlast the
 * letters.
 */
#include "hud/GameComment.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/GameTime.h"
#include "common/Random.h"
#include "render/OmegaImageList.h"

namespace karvo {

namespace {

// Round the screen edge, before the shift by (145, 106) that puts a few of them off screen.
constexpr TPoint kStartPoints[TGameComment::kStartPointCount] = {
    {15, 16},    {172, 8},    {333, 8},    {477, 6},    {637, 5},    {819, 3},    {989, 6},    {1138, 3},
    {1290, 26},  {1295, 169}, {1302, 325}, {1303, 474}, {1300, 608}, {1289, 748}, {1288, 881}, {1160, 969},
    {1021, 968}, {867, 970},  {728, 970},  {573, 966},  {436, 968},  {273, 973},  {118, 968},  {14, 864},
    {3, 723},    {5, 582},    {5, 436},    {4, 296},    {6, 154}};
constexpr TPoint kStartShift{145, 106};

// Pixels a letter is pushed down in wave phases 1 to 8; both tables must keep eight entries
// because the phase wraps at 8.
constexpr int kWaveNormal[8] = {1, 3, 4, 5, 6, 5, 4, 3};
constexpr int kWaveShorter[8] = {1, 1, 3, 3, 1, 1, 3, 3};

// The ribbon's pop: a spring toward full size that overshoots once or twice and settles.
constexpr double kPopStiffness = 0.18, kPopDamping = 0.72;

}  // namespace

std::string_view GameCommentText(TGameCommentType type) {
  switch (type) {
    case coGo:
      return "GO!";
    case coShoppingTime:
      return "TIME TO SHOP!";
    case coNormalGoal:
      return "NORMAL GOAL REACHED!";
    case coExpertGoal:
      return "EXPERT GOAL REACHED!";
    case coLevelClear:
      return "LEVEL COMPLETE!";
    case coLevelLost:
      return "YOU LOST";
    case coNone:
    case coCustomText:
      break;
  }
  return {};
}

TPoint TGameComment::StartPoint(int i) {
  const TPoint p = kStartPoints[std::clamp(i, 0, kStartPointCount - 1)];
  // The first point, (15, 16), becomes (-130, -90). The clamp above turns an index out of range
  // into the nearest end of the table.
  return {p.X - kStartShift.X, p.Y - kStartShift.Y};
}

void TGameComment::ShowType(TGameCommentType type) {
  // A custom comment has no fixed words to show here, so this type hides the comment just as
  // coNone does.
  if (type == coNone || type == coCustomText) {
    Reset();
    return;
  }
  Start(GameCommentText(type), type, ctNone);
}

void TGameComment::ShowText(std::string_view text, TCustomTextTag tag) { Start(text, coCustomText, tag); }

// Replaces the running comment without calling its finish callback. All layout is done here, so
// the font, size, alignment and image list must be set before the call.
void TGameComment::Start(std::string_view text, TGameCommentType type, TCustomTextTag tag) {
  Type_ = type;
  Tag_ = tag;
  Count_ = 0;
  int widths[kMaxLetters] = {};
  for (char raw : text) {
    // Text past 30 letters is dropped, which keeps both widths and Letters_ in bounds.
    if (Count_ == kMaxLetters) break;
    const char c = GameFontChar(FontKind, raw);
    // A character the font maps to 0 is skipped without using up a slot or any width.
    if (c == 0) continue;
    TLetter& l = Letters_[static_cast<size_t>(Count_)];
    l = TLetter{};
    l.Frame = GameFontGlyphFrame(FontKind, c);
    widths[Count_] = RoundHalfEven(GameFontGlyphWidth(FontKind, c) * LetterSizeRatio) + AdditionalHorzSpace;
    ++Count_;
  }

  int lineWidth = 0;
  for (int i = 0; i < Count_; ++i) lineWidth += widths[i];
  const TImageListItem* font = OmgImgList != nullptr ? OmgImgList->Find(LettersImg) : nullptr;
  const int letterHeight = font != nullptr ? RoundHalfEven(font->TileHeight * LetterSizeRatio) : 0;
  int x = Alignment == alCenter ? (1024 - lineWidth) / 2 : DefinedLeft;
  const int y = Alignment == alCenter ? (768 - letterHeight) / 2 + CenterAdjustY : DefinedTop;
  x += CenterAdjustX;

  for (int i = 0; i < Count_; ++i) {
    TLetter& l = Letters_[static_cast<size_t>(i)];
    l.TX = x;
    l.TY = y;
    x += widths[i];
    // Neighbouring letters start one phase apart, so the wave runs along the line instead of
    // lifting it as a whole.
    l.WavePhase = i % 8 + 1;
    l.Alpha = 0;
    if (WaveOnly) {
      l.X = l.TX;
      l.Y = l.TY;
      continue;
    }
    const TPoint from = StartPoint(Random(kStartPointCount));
    l.X = from.X;
    l.Y = from.Y;
    const double dx = l.TX - l.X, dy = l.TY - l.Y;
    // The longer axis sets the flight time so that both axes arrive together: 450 across and 90
    // down at 45 a frame take 10 frames, with steps of 45 and 9. A letter already at its place
    // gets zero steps instead of a division by zero.
    const double frames = std::max(std::abs(dx), std::abs(dy)) / kLetterSpeed;
    l.SX = frames > 0 ? dx / frames : 0;
    l.SY = frames > 0 ? dy / frames : 0;
  }

  WavingTimer_ = 0;
  // WaveOnly letters already stand on their line, so the flight phase is left out.
  Phase_ = WaveOnly ? cpWaving : cpSpreading;
  RibbonAlpha_ = 0;
  RibbonTarget_ = 255;
  Pop_ = 0;
  PopSpeed_ = 0;
  Stars.Start();
}

void TGameComment::SkipWaving() {
  // Ends through the same path as the timer, so the finish callback fires here too. For a WaveOnly
  // comment this is the way to finish the waving, as its timer does not run.
  if (Phase_ == cpWaving) BeginVanishing();
}

void TGameComment::BeginVanishing() {
  Phase_ = cpVanishing;
  RibbonTarget_ = 0;
  Stars.Stop();
  // Called last, with the phase already changed, so a handler may show the next comment from
  // inside the callback without this method overwriting it.
  if (OnWavingFinished) OnWavingFinished(*this, Type_, Tag_);
}

int TGameComment::LetterWave(int i) const {
  // Letters in flight keep a straight path; the wave sets in once the whole line has arrived.
  if (Phase_ == cpSpreading || Phase_ == cpHidden) return 0;
  const int* table = ShiftAdjListKind == slShorter ? kWaveShorter : kWaveNormal;
  return table[Letters_[static_cast<size_t>(i)].WavePhase - 1];
}

void TGameComment::Draw() {
  if (!Visible) return;
  if (Phase_ != cpHidden) {
    UpdateLetters();
    UpdateRibbon();
  } else {
    // A comment without letters turns hidden on its second vanishing frame, before the ribbon is
    // gone, so the ribbon finishes its fade here.
    StepTowards(RibbonAlpha_, 0, kRibbonAlphaStep);
  }
  DrawRibbon();
  Stars.Draw();
  if (Phase_ != cpHidden) DrawLetters();
}

void TGameComment::UpdateLetters() {
  switch (Phase_) {
    case cpSpreading: {
      bool allThere = true;
      for (int i = 0; i < Count_; ++i) {
        TLetter& l = Letters_[static_cast<size_t>(i)];
        // Both axes are stepped into their own variables first; calls placed straight in the &&
        // chain could be skipped, leaving letters standing still.
        const bool xThere = StepTowardsReal(l.X, l.TX, l.SX);
        const bool yThere = StepTowardsReal(l.Y, l.TY, l.SY);
        allThere = allThere && xThere && yThere;
        StepTowards(l.Alpha, 255, LetterAlphaInc);
      }
      // Only the positions count: letters that arrive before reaching full alpha go on fading in
      // while they wave.
      if (allThere) Phase_ = cpWaving;
      break;
    }
    case cpWaving:
      for (int i = 0; i < Count_; ++i) {
        TLetter& l = Letters_[static_cast<size_t>(i)];
        // Letters that started on their line (WaveOnly) fade in while they wave.
        StepTowards(l.Alpha, 255, LetterAlphaInc);
        l.WavePhase = l.WavePhase % 8 + 1;
      }
      // WaveOnly is tested first, so the timer is not even advanced for such comments.
      if (!WaveOnly && AdvanceTimer(WavingTimer_, WavingTime)) BeginVanishing();
      break;
    case cpVanishing: {
      bool allGone = true;
      for (int i = 0; i < Count_; ++i) {
        TLetter& l = Letters_[static_cast<size_t>(i)];
        StepTowards(l.Alpha, 0, LetterAlphaDec);
        l.WavePhase = l.WavePhase % 8 + 1;
        // One visible letter keeps the phase going. From 255 in steps of 20 the fade takes 13
        // frames.
        allGone = allGone && l.Alpha == 0;
      }
      if (allGone) Phase_ = cpHidden;
      break;
    }
    case cpHidden:
      break;
  }
}

void TGameComment::UpdateRibbon() {
  StepTowards(RibbonAlpha_, RibbonTarget_, kRibbonAlphaStep);
  // The pull is added before damping, and the new speed moves the ribbon in the same frame: from
  // rest at 0 the speed is 0.18 * 0.72 = 0.1296, and then Pop_ is 0.1296.
  PopSpeed_ = (PopSpeed_ + (1.0 - Pop_) * kPopStiffness) * kPopDamping;
  Pop_ += PopSpeed_;
}

void TGameComment::DrawRibbon() {
  if (OmgImgList == nullptr || RibbonAlpha_ <= 0) return;
  const TImageListItem* ribbon = OmgImgList->Find("CommentRibbon");
  if (ribbon == nullptr) return;
  const double pop = std::max(0.0, Pop_);
  // Below full size only the height grows, so the ribbon unfolds at its full width. The overshoot
  // stretches both: at a pop of 1.1 the width is 1.11 and the height 1.1.
  const float sx = static_cast<float>(1 + 1.1 * std::max(0.0, pop - 1));
  const float sy = static_cast<float>(pop);
  OmgImgList->DrawImageSmooth("CommentRibbon", kRibbonX, kRibbonY, 0, 0.5f, 0.5f, sx, sy, 255, 255, 255,
                              static_cast<uint8_t>(RibbonAlpha_), 0);
}

void TGameComment::DrawLetters() {
  if (OmgImgList == nullptr) return;
  const float s = static_cast<float>(LetterSizeRatio);
  for (int i = 0; i < Count_; ++i) {
    const TLetter& l = Letters_[static_cast<size_t>(i)];
    if (l.Alpha <= 0) continue;
    // The wave is added only to the painted height, so the stored place stays on the line and the
    // offsets do not pile up.
    OmgImgList->DrawImageSmooth(LettersImg, RoundHalfEven(l.X), RoundHalfEven(l.Y) + LetterWave(i), 0, 0, 0,
                                s, s, 255, 255, 255, static_cast<uint8_t>(l.Alpha), l.Frame);
  }
}

// Drops everything at once, with no fade and no finish callback.
void TGameComment::Reset() {
  Phase_ = cpHidden;
  Type_ = coNone;
  Tag_ = ctNone;
  Count_ = 0;
  WavingTimer_ = 0;
  RibbonAlpha_ = RibbonTarget_ = 0;
  Pop_ = PopSpeed_ = 0;
  Stars.Reset();
}

// --- TGameCommentStars ---

void TGameCommentStars::Start() { Emitting_ = true; }

void TGameCommentStars::Stop() { Emitting_ = false; }

void TGameCommentStars::Emit() {
  auto free =
      std::find_if(Particles_.begin(), Particles_.end(), [](const TParticle& p) { return !p.Active; });
  // With all 40 slots busy no star is born this frame; slots come free as Draw retires stars.
  if (free == Particles_.end()) return;
  TParticle& p = *free;
  p = TParticle{};
  p.Active = true;
  p.X = kEmitterX;
  p.Y = kEmitterY + 6 * Random(3);
  const bool up = Random(2) == 0;
  const double speed = 6 + Random(6);
  p.VY = up ? -speed : speed;
  p.VX = (Random(41) - 20) / 10.0;  // a small drift either way
  // The target lies on the side the speed points to, 60 pixels beyond the picture's edge, so a
  // star that gets this far leaves the view before it is retired.
  p.TargetY = up ? -60 : 768 + 60;
  p.Scale = 0.3 + Random(6) / 10.0;
  p.Grow = 0.005 + Random(4) / 200.0;
  p.MaxScale = 1.2 + Random(5) / 10.0;
  p.Angle = Random(360);
  p.Spin = Random(21) - 10;
  p.R = static_cast<uint8_t>(50 * Random(6));
  p.G = static_cast<uint8_t>(50 * Random(6));
  p.B = static_cast<uint8_t>(50 * Random(6));
  p.Alpha = 255;
  p.Fade = 2 + Random(5);
}

void TGameCommentStars::Draw() {
  // By default the swarm fades in over 5 frames and out over 20. This factor is separate from each
  // star's own alpha.
  StepTowardsReal(GlobalAlpha_, Emitting_ ? 1.0 : 0.0, Emitting_ ? GlobalAlphaStepUp : GlobalAlphaStepDown);
  if (Emitting_) Emit();
  TImageListItem* star = OmgImgList != nullptr ? OmgImgList->Find("StarEffect") : nullptr;
  for (TParticle& p : Particles_) {
    if (!p.Active) continue;
    p.X += p.VX;
    p.Angle += p.Spin;
    p.Scale += p.Grow;
    p.Alpha -= p.Fade;
    const bool arrived = StepTowardsReal(p.Y, p.TargetY, p.VY);
    // Whichever comes first ends the star: reaching its target, growing faint or growing too big.
    // It is retired before painting, so its last state is not shown.
    if (arrived || p.Alpha <= 20 || p.Scale >= p.MaxScale) {
      p.Active = false;
      continue;
    }
    // A star at alpha 200 under a swarm alpha of 0.5 is painted at 100.
    const int alpha = RoundHalfEven(p.Alpha * GlobalAlpha_);
    if (star == nullptr || alpha <= 0) continue;
    const float s = static_cast<float>(p.Scale);
    // Centred on its point, spinning about its middle.
    OmgImgList->DrawColor(star, RoundHalfEven(p.X) - star->TileWidth / 2,
                          RoundHalfEven(p.Y) - star->TileHeight / 2, static_cast<float>(p.Angle), 0.5f, 0.5f,
                          s, s, p.R, p.G, p.B, static_cast<uint8_t>(std::min(alpha, 255)), 0, 2);
  }
}

int TGameCommentStars::ActiveCount() const {
  return static_cast<int>(
      std::count_if(Particles_.begin(), Particles_.end(), [](const TParticle& p) { return p.Active; }));
}

void TGameCommentStars::Reset() {
  for (TParticle& p : Particles_) p = TParticle{};
  GlobalAlpha_ = 0;
  Emitting_ = false;
}

}  // namespace karvo
