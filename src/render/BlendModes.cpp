#include "render/GraphicsDevice.h"

namespace karvo {

TBlendFactors BlendFactorsOf(int mode) {
  using F = TBlendFactor;
  static constexpr TBlendFactors kTable[kBlendModeCount] = {
      {F::SrcAlpha, F::OneMinusSrcAlpha},          // 0: normal transparency
      {F::One, F::One},                            // 1: additive
      {F::SrcAlpha, F::One},                       // 2: additive weighted by alpha (glows, shines)
      {F::SrcColor, F::OneMinusSrcColor},          // 3
      {F::SrcColor, F::One},                       // 4
      {F::Zero, F::SrcColor},                      // 5: multiply
      {F::Zero, F::SrcAlpha},                      // 6
      {F::Zero, F::OneMinusSrcColor},              // 7
      {F::Zero, F::OneMinusSrcAlpha},              // 8
      {F::OneMinusDstColor, F::One},               // 9
      {F::SrcColor, F::SrcColor},                  // 10
      {F::DstColor, F::DstColor},                  // 11
      {F::OneMinusSrcColor, F::OneMinusSrcColor},  // 12
      {F::OneMinusDstColor, F::OneMinusDstColor},  // 13
  };
  return kTable[NormalizeBlendMode(mode)];
}

// The same factors apply to the alpha channel, where "colour" factors read the source's alpha.
// A source of alpha 0 and any colour S leaves the destination D as it is only when the source
// factor is zero or source alpha (so S contributes nothing) and the destination factor comes out
// as one for alpha 0: one, or one minus source alpha. That is modes 0, 2 and 8; mode 1 adds S,
// mode 6 clears D, and every colour-factor mode depends on S's colour.
bool BlendModeIgnoresTransparent(int mode) {
  const TBlendFactors f = BlendFactorsOf(mode);
  const bool sourceVanishes = f.Source == TBlendFactor::Zero || f.Source == TBlendFactor::SrcAlpha;
  const bool destinationKept =
      f.Destination == TBlendFactor::One || f.Destination == TBlendFactor::OneMinusSrcAlpha;
  return sourceVanishes && destinationKept;
}

}  // namespace karvo
