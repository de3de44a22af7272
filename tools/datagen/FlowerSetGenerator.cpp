/*
 * Turns the bouquet designs into the two hand-readable JSON sources. The designs are first
 * converted to the game's own record tables, and the catalogue table is then dumped through
 * FlowerSetsToJson, so fields with default values are left out by the same rules the reader uses
 * to fill them in. The small-bouquet table comes second because it takes its ids from the
 * catalogue table. Set numbers count from 1, so set n sits at index n - 1 in both tables.
 */
#include "FlowerSetGenerator.h"

#include "BouquetDesign.h"
#include "Datagen.h"
#include "FlowerSetsJson.h"
#include "JsonUtil.h"

namespace datagen {

using namespace karvo;

std::unique_ptr<TFlowerSetTable> DesignedFlowerSets() {
  auto table = std::make_unique<TFlowerSetTable>();
  // Sets that are never ordered stay as unused records: all zero.
  const std::vector<uint8_t> zeros(kFlowerSetsFileSize);
  // Needed because a freshly made vase, part or accessory record holds new-entry values such as
  // width 100. Without this pass the slots a design leaves free would count as used and be written
  // to the JSON.
  ReadFlowerSetTable(zeros, *table);
  for (int n = 1; n <= bouquet::kSetCount; ++n) {
    const bouquet::SetDesign d = bouquet::DesignSet(n);
    TFlowerSetRec& rec = (*table)[n - 1];
    // Design entry j goes to slot j, so a design may list no more vases than the record has slots.
    // The same holds for parts and accessories below.
    for (std::size_t j = 0; j < d.vases.size(); ++j) {
      // Starts from the new-entry values. Fields the design doesn't set, such as the back offset,
      // alpha and layer, keep them and so stay out of the JSON.
      TFlowerSetVaseRec v;
      v.VaseId = static_cast<uint8_t>(d.vases[j].id);
      v.X = d.vases[j].x;
      v.Y = d.vases[j].y;
      rec.Vases[j] = v;
    }
    for (std::size_t i = 0; i < d.parts.size(); ++i) {
      const auto& p = d.parts[i];
      TFlowerSetPartRec r;
      r.Kind = static_cast<uint8_t>(p.kind);
      r.Number = static_cast<uint8_t>(p.number);
      // Stored without adding 1: the design's frame must already count from 1.
      r.FramePlus1 = static_cast<uint8_t>(p.frame);
      r.X = p.x;
      r.Y = p.y;
      r.WidthPercent = p.width;
      r.HeightPercent = p.height;
      r.Angle = p.angle;
      r.Mirrored = p.mirrored ? 1 : 0;
      r.BuildGroup = static_cast<uint8_t>(p.group);
      rec.Parts[i] = r;
    }
    for (std::size_t j = 0; j < d.accessories.size(); ++j) {
      const auto& a = d.accessories[j];
      TFlowerSetAccssRec r;
      r.AccssId = static_cast<uint8_t>(a.id);
      r.X = a.x;
      r.Y = a.y;
      r.WidthPercent = a.width;
      r.HeightPercent = a.height;
      r.Angle = a.angle;
      r.Mirrored = a.mirrored ? 1 : 0;
      r.NoSway = a.noSway ? 1 : 0;
      r.Scale = r.TargetScale = 0;  // working fields, set by the mini-game
      rec.Accss[j] = r;
    }
    // Copies every step slot, so a design with fewer steps must pad with zero pairs. Trailing
    // pairs of 0, 0 are dropped when the table is dumped.
    for (int k = 0; k < kFlowerStepCount; ++k)
      rec.Steps[k] = {static_cast<uint8_t>(d.steps[k][0]), static_cast<uint8_t>(d.steps[k][1])};
  }
  return table;
}

// Takes only positions from the designs. Entry j here belongs to entry j of the same set in the
// catalogue, so the table passed in must come from the same designs.
std::unique_ptr<TFlowerSetSCTable> DesignedSmallBouquets(const TFlowerSetTable& sets) {
  auto table = std::make_unique<TFlowerSetSCTable>();
  for (int n = 1; n <= bouquet::kSetCount; ++n) {
    const bouquet::SetDesign d = bouquet::DesignSet(n);
    TFlowerSetSCRec& rec = (*table)[n - 1];
    const bouquet::Pt pic = bouquet::SmallSetPictureOffset();
    // The record holds whole pixels. A fractional offset is cut towards zero, so -3.7 would become
    // -3.
    rec.X = static_cast<int32_t>(pic.x);
    rec.Y = static_cast<int32_t>(pic.y);
    for (std::size_t j = 0; j < d.vases.size(); ++j) {
      const bouquet::Pt p = bouquet::SmallVaseOffset(d.vases[j].id);
      rec.Vases[j].X = static_cast<int32_t>(p.x);
      rec.Vases[j].Y = static_cast<int32_t>(p.y);
    }
    for (std::size_t j = 0; j < d.accessories.size(); ++j) {
      const bouquet::Pt p = bouquet::SmallAccssOffset(d.accessories[j]);
      rec.Accss[j].X = static_cast<int32_t>(p.x);
      rec.Accss[j].Y = static_cast<int32_t>(p.y);
    }
    // Fills in the ids that GenerateFlowerSetSources later tests to tell used slots from free
    // ones.
    CopyIdsFromCatalogue(sets[n - 1], rec);
  }
  return table;
}

void GenerateFlowerSetSources(const std::filesystem::path& contentDir) {
  const auto sets = DesignedFlowerSets();
  const json dumped = FlowerSetsToJson(*sets);
  json list = json::array();
  for (const json& o : dumped["sets"]) {
    const int n = o["set"].get<int>();
    // The object is rebuilt so that the note is inserted between the set number and the entry
    // lists.
    json withNote = json::object();
    withNote["set"] = n;
    // The records have no place for the note, so the design is asked again. The leading underscore
    // lets CheckKeys accept the key when the file is read back.
    withNote["_comment"] = bouquet::DesignSet(n).note;
    for (const auto& [k, v] : o.items())
      if (k != "set") withNote[k] = v;
    list.push_back(std::move(withNote));
  }
  json doc = json::object();
  doc["_comment"] = json::array(
      {"The bouquet catalogue, compiled into Data/FlowerSets.dat (100 sets; sets 1..91 are ordered).",
       "Written by `datagen generate-flowersets` from tools/artgen/bouquets/BouquetDesign.cpp, which also",
       "draws the part pictures; edit the design and regenerate rather than editing this file by hand.",
       "Coordinates are pixels from the bouquet's origin; the stems of every set meet at (660, 400),",
       "about (414, 485) on screen in the flower and accessories windows.",
       "vases: the vases that may hold the set (the vase window shows four of them); x, y: front frame.",
       "parts: drawing layers 1.. in order; group = the flower click (1..4) that reveals the part.",
       "accessories: decorations offered in the accessories window, placed at x, y on the bouquet.",
       "steps: the icons the flower window asks for, in order (icon frame = the part's picture number).",
       "Fields left out have the values of a new entry: width/height 100, alpha 255, frame 1,",
       "vase layer 101 (in front of every part), accessory layer 102 (on top)."});
  doc["sets"] = std::move(list);
  WriteTextAtomic((contentDir / kFlowerSetsSource).string(), FormatJson(doc));

  const auto small = DesignedSmallBouquets(*sets);
  json scList = json::array();
  for (int n = 1; n <= bouquet::kSetCount; ++n) {
    const TFlowerSetSCRec& rec = (*small)[n - 1];
    json o = json::object();
    o["set"] = n;
    o["x"] = rec.X;
    o["y"] = rec.Y;
    json vases = json::array(), accs = json::array();
    // Free slots are skipped without a null, while the reader matches entries by position. Used
    // slots must therefore come first with no gap, which filling from index 0 gives as long as the
    // ids are not 0. Ids and sizes are omitted because the reader takes them from the catalogue.
    for (const auto& v : rec.Vases)
      if (v.VaseId) vases.push_back(json{{"x", v.X}, {"y", v.Y}});
    for (const auto& a : rec.Accss)
      if (a.AccssId) accs.push_back(json{{"x", a.X}, {"y", a.Y}});
    o["vases"] = std::move(vases);
    o["accessories"] = std::move(accs);
    scList.push_back(std::move(o));
  }
  json scDoc = json::object();
  scDoc["_comment"] =
      json::array({"The bouquets customers carry across the floor, compiled into Data/FlowerSetsSC.dat.",
                   "Written by `datagen generate-flowersets` together with flowersets.json.",
                   "Offsets are pixels from the carried point, where the stems enter the small vase;",
                   "x, y of a set place its FlowerSetSC picture. Entry j of vases and accessories is entry j",
                   "of the same set in flowersets.json: its id and size come from there unless given here."});
  scDoc["sets"] = std::move(scList);
  WriteTextAtomic((contentDir / kFlowerSetsSCSource).string(), FormatJson(scDoc));
}

}  // namespace datagen
