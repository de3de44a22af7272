#pragma once
// Every sound effect of the game, held as a ready stream and played by its id: the
// lower-case file name of "Sounds/<id>.ogg" without the extension.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "audio/AudioDevice.h"
#include "common/Log.h"

namespace karvo {

class TSFXPlayer {
 public:
  static constexpr int kMaxSlots = 150;
  // Effects that may sound up to this many times at once (bounces, matches, counting);
  // every other effect restarts its single stream.
  static constexpr int kMultiStreamCount = 5;

  explicit TSFXPlayer(IAudioDevice& device) : Device(&device) {}
  ~TSFXPlayer();
  TSFXPlayer(const TSFXPlayer&) = delete;
  TSFXPlayer& operator=(const TSFXPlayer&) = delete;

  // The folder scanned by LoadAll.
  std::filesystem::path Path;
  // Told, when the device is open, of a missing folder and of every file it cannot open.
  TLog* Log = nullptr;

  // Opens one stream per "*.ogg" file of Path (five for the multi-stream ids), in name
  // order. Streams loaded before are released first. A missing folder or a file that
  // cannot be opened leaves the game without those sounds.
  void LoadAll();
  // Restarts the effect from its beginning; an unknown id plays nothing.
  void Play(std::string_view id);
  void StopAll();

  int Volume() const { return Volume_; }
  // Clamped to 0..100 and applied at once to every stream.
  void SetVolume(int value);

  int SlotCount() const { return SlotCount_; }
  std::string_view SlotId(int slot) const { return Slots[slot].Id; }
  TAudioHandle SlotStream(int slot) const { return Slots[slot].Stream; }
  // How often the slot's stream has been started since it was loaded, so a run can tell what
  // was heard (a multi-stream id spreads its plays over its copies).
  int SlotPlayCount(int slot) const { return Slots[slot].Plays; }

  static bool IsMultiStreamId(std::string_view id);

 private:
  struct TSlot {
    TAudioHandle Stream = kNoAudio;
    std::string Id;
    int Plays = 0;
  };

  void FreeAll();
  enum class TAdd { Added, Full, Failed };
  TAdd AddSlot(std::string_view id, const std::filesystem::path& file);

  IAudioDevice* Device;
  std::array<TSlot, kMaxSlots> Slots{};
  int SlotCount_ = 0;
  int Volume_ = 70;
};

}  // namespace karvo
