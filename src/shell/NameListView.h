#pragma once
// The profile list as the profile window shows it: six rows of VertGap pixels from (Left, Top),
// ListWidth wide, the selected row under the "NameListSelection" highlight, each name centred
// in its row. A left press on a used row selects it; a press anywhere else, below the last used
// row or right of the list, keeps the selection. The hand pointer shows over the used rows.
//
// The list's data and its rules are TNameList's; this only draws it and hands it the mouse.
#include "profiles/NameList.h"
#include "render/GlobalGameText.h"
#include "render/OmegaImageList.h"
#include "ui/HandPointer.h"
#include "ui/MouseButton.h"

namespace karvo {

class TNameListView {
 public:
  TNameList* List = nullptr;
  TOmegaImageList* OmgImgList = nullptr;
  TGlobalGameText* GlobGameText = nullptr;
  THandPointer* HandPointer = nullptr;
  int Left = -999, Top = -999;  // -999 until the profile window places the list
  int VertGap = 38;
  int ListWidth = 311;

  static constexpr double kNameSize = 0.78;

  // On the rows from the top down to the lowest used one, within the list's width.
  bool IsOverNames(int x, int y) const;
  // The used row under the point; the current selection anywhere else.
  int NameIdxAt(int x, int y) const;
  void MouseDown(int x, int y, TMouseButton button);
  void MouseMove(int x, int y);
  void Draw();
  // Where row `slot`'s name is drawn (its first glyph's centre, as DrawText takes it).
  int NameX(int slot) const;
  int NameY(int slot) const { return (slot - 1) * VertGap + Top + 23; }
};

}  // namespace karvo
