#pragma once
// The game's own mark, shared by the start-up logos and the main menu: the title lettering
// "Karvo!" (serif italic, a rose-to-sun gradient inside a plum outline) and the green
// "Flower Boutique" pill under it. Logos.cpp.
#include <string>

#include "Canvas.h"

namespace artgen {

// The lettering fitted into the box (shrunk, never grown), `size` px, outline `outline` px.
void DrawTitleLettering(const Canvas& c, const std::string& text, const Box& box, double size, double outline);
// The pill with its label, filling the box.
void DrawSubtitlePill(const Canvas& c, const std::string& label, const Box& box);

}  // namespace artgen
