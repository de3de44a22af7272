#pragma once
// A frame's quads as text, one per line, in the harness's dumpquads format: picture name and
// source rectangle, then x y r g b a of the four corners, blend mode, filter, and "skipped" for
// quads the screen dropped.
#include <string>

#include "render/OmegaScreen.h"

namespace karvo::bench {

std::string QuadLine(const TSubmittedQuad& quad);

}  // namespace karvo::bench
