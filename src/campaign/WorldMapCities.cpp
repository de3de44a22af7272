/*
 * Holds the state of the six cities, answers the pointer and paints them. Reset lays the cities
 * out from kLayout, SetMedals then derives the open, started and completed flags from the medals,
 * and SelectLastUnlocked reads those flags, so it has to come after SetMedals. Pointer events
 * change only the hover and the selection, and the next Draw shows the result. The shine angles
 * and the arrow are shared by all cities, so a new selection carries on from the current phase.
 */
#include "campaign/WorldMapCities.h"

#include <string_view>

#include "audio/Sound.h"

namespace karvo {

namespace {

// The screen layout of the cities, 1..6. ClickRect as left, top, width, height.
struct TCityLayout {
  TPoint Image, Dots, Flag, Shine, Arrow;
  int ClickLeft, ClickTop, ClickWidth, ClickHeight;
  TPoint Plop;
};
constexpr TCityLayout kLayout[TWorldMapCities::kCities] = {
    {{26, 239}, {29, 452}, {52, 363}, {50, 353}, {92, 397}, 38, 246, 145, 246, {117, 432}},
    {{330, 267}, {328, 467}, {351, 378}, {345, 376}, {394, 420}, 342, 273, 138, 236, {417, 446}},
    {{431, 183}, {431, 346}, {454, 257}, {454, 259}, {493, 292}, 445, 195, 138, 191, {519, 323}},
    {{585, 141}, {588, 284}, {611, 195}, {605, 200}, {645, 229}, 599, 145, 138, 182, {674, 261}},
    {{843, 234}, {844, 369}, {867, 280}, {854, 283}, {908, 315}, 858, 239, 138, 172, {933, 352}},
    {{844, 426}, {846, 598}, {869, 509}, {854, 502}, {908, 544}, 858, 489, 131, 146, {932, 577}},
};

constexpr std::string_view kCityPictures[TWorldMapCities::kCities] = {
    "WorldMapCity1", "WorldMapCity2", "WorldMapCity3", "WorldMapCity4", "WorldMapCity5", "WorldMapCity6"};

// Both edges count, so a rectangle built from a width of 145 covers 146 columns: city 1 takes x
// from 38 to 183.
bool Inside(const TRect& r, int x, int y) {
  return x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom;
}

double Wrap360(double angle) {
  while (angle >= 360) angle -= 360;
  while (angle < 0) angle += 360;
  return angle;
}

}  // namespace

// Added to a city's DotsPos, entry 0 being level 1: city 1's first dot lies at (29 + 2, 452 + 3) =
// (31, 455).
const std::array<TPoint, kLevelsPerCity> TWorldMapCities::kDotOffsets = {
    TPoint{2, 3},   TPoint{15, 16}, TPoint{30, 27},  TPoint{47, 35},  TPoint{64, 39},
    TPoint{82, 39}, TPoint{99, 36}, TPoint{116, 30}, TPoint{131, 22}, TPoint{144, 11}};

void TWorldMapCities::Reset() {
  for (int i = 0; i < kCities; ++i) {
    const TCityLayout& l = kLayout[i];
    TWorldMapCity& c = Cities_[static_cast<size_t>(i)];
    c = {};
    c.ImagePos = l.Image;
    c.DotsPos = l.Dots;
    c.FlagPos = l.Flag;
    c.ShinePos = l.Shine;
    c.ArrowPos = l.Arrow;
    c.PlopPos = l.Plop;
    // The table holds sizes but TRect holds far edges: 38, 246, 145, 246 becomes 38, 246, 183,
    // 492.
    c.ClickRect = {l.ClickLeft, l.ClickTop, l.ClickLeft + l.ClickWidth, l.ClickTop + l.ClickHeight};
  }
  Cities_[0].Unlocked = true;
  for (auto& city : Medals_) city.fill(mkNone);
  HoverCityIdx = 0;
  SelCityIdx = 1;
  ShineAngles_ = {0, 0};
  Arrow_.Setup(-0.035, 0.035, 0.0075, 0.0075);
  FlagFrames_.fill(0);
}

// Leaves the selection and the hover as they are, even if the selected city is now locked.
void TWorldMapCities::SetMedals(const TCampaignMedals& medals) {
  Medals_ = medals;
  const std::array<bool, kCityCount> unlocked = UnlockedCities(medals);
  for (size_t i = 0; i < Cities_.size(); ++i) {
    // One medal is enough to set any, and one missing medal clears all.
    bool any = false, all = true;
    for (TMedalKind m : medals[i]) {
      any = any || m != mkNone;
      all = all && m != mkNone;
    }
    Cities_[i].Started = any;
    Cities_[i].Completed = all;
    Cities_[i].Unlocked = unlocked[i];
  }
}

void TWorldMapCities::SelectLastUnlocked() {
  std::array<bool, kCityCount> unlocked{};
  for (size_t i = 0; i < Cities_.size(); ++i) unlocked[i] = Cities_[i].Unlocked;
  bool any = false;
  for (bool u : unlocked) any = any || u;
  // With no city open the old selection stays.
  if (!any) return;
  SelCityIdx = static_cast<uint8_t>(LastUnlockedCity(unlocked));
  HoverCityIdx = 0;
}

// The range is tested here because City() holds its argument to 1..6: city 7 would otherwise get
// city 6's answer.
bool TWorldMapCities::IsStarted(int city) const { return city >= 1 && city <= kCities && City(city).Started; }
bool TWorldMapCities::IsUnlocked(int city) const {
  return city >= 1 && city <= kCities && City(city).Unlocked;
}
bool TWorldMapCities::IsCompleted(int city) const {
  return city >= 1 && city <= kCities && City(city).Completed;
}

// The lowest number wins where areas overlap. Those of cities 2 and 3 share x 445..480 and y
// 273..386, so (460, 300) gives city 2 when both are open.
int TWorldMapCities::CityAt(int x, int y) const {
  for (int n = 1; n <= kCities; ++n)
    if (City(n).Unlocked && Inside(City(n).ClickRect, x, y)) return n;
  return 0;
}

void TWorldMapCities::MouseDown(int x, int y) {
  HoverCityIdx = 0;
  const int city = CityAt(x, y);
  if (city == 0) return;
  // Setting the hover too keeps the next move over this city from playing the highlight sound on
  // top of the click.
  HoverCityIdx = SelCityIdx = static_cast<uint8_t>(city);
  PlaySound("buttonclick");
}

void TWorldMapCities::MouseMove(int x, int y) {
  // Read before the update, so the sound plays only on entering a city, while the hand is
  // requested on each move over it.
  const int was = HoverCityIdx;
  HoverCityIdx = static_cast<uint8_t>(CityAt(x, y));
  if (HoverCityIdx == 0) return;
  if (HandPointer) HandPointer->Request();
  if (HoverCityIdx != was) PlaySound("buttonhighlight");
}

void TWorldMapCities::Draw() {
  Arrow_.Step();
  for (int n = 1; n <= kCities; ++n) DrawCity(n);
}

void TWorldMapCities::DrawCity(int n) {
  if (!OmgImgList) return;
  TOmegaImageList& images = *OmgImgList;
  const TWorldMapCity& c = City(n);
  TImageListItem* picture = images.Find(kCityPictures[n - 1]);
  const bool selected = n == SelCityIdx;
  if (!c.Unlocked) {
    images.DrawColor(picture, c.ImagePos.X, c.ImagePos.Y, 0, 0, 0, 1, 1, 0, 0, 0, kLockedAlpha, 0, 0);
  } else {
    if (selected) {
      // The two shines turn opposite ways, 2 degrees forward and 1 back per frame, and only while
      // the selected city is open. They are drawn before the picture, so they lie behind it.
      ShineAngles_[0] = Wrap360(ShineAngles_[0] + 2);
      ShineAngles_[1] = Wrap360(ShineAngles_[1] - 1);
      TImageListItem* shine = images.Find("WorldMapCityShine");
      const auto back = static_cast<float>(ShineAngles_[1]), front = static_cast<float>(ShineAngles_[0]);
      images.DrawColor(shine, c.ShinePos.X, c.ShinePos.Y, back, 0.5f, 0.5f, 1, 1, 255, 255, 255, 255, 1, 0);
      images.DrawColor(shine, c.ShinePos.X, c.ShinePos.Y, front, 0.5f, 0.5f, 1, 1, 255, 255, 255, 255, 0, 0);
    }
    if (selected || n == HoverCityIdx) {
      images.Draw(picture, c.ImagePos.X, c.ImagePos.Y, 1);
      if (selected)
        // Turned a hair about a point a hundred widths to its left: it bobs up and down.
        images.DrawEx(images.Find("ShopUpgTagArrow"), c.ArrowPos.X, c.ArrowPos.Y,
                      static_cast<float>(Arrow_.Value), -100.0f, 0.5f, 1, 1, 0xFFFFFFFF, true, false, 2, 0);
    } else {
      images.Draw(picture, c.ImagePos.X, c.ImagePos.Y, 0);
    }
    if (c.Completed) images.Draw(images.Find("WorldMapFlag"), c.FlagPos.X, c.FlagPos.Y, FlagFrames_[Slot(n)]);
  }
  TImageListItem* dots = images.Find("WorldMapDots");
  const uint8_t alpha = c.Unlocked ? 255 : kLockedAlpha;
  for (int j = 1; j <= kLevelsPerCity; ++j) {
    const TPoint off = kDotOffsets[static_cast<size_t>(j - 1)];
    // The medal's enum value is used as the picture's frame, so the order of TMedalKind and the
    // frames of "WorldMapDots" must agree.
    images.DrawColor(dots, c.DotsPos.X + off.X, c.DotsPos.Y + off.Y, 0, 0, 0, 1, 1, 255, 255, 255, alpha,
                     static_cast<int>(Medal(n, j)), 0);
  }
  // Drawn last, so this faint glow lies over the dots.
  if (selected)
    images.DrawColor(images.Find("RoundShine"), c.DotsPos.X - 25, c.DotsPos.Y - 100, 0, 0.5f, 0.5f, 2, 2, 255,
                     255, 255, 15, 0, 2);
}

}  // namespace karvo
