// How a customer paints herself: body and expression, the highlight, her vase or bouquet, the
// request balloon, the drink or magazine in use, the bye-bye sign and the row of hearts.
#include <algorithm>
#include <cmath>

#include "common/GameTime.h"
#include "floor/Model.h"
#include "minigames/FlowerBouquetSC.h"

namespace karvo {

namespace {

constexpr int kHighlightBlend = 2;
constexpr int kHighlightAlpha = 30;
constexpr int kWalkingAlpha = 120;
constexpr int kHeartSpacing = 10;
constexpr float kHeartScale = 1.1f;

// Values outside 0..255 saturate instead of wrapping: 300 becomes 255 and -5 becomes 0.
uint8_t Byte(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

// Packs alpha in the top byte, then red, green and blue, so Argb(30, 255, 255, 255) gives
// 0x1EFFFFFF.
uint32_t Argb(int a, int r, int g, int b) {
  return (static_cast<uint32_t>(Byte(a)) << 24) | (static_cast<uint32_t>(Byte(r)) << 16) |
         (static_cast<uint32_t>(Byte(g)) << 8) | Byte(b);
}

}  // namespace

// Pass 1 takes only staging customers and ignores y; any other pass takes the rest, each on her
// own depth line. Painting also advances her through Update(), so a call that gets that far counts
// as one step of her animation. The result is true only when the customer herself was painted, not
// for the copy at the pick-up place.
bool TModel::DrawOnLine(int y, int pass) {
  if (pass == 1) {
    if (!IsStaging()) return false;
  } else {
    if (IsStaging()) return false;
    // The copy left at the pick-up place stands on that place's own line.
    if (Dragging_ && y == RoundHalfEven(PickPos_.Y) + BodyHeight(PickPose_, Place_)) {
      // The lower of the two alphas keeps the copy from looking more solid than she does while she
      // is fading.
      DrawFigure(PickPos_, PickPose_, std::min(Alpha_, ShadowAlpha));
    }
    if (y != DepthLine()) return false;
  }

  // Runs after the line test, so calls for other lines do not advance her. Position and pose are
  // read afterwards so that the picture shows the state this step leaves behind.
  Update();
  if (!Active_) return false;  // faded out after her last heart and reset

  const TPointReal pos = DrawnPosition();
  const TModelBodyStyle pose = DrawnPose();
  DrawFigure(pos, pose, Alpha_);

  if (Highlighted_) {
    // Here the highlight is simply a second normal pass of the figure; elsewhere it is a faint
    // white glow in another blend mode.
    if (State_ == msOnStage || State_ == msLeaving) {
      DrawFigure(pos, pose, Alpha_);
    } else {
      TImageListItem* body = OmgImgList ? OmgImgList->Find(KindRec_.BodyImage) : nullptr;
      TImageListItem* head = OmgImgList ? OmgImgList->Find(KindRec_.HeadImage) : nullptr;
      const int px = RoundHalfEven(pos.X), py = RoundHalfEven(pos.Y);
      const int frame = BodyFrame(pose);
      const uint32_t glow = Argb(kHighlightAlpha, 255, 255, 255);
      if (OmgImgList) {
        OmgImgList->DrawEx(body, px, py, 0, 0, 0, 1, 1, glow, false, Mirrored(), frame, kHighlightBlend);
        const int expr = ExpressionFrame();
        // The expression is a picture of its own, so it needs its own glow at the same offset as
        // in DrawFigure. Without this test kNoFrame would be used as an array index.
        if (expr != kNoFrame) {
          const TModelPictureOffsets& o = ModelPictureOffsets(Kind_);
          const TPoint off = (Mirrored() ? o.ExpressionMirrored : o.Expression)[static_cast<size_t>(expr)];
          OmgImgList->DrawEx(head, px + off.X, py + off.Y, 0, 0, 0, 1, 1, glow, false, Mirrored(), expr,
                             kHighlightBlend);
        }
      }
    }
  }

  // Sitting at the vase station her vase is painted in front of the station's cover instead.
  if (!(Place_ == skVase && pose == mbSitting && !Dragging_)) DrawOrderInHands(pos, pose);

  const int px = RoundHalfEven(pos.X), py = RoundHalfEven(pos.Y);
  if (State_ != msOnStage) DrawBalloon(px, py);
  DrawItems(px, py);
  if (State_ == msInQueue || State_ == msStagingOut || State_ == msOnStage) {
    // The twinkles follow whichever is lower, her alpha or her brightness: 255 and 102 give a
    // ratio of 0.4. Draw also steps them, so they move only in these three states.
    Sparkles_.Draw(OmgImgList, px + 6, py + 8, 58, 140, std::min(Alpha_, Brightness_) / 255.0);
  }
  if (State_ == msLeaving && OmgImgList) {
    // One animated value scales the sign in both directions around its centre, while its opacity
    // follows her own fade.
    const float s = static_cast<float>(LeavingSign_.Value);
    OmgImgList->DrawImageSmooth("ByeByeSign", px - 25, py + 48, 0, 0.5f, 0.5f, s, s, 255, 255, 255,
                                Byte(Alpha_), 0);
  }
  return true;
}

// In the exit queue and on her way out she is seen from the side. A customer waiting for a
// queue slot is not in the queue yet: she stays as she sits or stands.
bool TModel::SideView() const { return Place_ == skQueue || Place_ == skOnStage || IsStaging(); }

// The side view wins over sitting, and sitting wins over carrying. Frame 1 needs a vase visit: a
// standing customer who has only been to the flower station keeps frame 0.
int TModel::BodyFrame(TModelBodyStyle pose) const {
  if (SideView()) return 3;
  if (pose == mbSitting) return 2;
  return Visits_[skVase] > 0 ? 1 : 0;
}

// Worry is tested first, so a full row of hearts with one about to drop still looks worried.
// Frames 0 and 1 are the front view, 2 and 3 the side view. In between there is no expression
// picture, and callers must test for kNoFrame before they index the offsets.
int TModel::ExpressionFrame() const {
  const bool worried = HeartAboutToDrop() || Hearts_ == 0;
  const bool happy = Hearts_ == kMaxHearts;
  const bool side = SideView();
  if (worried) return side ? 2 : 0;
  if (happy) return side ? 3 : 1;
  return kNoFrame;
}

bool TModel::Mirrored() const { return FlipPayingModel && SideView(); }

// Paints the body, then the expression over it with the same colour and mirroring.
void TModel::DrawFigure(TPointReal pos, TModelBodyStyle pose, int alpha) {
  if (!OmgImgList) return;
  const int px = RoundHalfEven(pos.X), py = RoundHalfEven(pos.Y);
  const bool walking = State_ == msWalkToQueue;
  const int b = walking ? 255 : Brightness_;
  // A customer walking to the queue is drawn at full brightness but at most at alpha 120: 255
  // becomes 120, while 80 stays 80.
  const uint32_t color = Argb(walking ? std::min(alpha, kWalkingAlpha) : alpha, b, b, b);
  const bool mirror = Mirrored();
  OmgImgList->DrawEx(OmgImgList->Find(KindRec_.BodyImage), px, py, 0, 0, 0, 1, 1, color, false, mirror,
                     BodyFrame(pose), 0);
  const int expr = ExpressionFrame();
  if (expr == kNoFrame) return;
  const TModelPictureOffsets& o = ModelPictureOffsets(Kind_);
  const TPoint off = (mirror ? o.ExpressionMirrored : o.Expression)[static_cast<size_t>(expr)];
  OmgImgList->DrawEx(OmgImgList->Find(KindRec_.HeadImage), px + off.X, py + off.Y, 0, 0, 0, 1, 1, color,
                     false, mirror, expr, 0);
}

void TModel::DrawOrderInHands(TPointReal pos, TModelBodyStyle pose) {
  if (Visits_[skVase] == 0 && Visits_[skFlower] == 0) return;
  const TModelPictureOffsets& o = ModelPictureOffsets(Kind_);
  TPoint hand = o.HandStanding;
  // Asks BodyFrame rather than the pose, so the hand point matches the picture actually drawn: a
  // sitting pose seen from the side must use the side hands.
  if (BodyFrame(pose) == 3) {
    hand = Mirrored() ? o.HandSideMirrored : o.HandSide;
  } else if (pose == mbSitting) {
    hand = o.HandSitting;
  }
  DrawCarriedOrderAt(RoundHalfEven(pos.X) + hand.X, RoundHalfEven(pos.Y) + hand.Y);
}

// Makes its own checks for an active, visible customer with something to carry, then draws at the
// given point without adding a hand offset.
void TModel::DrawCarriedOrder(int x, int y) {
  if (!Active_ || !Visible) return;
  if (Visits_[skVase] == 0 && Visits_[skFlower] == 0) return;
  DrawCarriedOrderAt(x, y);
}

void TModel::DrawCarriedOrderAt(int x, int y) {
  // Rounds to a whole alpha step before dividing: alpha 255 at a fade of 0.5 gives 127.5, rounded
  // to 128, so the ratio is about 0.502.
  const double ratio = RoundHalfEven(Alpha_ * FadeIn_) / 255.0;
  const bool vaseOnly = Visits_[skFlower] == 0;
  // A handler, when set, replaces the built-in bouquet drawing completely.
  if (OnDrawOrder) {
    OnDrawOrder(*this, x, y, ratio, vaseOnly);
  } else if (FlowerBouquetSCComp) {
    FlowerBouquetSCComp->DrawSmallBouquet(x, y, ratio, vaseOnly, Arrangement, VaseId, FlowerSetIdx);
  }
}

// Gives the frame in the "RequestIcons" picture, or -1 when she asks for nothing. DrawBalloon
// depends on the numbering: 0 to 4 are wishes for a place, higher numbers are service, drink and
// magazine.
int TModel::RequestIcon() const {
  switch (State_) {
    case msWaitPlacement:
      switch (WantedKind_) {
        case skChair:
          return 0;
        case skVase:
          return 1;
        case skFlower:
          return 2;
        case skAccessories:
          return 3;
        case skQueue:
          return 4;
        default:
          return -1;
      }
    case msWaitService:
      // Tested before the custom order, so at an assisted spot she shows icon 12 whatever she
      // ordered.
      if (AtAssistedSpot) return 12;
      if (!WantsCustomOrder_) return 7;
      return Place_ == skVase ? 8 : Place_ == skFlower ? 9 : Place_ == skAccessories ? 10 : 7;
    case msWantDrink:
      return 5;
    case msWantMagazine:
      return 6;
    case msWalkToQueue:
    case msInQueue:
    case msWaitQueueSlot:
      return 4;
    default:
      return -1;
  }
}

void TModel::DrawBalloon(int x, int y) {
  if (!OmgImgList) return;
  const uint8_t a = Byte(RoundHalfEven(Alpha_ * FadeIn_));
  if (State_ == msDrinking || State_ == msReading) {
    const double elapsed = State_ == msDrinking ? DrinkTimer_ : MagazineTimer_;
    const double duration = State_ == msDrinking ? DrinkTime : MagazineTime;
    // Dividing by 8.5 leaves the last frame half a share of the time. With a duration of 8500 each
    // frame lasts 1000, so 3200 shows frame 3 and 8000 onwards shows frame 8. The minimum holds
    // that frame if the timer overruns, and a duration of zero goes straight to it without
    // dividing.
    const int frame = duration > 0 ? std::min(8, static_cast<int>(elapsed / (duration / 8.5))) : 8;
    OmgImgList->DrawColor(OmgImgList->Find("ProcessingClock"), x - 4, y - 6, 0, 0, 0, 1, 1, 255, 255, 255, a,
                          frame, 0);
    return;
  }
  const int icon = RequestIcon();
  if (icon < 0) return;
  // Place icons 0 to 4 use balloons 1 to 5 and the others share balloon 0. The urgent set lies six
  // frames further on: icon 2 gives 3, or 9 when a heart is about to drop.
  int balloon = icon <= 4 ? icon + 1 : 0;
  if (HeartAboutToDrop()) balloon += 6;
  TImageListItem* icons = OmgImgList->Find("RequestIcons");
  OmgImgList->DrawColor(OmgImgList->Find("RequestBalloon"), x - 3, y - 46, 0, 0, 0, 1, 1, 255, 255, 255, a,
                        balloon, 0);
  OmgImgList->DrawColor(icons, x + 13, y - 29, 0, 0, 0, 1, 1, 255, 255, 255, a, icon, 0);
  // Picks icons 0 to 3 in both the calm and the urgent set. The queue wish, balloon 5 or 11, gets
  // no pointer.
  if ((balloon >= 1 && balloon <= 4) || (balloon >= 7 && balloon <= 10)) {
    // The little pointer under a placement wish swings to say "take me there".
    OmgImgList->DrawColor(icons, x - 3, y - 29, static_cast<float>(BalloonPointer_.Value), -10, 0.5f, 1, 1,
                          255, 255, 255, a, 11, 0);
  }
}

void TModel::DrawItems(int x, int y) {
  if (!OmgImgList || (State_ != msDrinking && State_ != msReading)) return;
  // A negative frame counts as no bob; otherwise the subtraction would push the item downwards.
  const int bob = std::max(0, ItemBob_.Frame());
  const uint8_t a = Byte(Alpha_);
  TImageListItem* inUse = OmgImgList->Find("AccompanyItemInUse");
  if (State_ == msDrinking) {
    // The juice sinks: its top is cut away while its bottom stays in the glass.
    if (TImageListItem* juice = OmgImgList->Find("DrinkContent")) {
      const int h = juice->PictureHeight;
      // Counts the pixel rows already drunk: with a height of 40 and half the time gone, c is 20.
      // Rows 20 to 40 are then drawn 20 pixels lower, which keeps the bottom still. The clamp
      // covers a timer past its end, and a drink time of zero means an empty glass.
      const int c = DrinkTime > 0
                        ? std::clamp(RoundHalfEven(static_cast<double>(DrinkTimer_) / DrinkTime * h), 0, h)
                        : h;
      if (c < h) {
        OmgImgList->DrawRect(juice, {0, c, juice->PictureWidth, h}, x + 25, y + 83 - bob + c, 0, 0, 0, 1, 1,
                             255, 255, 255, a, false, false, 0, 0);
      }
    }
    // Painted after the juice so that the glass lies over it.
    OmgImgList->DrawColor(inUse, x + 3, y + 64 - bob, 0, 0, 0, 1, 1, 255, 255, 255, a, 0, 0);
  } else {
    OmgImgList->DrawColor(inUse, x + 3, y + 61 - bob, 0, 0, 0, 1, 1, 255, 255, 255, a, 1, 0);
  }
}

void TModel::DrawHearts() {
  if (!Active_ || !Visible || IsStaging() || !OmgImgList) return;
  const TPointReal pos = DrawnPosition();
  const TModelBodyStyle pose = DrawnPose();
  int adjY = pose == mbSitting ? HeartsAdjY_Sitting : HeartsAdjY_Standing;
  // The offsets for a place apply only while she is settled there; in the hand the pose alone
  // decides the height.
  if (!Dragging_) {
    if (Place_ == skEntry) adjY = HeartsAdjY_Entry;
    if (Place_ == skVase && pose == mbSitting) adjY = HeartsAdjY_Vase;
    if (Place_ == skQueue) adjY = HeartsAdjY_Queue;
  }
  const int x0 = RoundHalfEven(pos.X) + 2, y0 = RoundHalfEven(pos.Y) + adjY;
  const uint8_t a = Byte(RoundHalfEven(RoundHalfEven(Alpha_ * FadeIn_) * HeartRowFactor_));
  if (a == 0) return;

  TImageListItem* heart = OmgImgList->Find("ModelHeart");
  // Never more bonus hearts than she holds, so the gold range cannot start below slot 0.
  const int bonus = std::min(BonusHearts(), Hearts_);
  const bool urgent = HeartAboutToDrop();
  for (int i = 0; i < kMaxHearts; ++i) {
    // Bonus hearts are the last ones she holds. With 4 hearts and a bonus of 1, slots 0 to 2 use
    // frame 1, slot 3 uses frame 2 and later slots use the lost-heart frame 0.
    const int frame = i >= Hearts_ ? 0 : i >= Hearts_ - bonus ? 2 : 1;
    float scale = kHeartScale;
    // Only the last heart she still holds beats, faster or slower as its animation says. With no
    // hearts left the index is -1 and none beats.
    if (i == Hearts_ - 1) scale = static_cast<float>(urgent ? UrgentBeat_.Value : HeartBeat_.Value);
    OmgImgList->DrawColor(heart, x0 + i * kHeartSpacing, y0, 0, 0.5f, 0.5f, scale, scale, 255, 255, 255, a,
                          frame, 0);
  }
  // The whole heart's picture is needed here too, because its tile size gives the centre of the
  // slot.
  if (HeartBreaking_ && HeartBreak_.Frame() != kNoFrame && heart) {
    TImageListItem* broken = OmgImgList->Find(BlueBreak_ ? "BrokenHeart_Blue" : "BrokenHeart_Red");
    if (broken) {
      // Centred on the slot of the heart that was lost.
      const int bx = x0 + BrokenHeartSlot_ * kHeartSpacing + (heart->TileWidth - broken->TileWidth) / 2;
      const int by = y0 + (heart->TileHeight - broken->TileHeight) / 2;
      OmgImgList->DrawColor(broken, bx, by, 0, 0, 0, 1, 1, 255, 255, 255, a, HeartBreak_.Frame(), 0);
    }
  }
}

}  // namespace karvo
