#pragma once
// TGameComment: the big words across the middle of the floor ("GO!", "LEVEL COMPLETE!", the day's
// title). The letters fly in from round the screen edge onto one line over a ribbon, wave for a
// while with sparkling stars behind them, then fade where they stand.
//
// TGameCommentStars: the stars that stream out from behind the ribbon while a comment is shown.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "render/GlobalGameText.h"
#include "ui/Point.h"

namespace karvo {

class TOmegaImageList;

enum TGameCommentType {
  coNone,
  coCustomText,
  coGo,
  coShoppingTime,
  coNormalGoal,
  coExpertGoal,
  coLevelClear,
  coLevelLost
};
enum TCustomTextTag { ctNone, ctDayTrend };
enum TShiftAdjListKind { slNormal, slShorter };
enum TGameCommentAlignment { alCenter, alDefined };

// The words of a fixed comment; empty for coNone and coCustomText.
std::string_view GameCommentText(TGameCommentType type);

class TGameCommentStars {
 public:
  static constexpr int kParticleCount = 40;
  static constexpr int kEmitterX = 512, kEmitterY = 347;

  TOmegaImageList* OmgImgList = nullptr;
  double GlobalAlphaStepUp = 0.2;
  double GlobalAlphaStepDown = 0.05;

  // Emitting, and fading in.
  void Start();
  // No new stars; the whole swarm fades out.
  void Stop();
  // One frame: emits, moves and draws.
  void Draw();
  void Reset();

  bool Emitting() const { return Emitting_; }
  double GlobalAlpha() const { return GlobalAlpha_; }
  int ActiveCount() const;

 private:
  struct TParticle {
    bool Active = false;
    double X = 0, Y = 0, VX = 0, VY = 0, TargetY = 0;
    double Scale = 1, Grow = 0, MaxScale = 2;
    double Angle = 0, Spin = 0;
    uint8_t R = 255, G = 255, B = 255;
    double Alpha = 255, Fade = 0;
  };
  void Emit();

  std::array<TParticle, kParticleCount> Particles_{};
  double GlobalAlpha_ = 0;
  bool Emitting_ = false;
};

class TGameComment {
 public:
  static constexpr int kMaxLetters = 30;
  static constexpr int kStartPointCount = 29;
  static constexpr int kLetterSpeed = 45;  // pixels per frame on the larger axis
  static constexpr int kRibbonAlphaStep = 50;
  static constexpr int kRibbonX = 0, kRibbonY = 342;

  using TFinished = std::function<void(TGameComment&, TGameCommentType type, TCustomTextTag tag)>;

  enum TPhase { cpHidden, cpSpreading, cpWaving, cpVanishing };

  TOmegaImageList* OmgImgList = nullptr;
  bool Visible = true;  // false (paused): neither drawn nor advanced
  std::string LettersImg = "CommentFont";
  TGameFontKind FontKind = fkAirstripComment;
  double LetterSizeRatio = 1.0;
  TShiftAdjListKind ShiftAdjListKind = slNormal;
  int WavingTime = 1500;  // ms
  int SpreadingTime = 0;  // unused: the letters fly at a fixed speed
  int CenterAdjustX = 0, CenterAdjustY = 0;
  int AdditionalHorzSpace = 0;
  int LetterAlphaInc = 10;
  int LetterAlphaDec = 20;
  bool WaveOnly = false;  // the letters start on their line and wave until skipped
  TGameCommentAlignment Alignment = alCenter;
  int DefinedLeft = 0, DefinedTop = 0;
  TFinished OnWavingFinished;
  TGameCommentStars Stars;

  // Shows a fixed comment (coNone hides the comment); replaces any comment still running.
  void ShowType(TGameCommentType type);
  // Shows a text of our own, such as the day's title.
  void ShowText(std::string_view text, TCustomTextTag tag);
  // Ends the waving now (a click during "GO!").
  void SkipWaving();
  bool IsSkippable() const { return Type_ == coGo && Phase_ == cpWaving; }
  // One frame: advances and draws.
  void Draw();
  void Reset();

  TPhase Phase() const { return Phase_; }
  TGameCommentType Type() const { return Type_; }
  TCustomTextTag Tag() const { return Tag_; }
  int LetterCount() const { return Count_; }
  int LetterFrame(int i) const { return Letters_[static_cast<size_t>(i)].Frame; }
  int LetterAlpha(int i) const { return Letters_[static_cast<size_t>(i)].Alpha; }
  // Where letter i stands now, without its wave, and where it is going.
  double LetterX(int i) const { return Letters_[static_cast<size_t>(i)].X; }
  double LetterY(int i) const { return Letters_[static_cast<size_t>(i)].Y; }
  int LetterTargetX(int i) const { return Letters_[static_cast<size_t>(i)].TX; }
  int LetterTargetY(int i) const { return Letters_[static_cast<size_t>(i)].TY; }
  int LetterWave(int i) const;
  int RibbonAlpha() const { return RibbonAlpha_; }
  double RibbonPop() const { return Pop_; }

  // The i-th (0..28) point a letter may fly in from.
  static TPoint StartPoint(int i);

 private:
  struct TLetter {
    int Frame = 0;
    double X = 0, Y = 0, SX = 0, SY = 0;
    int TX = 0, TY = 0;
    int Alpha = 0;
    int WavePhase = 1;  // 1..8
  };
  void Start(std::string_view text, TGameCommentType type, TCustomTextTag tag);
  void BeginVanishing();
  void UpdateLetters();
  void UpdateRibbon();
  void DrawRibbon();
  void DrawLetters();

  std::array<TLetter, kMaxLetters> Letters_{};
  int Count_ = 0;
  TPhase Phase_ = cpHidden;
  TGameCommentType Type_ = coNone;
  TCustomTextTag Tag_ = ctNone;
  int WavingTimer_ = 0;
  int RibbonAlpha_ = 0, RibbonTarget_ = 0;
  double Pop_ = 0, PopSpeed_ = 0;
};

}  // namespace karvo
