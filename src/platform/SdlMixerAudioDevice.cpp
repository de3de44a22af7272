/*
 * Plays effects and music through SDL_mixer, with every open stream kept in one table under its
 * handle. An effect holds a counted share of a decoded chunk and a channel of its own; a music
 * stream owns its track, and CurrentMusic tells which track holds the mixer's single music slot.
 * When the device did not open, no handle is given out, so the remaining calls find no stream and
 * do nothing. The destructor releases whatever was not freed before.
 */
#include "platform/SdlMixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <system_error>

namespace karvo {

namespace {

// Maps 0..100 onto 0..MIX_MAX_VOLUME (128); the added 50 rounds to the nearest step. 70 gives
// (8960 + 50) / 100 = 90, where plain division would give 89.
int MixerVolume(int volume) { return (std::clamp(volume, 0, 100) * MIX_MAX_VOLUME + 50) / 100; }

}  // namespace

SdlMixerAudioDevice::SdlMixerAudioDevice(const SdlMixerOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SubsystemStarted = true;
  // Without the Ogg decoder every open fails below, which is the silent fallback.
  Mix_Init(MIX_INIT_OGG);
  const char* device = options.DeviceName.empty() ? nullptr : options.DeviceName.c_str();
  // The device may settle on another frequency or channel count than asked for, but not on another
  // sample format.
  if (Mix_OpenAudioDevice(options.Frequency, MIX_DEFAULT_FORMAT, 2, options.ChunkSize, device,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Already shut down here; with the flag left set the destructor would quit the subsystem a
    // second time.
    SubsystemStarted = false;
    return;
  }
  // Every channel belongs to one effect; none is handed out by "first free channel".
  ChannelCount = 0;
  // SDL_mixer opens with some channels already allocated. Dropping them keeps ChannelCount equal
  // to the real number, which TakeChannel relies on.
  Mix_AllocateChannels(0);
  Open_ = true;
}

SdlMixerAudioDevice::~SdlMixerAudioDevice() {
  if (Open_) {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [handle, s] : Streams) {
      if (s.Music != nullptr) Mix_FreeMusic(s.Music);
    }
    // Chunks are freed from the shared table and not per stream, so one with several users is
    // freed once. This has to come before Mix_CloseAudio.
    for (auto& [file, shared] : Chunks) Mix_FreeChunk(shared.Chunk);
    Streams.clear();
    Chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
  }
  if (SubsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlMixerAudioDevice::TStream* SdlMixerAudioDevice::Find(TAudioHandle stream) {
  auto it = Streams.find(stream);
  return it == Streams.end() ? nullptr : &it->second;
}

const SdlMixerAudioDevice::TStream* SdlMixerAudioDevice::Find(TAudioHandle stream) const {
  auto it = Streams.find(stream);
  return it == Streams.end() ? nullptr : &it->second;
}

Mix_Chunk* SdlMixerAudioDevice::AcquireChunk(const std::filesystem::path& file) {
  std::error_code ec;
  // Different spellings of one path lead to the same key and share a chunk; if resolving fails,
  // the path as given is the key.
  auto canonical = std::filesystem::weakly_canonical(file, ec);
  const std::string key = (ec ? file : canonical).string();
  auto it = Chunks.find(key);
  if (it == Chunks.end()) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (chunk == nullptr) return nullptr;
    // Starts at zero users because the increment below counts the first user like later ones. A
    // failed load leaves no entry, so the next open tries the file again.
    it = Chunks.emplace(key, TSharedChunk{chunk, 0}).first;
  }
  ++it->second.Users;
  return it->second.Chunk;
}

void SdlMixerAudioDevice::ReleaseChunk(Mix_Chunk* chunk) {
  for (auto it = Chunks.begin(); it != Chunks.end(); ++it) {
    if (it->second.Chunk != chunk) continue;
    // Freeing a chunk halts every channel that plays it, so only the last user frees.
    if (--it->second.Users == 0) {
      Mix_FreeChunk(chunk);
      Chunks.erase(it);
    }
    return;
  }
}

// Reuses a freed channel or grows the mixer by one: with 3 channels in use it allocates a fourth
// and returns 3, as channels count from 0. Reserving them all keeps them out of "first free
// channel" playback.
int SdlMixerAudioDevice::TakeChannel() {
  if (!FreeChannels.empty()) {
    const int channel = FreeChannels.back();
    FreeChannels.pop_back();
    return channel;
  }
  ChannelCount = Mix_AllocateChannels(ChannelCount + 1);
  Mix_ReserveChannels(ChannelCount);
  return ChannelCount - 1;
}

TAudioHandle SdlMixerAudioDevice::Keep(TStream stream) {
  // Handles count up and are not recycled, so one kept after Free finds no stream.
  const TAudioHandle handle = NextHandle++;
  Streams.emplace(handle, stream);
  return handle;
}

TAudioHandle SdlMixerAudioDevice::OpenEffect(const std::filesystem::path& file) {
  if (!Open_) return kNoAudio;
  Mix_Chunk* chunk = AcquireChunk(file);
  if (chunk == nullptr) return kNoAudio;
  TStream s;
  s.Chunk = chunk;
  s.Channel = TakeChannel();
  // A reused channel still has the volume of its previous effect.
  Mix_Volume(s.Channel, MixerVolume(s.Volume));
  return Keep(s);
}

TAudioHandle SdlMixerAudioDevice::OpenMusic(const std::filesystem::path& file, bool loop) {
  if (!Open_) return kNoAudio;
  Mix_Music* music = Mix_LoadMUS(file.c_str());
  if (music == nullptr) return kNoAudio;
  TStream s;
  s.Music = music;
  s.Loop = loop;
  return Keep(s);
}

void SdlMixerAudioDevice::PlayFromStart(TAudioHandle stream) {
  TStream* s = Find(stream);
  if (s == nullptr) return;
  if (s->Chunk != nullptr) {
    // Playing on the effect's own channel cuts its previous run: a restart.
    Mix_Volume(s->Channel, MixerVolume(s->Volume));
    Mix_PlayChannel(s->Channel, s->Chunk, 0);
  } else {
    Mix_VolumeMusic(MixerVolume(s->Volume));
    if (Mix_PlayMusic(s->Music, s->Loop ? -1 : 0) == 0) {
      CurrentMusic = s->Music;
    } else {
      // A failed start leaves no current track, so IsPlaying is false for music streams.
      CurrentMusic = nullptr;
    }
  }
}

bool SdlMixerAudioDevice::IsPlaying(TAudioHandle stream) const {
  const TStream* s = Find(stream);
  if (s == nullptr) return false;
  if (s->Chunk != nullptr) return Mix_Playing(s->Channel) != 0 && Mix_GetChunk(s->Channel) == s->Chunk;
  return s->Music == CurrentMusic && Mix_PlayingMusic() != 0;
}

void SdlMixerAudioDevice::SetVolume(TAudioHandle stream, int volume) {
  TStream* s = Find(stream);
  if (s == nullptr) return;
  s->Volume = std::clamp(volume, 0, 100);
  if (s->Chunk != nullptr) {
    Mix_Volume(s->Channel, MixerVolume(s->Volume));
  } else if (s->Music == CurrentMusic) {
    Mix_VolumeMusic(MixerVolume(s->Volume));
  }
}

void SdlMixerAudioDevice::Stop(TAudioHandle stream) {
  TStream* s = Find(stream);
  if (s == nullptr) return;
  if (s->Chunk != nullptr) {
    Mix_HaltChannel(s->Channel);
  } else if (s->Music == CurrentMusic) {
    Mix_HaltMusic();
    CurrentMusic = nullptr;
  }
}

void SdlMixerAudioDevice::Free(TAudioHandle stream) {
  auto it = Streams.find(stream);
  if (it == Streams.end()) return;
  TStream& s = it->second;
  if (s.Chunk != nullptr) {
    // Halted explicitly because the chunk may live on with other users, in which case releasing it
    // would not silence this channel.
    Mix_HaltChannel(s.Channel);
    ReleaseChunk(s.Chunk);
    FreeChannels.push_back(s.Channel);
  } else {
    if (s.Music == CurrentMusic) {
      Mix_HaltMusic();
      // Cleared before the track is freed, since a later track could be loaded at the same address
      // and pass for the current one.
      CurrentMusic = nullptr;
    }
    Mix_FreeMusic(s.Music);
  }
  Streams.erase(it);
}

}  // namespace karvo
