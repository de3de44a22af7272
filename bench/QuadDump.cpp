/*
 * Formats one submitted quad as a line of space-separated fields. A quad without a picture name
 * gets "-", so the fields after it keep their positions, and the optional "skipped" comes last for
 * the same reason.
 */
#include "QuadDump.h"

#include <cstdio>

namespace karvo::bench {

std::string QuadLine(const TSubmittedQuad& q) {
  std::string line = q.Source.Name.empty() ? std::string("-") : std::string(q.Source.Name);
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, " %d %d %d %d", q.Source.Rect.Left, q.Source.Rect.Top,
                q.Source.Rect.Right, q.Source.Rect.Bottom);
  line += buffer;
  for (const TVertex& v : q.Corners) {
    std::snprintf(buffer, sizeof buffer, " %g %g %d %d %d %d", v.X, v.Y, v.R, v.G, v.B, v.A);
    line += buffer;
  }
  line += " " + std::to_string(q.BlendMode) + (q.Filter == TTextureFilter::Linear ? " linear" : " point");
  if (q.Skipped) line += " skipped";
  return line;
}

}  // namespace karvo::bench
