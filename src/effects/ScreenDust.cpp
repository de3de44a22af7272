/*
 * Steps a fixed pool of motes and draws each as a tinted speck, with Start serving both the first
 * scatter and each later rebirth. Motes keep ageing and moving while the picture is missing.
 */
#include "effects/ScreenDust.h"

#include <cmath>

#include "common/Random.h"
#include "effects/SmoothFilterScope.h"

namespace karvo {

void TScreenDust::Start(TMote& m, bool anywhereInLife) {
  m.X = Random(Width);
  m.Y = Random(Height);
  m.Rise = 0.12 + 0.04 * Random(5);
  m.Drift = (Random(2) ? 1 : -1) * 0.03 * Random(4);
  m.Phase = 0.1 * Random(63);
  m.Life = 180 + Random(240);
  m.Age = anywhereInLife ? Random(m.Life) : 0;
  m.Frame = Random(3);
  m.Scale = 0.6 + 0.1 * Random(6);
}

void TScreenDust::Reset() {
  for (TMote& m : Motes_) Start(m, true);
  Started_ = true;
}

void TScreenDust::Draw() {
  // Without this scatter all motes would begin at age 0, leaving the first frames almost dark.
  if (!Started_) Reset();
  TImageListItem* speck = OmgImgList ? OmgImgList->Find("ScreenDustEffect") : nullptr;
  TSmoothFilterScope smooth(speck ? OmgImgList : nullptr);
  for (TMote& m : Motes_) {
    if (++m.Age >= m.Life) Start(m, false);
    m.Y -= m.Rise;
    // The sine sways a mote about 5 pixels either way, one full swing taking some 209 frames.
    m.X += m.Drift + 0.15 * std::sin(m.Phase + m.Age * 0.03);
    if (!speck) continue;
    // Glows up over its first quarter, fades over its last half.
    const double t = static_cast<double>(m.Age) / m.Life;
    // With Life 200, Age 25 gives 0.125 / 0.25 = 0.5, so alpha 75.
    const double glow = t < 0.25 ? t / 0.25 : t > 0.5 ? (1 - t) / 0.5 : 1;
    const auto alpha = static_cast<uint8_t>(std::lround(150 * glow));
    OmgImgList->DrawColor(speck, static_cast<int>(std::lround(m.X)), static_cast<int>(std::lround(m.Y)), 0, 0.5f,
                          0.5f, static_cast<float>(m.Scale), static_cast<float>(m.Scale), 255, 250, 230, alpha,
                          m.Frame, 2);
  }
}

}  // namespace karvo
