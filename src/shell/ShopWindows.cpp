/*
 * Draws the shop's hover card, its buy dialog and the extras laid over an item's picture. Each
 * window's Draw both advances its animation and paints it, so fades and movement are counted in
 * calls, not in time. Both windows build one colour from the current alpha and pass it to their
 * pictures, which keeps the parts fading together. The buy dialog runs from Open through a drop to
 * rest, then from a button press through a lift to OnClose, and takes the mouse only at rest. The
 * serving item places must be taken from the floor's tables before they can be drawn.
 */
#include "shell/ShopWindows.h"

#include <algorithm>
#include <cstdio>

#include "audio/Sound.h"
#include "floor/Spot.h"
#include "floor/Table.h"

namespace karvo {

namespace {
constexpr int kShortPartFrame = 1;
// The card's and the window's text, laid out on their pictures: the lines begin under the title
// bar, and the card's price stands under its token.
constexpr int kCardLinesY = 56, kCardLineGap = 19, kCardPriceX = 40, kCardPriceY = 146;
// Counted from the window's top; the token and its price hang below the last text line.
constexpr int kWindowLinesY = 147;
constexpr int kBuyTag = 1, kCancelTag = 2;
// A screen height, not one from the window's corner: changing Top moves the window's picture but
// leaves the buttons at this height.
constexpr int kButtonsY = 567;
// The sparkles over the buy window's picture and texts.
constexpr int kWindowSparkles = 4;
constexpr TRect kWindowSparkleArea{20, 58, 20 + 510, 58 + 400};

// The staff's eyes over their shop pictures, from the picture's corner.
struct TEyesLook {
  // A kind without a row here gets no eyes, even when the caller asks for them.
  TUpgradeKind Kind;
  const char* Picture;
  TPoint At;
};
constexpr TEyesLook kEyes[] = {
    {ukOfficeBoy, "OfficeBoy_Eyes", {14, 25}},      {ukVaseAssistant, "VaseAsst_Eyes", {16, 30}},
    {ukFlowerAssistant, "FlowerAsst_Eyes", {13, 26}}, {ukAccessoriesAssistant, "AccessoriesAsst_Eyes", {14, 27}},
    {ukGardener, "Gardener_Eyes", {18, 26}},         {ukManager, "ManagerEyes", {14, 23}},
};
// The butterfly cage's front over its butterflies, by level.
constexpr int kCageFrontFrame[3] = {-1, 5, 6};
// Frames of the picture the drink and magazine tables share; the souvenirs, which have their own
// picture, also use frame 0.
constexpr int kGlassFrame = 0, kCatalogueFrame = 1;

// Relies on the table kinds being consecutive in the enum and in the same order as the arrays in
// TakeTables; -1 marks every other kind.
int TableIndex(TUpgradeKind kind) {
  return kind >= ukDrinkDispenser && kind <= ukSouvenirTable ? kind - ukDrinkDispenser : -1;
}
}  // namespace

// Stores plain offsets, so it has to run again when the tables' layout changes. Before the first
// call the counts are 0 and no serving item is drawn.
void TShopItemDecor::TakeTables(const TTable& drink, const TTable& magazine, const TTable& souvenir,
                                const TSouvenirs& keychains) {
  const TTable* tables[kTables] = {&drink, &magazine, &souvenir};
  const TSpotKind kinds[kTables] = {skTableDrink, skTableMagazine, skTableSouvenir};
  for (int t = 0; t < kTables; ++t) {
    for (int level = 1; level <= 3; ++level) {
      auto& at = Serving_[static_cast<size_t>(t)][static_cast<size_t>(level - 1)];
      // Capped to the slots in Serving_; with a higher count DrawOver would ask ServingAt for
      // places it doesn't hold.
      Counts_[static_cast<size_t>(t)][static_cast<size_t>(level - 1)] =
          std::min(kMaxServing, TTable::MaxItemCountFor(kinds[t], level));
      for (int k = 1; k <= kMaxServing; ++k) {
        TPoint p = tables[t]->ItemOffsetAt(level, k);
        // The keychains lie in a row of their own spacing from where the table's items begin.
        if (t == 2) {
          // Item 1 keeps the table's own place and the others share its height: item 3 lies two
          // gaps to the right.
          p = tables[t]->ItemOffsetAt(level, 1);
          p.X += (k - 1) * keychains.ItemsGap;
        }
        at[static_cast<size_t>(k - 1)] = p;
      }
    }
  }
}

int TShopItemDecor::ServingCount(TUpgradeKind kind, int level) const {
  const int t = TableIndex(kind);
  if (t < 0 || level < 1 || level > 3) return 0;
  return Counts_[static_cast<size_t>(t)][static_cast<size_t>(level - 1)];
}

TPoint TShopItemDecor::ServingAt(TUpgradeKind kind, int level, int k) const {
  const int t = TableIndex(kind);
  if (t < 0 || level < 1 || level > 3 || k < 1 || k > kMaxServing) return {};
  return Serving_[static_cast<size_t>(t)][static_cast<size_t>(level - 1)][static_cast<size_t>(k - 1)];
}

// Wraps to the first character after the last; the empty check also keeps the modulo from dividing
// by zero.
void TShopItemDecor::Advance() {
  if (AnimEyesSeq.empty()) return;
  EyesPos_ = (EyesPos_ + 1) % static_cast<int>(AnimEyesSeq.size());
}

void TShopItemDecor::DrawBehind(TUpgradeKind kind, int level, int x, int y, uint32_t color) const {
  if (kind == ukFlowerStation && level >= 1) TSpot::DrawFullFlowerStock(OmgImgList, level, x, y, color);
}

// The order matters: serving items, cage front, then eyes, all over the picture already drawn.
// Mirroring applies to the cage front and the eyes, not to the serving items.
void TShopItemDecor::DrawOver(TUpgradeKind kind, int level, int x, int y, bool eyes, bool mirrored, int width,
                              uint32_t color) const {
  if (OmgImgList == nullptr) return;
  if (const int count = ServingCount(kind, level); count > 0) {
    TImageListItem* item = OmgImgList->Find(kind == ukSouvenirTable ? "Souvenir" : "AccompanyItem");
    const int frame = kind == ukMagazineTable ? kCatalogueFrame : kGlassFrame;
    for (int k = 1; k <= count; ++k) {
      const TPoint p = ServingAt(kind, level, k);
      OmgImgList->DrawEx(item, x + p.X, y + p.Y, 0, 0, 0, 1, 1, color, false, false, frame, 0);
    }
  }
  // The level test also bounds the index into kCageFrontFrame, whose entry for level 0 is only a
  // placeholder.
  if (kind == ukButterflyCage && level >= 1 && level <= 2)
    OmgImgList->DrawEx(OmgImgList->Find(UpgradeKindInfo(kind).Picture), x, y, 0, 0, 0, 1, 1, color, false, mirrored,
                       kCageFrontFrame[level], 0);
  if (!eyes || AnimEyesSeq.empty()) return;
  for (const TEyesLook& look : kEyes) {
    if (look.Kind != kind) continue;
    TImageListItem* picture = OmgImgList->Find(look.Picture);
    if (picture == nullptr) return;
    const char c = AnimEyesSeq[static_cast<size_t>(EyesPos_)];
    // Digits count from 1 and frames from 0, so '3' picks frame 2; any other character falls back
    // to frame 0.
    const int frame = c >= '1' && c <= '9' ? c - '1' : 0;
    // Mirroring keeps the distance from the opposite edge: in a picture 100 wide, eyes 20 wide at
    // 18 go to 100 - 18 - 20 = 62.
    const int ex = mirrored ? x + width - look.At.X - picture->TileWidth : x + look.At.X;
    OmgImgList->DrawEx(picture, ex, y + look.At.Y, 0, 0, 0, 1, 1, color, false, mirrored, frame, 0);
    return;
  }
}

// Can be called on every mouse move: the fade restarts only if the card was hidden or shows
// another kind or level. Two items of equal kind and level share one fade, and the card just
// moves.
void TShopPopInfo::ShowItem(int kind, int level, int32_t price, TPoint at, int32_t ownedTokens) {
  if (!Shown_ || kind != Kind_ || level != Level_) Alpha_ = 0;
  Shown_ = true;
  Kind_ = kind;
  Level_ = level;
  Price_ = price;
  At_ = at;
  // Tokens equal to the price are enough.
  Short_ = ownedTokens < price;
}

void TShopPopInfo::Draw() {
  if (Shown_) {
    // With the default steps the card is full after 13 draws, the last one clamped from 260 to
    // 255.
    Alpha_ = std::min(MaxAlpha, Alpha_ + AlphaStepUp);
  } else {
    // Hide leaves the item's data in place, so the card fades out with its last contents, in 9
    // draws from full.
    Alpha_ = std::max(0, Alpha_ - AlphaStepDown);
  }
  if (Alpha_ == 0 || OmgImgList == nullptr) return;
  const int x = At_.X, y = At_.Y - (Short_ ? 20 : 0);
  const auto a = static_cast<uint8_t>(Alpha_);
  const uint32_t white = static_cast<uint32_t>(a) << 24 | 0xFFFFFFu;
  OmgImgList->DrawEx(OmgImgList->Find("ShopUpgPopInfo"), x, y, 0, 0, 0, 1, 1, white, false, false, 0, 0);
  if (Short_)
    OmgImgList->DrawEx(OmgImgList->Find("ShopUpgPopInfoParts"), x + 49, y + 162, 0, 0, 0, 1, 1, white, false,
                       false, kShortPartFrame, 0);
  if (GlobGameText == nullptr) return;
  const TUpgradeItemTexts& texts = UpgradeItemTexts(Kind_, Level_);
  GlobGameText->DrawText(x + GlobGameText->CenterOffset(375, texts.Title, 0.8, 0), y + 28, texts.Title, 0.8, 0, 0,
                         0, 242, 255, Alpha_);
  for (int i = 0; i < kUpgradeTextLines; ++i) {
    const std::string_view line = texts.Lines[static_cast<size_t>(i)];
    if (!line.empty())
      GlobGameText->DrawText(x + 107, y + kCardLinesY + kCardLineGap * i, line, 0.55, 0, 0, 255, 255, 255, Alpha_);
  }
  char price[16];
  std::snprintf(price, sizeof price, "%d", static_cast<int>(Price_));
  GlobGameText->DrawText(x + kCardPriceX, y + kCardPriceY, price, 1.0, 0, 0, 0, 225, 255, Alpha_);
}

// OmgImgList and HandPointer must be set first, as the buttons copy them here. The click handlers
// hold this object's address, so it must stay where it is afterwards.
void TShopBuyWindow::Create() {
  for (TGameButton* b : {&BuyButton, &CancelButton}) {
    b->OmgImgList = OmgImgList;
    b->HandPointer = HandPointer;
  }
  BuyButton.ImageName = "ShopBuyButton";
  BuyButton.Tag = kBuyTag;
  CancelButton.ImageName = "WindowCancelButton";
  CancelButton.Tag = kCancelTag;
  BuyButton.OnClick = [this](TGameButton&) { Close(true); };
  CancelButton.OnClick = [this](TGameButton&) { Close(false); };
  ShortPulse_.Setup(180, 375, 9, 9);
  ShortPulse_.SetRangeMax(255);
}

void TShopBuyWindow::BindPictures() {
  BuyButton.BindPictures();
  CancelButton.BindPictures();
}

void TShopBuyWindow::Open(int kind, int level, int32_t price, int32_t ownedTokens, std::string_view picture,
                          int frame) {
  Open_ = true;
  Hiding_ = false;
  Kind_ = kind;
  Level_ = level;
  Price_ = price;
  Frame_ = frame;
  // Looked up once per opening; when it is null, Draw leaves out the item and its extras.
  Picture_ = OmgImgList != nullptr ? OmgImgList->Find(picture) : nullptr;
  Short_ = ownedTokens < price;
  BuyButton.Enabled = !Short_;
  CancelButton.Enabled = true;
  // Starts fully lifted and transparent. With the defaults the drop takes 6 draws (440 / 80,
  // rounded up), and until then Resting is false and clicks are ignored.
  Offset_ = MaxDestDistanceY;
  Ratio_ = 0;
  ShortPulse_.StartAtMin();
  Sparkles_.OmgImgList = OmgImgList;
  Decor.OmgImgList = OmgImgList;
  Sparkles_.Start(kWindowSparkles);
  PlaySound("popupappear");
}

// Only records the choice and starts the lift; Draw reports it through OnClose. The Resting test
// drops a second press during the lift.
void TShopBuyWindow::Close(bool buy) {
  if (!Resting()) return;
  Buy_ = buy;
  Hiding_ = true;
  PlaySound("popupdisappear");
  if (OnStartHiding) OnStartHiding();
}

void TShopBuyWindow::Draw() {
  if (!Open_) return;
  // The drop, or the lift once a button was pressed.
  if (Hiding_) {
    Offset_ = std::min(MaxDestDistanceY, Offset_ + MoveStepY);
    Ratio_ = std::max(0.0, Ratio_ - AlphaRatioStep);
  } else {
    Offset_ = std::max(0, Offset_ - MoveStepY);
    Ratio_ = std::min(1.0, Ratio_ + AlphaRatioStep);
  }
  const int x = Left, y = Top - Offset_;
  // Adding 0.5 rounds to nearest: a ratio of 0.5 gives 128.
  const int alpha = static_cast<int>(255 * Ratio_ + 0.5);
  const uint32_t white = static_cast<uint32_t>(alpha) << 24 | 0xFFFFFFu;
  if (OmgImgList != nullptr) {
    OmgImgList->DrawEx(OmgImgList->Find("ShopBuyWindow"), x, y, 0, 0, 0, 1, 1, white, false, false, 0, 0);
    if (Picture_ != nullptr && Frame_ != kNoItemFrame) {
      // The item stands in the window's picture box, centred on it.
      const int px = x + 120 - Picture_->TileWidth / 2, py = y + 230 - Picture_->TileHeight / 2;
      const bool mirrored = Kind_ == ukGardener && GardenerFlipped;
      const auto kind = static_cast<TUpgradeKind>(Kind_);
      // This Decor is separate from the one the shop floor uses, so its eyes need their own step
      // here.
      Decor.Advance();
      Decor.DrawBehind(kind, Level_, px, py, white);
      OmgImgList->DrawEx(Picture_, px, py, 0, 0, 0, 1, 1, white, false, mirrored, Frame_, 0);
      // Must be set before OnButterfliesDraw, whose handler reads it to place the butterflies.
      PictureAt_ = {px, py};
      if (kind == ukButterflyCage && OnButterfliesDraw) OnButterfliesDraw(*this, Level_);
      Decor.DrawOver(kind, Level_, px, py, true, mirrored, Picture_->TileWidth, white);
    }
    if (Short_) {
      ShortPulse_.Step();
      // Scaled by the window's alpha so the mark fades with it: a pulse of 200 at alpha 128 gives
      // 100.
      const int pulse = std::min(255, ShortPulse_.IntValue()) * alpha / 255;
      OmgImgList->DrawEx(OmgImgList->Find("ShopUpgPopInfoParts"), x + 140, y + 342, 0, 0, 0, 1, 1,
                         static_cast<uint32_t>(pulse) << 24 | 0xFFFFFFu, false, false, kShortPartFrame, 0);
    }
  }
  int lines = 0;
  if (GlobGameText != nullptr) {
    const TUpgradeItemTexts& texts = UpgradeItemTexts(Kind_, Level_);
    GlobGameText->DrawText(x + GlobGameText->CenterOffset(458, texts.Title, 0.85, 0), y + 107, texts.Title, 0.85,
                           0, 0, 0, 242, 255, alpha);
    for (int i = 0; i < kUpgradeTextLines; ++i) {
      const std::string_view line = texts.Lines[static_cast<size_t>(i)];
      if (line.empty()) continue;
      GlobGameText->DrawText(x + 239, y + kWindowLinesY + 23 * i, line, 0.575, 0, 0, 255, 255, 255, alpha);
      ++lines;
    }
  }
  // The token moves down with the number of lines drawn: two lines put it at y + 147 + 32 + 46 = y
  // + 225.
  const int tokenX = x + 242, tokenY = y + kWindowLinesY + 32 + 23 * lines;
  if (OmgImgList != nullptr)
    OmgImgList->DrawEx(OmgImgList->Find("Token"), tokenX, tokenY, 0, 0, 0, 1, 1, white, false, false, 0, 0);
  if (GlobGameText != nullptr) {
    char price[16];
    std::snprintf(price, sizeof price, "%d", static_cast<int>(Price_));
    GlobGameText->DrawText(tokenX + 62, tokenY + 20, price, 1.2, 0, 0, 0, 225, 255, alpha);
  }
  // Set on each draw so that the buttons travel with the window.
  BuyButton.Left = Left + 151;
  BuyButton.Top = kButtonsY - Offset_;
  CancelButton.Left = Left + 282;
  CancelButton.Top = kButtonsY - Offset_;
  BuyButton.Draw(Ratio_);
  CancelButton.Draw(Ratio_);
  Sparkles_.SetArea(x + kWindowSparkleArea.Left, y + kWindowSparkleArea.Top, kWindowSparkleArea.Right - kWindowSparkleArea.Left,
                    kWindowSparkleArea.Bottom - kWindowSparkleArea.Top, 102, 80);
  Sparkles_.Draw(Ratio_);
  // Tested after drawing, and only when hiding, since a fresh opening starts from the same offset.
  // The flags are cleared before OnClose, so its handler finds the window closed.
  if (Hiding_ && Offset_ >= MaxDestDistanceY) {
    Open_ = Hiding_ = false;
    if (OnClose) OnClose(Buy_);
  }
}

void TShopBuyWindow::MouseDownAt(int x, int y, TMouseButton button) {
  if (!Resting()) return;
  BuyButton.MouseDown(x, y, button);
  CancelButton.MouseDown(x, y, button);
}

void TShopBuyWindow::MouseMoveAt(int x, int y) {
  if (!Resting()) return;
  BuyButton.MouseMove(x, y);
  CancelButton.MouseMove(x, y);
}

void TShopBuyWindow::MouseUpAt(int x, int y, TMouseButton button) {
  if (!Resting()) return;
  BuyButton.MouseUp(x, y, button);
  // Releasing over Buy may have started the lift, so Resting is asked again before Cancel sees the
  // same release.
  if (Resting()) CancelButton.MouseUp(x, y, button);
}

}  // namespace karvo
