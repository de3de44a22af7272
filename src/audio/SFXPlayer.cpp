/*
 * Keeps the Ogg files of one folder open as device streams in a fixed table of slots and plays
 * them by file name. LoadAll fills the table in name order through AddSlot, Play searches it by id
 * and starts a stream, and FreeAll hands the streams back to the device. Slots below SlotCount_
 * hold open streams; the ones above are empty.
 */
#include "audio/SFXPlayer.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <vector>

namespace karvo {

namespace {

constexpr std::array<std::string_view, 7> kMultiStreamIds = {"FruitBounce1", "FruitBounce2", "FruitBounce3",
                                                             "FruitMatch",   "LockerBreak",  "ScoreCount",
                                                             "LockerBounce"};

// A bare ".ogg" is refused, so LoadAll never makes an empty id. Only the extension ignores case:
// the id keeps the case of the file name, and Play compares it exactly.
bool HasOggExtension(const std::string& name) {
  if (name.size() <= 4) return false;
  std::string ext = name.substr(name.size() - 4);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".ogg";
}

}  // namespace

TSFXPlayer::~TSFXPlayer() { FreeAll(); }

bool TSFXPlayer::IsMultiStreamId(std::string_view id) {
  return std::find(kMultiStreamIds.begin(), kMultiStreamIds.end(), id) != kMultiStreamIds.end();
}

void TSFXPlayer::FreeAll() {
  for (int i = 0; i < SlotCount_; ++i) {
    Device->Free(Slots[i].Stream);
    Slots[i] = TSlot{};
  }
  SlotCount_ = 0;
}

TSFXPlayer::TAdd TSFXPlayer::AddSlot(std::string_view id, const std::filesystem::path& file) {
  // The table is checked before the stream is opened, so a full table leaves no stream without a
  // slot to free it.
  if (SlotCount_ >= kMaxSlots) return TAdd::Full;
  const TAudioHandle stream = Device->OpenEffect(file);
  if (stream == kNoAudio) return TAdd::Failed;
  Device->SetVolume(stream, Volume_);
  Slots[SlotCount_].Stream = stream;
  Slots[SlotCount_].Id = std::string(id);
  ++SlotCount_;
  return TAdd::Added;
}

void TSFXPlayer::LoadAll() {
  FreeAll();

  // Directory order differs between file systems; sorting keeps the slot layout (and
  // which copy of a duplicated id wins) the same everywhere.
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(Path, ec), end; !ec && it != end; it.increment(ec)) {
    // A separate error code lets a file of unreadable type be skipped without ending the scan,
    // which ec would do.
    std::error_code typeEc;
    if (!it->is_regular_file(typeEc)) continue;
    if (HasOggExtension(it->path().filename().string())) files.push_back(it->path());
  }
  if (ec && Device->IsOpen()) NoteTo(Log, lkSound, "cannot read the sound folder " + Path.string());
  std::sort(files.begin(), files.end(),
            [](const auto& a, const auto& b) { return a.filename().string() < b.filename().string(); });

  for (const auto& file : files) {
    const std::string name = file.filename().string();
    const std::string id = name.substr(0, name.size() - 4);
    // The five copies of a multi-stream id must stay consecutive for Play to find
    // them, so a failed copy ends that id's run.
    const int copies = IsMultiStreamId(id) ? kMultiStreamCount : 1;
    for (int c = 0; c < copies; ++c) {
      const TAdd added = AddSlot(id, file);
      if (added == TAdd::Failed && Device->IsOpen()) NoteTo(Log, lkSound, "cannot open " + file.string());
      if (added != TAdd::Added) break;
    }
    // With 148 slots taken, a multi-stream id gets two copies and loading ends here.
    if (SlotCount_ >= kMaxSlots) break;
  }
}

void TSFXPlayer::Play(std::string_view id) {
  int first = -1;
  for (int i = 0; i < SlotCount_; ++i) {
    if (Slots[i].Id == id) {
      first = i;
      break;
    }
  }
  if (first < 0) return;

  int chosen = first;
  if (IsMultiStreamId(id)) {
    // A run may be shorter than five, so the id is compared as well. When every copy is playing,
    // chosen stays at the first one, which is restarted.
    for (int i = first; i < first + kMultiStreamCount && i < SlotCount_ && Slots[i].Id == id; ++i) {
      if (!Device->IsPlaying(Slots[i].Stream)) {
        chosen = i;
        break;
      }
    }
  }
  ++Slots[chosen].Plays;
  Device->PlayFromStart(Slots[chosen].Stream);
}

void TSFXPlayer::StopAll() {
  for (int i = 0; i < SlotCount_; ++i) Device->Stop(Slots[i].Stream);
}

void TSFXPlayer::SetVolume(int value) {
  Volume_ = std::clamp(value, 0, 100);
  for (int i = 0; i < SlotCount_; ++i) Device->SetVolume(Slots[i].Stream, Volume_);
}

}  // namespace karvo
