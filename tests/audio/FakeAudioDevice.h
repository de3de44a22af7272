#pragma once
// An audio device that plays nothing but remembers every stream and call, and lets a
// test decide which files fail to open and which streams are still sounding.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "audio/AudioDevice.h"

namespace karvo::test {

class FakeAudioDevice final : public IAudioDevice {
 public:
  struct Stream {
    std::filesystem::path File;
    bool Music = false;
    bool Loop = false;
    bool Playing = false;
    bool Freed = false;
    int Volume = 100;
    int Starts = 0;
  };

  std::set<std::string> FailingFiles;  // file names (without folder) that refuse to open
  std::map<TAudioHandle, Stream> Streams;
  std::vector<TAudioHandle> PlayLog;  // every PlayFromStart, in order

  TAudioHandle OpenEffect(const std::filesystem::path& file) override { return Open(file, false, false); }
  TAudioHandle OpenMusic(const std::filesystem::path& file, bool loop) override {
    return Open(file, true, loop);
  }
  void PlayFromStart(TAudioHandle h) override {
    if (auto* s = Find(h)) {
      s->Playing = true;
      ++s->Starts;
      PlayLog.push_back(h);
    }
  }
  bool IsPlaying(TAudioHandle h) const override {
    auto it = Streams.find(h);
    return it != Streams.end() && !it->second.Freed && it->second.Playing;
  }
  void SetVolume(TAudioHandle h, int volume) override {
    if (auto* s = Find(h)) s->Volume = volume;
  }
  void Stop(TAudioHandle h) override {
    if (auto* s = Find(h)) s->Playing = false;
  }
  void Free(TAudioHandle h) override {
    if (auto* s = Find(h)) {
      s->Playing = false;
      s->Freed = true;
    }
  }

  // Lets a stream run out by itself, as a non-looping track does.
  void Finish(TAudioHandle h) { Streams.at(h).Playing = false; }
  std::string FileOf(TAudioHandle h) const { return Streams.at(h).File.filename().string(); }
  // The names of the files started, in order.
  std::vector<std::string> PlayedFiles() const {
    std::vector<std::string> out;
    for (auto h : PlayLog) out.push_back(FileOf(h));
    return out;
  }

 private:
  TAudioHandle Open(const std::filesystem::path& file, bool music, bool loop) {
    if (FailingFiles.count(file.filename().string())) return kNoAudio;
    const TAudioHandle h = NextHandle++;
    Streams[h] = Stream{file, music, loop};
    return h;
  }
  Stream* Find(TAudioHandle h) {
    auto it = Streams.find(h);
    return it == Streams.end() || it->second.Freed ? nullptr : &it->second;
  }

  TAudioHandle NextHandle = 1;
};

}  // namespace karvo::test
