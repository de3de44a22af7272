#pragma once
// Plain message boxes with one OK button. The platform shows them with SDL and falls back to
// standard error when there is no display.
#include <string>
#include <string_view>
#include <vector>

namespace karvo {

class IMessageBox {
 public:
  virtual ~IMessageBox() = default;
  virtual void Show(std::string_view text, std::string_view caption) = 0;
};

// Remembers every message; for tests.
class TRecordingMessageBox final : public IMessageBox {
 public:
  struct TMessage {
    std::string Text, Caption;
  };
  std::vector<TMessage> Messages;
  void Show(std::string_view text, std::string_view caption) override {
    Messages.push_back({std::string(text), std::string(caption)});
  }
};

}  // namespace karvo
