#pragma once
// Fixtures for the day, the clock, the bar and the result window: the recording surface, the
// normal font on it, and an effect player that records the ids the rules play.
#include <string>

#include "RecordingSurface.h"
#include "SoundRecorder.h"
#include "render/GlobalGameText.h"

namespace karvo::test {

// An effect player knowing the sounds of the day, the clock, the bar and the result window.
class TRulesSounds : public TEffectRecorder {
 public:
  TRulesSounds()
      : TEffectRecorder(
            "rules", {"levelstart", "clocktimeup", "normalgoal", "expertgoal", "jasminehihi", "levelcomplete",
                      "levelloss", "jasmineough", "popupappear", "popupdisappear", "scorecount",
                      "bigheartstamped", "buttonclick", "buttonhighlight"}) {}
};

// The game's normal font on a recording surface: 28 x 3 glyph cells of 19 x 24.
inline void AddNormalFont(TRecordingSurface& s, TGlobalGameText& text) {
  s.Images.AddBySize("GlobalFontWhite", 28 * 19, 3 * 24, 28, 3);
  text.OmgImgList = &s.Images;
  text.FontIndex = s.Images.IndexOf("GlobalFontWhite");
}

// The characters drawn in the normal font, in drawing order, read back from the glyph frames.
inline std::string GlyphsDrawn(const TRecordingSurface& s) {
  std::string out;
  for (const TDrawnQuad& q : s.Of("GlobalFontWhite")) {
    const int frame = q.Source.Left / 19 + q.Source.Top / 24 * 28;
    for (char c = ' '; c <= '~'; ++c)
      if (GameFontGlyphFrame(fkAirstripNormal, c) == frame) {
        out += c;
        break;
      }
  }
  return out;
}

}  // namespace karvo::test
