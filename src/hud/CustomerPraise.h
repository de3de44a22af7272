#pragma once
// TCustomerPraise: the word of praise that rises over the register when a customer pays, one of
// the eight frames of "CustomerPraise", better the more stars she gave. The word is always seen
// whole: where its place would push the visible word past the right edge of the 1024-pixel
// picture (the widest word by the register on the right, cities 1 to 3) it moves left by what
// sticks out, past the left edge right by as much; everywhere else it stands where it was shown.
namespace karvo {

class TOmegaImageList;
struct TImageListItem;

class TCustomerPraise {
 public:
  static constexpr int kFrameCount = 8;

  TOmegaImageList* OmgImgList = nullptr;
  int CityIdx = 1;
  int MaxAlpha = 255;
  int MinAlpha = 35;
  int AlphaStep = 4;

  void Show(int x, int y, int frame);
  // One frame: draws, then rises a pixel and fades.
  void Draw();
  void Reset();

  bool Active() const { return Active_; }
  int Frame() const { return Frame_; }
  int Alpha() const { return Alpha_; }
  int Y() const { return Y_; }
  // The widest word (frame 7) is placed by the register's side of the floor.
  int DrawOffsetX() const;
  // Where the current frame of `label` is drawn: the shown place plus DrawOffsetX, kept so that
  // the frame's visible columns (the whole frame when they are not known) lie on the picture.
  int DrawX(const TImageListItem* label) const;

  static constexpr int kPictureWidth = 1024;

 private:
  bool Active_ = false;
  int X_ = 0, Y_ = 0;
  int Frame_ = 0;
  int Alpha_ = 0;
};

}  // namespace karvo
