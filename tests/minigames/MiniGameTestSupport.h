#pragma once
// Fixtures for the mini-game windows: an effect player on a fake audio device that records the
// ids played, and the pictures the windows draw, registered by size on the null surface.
#include <unistd.h>
#include "SoundRecorder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "BouquetTestSupport.h"
#include "audio/SFXPlayer.h"
#include "audio/Sound.h"

namespace karvo::test {

// Installs an effect player knowing every id the mini-games play, for the object's lifetime.
inline std::vector<std::string> MiniGameSoundIds() {
  std::vector<std::string> ids = {"click",           "wrongchoice",    "correctchoice",   "flowercut",
                                  "minigameperfect", "popupdisappear", "bigheartstamped", "custmaledrink"};
  for (int n = 1; n <= 7; ++n) {
    ids.push_back("custfemale" + std::to_string(n) + "hihi");
    if (n <= 5) ids.push_back("custmale" + std::to_string(n) + "hihi");
  }
  return ids;
}

class TSoundLog : public TEffectRecorder {
 public:
  TSoundLog() : TEffectRecorder("minigame", MiniGameSoundIds()) {}
};

// The pictures of the flower window and the shared effects, at the sizes the game draws them.
inline void AddMiniGamePictures(TOmegaImageList& list, int kind) {
  list.AddBySize("MiniGameWindow_Flower", 730, 674);
  list.AddBySize("MiniGameWindow_Vase", 684, 634);
  list.AddBySize("MiniGameWindow_Accessories", 784, 674);
  list.AddBySize("AccssThoughtBalloon", 240, 200, 2, 1);
  list.AddBySize("FlowerSlot", 96, 96);
  list.AddBySize("FlowerThoughtBalloon", 120, 130);
  list.AddBySize("ClickIcons_Flower", 64 * 6, 64 * 6, 6, 6);
  list.AddBySize("ClickIcons_Leaf", 64 * 6, 64 * 4, 6, 4);
  list.AddBySize("ClickIcons_Ornament", 64 * 3, 64 * 3, 3, 3);
  list.AddBySize("StarEffect", 32, 32);
  list.AddBySize("MiniGameBlast", 128, 128);
  list.AddBySize("Sparkling", 48, 48);
  list.AddBySize("CirclingHeart", 48 * 4, 44 * 2, 4, 2);
  list.AddBySize("PlusOneBigHeart", 140 * 2, 128, 2, 1);
  const std::string k = std::to_string(kind);
  list.AddBySize("CustBodyLarge" + k, 200, 330);
  list.AddBySize("CustHeadLarge" + k, 240, 120, 2, 1);
  list.AddBySize("CustHandsLargeA" + k, 120, 50, 2, 1);
  list.AddBySize("CustHandsLargeB" + k, 200, 150, 2, 1);
}

}  // namespace karvo::test
