#pragma once
// The city maps and what the city's other pictures share with them.
#include <utility>
#include <vector>

#include "ArtJob.h"
#include "Canvas.h"

namespace artgen {

// LateLoad/CityMapBG<c>-<s> for every city and season. CityMaps.cpp.
void AddCityMapJobs(const OutputDirs& out, std::vector<ArtJob>& jobs);
// Frame size (w, h) of "City<n>Effect<k>" for city 0..5 and effect 1..3; the map keeps that
// much ground free at the effect's place. CityMaps.cpp.
std::pair<int, int> CityEffectFrame(int city, int effect);
// The city map's moving decoration and the cities' animations. CityDecor.cpp.
void AddCityDecorJobs(const OutputDirs& out, std::vector<ArtJob>& jobs);
// The outline of the tower on the French map (standing on `base`, `h` high), so the winter
// sparkle can follow it. CityMaps.cpp.
void EiffelOutline(const Canvas& c, double cx, double base, double h);

}  // namespace artgen
