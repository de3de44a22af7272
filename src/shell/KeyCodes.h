#pragma once
// The key codes the form's key-down handler sees (the classic virtual-key numbers), and the
// characters its key-press handler sees for the keys that type one.

namespace karvo {

enum TKeyCode : int {
  vkBack = 8,
  vkTab = 9,
  vkReturn = 13,
  vkEscape = 27,
  vkSpace = 32,
  vkF1 = 0x70,
  vkF2 = 0x71,
  vkF3 = 0x72,
  vkF4 = 0x73,
  vkF5 = 0x74,
  vkF6 = 0x75,
  vkF7 = 0x76,
  vkF8 = 0x77,
  vkF9 = 0x78,
  vkF10 = 0x79,
  vkF11 = 0x7A,
  vkF12 = 0x7B,
};

inline constexpr char kCharBackSpace = 8, kCharReturn = 13, kCharEscape = 27;

}  // namespace karvo
