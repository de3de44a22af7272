#pragma once
// The mouse buttons the scenes pass through to their widgets. Widgets react to the left one only.

namespace karvo {

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

}  // namespace karvo
