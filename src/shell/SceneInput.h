#pragma once
// What one scene does with the mouse and typed characters. The form keeps one of these per
// scene (the routing table); a scene object fills its own row when it is wired, and an empty
// entry means the scene ignores that kind of event. Coordinates are game pixels.
#include <functional>

#include "ui/MouseButton.h"

namespace karvo {

struct TSceneInput {
  std::function<void(int x, int y, TMouseButton button)> MouseDown;
  std::function<void(int x, int y)> MouseMove;
  std::function<void(int x, int y, TMouseButton button)> MouseUp;
  std::function<void(char key)> KeyPress;
};

}  // namespace karvo
