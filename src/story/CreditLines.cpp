#include "story/CreditLines.h"

#include <algorithm>

#include "common/GameTime.h"

namespace karvo {

namespace {
constexpr uint8_t N = TCreditLines::kNameLine;
constexpr uint8_t T = TCreditLines::kTitleLine;

// Who made the game, then what it is made with. Every line fits the roll's width in the game
// font and uses only characters the font has (no "_": SDL2_mixer is written "SDL2 mixer").
constexpr TCreditLines::TCredit kCredits[] = {
    {"Produced & Developed by:", T},
    {"The Karvo! developers", N},
    {"", N},
    {"Design, Art & Programming", T},
    {"The Karvo! developers", N},
    {"", N},
    {"Backgrounds & Flower Art", T},
    {"The Karvo! developers", N},
    {"", N},
    {"Development Assistance", T},
    {"The free software below", N},
    {"", N},
    {"Music & SFX", T},
    {"The Karvo! developers", N},
    {"", N},
    {"Localization", T},
    {"The Karvo! developers", N},
    {"", N},
    {"Voice Talent", T},
    {"The Karvo! developers", N},
    {"and their own formant", N},
    {"speech synthesiser", N},
    {"", N},
    {"Built with", T},
    {"SDL2 and SDL2 mixer", N},
    {"OpenGL and Mesa", N},
    {"libpng, zlib, libjpeg-turbo", N},
    {"cairo, pango and FreeType", N},
    {"libogg and libvorbis", N},
    {"nlohmann-json and GoogleTest", N},
    {"Fonts", T},
    {"DejaVu Sans and DejaVu Serif", N},
    {"Noto Color Emoji", N},
};
static_assert(std::size(kCredits) < TCreditLines::kSlotCount, "the roll keeps empty slots for its pause");
}  // namespace

std::span<const TCreditLines::TCredit> TCreditLines::CreditList() { return kCredits; }

TCreditLines::TCreditLines() {
  // Lines are short: after this no line of the roll allocates.
  for (TSlot& s : Slots_) s.Text.reserve(kMaxTextLength);
  Refill();
}

void TCreditLines::AddLine(std::string_view text, uint8_t kind) {
  Count_ = std::min(Count_ + 1, kSlotCount);
  TSlot& slot = Slots_[Count_ - 1];
  slot.Text.assign(text.substr(0, kMaxTextLength));
  slot.Kind = kind;
}

void TCreditLines::Refill() {
  for (TSlot& s : Slots_) {
    s.Active = false;
    s.Text.clear();
    s.Kind = kNameLine;
    s.VertPos = static_cast<float>(MaxVertPos);
    s.Alpha = 0;
  }
  Count_ = 0;
  for (const TCredit& c : kCredits) AddLine(c.Text, c.Kind);
}

void TCreditLines::Restart() {
  Refill();
  Slots_[0].Active = true;
  Slots_[0].Alpha = StartingAlpha;
}

bool TCreditLines::AllInactive() const {
  return std::none_of(Slots_.begin(), Slots_.end(), [](const TSlot& s) { return s.Active; });
}

const TCreditLines::TSlot& TCreditLines::Slot(int n) const {
  static const TSlot kNone;
  return n >= 1 && n <= kSlotCount ? Slots_[n - 1] : kNone;
}

void TCreditLines::Draw() {
  for (int i = 0; i < kSlotCount; ++i) {
    TSlot& s = Slots_[i];
    if (!s.Active) continue;
    s.VertPos -= 1;
    if (s.VertPos < static_cast<float>(LineGap))
      StepTowards(s.Alpha, 0, 20);
    else
      StepTowards(s.Alpha, MaxAlpha, 15);
    // The next line starts in this same pass, so lines run LineGap - 1 pixels apart.
    if (s.VertPos <= static_cast<float>(MaxVertPos - LineGap) && i + 1 < kSlotCount &&
        !Slots_[i + 1].Active) {
      Slots_[i + 1].Active = true;
      Slots_[i + 1].Alpha = StartingAlpha;
    }
    // A line leaving at the top is still drawn this once.
    if (s.VertPos <= 0) s.Active = false;
    if (GlobGameText == nullptr || s.Text.empty()) continue;
    const bool title = s.Kind == kTitleLine;
    const double size = title ? kTitleSize : kNameSize;
    const int x = Left + GlobGameText->CenterOffset(HorzAreaWidth, s.Text, size, 0);
    const int y = Top + RoundHalfEven(title ? s.VertPos - 1 : s.VertPos);
    GlobGameText->DrawText(x, y, s.Text, size, 0, 0, 255, 255, title ? 0 : 255, s.Alpha);
  }
  if (AllInactive()) Restart();
}

}  // namespace karvo
