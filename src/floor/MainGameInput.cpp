// The mouse on the floor: presses, moves and drops, and the seated preview of a dragged
// customer over a spot that would take her.
#include "floor/MainGameScene.h"

namespace karvo {

void TMainGameScene::RefreshDragPreview(int x, int y) {
  if (DraggedModel == 0) return;
  TModel& m = Model(DraggedModel);
  m.ClearSnapPreview();
  const TSpotKind kind = m.WantedKindForDrop();
  auto tryPreview = [&](TSpot& s, bool gated) {
    if (gated && !SpotAllowed(s.SpotKind, s.Tag)) return false;
    if (!s.CanAccept(x, y, kind)) return false;
    m.SetSnapPreview(s.ModelBodyStyle,
                     {static_cast<double>(s.ModelPos.X), static_cast<double>(s.ModelPos.Y)});
    return true;
  };
  for (TSpot& s : Spots.Chairs)
    if (tryPreview(s, true)) return;
  for (TSpot& s : Spots.Flowers)
    if (tryPreview(s, true)) return;
  for (TSpot& s : Spots.Vases)
    if (tryPreview(s, true)) return;
  for (TSpot& s : Spots.Accessories)
    if (tryPreview(s, false)) return;
}

void TMainGameScene::SendBack(TModel& m) {
  m.BounceBack();
  BounceDust.Spawn(static_cast<int>(m.Position().X) + 34, m.DepthLine());
}

void TMainGameScene::MouseDown(int x, int y, TMouseButton button) {
  const bool left = button == TMouseButton::mbLeft;
  // The menu button comes first (the skip-tutorial button joins it with the tutorial).
  MenuButton.MouseDown(x, y, button);
  if (left && Comment.IsSkippable()) Comment.SkipWaving();
  // The tutorial's panel may take the press here.
  if (left) Casheer.MouseDownAt(x, y);
  if (left) {
    for (TSpot& s : Spots.Chairs) s.MouseDownAt(x, y, !SpotAllowed(s.SpotKind, s.Tag));
    for (TSpot& s : Spots.Vases) s.MouseDownAt(x, y, !SpotAllowed(s.SpotKind, s.Tag));
    for (TSpot& s : Spots.Flowers) s.MouseDownAt(x, y, !SpotAllowed(s.SpotKind, s.Tag));
    for (TSpot& s : Spots.Accessories) s.MouseDownAt(x, y, false);
  }
  if (FieldOnFloor()) FlowerField.MouseDownAt(x, y, button);
  const TAccompanyItem carried = Manager.CarriedItem();
  if (SpotAllowed(skTableDrink, 0)) DrinkTable.MouseDownAt(x, y, carried, !left);
  MagazineTable.MouseDownAt(x, y, carried, !left);
  SouvenirTable.MouseDownAt(x, y, carried, !left);
  const bool souvenir = Souvenirs.IsDragging();
  for (TModel& m : Models) {
    if (!souvenir) RefreshDragPreview(x, y);
    // One press lifts at most one customer, even where two stand over each other.
    if (m.MouseDownAt(x, y, souvenir, !left)) break;
  }
  for (TBoostItem& item : Boosts) item.MouseDownAt(x, y, button);
  // A keychain is taken only where no customer was: the one lifted has the press.
  // Once the day is over the table is closed and its keychains stay where they are.
  if (DraggedModel == 0 && SouvenirTable.Enabled) Souvenirs.MouseDownAt(x, y, !left);
  if (button == TMouseButton::mbRight) Manager.CancelAllTasks();
}

void TMainGameScene::MouseMove(int x, int y) {
  // While a keychain is carried only the customers and the keychains follow the pointer.
  const bool souvenir = Souvenirs.IsDragging();
  if (!souvenir) {
    RefreshDragPreview(x, y);
    Casheer.MouseMoveAt(x, y);
    for (TSpot& s : Spots.Chairs)
      SpotAllowed(s.SpotKind, s.Tag) ? s.MouseMoveAt(x, y) : s.MouseMoveAt(-999, -999);
    for (TSpot& s : Spots.Vases)
      SpotAllowed(s.SpotKind, s.Tag) ? s.MouseMoveAt(x, y) : s.MouseMoveAt(-999, -999);
    for (TSpot& s : Spots.Flowers)
      SpotAllowed(s.SpotKind, s.Tag) ? s.MouseMoveAt(x, y) : s.MouseMoveAt(-999, -999);
    for (TSpot& s : Spots.Accessories) s.MouseMoveAt(x, y);
    SpotAllowed(skTableDrink, 0) ? DrinkTable.MouseMoveAt(x, y) : DrinkTable.MouseMoveAt(-999, -999);
    MagazineTable.MouseMoveAt(x, y);
    SouvenirTable.MouseMoveAt(x, y);
  }
  for (TModel& m : Models) m.MouseMoveAt(x, y, souvenir);
  Souvenirs.MouseMoveAt(x, y);
  for (TBoostItem& item : Boosts) item.MouseMoveAt(x, y);
  if (FieldOnFloor()) FlowerField.MouseMoveAt(x, y);
  MenuButton.MouseMove(x, y);
}

void TMainGameScene::MouseUp(int x, int y, TMouseButton button) {
  const bool left = button == TMouseButton::mbLeft;
  if (!Souvenirs.IsDragging()) {
    SeatedThisDrop = false;
    BouncedThisDrop_ = false;
    if (left) Casheer.MouseUp(x, y);
    if (left) DropDragged(x, y);
    for (TModel& m : Models) m.MouseUp(!left);
  }
  Souvenirs.MouseUp(!left);
  if (FieldOnFloor()) FlowerField.MouseUpAt(x, y, button);
  MenuButton.MouseUp(x, y, button);
}

void TMainGameScene::DropDragged(int x, int y) {
  if (DraggedModel == 0) return;
  const int dragged = DraggedModel;
  const TSpotKind kind = Model(dragged).WantedKindForDrop();
  bool seated = false;
  auto drop = [&](TSpot& s, bool gated) {
    if (seated || BouncedThisDrop_) return;
    seated = s.TryOccupy(x, y, kind, dragged, gated && !SpotAllowed(s.SpotKind, s.Tag));
  };
  for (TSpot& s : Spots.Chairs) drop(s, true);
  for (TSpot& s : Spots.Vases) drop(s, true);
  for (TSpot& s : Spots.Flowers) drop(s, true);
  for (TSpot& s : Spots.Accessories) drop(s, false);
  if (!seated && !BouncedThisDrop_) SendBack(Model(dragged));
}

void TMainGameScene::EndDrag(int x, int y) {
  // A keychain in the hand is let go where it is, as a release there would.
  if (Souvenirs.IsDragging()) Souvenirs.MouseUp(false);
  if (DraggedModel == 0) return;
  SeatedThisDrop = false;
  BouncedThisDrop_ = false;
  DropDragged(x, y);
  for (TModel& m : Models) m.MouseUp(false);
}

}  // namespace karvo
