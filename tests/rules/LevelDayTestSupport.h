#pragma once
// Fixtures for the day, the clock, the bar and the result window: the shared recording
// surface and an effect player that records the ids the rules play.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "RecordingSurface.h"
#include "SoundRecorder.h"
#include "render/GlobalGameText.h"

namespace karvo::test {

class TRulesSounds {
 public:
  TRulesSounds() : Player(Audio) {
    Folder = std::filesystem::temp_directory_path() / ("karvo-rules-sounds-" + std::to_string(::getpid()));
    std::filesystem::create_directories(Folder);
    for (const char* id : {"levelstart", "clocktimeup", "normalgoal", "expertgoal", "jasminehihi",
                           "levelcomplete", "levelloss", "jasmineough", "popupappear", "popupdisappear",
                           "scorecount", "bigheartstamped", "buttonclick", "buttonhighlight"})
      std::ofstream(Folder / (std::string(id) + ".ogg")) << "x";
    Player.Path = Folder;
    Player.LoadAll();
    SetSoundPlayer(&Player);
  }
  ~TRulesSounds() {
    SetSoundPlayer(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(Folder, ec);
  }
  std::vector<std::string> Take() { return std::exchange(Audio.Played, {}); }
  int Count(const std::string& id) const {
    int n = 0;
    for (const std::string& s : Audio.Played) n += s == id;
    return n;
  }

  TFakeAudio Audio;
  TSFXPlayer Player;
  std::filesystem::path Folder;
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
