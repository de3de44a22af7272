#pragma once
// The UI picture files of artgen's top level each add their jobs here.
#include <functional>
#include <string>
#include <vector>

#include "ArtJob.h"
#include "Canvas.h"

namespace artgen {

void AddFontJobs(const OutputDirs& out, std::vector<ArtJob>& jobs);           // Fonts.cpp
void AddWidgetJobs(const OutputDirs& out, std::vector<ArtJob>& jobs);         // Widgets.cpp
void AddWindowJobs(const OutputDirs& out, std::vector<ArtJob>& jobs);         // Windows.cpp
void AddMenuJobs(const OutputDirs& out, std::vector<ArtJob>& jobs);           // Menu.cpp
void AddLogoJobs(const OutputDirs& out, std::vector<ArtJob>& jobs);           // Logos.cpp
void AddGameUiJobs(const OutputDirs& out, std::vector<ArtJob>& jobs);         // GameUi.cpp
void AddMiniGameFrameJobs(const OutputDirs& out, std::vector<ArtJob>& jobs);  // MiniGameFrame.cpp
void AddCampaignJobs(const OutputDirs& out, std::vector<ArtJob>& jobs);       // Campaign.cpp
void AddHelpJobs(const OutputDirs& out, std::vector<ArtJob>& jobs);           // Help.cpp
void AddShopJobs(const OutputDirs& out, std::vector<ArtJob>& jobs);           // Shop.cpp
void AddTrophyJobs(const OutputDirs& out, std::vector<ArtJob>& jobs);         // Trophies.cpp
void AddVictoryJobs(const OutputDirs& out, std::vector<ArtJob>& jobs);        // Victory.cpp
void AddCutSceneJobs(const OutputDirs& out, std::vector<ArtJob>& jobs);       // CutScene.cpp
void AddBoutiqueJobs(const OutputDirs& out, std::vector<ArtJob>& jobs);       // Boutiques.cpp
void AddFieldJobs(const OutputDirs& out, std::vector<ArtJob>& jobs);          // Field.cpp
void AddBoostJobs(const OutputDirs& out, std::vector<ArtJob>& jobs);          // Boosts.cpp
void AddStoryJobs(const OutputDirs& out, std::vector<ArtJob>& jobs);          // Story.cpp

enum class FileKind { Png, Jpeg };

// Adds a job drawing one width x height picture into <images>/<folder>/<name>.png (or
// .jpg); folder "" is the Images folder itself. The job is named "<folder>/<name>".
void AddPicture(std::vector<ArtJob>& jobs, const OutputDirs& out, const std::string& folder,
                const std::string& name, int width, int height, std::function<void(Canvas&)> draw,
                FileKind kind = FileKind::Png);

// A city's landmark (tower, windmill, pagoda...) standing on `base`, centred at cx;
// city is 0..5, s scales it (1 = about 200 px high). Campaign.cpp.
void DrawCityLandmark(const Canvas& c, int city, double cx, double base, double s);

// The manager's framed portrait as the result window shows it (window coordinates: frame
// from (372, 78), eyes in the 110 x 40 box at (417, 127)), and the blink frame 0..2 drawn
// into that eyes box at the origin. GameUi.cpp.
void DrawManagerPortrait(const Canvas& c, bool wavingArm);
// Her right arm raised from the shoulder of that portrait: a green sleeve bent at the elbow
// to the wrist, in the same window coordinates; the hand itself is a picture of its own.
// `thickness` narrows the sleeve for a portrait drawn larger, so it suits its hand picture.
void DrawManagerRaisedArm(const Canvas& c, double elbowX, double elbowY, double wristX, double wristY,
                          double thickness = 1);
void DrawManagerBlink(const Canvas& c, int frame);

// A deterministic seed from a picture name, so every picture has its own random stream.
uint64_t SeedOf(const std::string& name);

}  // namespace artgen
