#pragma once
// The main form as the shell's tests start it: null window, graphics device and message box, a
// fake clock, a program folder with no content, and optionally a save folder of the test's own.
#include <filesystem>
#include <memory>

#include "FakeClock.h"
#include "render/NullGraphicsDevice.h"
#include "shell/FormMain.h"

namespace karvo::test {

struct TNullFormRig {
  TFakeClock clock;
  TNullGameWindow window;
  TRecordingMessageBox messages;
  NullGraphicsDevice device;

  // A created and shown form on these devices.
  std::unique_ptr<TFormMain> StartForm(ISaveFolderFs* saves = nullptr) {
    TFormDeps deps;
    deps.Window = &window;
    deps.MessageBox = &messages;
    deps.Clock = &clock;
    deps.Graphics = &device;
    deps.SaveFs = saves;
    deps.Folders.Program = std::filesystem::path(::testing::TempDir()) / "karvo-no-content";
    auto form = std::make_unique<TFormMain>(deps);
    form->FormCreate();
    form->FormShow();
    return form;
  }
};

}  // namespace karvo::test
