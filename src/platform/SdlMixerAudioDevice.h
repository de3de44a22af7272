#pragma once
// The audio device on SDL2_mixer. Music tracks are SDL_mixer music (streamed from the
// file; one sounds at a time, which is all the music box ever asks for). Effects are
// decoded chunks, each on a mixer channel of its own, so restarting an effect restarts
// exactly that stream and never cuts another. Streams of the same file share one decoded
// chunk.
//
// When the audio device cannot be opened the object stays usable and silent: every
// stream fails to open and the game runs without sound.
#include <string>
#include <unordered_map>
#include <vector>

#include "audio/AudioDevice.h"

// SDL2_mixer's handles; only the platform's own files see its header.
struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace karvo {

struct SdlMixerOptions {
  std::string DeviceName;  // empty: the system's default output
  int Frequency = 44100;
  int ChunkSize = 1024;  // sample frames per mix; small enough for snappy clicks
};

class SdlMixerAudioDevice final : public IAudioDevice {
 public:
  explicit SdlMixerAudioDevice(const SdlMixerOptions& options = {});
  ~SdlMixerAudioDevice() override;
  SdlMixerAudioDevice(const SdlMixerAudioDevice&) = delete;
  SdlMixerAudioDevice& operator=(const SdlMixerAudioDevice&) = delete;

  // False when the device could not be opened (the object then plays nothing).
  bool IsOpen() const override { return Open_; }

  TAudioHandle OpenEffect(const std::filesystem::path& file) override;
  TAudioHandle OpenMusic(const std::filesystem::path& file, bool loop) override;
  void PlayFromStart(TAudioHandle stream) override;
  bool IsPlaying(TAudioHandle stream) const override;
  void SetVolume(TAudioHandle stream, int volume) override;
  void Stop(TAudioHandle stream) override;
  void Free(TAudioHandle stream) override;

 private:
  struct TStream {
    Mix_Chunk* Chunk = nullptr;  // effects
    int Channel = -1;
    Mix_Music* Music = nullptr;  // music
    bool Loop = false;
    int Volume = 100;
  };

  struct TSharedChunk {
    Mix_Chunk* Chunk = nullptr;
    int Users = 0;
  };

  Mix_Chunk* AcquireChunk(const std::filesystem::path& file);
  void ReleaseChunk(Mix_Chunk* chunk);
  TStream* Find(TAudioHandle stream);
  const TStream* Find(TAudioHandle stream) const;
  int TakeChannel();
  TAudioHandle Keep(TStream stream);

  bool Open_ = false;
  bool SubsystemStarted = false;
  std::unordered_map<TAudioHandle, TStream> Streams;
  // Copies of one effect (the overlapping ones) share their decoded samples.
  std::unordered_map<std::string, TSharedChunk> Chunks;
  TAudioHandle NextHandle = 1;
  Mix_Music* CurrentMusic = nullptr;
  int ChannelCount = 0;
  std::vector<int> FreeChannels;
};

}  // namespace karvo
