#pragma once
// Sizes, grids and anchor points of the boutique floor's pictures. The floor code may
// derive its per-kind picture offsets from these values; the art is drawn to them.
// Header only (no drawing library) so tests and game code can include it.
//
// Customers (Images/Customers/<k>/)
//   CustBody<k>   4 x 1 of 70 x 175. Frame 0 standing, 1 standing holding her vase in
//                 front (hands meet at 35, 92), 2 sitting, 3 side view facing right in
//                 mid stride, hands held out for her bouquet (exit queue, stage, street;
//                 mirror it to face left). No vase or bouquet is drawn into the bodies.
//                 Standing feet on y 166 (the depth line ModelBodyHeight_Stand 163 is 3 px
//                 above the soles), sitting feet on y 142, seat at y ~100.
//                 The head is in the same place in every frame: centre (35, 27), face
//                 centre (35, 31); frame 3's face is at (48, 30), leaning into the stride.
//   CustHead<k>   4 x 1 of 70 x 175, the same frame as the body, so every kind's
//                 expression offset is (0, 0) for every frame, mirrored or not.
//                 Frame 0 worried, 1 happy (front), 2 worried, 3 happy (side view).
//   Hand offset of the vase / bouquet: standing front (35, 92) - the picture's own
//   anchor; side view (frame 3) the hands are at (50, 84), mirrored (20, 84).
//   Heart row: the default HeartsAdjY values put the hearts over her lap/waist.
//   Head hearts are added at (X + 13, Y - 19): just over the hair.
//   Large portraits: CustBodyLarge<k> 200 x 330 (one frame), CustHeadLarge<k> 2 x 1 of
//   120 x 120 whose middle is the face centre, drawn at the kind's head offset; hands A
//   2 x 1 of 60 x 50, hands B 2 x 1 of 100 x 150 (the raised arms).
//
// Manager (Images/)
//   Front and back frames 64 x 156, feet centre (32, 146) (position + (29, 143) is the
//   waypoint under her feet with the drawing offsets of each pose). ManagerEyes 1 x 3 of
//   36 x 10 drawn at + (14, 23): open, half shut, shut. Side frames face left: 64 x 156
//   with the body on x 29; the tray side frames 72 x 156 with the body on x 40; the tray
//   is held forward at y ~58. ManagerActivateFront frames 88 x 156 (body on x 44).
//
// Spots (Images/): each spot picture's frame covers the largest clickable rectangle of
// its upgrade levels. Frames of the 7 x 1 spots: 0 level 1, 1 level 1 lit, 2 level 2,
// 3 level 2 lit, 4 level 3, 5 level 3 lit, 6 a plain grey look (not bought).
//
//   Vase station: she sits at + (82, -32) on a stool whose seat is at y 68; the cover
//   (96 x 76 at + (73, 56)) is the front of the work table over her lap. Flower station:
//   the stock pictures sit in the cart's open top (kFlowerContent); the cart body below
//   them hides the lowered bouquets. Chair: seat at y 40..56, the used cup at + (22, 20)
//   stands on it (its 40 x 40 frame has the cup's foot at y 36).
//   Drinks and magazines: AccompanyItemInUse 3 x 1 of 40 x 40 (0 glass with a clear
//   inside over DrinkContent 14 x 20 at + (22, 19) of the glass frame, 1 open magazine,
//   2 used cup); AccompanyItem 2 x 1 of 32 x 28 (glass, closed magazine) for trays and tables.
//
// Tables and staff: see kDispenserW and below. Assistants' eyes frames are 36 x 10 like
// the manager's; their bodies are drawn so the game's turning and working offsets put
// the feet back on the same spot (feet ~3 px above each FootStepYAdj).
//
// City pictures: MainBG<c> (LateLoad JPEG) 1024 x (768 - Y) drawn at (0, Y); the street
// MainBGTopTiming<c> 1 x 3 of 1024 x Y (day, afternoon, evening) and the shop front
// MainBGTopGlass<c> 1024 x Y, both with the arched stage opening (364..458, 24..196)
// left clear so the staging customers drawn first show through; under it a small stage
// step. The covers BG<c>Cover<n> are foot + 4 high, the object standing on y = foot + 2
// (those whose foot line is below the screen are beds of flowers seen at the screen's lower
// edge); a picture is as wide as its object plus the object's offset to the right of the
// cover's place, which keeps it out of the places customers stand or sit in. The stage customer's head is partly behind
// the wall television when it is bought (both places are fixed).
#include "common/CustomerKindNames.h"

#include <string>
#include <vector>

namespace artgen::floor {

// ---- customers -----------------------------------------------------------------------
constexpr int kCustFrameW = 70, kCustFrameH = 175;
constexpr int kCustFootY = 166, kCustSitFootY = 142;
constexpr double kFaceCx = 35, kFaceCy = 29;
// Where her hands hold the vase or bouquet: front (frame 1) and side view (frame 3).
constexpr int kCustHoldFrontX = 35, kCustHoldFrontY = 92;
constexpr int kCustHoldSideX = 50, kCustHoldSideY = 84;

constexpr double kLargeScale = 3.0;
constexpr int kLargeHeadFrame = 120;
constexpr int kLargeBodyW = 200, kLargeBodyH = 330;
constexpr int kHandsAW = 60, kHandsAH = 50;
constexpr int kHandsBW = 100, kHandsBH = 150;
constexpr int kNewCustW = 170, kNewCustH = 400;

struct LargePortraitOffsets {
  int headX, headY;
};
// The head offsets of the mini-game portrait by kind: the large face is drawn there.
constexpr LargePortraitOffsets kLargePortrait[18] = {
    {0, 0},   {35, 60}, {19, 78}, {31, 76}, {27, 67}, {31, 52}, {25, 75}, {34, 77}, {20, 61},
    {29, 47}, {43, 65}, {20, 71}, {42, 64}, {34, 57}, {38, 66}, {23, 70}, {34, 63}, {38, 63}};

// Where the game draws the raised hands (CustHandsLargeB frames 0 and 1) by kind, from the
// portrait's top-left (the mini-games' portrait layout): the arms are drawn from her shoulders.
struct LargeHandsOffsets {
  int x0, y0, x1, y1;
};
constexpr LargeHandsOffsets kLargeHandsB[18] = {
    {0, 0, 0, 0},       {-45, 34, 102, 34},  {-60, 62, 92, 61},  {-44, 87, 117, 86}, {-61, 54, 115, 55},
    {-52, 30, 99, 31},  {-56, 61, 105, 63},  {-35, 56, 105, 56}, {-59, 39, 89, 39},  {-55, 47, 103, 47},
    {-32, 47, 119, 49}, {-57, 60, 114, 61},  {-38, 63, 126, 64}, {-50, 42, 114, 42}, {-41, 55, 121, 57},
    {-50, 61, 103, 63}, {-44, 48, 115, 48},  {-37, 53, 119, 53}};

// The cut-scene puppet of kind k is named after the kind (karvo::kCustomerKindNames).
inline std::string PuppetName(int kind) { return std::string(karvo::CustomerKindName(kind)); }
constexpr bool kPuppetHasLower[18] = {false, true, false, true, false, false, false, false, true,
                                      false, true, false, true, false, true,  false, true,  false};
constexpr double kPuppetScale = 2.5;
constexpr int kPuppetHeadW = 120, kPuppetHeadH = 116;
constexpr int kPuppetBodyW = 110, kPuppetBodyH = 124, kPuppetLowH = 120;
constexpr int kPuppetLimbW = 40, kPuppetLimbH = 96;

constexpr int kShopperW = 30, kShopperH = 64;
constexpr int kShopperLW = 28, kShopperLH = 46;  // fits the 56-pixel purchase badge

// ---- manager -------------------------------------------------------------------------
constexpr int kMgrW = 64, kMgrH = 156;
constexpr int kMgrFootX = 32, kMgrFootY = 146;
constexpr int kMgrSideW = 64, kMgrSideBodyX = 29;
constexpr int kMgrSideTrayW = 72, kMgrSideTrayBodyX = 40;
constexpr int kMgrActFrontW = 88;
constexpr int kMgrEyesW = 36, kMgrEyesH = 10, kMgrEyesX = 14, kMgrEyesY = 23;

// ---- spots ---------------------------------------------------------------------------
constexpr int kChairW = 100, kChairH = 92;
constexpr int kVaseW = 170, kVaseH = 140;
constexpr int kVaseCoverW = 96, kVaseCoverH = 76;  // drawn at the station + (73, 56)
constexpr int kFlowerW = 145, kFlowerH = 195;
constexpr int kAccW = 150, kAccH = 170;
constexpr int kEntryW = 66, kEntryH = 180;  // a mat under her feet at y ~166
struct ContentSize {
  int x, y, w, h;  // offset from the flower station and frame size
};
constexpr ContentSize kFlowerContent[4] = {
    {0, 0, 0, 0}, {32, 48, 80, 60}, {33, 45, 84, 64}, {30, 37, 92, 76}};
constexpr int kCasheerW = 90, kCasheerH = 80;
constexpr int kCasheerTableW = 300, kCasheerTableH = 110;
constexpr int kCasheerFlowersW = 112, kCasheerFlowersH = 64;

// ---- tables and staff ----------------------------------------------------------------
constexpr int kDispenserW = 130, kDispenserH = 132;  // content at + (31, 20) / (28, 20)
constexpr int kMagazineTableW = 125, kMagazineTableH = 90;
constexpr int kSouvenirTableW = 165, kSouvenirTableH = 96;
// Assistants: idle frames 64 wide, turning and working frames 100 wide (the game's drawing
// offsets put the body back over the same feet), all 164 high.
constexpr int kStaffW = 64, kStaffWideW = 100, kStaffH = 164;

// ---- cities --------------------------------------------------------------------------
constexpr int kMainBGTop[7] = {0, 247, 256, 262, 269, 272, 261};

// The foreground covers of each city: the game draws BG<c>Cover<n> at (x, y) on the depth line
// y + foot. What a cover shows must keep clear of every place a customer stands or sits.
struct CoverPlace {
  int x = 0, y = 0, foot = 0;
};
constexpr int kCoverCount[7] = {0, 2, 5, 5, 4, 3, 4};
constexpr CoverPlace kCoverPlaces[7][5] = {
    {},
    {{20, 292, 72}, {209, 481, 132}},
    {{45, 163, 176}, {166, 273, 126}, {615, 315, 122}, {961, 230, 200}, {312, 726, 100}},
    {{272, 233, 110}, {939, 284, 120}, {189, 364, 212}, {261, 505, 95}, {343, 728, 100}},
    {{398, 269, 75}, {631, 276, 86}, {539, 424, 161}, {805, 742, 100}},
    {{401, 503, 118}, {583, 545, 74}, {293, 652, 150}},
    {{482, 302, 189}, {646, 388, 95}, {263, 557, 120}, {368, 668, 84}}};

// The flower field by city: the field picture's place, the tool's first row (its left
// end), row length and gap, and the gardener. The empty bed is painted into MainBG<c>;
// FlowerField<c> (2 x 1: seeded soil, grown flowers) covers it.
struct FieldPlace {
  int fieldX, fieldY, toolX, toolY, rowLength, rowGap;
  bool flipped;
  int gardenerX, gardenerY;
};
constexpr FieldPlace kFieldPlaces[7] = {{0, 0, 0, 0, 0, 0, false, 0, 0},
                                        {764, 553, 818, 598, 141, 50, false, 732, 692},
                                        {785, 578, 847, 613, 112, 45, false, 773, 692},
                                        {748, 526, 811, 585, 148, 55, false, 741, 692},
                                        {-4, 546, 20, 594, 129, 50, true, 134, 688},
                                        {-4, 558, 10, 605, 100, 50, true, 159, 692},
                                        {-4, 543, 15, 597, 132, 50, true, 203, 692}};
constexpr int kFieldW = 280;
// The bed in screen coordinates, from the tool's rows.
struct BedRect {
  double x0, y0, x1, y1;
};
constexpr BedRect FieldBed(int city) {
  const FieldPlace& f = kFieldPlaces[city];
  return {f.toolX - 24.0, f.toolY + 8.0, f.toolX + f.rowLength + 36.0, f.toolY + 2.0 * f.rowGap + 52.0};
}
constexpr int kGardenerScale100 = 90;  // the gardener is drawn at 0.9 of a customer

// One row per picture file: what the test checks and the game may rely on.
struct FloorPicture {
  std::string folder;  // below Images/; "LateLoad" for the JPEG backgrounds
  std::string name;
  int columns, rows;
  int frameW, frameH;
  bool jpeg = false;
};

// Every picture of the floor module that has a fixed size (the city covers are listed
// with their own sizes in Cities.cpp and checked only for existence by grid 1 x 1).
inline std::vector<FloorPicture> FloorPictures() {
  std::vector<FloorPicture> v;
  for (int k = 1; k <= 17; ++k) {
    std::string f = "Customers/" + std::to_string(k), n = std::to_string(k);
    v.push_back({f, "CustBody" + n, 4, 1, kCustFrameW, kCustFrameH});
    v.push_back({f, "CustHead" + n, 4, 1, kCustFrameW, kCustFrameH});
    v.push_back({f, "CustBodyLarge" + n, 1, 1, kLargeBodyW, kLargeBodyH});
    v.push_back({f, "CustHeadLarge" + n, 2, 1, kLargeHeadFrame, kLargeHeadFrame});
    v.push_back({f, "CustHandsLargeA" + n, 2, 1, kHandsAW, kHandsAH});
    v.push_back({f, "CustHandsLargeB" + n, 2, 1, kHandsBW, kHandsBH});
    v.push_back({"NewCustomers", "NewCustomer" + n, 1, 1, kNewCustW, kNewCustH});
    std::string p = PuppetName(k);
    v.push_back({"CutScenes", p + "_Head", 2, 1, kPuppetHeadW, kPuppetHeadH});
    v.push_back({"CutScenes", p + "_Body", 2, 1, kPuppetBodyW, kPuppetBodyH});
    if (kPuppetHasLower[k]) v.push_back({"CutScenes", p + "_BodyLow", 4, 1, kPuppetBodyW, kPuppetLowH});
    v.push_back({"CutScenes", p + "_Limbs", 8, 1, kPuppetLimbW, kPuppetLimbH});
  }
  v.push_back({"", "BoutiqueShoppers", 17, 1, kShopperW, kShopperH});
  v.push_back({"", "BoutiqueShoppersL", 17, 1, kShopperLW, kShopperLH});

  v.push_back({"", "ManagerStandby", 2, 1, kMgrW, kMgrH});
  v.push_back({"", "ManagerEyes", 1, 3, kMgrEyesW, kMgrEyesH});
  for (const char* n :
       {"ManagerWalkFront", "ManagerWalkFront_Tray", "ManagerWalkBack", "ManagerWalkBack_Tray"})
    v.push_back({"", n, 12, 1, kMgrW, kMgrH});
  v.push_back({"", "ManagerWalkSide", 10, 1, kMgrSideW, kMgrH});
  v.push_back({"", "ManagerWalkSide_Tray", 10, 1, kMgrSideTrayW, kMgrH});
  v.push_back({"", "ManagerActivateFront", 3, 1, kMgrActFrontW, kMgrH});
  v.push_back({"", "ManagerActivateBack", 3, 1, kMgrW, kMgrH});
  v.push_back({"", "ManagerActionBack", 11, 1, kMgrW, kMgrH});

  v.push_back({"", "SpotEntry", 1, 2, kEntryW, kEntryH});
  v.push_back({"", "SpotChair", 7, 1, kChairW, kChairH});
  v.push_back({"", "SpotVase", 7, 1, kVaseW, kVaseH});
  v.push_back({"", "SpotVaseCover", 6, 1, kVaseCoverW, kVaseCoverH});
  v.push_back({"", "SpotFlower", 7, 1, kFlowerW, kFlowerH});
  v.push_back({"", "SpotAccessories", 7, 1, kAccW, kAccH});
  for (int l = 1; l <= 3; ++l)
    v.push_back(
        {"", "SpotFlowerContent" + std::to_string(l), 3, 1, kFlowerContent[l].w, kFlowerContent[l].h});
  v.push_back({"", "SpotOrder", 9, 1, 26, 26});
  v.push_back({"", "ProcessingClock", 9, 1, 32, 32});
  v.push_back({"", "RefillWarnIcon", 1, 1, 34, 34});
  v.push_back({"", "AccompanyItemInUse", 3, 1, 40, 40});
  v.push_back({"", "AccompanyItem", 2, 1, 32, 28});
  v.push_back({"", "DrinkContent", 1, 1, 14, 20});
  v.push_back({"", "ByeByeSign", 1, 1, 120, 44});
  v.push_back({"", "Casheer", 2, 1, kCasheerW, kCasheerH});
  v.push_back({"", "CasheerStar", 2, 1, 24, 24});

  v.push_back({"", "RequestBalloon", 6, 2, 52, 48});
  v.push_back({"", "RequestIcons", 13, 1, 24, 24});
  v.push_back({"", "ModelHeart", 3, 1, 12, 12});
  v.push_back({"", "BrokenHeart_Red", 1, 8, 24, 24});
  v.push_back({"", "BrokenHeart_Blue", 1, 8, 24, 24});
  v.push_back({"", "ModelHeadHeart", 1, 10, 24, 24});
  v.push_back({"", "WalkDustEffect", 3, 1, 24, 24});
  v.push_back({"", "ComboText", 1, 3, 120, 34});
  v.push_back({"", "ComboNumber", 10, 1, 20, 28});
  v.push_back({"", "DollarSign", 1, 1, 18, 28});
  v.push_back({"", "CustomerPraise", 1, 8, 200, 44});
  v.push_back({"", "CommentRibbon", 1, 1, 1024, 84});
  v.push_back({"", "LCDTV", 2, 1, 130, 78});
  v.push_back({"", "LCDTVDisplay", 3, 5, 110, 58});

  v.push_back({"", "DrinkDispenser", 6, 1, kDispenserW, kDispenserH});
  v.push_back({"", "DrinkDispenserContent", 4, 1, 40, 52});
  v.push_back({"", "MagazineTable", 4, 1, kMagazineTableW, kMagazineTableH});
  v.push_back({"", "SouvenirTable", 5, 1, kSouvenirTableW, kSouvenirTableH});
  v.push_back({"", "Souvenir", 2, 1, 30, 42});
  for (const char* a : {"Vase", "Flower", "Accessories"}) {
    std::string f = std::string("Assistants/") + a, p = std::string(a) + "Asst";
    v.push_back({f, p + "_Idle", 3, 1, kStaffW, kStaffH});
    v.push_back({f, p + "_Eyes", 1, 3, kMgrEyesW, kMgrEyesH});
    v.push_back({f, p + "_Turn1", 6, 1, kStaffWideW, kStaffH});
    v.push_back({f, p + "_Turn2", 6, 1, kStaffWideW, kStaffH});
    v.push_back({f, p + "_Act", 11, 1, kStaffWideW, kStaffH});
  }
  v.push_back({"Assistants/OfficeBoy", "OfficeBoy_WalkFront", 7, 1, kMgrW, kMgrH});
  for (const char* n : {"OfficeBoy_WalkFront_Tray", "OfficeBoy_WalkBack", "OfficeBoy_WalkBack_Tray"})
    v.push_back({"Assistants/OfficeBoy", n, 5, 1, kMgrW, kMgrH});
  v.push_back({"Assistants/OfficeBoy", "OfficeBoy_Eyes", 1, 3, kMgrEyesW, kMgrEyesH});
  v.push_back({"Assistants/OfficeBoy", "OfficeBoyBalloon", 1, 1, 40, 36});

  for (int c = 1; c <= 6; ++c) {
    std::string f = "Cities/" + std::to_string(c), n = std::to_string(c);
    v.push_back({"LateLoad", "MainBG" + n, 1, 1, 1024, 768 - kMainBGTop[c], true});
    v.push_back({f, "MainBGTopTiming" + n, 1, 3, 1024, kMainBGTop[c]});
    v.push_back({f, "MainBGTopGlass" + n, 1, 1, 1024, kMainBGTop[c]});
  }
  v.push_back({"", "CasheerTable", 1, 1, kCasheerTableW, kCasheerTableH});
  v.push_back({"", "CasheerTableFlowers", 1, 1, kCasheerFlowersW, kCasheerFlowersH});
  for (int c = 1; c <= 6; ++c)
    v.push_back({"Cities/" + std::to_string(c), "FlowerField" + std::to_string(c), 2, 1, kFieldW,
                 768 - kFieldPlaces[c].fieldY});
  v.push_back({"", "FieldToolSeed", 3, 1, 61, 68});
  v.push_back({"", "FieldToolWater", 3, 1, 107, 59});
  v.push_back({"", "FieldToolHarvest", 3, 1, 57, 29});
  v.push_back({"", "FlowingHarvest", 5, 2, 28, 28});
  v.push_back({"", "ProcessingDust", 1, 1, 40, 40});
  v.push_back({"Assistants/Gardener", "GardenerBody", 1, 1, 90, 88});
  v.push_back({"Assistants/Gardener", "GardenerHead", 3, 1, 38, 65});
  v.push_back({"Assistants/Gardener", "GardenerHand", 1, 1, 53, 22});
  v.push_back({"Assistants/Gardener", "GardenerStandUp", 9, 1, 83, 158});
  v.push_back({"Assistants/Gardener", "GardenerToolSeed", 3, 1, 40, 34});
  v.push_back({"Assistants/Gardener", "GardenerToolWater", 3, 1, 60, 40});
  v.push_back({"Assistants/Gardener", "Gardener_Shop", 3, 1, 83, 158});
  v.push_back({"Assistants/Gardener", "Gardener_Eyes", 1, 3, kMgrEyesW, kMgrEyesH});
  v.push_back({"", "MainBGCar1", 1, 4, 240, 86});
  v.push_back({"", "MainBGCar2", 1, 4, 260, 100});
  v.push_back({"", "MainBGCar3", 1, 3, 275, 118});
  return v;
}

}  // namespace artgen::floor
