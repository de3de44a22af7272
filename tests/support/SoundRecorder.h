#pragma once
// A sound device that records what the game plays, and an effect player installed behind
// PlaySound for a test's lifetime, knowing the effect ids the test names.
#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "audio/AudioDevice.h"
#include "audio/SFXPlayer.h"
#include "audio/Sound.h"

namespace karvo::test {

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

class TEffectRecorder {
 public:
  // `tag` keeps the sound folders of test programs running side by side apart.
  TEffectRecorder(const std::string& tag, const std::vector<std::string>& ids) : Player(Audio) {
    Folder =
        std::filesystem::temp_directory_path() / ("karvo-" + tag + "-sounds-" + std::to_string(::getpid()));
    std::filesystem::create_directories(Folder);
    for (const std::string& id : ids) std::ofstream(Folder / (id + ".ogg")) << "x";
    Player.Path = Folder;
    Player.LoadAll();
    SetSoundPlayer(&Player);
  }
  ~TEffectRecorder() {
    SetSoundPlayer(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(Folder, ec);
  }
  TEffectRecorder(const TEffectRecorder&) = delete;
  TEffectRecorder& operator=(const TEffectRecorder&) = delete;

  std::vector<std::string> Take() { return std::exchange(Audio.Played, {}); }
  int CountOf(const std::string& id) const {
    return static_cast<int>(std::count(Audio.Played.begin(), Audio.Played.end(), id));
  }

  TFakeAudio Audio;
  TSFXPlayer Player;
  std::filesystem::path Folder;
};

}  // namespace karvo::test
