#pragma once
// The small audio-device interface the sound components play through. The platform
// layer implements it with SDL2_mixer; SilentAudioDevice stands in when there is no
// sound card (and in tests), and the game then simply runs without sound.
//
// A stream is an opened sound file identified by a handle; 0 is never a valid handle
// and means "could not be opened". Every operation on handle 0 or on a freed handle is
// a no-op, so callers never need to guard their calls.
#include <cstdint>
#include <filesystem>

namespace karvo {

using TAudioHandle = uint32_t;
inline constexpr TAudioHandle kNoAudio = 0;

class IAudioDevice {
 public:
  virtual ~IAudioDevice() = default;

  // False when there is no sound card behind the device: then nothing opens, and a file that
  // does not open is no fault of the file.
  virtual bool IsOpen() const { return true; }

  // A short effect, kept ready to be restarted at once. kNoAudio when the file cannot
  // be opened or decoded.
  virtual TAudioHandle OpenEffect(const std::filesystem::path& file) = 0;
  // A music track; Loop plays it over and over until stopped.
  virtual TAudioHandle OpenMusic(const std::filesystem::path& file, bool loop) = 0;

  // Plays the stream from its start, restarting it when it already plays.
  virtual void PlayFromStart(TAudioHandle stream) = 0;
  virtual bool IsPlaying(TAudioHandle stream) const = 0;
  // Volume 0..100 of this stream alone; values outside are clamped.
  virtual void SetVolume(TAudioHandle stream, int volume) = 0;
  virtual void Stop(TAudioHandle stream) = 0;
  // Stops the stream and releases it; the handle is invalid afterwards.
  virtual void Free(TAudioHandle stream) = 0;
};

// No sound card: nothing opens, so nothing ever plays.
class SilentAudioDevice final : public IAudioDevice {
 public:
  bool IsOpen() const override { return false; }
  TAudioHandle OpenEffect(const std::filesystem::path&) override { return kNoAudio; }
  TAudioHandle OpenMusic(const std::filesystem::path&, bool) override { return kNoAudio; }
  void PlayFromStart(TAudioHandle) override {}
  bool IsPlaying(TAudioHandle) const override { return false; }
  void SetVolume(TAudioHandle, int) override {}
  void Stop(TAudioHandle) override {}
  void Free(TAudioHandle) override {}
};

}  // namespace karvo
