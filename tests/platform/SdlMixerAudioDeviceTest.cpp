/*
 * Plays real Ogg Vorbis files through the SDL mixer device, first directly by handle and then
 * through the effect player. The tones are encoded on the spot into a temp folder, so no sound
 * files are needed. Effects may overlap, while starting one music track ends the other. A test
 * that cannot open a device or encode a tone is skipped, except for the last, which asks for a
 * device that does not exist and checks that all calls stay harmless.
 */
#include "platform/SdlMixerAudioDevice.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vorbis/vorbisenc.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "audio/SFXPlayer.h"

namespace karvo {
namespace {

// Encodes a short mono sine tone as Ogg Vorbis; false when the encoder refuses.
bool WriteTone(const std::filesystem::path& file, double seconds) {
  const int rate = 22050;
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 1, rate, 0.1f) != 0) {
    // The info structure has been initialised even when the encoder refuses, so it is cleared on
    // this path too.
    vorbis_info_clear(&vi);
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 1);

  std::ofstream out(file, std::ios::binary);
  ogg_page og;
  ogg_packet op;
  // An Ogg page is two separate buffers, and the header has to be written before its body.
  auto writePage = [&] {
    out.write(reinterpret_cast<const char*>(og.header), og.header_len);
    out.write(reinterpret_cast<const char*>(og.body), og.body_len);
  };
  ogg_packet header, comm, code;
  // A decoder needs these three packets first and in this order. The flush after them ends the
  // page, so the audio starts on a new one.
  vorbis_analysis_headerout(&vd, &vc, &header, &comm, &code);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comm);
  ogg_stream_packetin(&os, &code);
  while (ogg_stream_flush(&os, &og) != 0) writePage();

  const int frames = static_cast<int>(seconds * rate);
  // The whole tone goes in as one buffer: two seconds are 44100 samples.
  float** buffer = vorbis_analysis_buffer(&vd, frames);
  for (int i = 0; i < frames; ++i) buffer[0][i] = 0.3f * std::sin(2 * M_PI * 440.0 * i / rate);
  vorbis_analysis_wrote(&vd, frames);
  // Zero samples mark the end of the input. Without this call the last packet would not carry the
  // end mark that finishes the loop below.
  vorbis_analysis_wrote(&vd, 0);

  bool eos = false;
  // Each block of samples becomes packets, and packets collect until they fill a page. The loop
  // ends with the page that carries the end mark, or when the encoder has no further block.
  while (!eos && vorbis_analysis_blockout(&vd, &vb) == 1) {
    vorbis_analysis(&vb, nullptr);
    vorbis_bitrate_addblock(&vb);
    while (vorbis_bitrate_flushpacket(&vd, &op) == 1) {
      ogg_stream_packetin(&os, &op);
      while (!eos && ogg_stream_pageout(&os, &og) != 0) {
        writePage();
        eos = ogg_page_eos(&og) != 0;
      }
    }
  }
  while (ogg_stream_flush(&os, &og) != 0) writePage();

  // The block and the encoder state are cleared before the info structure, because they refer to
  // it.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  // A file that could not be opened or written leaves the stream in a failed state, so the caller
  // gets false.
  return out.good();
}

class SdlMixerAudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Headless by default; a driver chosen by whoever runs the test is kept.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    folder = std::filesystem::temp_directory_path() / ("karvo-mixer-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  std::filesystem::path folder;
};

TEST_F(SdlMixerAudioDeviceTest, PlaysAnOggEffectAndTrackOnTheDefaultDevice) {
  // The tone lasts two seconds, long enough for the effects to be still sounding when they are
  // checked.
  SdlMixerAudioDevice device;
  if (!device.IsOpen()) GTEST_SKIP() << "no audio device: " << SDL_GetError();
  const auto tone = folder / "tone.ogg";
  if (!WriteTone(tone, 2.0)) GTEST_SKIP() << "the Vorbis encoder is unavailable";

  // A missing file and a file that is not audio give the same answer, kNoAudio, so callers need a
  // single check.
  EXPECT_EQ(device.OpenEffect(folder / "missing.ogg"), kNoAudio);
  std::ofstream(folder / "junk.ogg") << "not an ogg file";
  EXPECT_EQ(device.OpenEffect(folder / "junk.ogg"), kNoAudio);
  EXPECT_EQ(device.OpenMusic(folder / "junk.ogg", true), kNoAudio);

  // Opening the same file twice has to give two handles that start, stop and are freed
  // independently.
  const TAudioHandle a = device.OpenEffect(tone);
  const TAudioHandle b = device.OpenEffect(tone);
  ASSERT_NE(a, kNoAudio);
  ASSERT_NE(b, kNoAudio);
  ASSERT_NE(a, b);
  device.SetVolume(a, 40);
  device.PlayFromStart(a);
  EXPECT_TRUE(device.IsPlaying(a));
  EXPECT_FALSE(device.IsPlaying(b));
  device.PlayFromStart(b);
  device.PlayFromStart(a);  // a restart keeps its neighbour running
  EXPECT_TRUE(device.IsPlaying(a));
  EXPECT_TRUE(device.IsPlaying(b));
  // Stopping one copy must not silence the other, although both play the same file.
  device.Stop(a);
  EXPECT_FALSE(device.IsPlaying(a));
  EXPECT_TRUE(device.IsPlaying(b));
  device.PlayFromStart(a);
  device.Free(b);  // the two share their samples: freeing one leaves the other sounding
  EXPECT_FALSE(device.IsPlaying(b));
  EXPECT_TRUE(device.IsPlaying(a));
  device.PlayFromStart(b);  // a freed handle is a no-op
  EXPECT_FALSE(device.IsPlaying(b));

  const TAudioHandle music = device.OpenMusic(tone, false);
  const TAudioHandle other = device.OpenMusic(tone, true);
  ASSERT_NE(music, kNoAudio);
  ASSERT_NE(other, kNoAudio);
  device.PlayFromStart(music);
  EXPECT_TRUE(device.IsPlaying(music));
  device.SetVolume(music, 0);  // silent but still running
  EXPECT_TRUE(device.IsPlaying(music));
  // There is one music channel: starting a second track ends the first, unlike effects, which mix.
  device.PlayFromStart(other);
  EXPECT_FALSE(device.IsPlaying(music));
  EXPECT_TRUE(device.IsPlaying(other));
  device.Stop(other);
  EXPECT_FALSE(device.IsPlaying(other));
  device.Free(music);
}

TEST_F(SdlMixerAudioDeviceTest, ATrackPlayedOnceEndsByItselfAndALoopingOneGoesOn) {
  SdlMixerAudioDevice device;
  if (!device.IsOpen()) GTEST_SKIP() << "no audio device: " << SDL_GetError();
  const auto tone = folder / "short.ogg";
  if (!WriteTone(tone, 0.25)) GTEST_SKIP() << "the Vorbis encoder is unavailable";

  // 0.25 s of sound; the mixer runs in real time, so a busy machine only makes it longer.
  auto playsAfterAWhile = [&](TAudioHandle track, int waitMs) {
    device.PlayFromStart(track);
    for (int i = 0; i < waitMs / 10 && device.IsPlaying(track); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return device.IsPlaying(track);
  };
  EXPECT_FALSE(playsAfterAWhile(device.OpenMusic(tone, false), 5000));
  // 700 ms is almost three times the tone's length, so a track still playing by then has started
  // over.
  EXPECT_TRUE(playsAfterAWhile(device.OpenMusic(tone, true), 700));
}

TEST_F(SdlMixerAudioDeviceTest, TheEffectPlayerSoundsOverlappingCopiesOnTheirOwnChannels) {
  SdlMixerAudioDevice device;
  if (!device.IsOpen()) GTEST_SKIP() << "no audio device: " << SDL_GetError();
  // The file names matter here: the player finds its sounds by id in the folder, and only these
  // two ids have a file.
  if (!WriteTone(folder / "FruitMatch.ogg", 2.0) || !WriteTone(folder / "click.ogg", 2.0)) {
    GTEST_SKIP() << "the Vorbis encoder is unavailable";
  }
  TSFXPlayer player(device);
  player.Path = folder;
  player.LoadAll();
  // Two files give six slots, so the player keeps more than one stream for at least one of them.
  ASSERT_EQ(player.SlotCount(), 6);
  player.Play("FruitMatch");
  player.Play("FruitMatch");
  player.Play("click");
  player.Play("click");
  int playing = 0;
  for (int i = 0; i < player.SlotCount(); ++i) playing += device.IsPlaying(player.SlotStream(i)) ? 1 : 0;
  // The two FruitMatch calls sound side by side, while the second click does not add another
  // stream: 2 + 1 = 3.
  EXPECT_EQ(playing, 3);
  player.StopAll();
  for (int i = 0; i < player.SlotCount(); ++i) EXPECT_FALSE(device.IsPlaying(player.SlotStream(i)));
}

TEST_F(SdlMixerAudioDeviceTest, AnUnopenableDeviceFallsBackToSilence) {
  const auto tone = folder / "tone.ogg";
  // Remembered instead of skipping, because most of this test works without a tone.
  const bool haveTone = WriteTone(tone, 0.2);
  SdlMixerAudioDevice device(SdlMixerOptions{.DeviceName = "no such sound card"});
  EXPECT_FALSE(device.IsOpen());
  if (haveTone) {
    // Even a valid file gives no handle while the device is closed.
    EXPECT_EQ(device.OpenEffect(tone), kNoAudio);
  }
  EXPECT_EQ(device.OpenMusic(tone, true), kNoAudio);
  // Handle 1 was not given out by this device, so each of these calls has to do nothing.
  device.PlayFromStart(1);
  device.SetVolume(1, 50);
  device.Stop(1);
  device.Free(1);
  EXPECT_FALSE(device.IsPlaying(1));

  // The failed attempt leaves nothing behind: a working device still opens afterwards.
  SdlMixerAudioDevice working;
  // The machine may have no sound output at all, so the check runs only when this device did open.
  if (working.IsOpen() && haveTone) {
    EXPECT_NE(working.OpenEffect(tone), kNoAudio);
  }
}

}  // namespace
}  // namespace karvo
