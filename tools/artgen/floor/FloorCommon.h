#pragma once
// Small helpers shared by the floor's picture files.
#include <functional>
#include <string>
#include <vector>

#include "ArtJob.h"
#include "Canvas.h"
#include "floor/Figure.h"

namespace artgen::floor {

// Draws a sheet of columns x rows frames of fw x fh pixels, frame i in cell i, and writes
// it as Images/<folder>/<name>.png (folder may be empty for the main set).
void SaveSheet(const OutputDirs& out, const std::string& folder, const std::string& name, int columns,
               int rows, int fw, int fh, const std::function<void(Canvas& c, int frame)>& draw);

// Adds a job that draws one sheet.
void AddSheet(std::vector<ArtJob>& jobs, const OutputDirs& out, const std::string& folder,
              const std::string& name, int columns, int rows, int fw, int fh,
              std::function<void(Canvas& c, int frame)> draw);

// The 17 customer kinds (1-based index; entry 0 unused).
const Look& CustomerLook(int kind);
// The manager: the heroine of the boutique.
const Look& ManagerLook();

// A soft oval shadow on the floor.
void FloorShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.25);

// How a station or table picture is painted: as drawn, lit (the frame under the pointer) or
// grey (the look of a place not bought yet).
enum class Tone { Plain, Lit, Grey };
// Draws a look into a group and paints it in that tone.
void Toned(cairo_t* cr, Tone tone, const std::function<void()>& draw);

// Job adders of the floor's files.
void AddCustomerJobs(const OutputDirs& out, std::vector<ArtJob>& jobs);  // Customers.cpp
void AddManagerJobs(const OutputDirs& out, std::vector<ArtJob>& jobs);   // Manager.cpp
void AddSpotJobs(const OutputDirs& out, std::vector<ArtJob>& jobs);      // Spots.cpp
void AddCityJobs(const OutputDirs& out, std::vector<ArtJob>& jobs);      // Cities.cpp
void AddEffectJobs(const OutputDirs& out, std::vector<ArtJob>& jobs);    // Effects.cpp
void AddStaffJobs(const OutputDirs& out, std::vector<ArtJob>& jobs);     // Staff.cpp
void AddGardenJobs(const OutputDirs& out, std::vector<ArtJob>& jobs);    // Garden.cpp

}  // namespace artgen::floor
