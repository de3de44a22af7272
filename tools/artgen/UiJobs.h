#pragma once
// The UI picture files of artgen's top level each add their jobs here.
#include <vector>

#include "ArtJob.h"

namespace artgen {

void AddFontJobs(const OutputDirs& out, std::vector<ArtJob>& jobs);           // Fonts.cpp
void AddWidgetJobs(const OutputDirs& out, std::vector<ArtJob>& jobs);         // Widgets.cpp
void AddWindowJobs(const OutputDirs& out, std::vector<ArtJob>& jobs);         // Windows.cpp
void AddMenuJobs(const OutputDirs& out, std::vector<ArtJob>& jobs);           // Menu.cpp
void AddLogoJobs(const OutputDirs& out, std::vector<ArtJob>& jobs);           // Logos.cpp
void AddGameUiJobs(const OutputDirs& out, std::vector<ArtJob>& jobs);         // GameUi.cpp
void AddMiniGameFrameJobs(const OutputDirs& out, std::vector<ArtJob>& jobs);  // MiniGameFrame.cpp

}  // namespace artgen
