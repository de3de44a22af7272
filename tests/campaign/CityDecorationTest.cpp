#include "campaign/CityDecoration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingSurface.h"

namespace karvo {
namespace {

using test::TRecordingSurface;

// City 2's fountain under the boutiques, a flag over them, snow on a roof in winter only, and
// an effect whose picture is not there.
constexpr TCityEffectPlace kPlaces[] = {
    {1, 0, {100, 200}, 120}, {2, 1, {300, 50}, 60}, {1, 2, {500, 60}, 30}, {3, 1, {10, 10}, 120}};
const TCityMapDecor kDecor{{}, {}, kPlaces};

TEST(CityEffects, EachEffectDrawsInItsLayerAndTurnsItsFramesAtItsPace) {
  TRecordingSurface surface;
  surface.Images.AddBySize("City2Effect1", 4 * 40, 40, 4, 1);
  surface.Images.AddBySize("City2Effect2", 4 * 40, 40, 4, 1);
  TCityEffects effects;
  effects.OmgImgList = &surface.Images;
  effects.SetCity(2);
  effects.SetDecor(&kDecor);

  struct Seen {
    std::vector<std::string> Names;
    std::vector<int> Frames;
  };
  auto layer = [&](int l) {
    surface.Quads.clear();
    effects.DrawLayer(l);
    Seen s;
    for (const auto& q : surface.Quads) {
      s.Names.push_back(q.Name + "@" + std::to_string(q.Pos().X) + "," + std::to_string(q.Pos().Y));
      s.Frames.push_back(q.Frame);
    }
    return s;
  };
  EXPECT_EQ(layer(0).Names, std::vector<std::string>{"City2Effect1@100,200"});
  EXPECT_EQ(layer(1).Names, std::vector<std::string>{"City2Effect2@300,50"});  // effect 3 has no picture
  EXPECT_EQ(layer(2).Names, std::vector<std::string>{"City2Effect1@500,60"});

  // 12 frames of 30 ms: the 120 ms effect turns 3 times, the 60 ms one 6 times (round its 4
  // frames), the 30 ms one every frame.
  for (int i = 0; i < 12; ++i) effects.Advance();
  EXPECT_EQ(layer(0).Frames, std::vector<int>{3});
  EXPECT_EQ(layer(1).Frames, std::vector<int>{2});
  EXPECT_EQ(layer(2).Frames, std::vector<int>{0});
}

}  // namespace
}  // namespace karvo
