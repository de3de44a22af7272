#pragma once
// Painters of the bouquet pictures. Each draws one frame into the current cairo
// transform in the picture's own pixel coordinates (sizes in BouquetDesign.h), so the
// same code draws the full-size pictures, the click icons and the small carried bouquets.
#include <cairo.h>

namespace artgen {
class Canvas;
}

namespace bouquet {

enum class VaseFrame { Front = 0, Back = 1 };

void PaintVase(cairo_t* cr, int id, VaseFrame frame);
void PaintBase(cairo_t* cr);
void PaintStem(cairo_t* cr, int stem);
void PaintFlower(cairo_t* cr, int number, int frame);  // frame 0..2
void PaintLeaf(cairo_t* cr, int leaf);
void PaintOrnament(cairo_t* cr, int ornament);
// An accessory, drawn into the box (0, 0, 64, 64) of the canvas' current transform.
void PaintAccessory(const artgen::Canvas& canvas, int id);

}  // namespace bouquet
