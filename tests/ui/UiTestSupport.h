#pragma once
// Test fixtures for widgets and windows: an image list on the null surface that records every
// quad submitted, and an effect player on a fake audio device that records the ids played.
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "audio/SFXPlayer.h"
#include "audio/Sound.h"
#include "render/NullGraphicsDevice.h"
#include "render/OmegaImageList.h"
#include "render/OmegaScreen.h"

namespace karvo::test {

struct TDrawnQuad {
  std::string Name;
  TRect Source;
  float X = 0, Y = 0;  // top-left corner as submitted (with the half-pixel shift)
  int Alpha = 0;
  int BlendMode = 0;
  bool Smooth = false;
};

class TRecordingSurface {
 public:
  TRecordingSurface() {
    Screen.SetDevice(&Device);
    Images.OmegaScreen = &Screen;
    Screen.OnQuadSubmitted = [this](const TSubmittedQuad& q) {
      Quads.push_back(TDrawnQuad{std::string(q.Source.Name), q.Source.Rect, q.Corners[0].X, q.Corners[0].Y,
                                 q.Corners[0].A, q.BlendMode, q.Filter == TTextureFilter::Linear});
    };
    Screen.BeginFrame();
  }
  ~TRecordingSurface() { Screen.EndFrame(); }

  // Quads of one picture, in submission order.
  std::vector<TDrawnQuad> Of(const std::string& name) const {
    std::vector<TDrawnQuad> out;
    for (const TDrawnQuad& q : Quads)
      if (q.Name == name) out.push_back(q);
    return out;
  }

  NullGraphicsDevice Device;
  TOmegaScreen Screen;
  TOmegaImageList Images;
  std::vector<TDrawnQuad> Quads;
};

// Every effect id opened becomes a stream; PlayFromStart records the id.
class TFakeAudio final : public IAudioDevice {
 public:
  TAudioHandle OpenEffect(const std::filesystem::path& file) override {
    Ids.push_back(file.stem().string());
    return static_cast<TAudioHandle>(Ids.size());
  }
  TAudioHandle OpenMusic(const std::filesystem::path&, bool) override { return kNoAudio; }
  void PlayFromStart(TAudioHandle stream) override { Played.push_back(Ids.at(stream - 1)); }
  bool IsPlaying(TAudioHandle) const override { return false; }
  void SetVolume(TAudioHandle, int) override {}
  void Stop(TAudioHandle) override {}
  void Free(TAudioHandle) override {}

  std::vector<std::string> Ids;
  std::vector<std::string> Played;
};

// Installs an effect player for the ui sounds for the lifetime of the object.
class TSoundRecorder {
 public:
  TSoundRecorder() : Player(Audio) {
    Folder = std::filesystem::temp_directory_path() / ("karvo-ui-sounds-" + std::to_string(::getpid()));
    std::filesystem::create_directories(Folder);
    for (const char* id : {"buttonclick", "buttonhighlight", "click", "popupappear", "popupdisappear"})
      std::ofstream(Folder / (std::string(id) + ".ogg")) << "x";
    Player.Path = Folder;
    Player.LoadAll();
    SetSoundPlayer(&Player);
  }
  ~TSoundRecorder() {
    SetSoundPlayer(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(Folder, ec);
  }
  std::vector<std::string> Take() { return std::exchange(Audio.Played, {}); }

  TFakeAudio Audio;
  TSFXPlayer Player;
  std::filesystem::path Folder;
};

}  // namespace karvo::test
