#include "rules/LevelManager.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <system_error>

#include "common/BinaryIO.h"
#include "common/records/PoolDraws.h"

namespace karvo {
namespace {

// Keeps the digits of a pool, each held to [lo, hi]; an empty result becomes `fallback`.
bool CleanPool(TRawShortString<kPoolCapacity>& pool, char lo, char hi, const char* fallback) {
  std::string cleaned;
  for (char c : pool.Text()) {
    if (c < '0' || c > '9') continue;
    cleaned.push_back(std::clamp(c, lo, hi));
  }
  if (cleaned.empty()) cleaned = fallback;
  if (cleaned == pool.Text() && pool.LengthValid()) return false;
  pool.Assign(cleaned);
  return true;
}

// Holds `value` to [lo, hi]; true when it had to move.
bool HoldTo(int32_t& value, int32_t lo, int32_t hi) {
  const int32_t held = std::clamp(value, lo, hi);
  if (held == value) return false;
  value = held;
  return true;
}

}  // namespace

bool CleanLevelRec(TLevelRec& rec) {
  // A day of no length, or a goal of nothing, would decide the day the moment it starts; a
  // customer every few milliseconds would fill the shop at once, and a wait of hours leaves
  // the day empty. The expert goal is never below the normal one.
  bool changed = HoldTo(rec.DayLength, kMinDayLength, kMaxDayLength);
  changed |= HoldTo(rec.ArrivalInterval, kMinArrivalInterval, kMaxArrivalInterval);
  changed |= HoldTo(rec.NormalGoal, 1, kMaxGoal);
  changed |= HoldTo(rec.ExpertGoal, rec.NormalGoal, kMaxGoal);
  changed |= CleanPool(rec.FlowerClickPool, '0' + kMinFlowerClicks, '0' + kMaxFlowerClicks, "2");
  changed |= CleanPool(rec.AccessoryCountPool, '0' + kMinAccessoryCount, '0' + kMaxAccessoryCount, "1");
  if (rec.FlowerConcept > fcRose) {
    rec.FlowerConcept = fcNone;
    changed = true;
  }
  if (rec.NewModelKind > kModelKindCount) {
    rec.NewModelKind = 0;
    changed = true;
  }
  return changed;
}

TLevelManager::TLevelManager() { current_ = table_[0]; }

void TLevelManager::Report(const std::string& text) const {
  if (OnMessage) OnMessage(text);
}

void TLevelManager::LoadFromFile() {
  const std::filesystem::path file = Path / kFileName;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    NoteTo(Log, lkData, "not found: " + file.string());
    Report(kMissingMessage);
    return;
  }
  // Only the table is read: bytes after it are ignored, however many there are.
  std::vector<uint8_t> bytes;
  bool read = false;
  try {
    bytes = ReadFileHead(file.string(), kLevelsFileSize);
    read = true;
  } catch (const std::runtime_error& e) {
    NoteTo(Log, lkData, e.what());
  } catch (const std::bad_alloc&) {
    NoteTo(Log, lkData, "no memory left for " + file.string());
  }
  if (!read) {
    // Unreadable (permissions, I/O error, no memory left): the game still starts, with the defaults.
    Report("Level file cannot be read; the levels keep their default settings.");
    return;
  }
  if (bytes.size() < kLevelsFileSize) {
    NoteTo(Log, lkData,
           file.string() + " is short: " + std::to_string(bytes.size()) + " of " +
               std::to_string(kLevelsFileSize) + " bytes");
    Report("Level file is damaged (" + std::to_string(bytes.size()) + " of " +
           std::to_string(kLevelsFileSize) + " bytes); the levels keep their default settings.");
    return;
  }
  SetTable(ReadLevelTable(bytes));
}

void TLevelManager::SetTable(const TLevelTable& table) {
  table_ = table;
  for (auto& rec : table_) CleanLevelRec(rec);
}

const TLevelRec& TLevelManager::Level(int city, int level) const {
  city = std::clamp(city, 1, kCityCount);
  level = std::clamp(level, 1, kLevelsPerCity);
  return table_[LevelRecIndex(city, level)];
}

void TLevelManager::SelectLevel(uint8_t level) { current_ = Level(CityIdx, level); }

TMedalKind TLevelManager::MedalFor(uint8_t city, uint8_t level, int32_t money) const {
  const TLevelRec& rec = Level(city, level);
  if (money >= rec.ExpertGoal) return mkGold;
  if (money >= rec.NormalGoal) return mkSilver;
  return mkNone;
}

TFlowerConcept TLevelManager::FlowerConceptOf(uint8_t level) const {
  return static_cast<TFlowerConcept>(Level(CityIdx, level).FlowerConcept);
}

}  // namespace karvo
