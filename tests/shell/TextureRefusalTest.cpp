// A texture the graphics device refuses ends the game: "Error creating texture " and the
// picture's name in a box captioned "Error", no further frames, the window closed and a failing
// exit code. Neither the main set behind the loading bar nor a lazily loaded background may
// swallow it and go on (a bar stuck short of Play, or the picture decoded again every frame).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "FakeClock.h"
#include "FormTestAccess.h"
#include "profiles/MemorySaveFs.h"
#include "profiles/PlayersFileRec.h"
#include "profiles/ProgressRec.h"
#include "render/NullGraphicsDevice.h"
#include "render/Picture.h"
#include "shell/FormMain.h"

namespace karvo {
namespace {

namespace fs = std::filesystem;

void WritePng(const fs::path& file) {
  TPicture p;
  p.Width = p.Height = 4;
  p.Rgba.assign(4 * 4 * 4, 255);
  const std::vector<uint8_t> bytes = EncodePng(p);
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

struct TRefusal {
  const char* What;
  TGameSceneValue Scene;
  // Lays out the program folder and, once the form stands, arranges when the device refuses.
  std::function<void(const fs::path& program)> Content;
  std::function<void(TFormMain& form, NullGraphicsDevice& device)> Arm;
  std::string Message;
  int TextureRequests;  // textures asked for in the whole run: the load stops at the refusal
};

TEST(TextureRefusal, EndsTheGameWithItsMessageInsteadOfGoingOn) {
  const TRefusal cases[] = {
      {"the main set on the menu", gsMenu,
       [](const fs::path& program) {
         for (const char* name : {"Alpha", "Beta", "Gamma"})
           WritePng(program / "Images" / (name + std::string(".png")));
       },
       [](TFormMain& form, NullGraphicsDevice& device) {
         // The first picture is taken; the device gives up on the second.
         std::function<void()> frame = TFormTestAccess::Assets(form).OnPictureLoaded;
         TFormTestAccess::Assets(form).OnPictureLoaded = [frame, &device] {
           device.FailTextureCreation = true;
           frame();
         };
       },
       "Error creating texture Beta", 2},
      {"a lazily loaded background", gsWorldMap,
       [](const fs::path& program) { WritePng(program / "Images" / "LateLoad" / "Backdrop.png"); },
       [](TFormMain& form, NullGraphicsDevice& device) {
         form.SceneTick(gsWorldMap) = [&form] {
           TFormTestAccess::Assets(form).DrawLazy("Backdrop", 0, 0, false);
         };
         device.FailTextureCreation = true;
       },
       "Error creating texture Backdrop", 1},
  };
  for (const TRefusal& c : cases) {
    SCOPED_TRACE(c.What);
    const fs::path program = fs::path(::testing::TempDir()) / "karvo-texture-refusal";
    fs::remove_all(program);
    c.Content(program);

    test::TFakeClock clock;
    TNullGameWindow window;
    TRecordingMessageBox messages;
    NullGraphicsDevice device;
    // A returning player's folder: the game ends as at her wish, with what she has kept.
    TMemorySaveFs saves;
    TPlayersFileRec list;
    list.Names[0].Assign("ANNA");
    list.SelName.Assign("ANNA");
    saves.Files["Players.dat"] = EncodePlayers(list);
    saves.Files["ANNA.sav"] = EncodeProgress(DefaultProgressRec());
    TFormDeps deps;
    deps.SaveFs = &saves;
    deps.Window = &window;
    deps.MessageBox = &messages;
    deps.Clock = &clock;
    deps.Graphics = &device;
    deps.Folders.Program = program;
    TFormMain form(deps);
    form.FormCreate();
    form.FormShow();
    messages.Messages.clear();  // the missing level table's
    const int requestsBefore = device.TextureRequests;
    c.Arm(form, device);
    form.SetScene(c.Scene);
    for (int tick = 0; tick < 60; ++tick) form.OmegaTimer1Timer();

    ASSERT_EQ(messages.Messages.size(), 1u) << "told once, and only this";
    EXPECT_EQ(messages.Messages[0].Text, c.Message);
    EXPECT_EQ(messages.Messages[0].Caption, "Error");
    EXPECT_TRUE(window.Closed);
    EXPECT_TRUE(form.CloseRequested());
    EXPECT_FALSE(form.FrameTimerEnabled());
    EXPECT_EQ(form.ExitCode(), 1);
    EXPECT_TRUE(saves.Files.contains("Players.dat.bak")) << "the profile list is written once more";
    EXPECT_EQ(device.TextureRequests - requestsBefore, c.TextureRequests)
        << "a refused picture is not tried again, and the load it ended does not go on";
    fs::remove_all(program);
  }
}

}  // namespace
}  // namespace karvo
