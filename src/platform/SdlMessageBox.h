#pragma once
#include "shell/MessageBox.h"

namespace karvo {

// SDL_ShowSimpleMessageBox; standard error when there is no display to show it on.
class TSdlMessageBox final : public IMessageBox {
 public:
  // Headless runs (the harness) never pop up a box.
  bool StandardErrorOnly = false;
  void Show(std::string_view text, std::string_view caption) override;
};

}  // namespace karvo
