// "Levels.dat" from outside bytes: loaded the way the floor loads it at start-up, then every
// level of every city is selected and played a little, so a value that only goes wrong when a
// level starts, a customer arrives or the clock runs is found too.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "common/Random.h"
#include "common/records/PoolDraws.h"
#include "floor/MainGameScene.h"
#include "render/AssetLoader.h"

using namespace karvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto folder = fuzz::ScratchFolder("levels");
  fuzz::WriteBytes(folder / "Data" / TLevelManager::kFileName, {data, size});
  RandomSeed(size);

  fuzz::TNullSurface surface;
  TMainGameScene floor;
  int messages = 0;
  floor.Levels.OnMessage = [&messages](const std::string&) { ++messages; };
  // A program folder without pictures: the level's picture groups are chosen from the record
  // and loaded (as nothing), as when the city map starts a level.
  TAssetLoader assets;
  assets.SetProgramFolder(folder);
  assets.OmgImgList = &surface.Images;
  TMainGameDeps deps;
  deps.Images = &surface.Images;
  deps.Assets = &assets;
  deps.DataFolder = folder / "Data";
  floor.Create(deps);

  for (int city = 1; city <= kCityCount; ++city) {
    floor.Levels.CityIdx = static_cast<uint8_t>(city);
    for (int level = 1; level <= kLevelsPerCity; ++level) {
      const TLevelRec& rec = floor.Levels.Level(city, level);
      (void)floor.Levels.MedalFor(city, level, rec.NormalGoal);
      (void)floor.Levels.MedalFor(city, level, rec.ExpertGoal);
      (void)floor.Levels.FlowerConceptOf(level);
      floor.LoadLevelPictures(city, level);
      floor.PrepareLevel(city, level);
      floor.StartDay();
      // What every order and every arrival draws from the record.
      (void)RandomDigitFromPool(floor.Levels.CurrentLevel().FlowerClickPool.Text());
      (void)RandomDigitFromPool(floor.Levels.CurrentLevel().AccessoryCountPool.Text());
      for (int i = 0; i < 4; ++i) {
        bool freeEntry = false;
        floor.EntryTrigger.OnTrigger(floor.EntryTrigger, freeEntry);
      }
    }
  }
  // One level played on for a while, its title and "GO!" cut short: the clock, the arrivals on
  // the level's schedule, the customers and the end of a short day.
  const int pick = size == 0 ? 0 : data[size / 2] % (kCityCount * kLevelsPerCity);
  floor.PrepareLevel(pick / kLevelsPerCity + 1, pick % kLevelsPerCity + 1);
  floor.StartDay();
  floor.Day.CommentFinished(TDayComment::DayTitle);
  floor.Day.CommentFinished(TDayComment::Go);
  for (int frame = 0; frame < 40; ++frame) {
    floor.Frame();
    surface.NextFrame();
  }
  return 0;
}
