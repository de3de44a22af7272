/*
 * Turns mouse points into profile rows and draws the rows, both from Top and VertGap, so a change
 * to the row geometry has to reach the hit test and the drawing alike. A press goes through
 * IsOverNames and NameIdxAt to the list, and without a list nothing is hit or drawn.
 */
#include "shell/NameListView.h"

namespace karvo {

// Unused rows above a used one count as over the names. With Top 100, VertGap 38 and rows 1 and 3
// used, y from 100 to 214 is inside.
bool TNameListView::IsOverNames(int x, int y) const {
  if (List == nullptr || x < Left || x > Left + ListWidth || y < Top) return false;
  for (int slot = 1; slot <= kNameSlotCount; ++slot)
    if (List->IsUsed(slot) && y <= Top + slot * VertGap) return true;
  return false;
}

int TNameListView::NameIdxAt(int x, int y) const {
  if (List == nullptr) return 1;
  if (IsOverNames(x, y) && VertGap > 0) {
    // In that case y = 140 gives 40 / 38 + 1 = 2, an unused row, so the selection stays.
    const int row = (y - Top) / VertGap + 1;
    if (row >= 1 && row <= kNameSlotCount && List->IsUsed(row)) return row;
  }
  return List->SelNameIdx;
}

void TNameListView::MouseDown(int x, int y, TMouseButton button) {
  if (List == nullptr || button != TMouseButton::mbLeft) return;
  List->SelectNameIdx(NameIdxAt(x, y));
}

void TNameListView::MouseMove(int x, int y) {
  if (HandPointer && IsOverNames(x, y)) HandPointer->Request();
}

int TNameListView::NameX(int slot) const {
  const std::string name = List ? List->Name(slot) : std::string();
  const int width = GlobGameText ? GlobGameText->TextWidth(name, 0, kNameSize) : 0;
  // A name 100 wide in a 311 wide list starts at Left + 12 + 105.
  return Left + 12 + (ListWidth - width) / 2;
}

void TNameListView::Draw() {
  if (List == nullptr) return;
  if (OmgImgList) {
    if (TImageListItem* sel = OmgImgList->Find("NameListSelection"))
      OmgImgList->DrawColor(sel, Left - 11, (List->SelNameIdx - 1) * VertGap + Top - 8, 0, 0, 0, 1, 1, 255,
                            255, 255, 225, 0, 0);
  }
  if (GlobGameText == nullptr) return;
  for (int slot = 1; slot <= kNameSlotCount; ++slot) {
    if (!List->IsUsed(slot)) continue;
    const std::string name = List->Name(slot);
    if (slot == List->SelNameIdx)
      GlobGameText->DrawText(NameX(slot), NameY(slot), name, kNameSize, 0, 0, 255, 255, 0, 255);
    else
      GlobGameText->DrawText(NameX(slot), NameY(slot), name, kNameSize, 0, 0, 225, 255, 255, 220);
  }
}

}  // namespace karvo
