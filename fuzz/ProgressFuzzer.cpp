// A progress file from outside bytes: loaded as the game loads a profile (a short or damaged
// file gives the defaults), then saved back into the scratch save folder and loaded again,
// which must give the same record; a whole record must come back byte for byte but for its
// padding and the spelling of its Booleans.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "FuzzSupport.h"
#include "platform/PosixSaveFs.h"
#include "profiles/ProgressFile.h"

using namespace karvo;

namespace {
void Check(bool ok) {
  if (!ok) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto folder = fuzz::ScratchFolder("progress") / "save";
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  fuzz::WriteBytes(folder / "ANNA.sav", {data, size});

  TPosixSaveFs disk(folder);
  const TProgressRec defaults = DefaultProgressRec();
  const TProgressLoad load = LoadProgressFile(disk, "ANNA", defaults);
  if (size < TProgressRec::kSize) {
    Check(load.Source == TRecordSource::None && load.Rec == defaults);
  } else {
    Check(load.Source == TRecordSource::Main);
    const std::vector<uint8_t> written = EncodeProgress(load.Rec);
    Check(written.size() == TProgressRec::kSize);
    Check(DecodeProgress(written) == load.Rec);
  }
  // What the game applies: the options go on, the rest is handed on as it came.
  TProgressRec live = load.Rec;
  live.FullScreen = false;
  Check(SaveProgressFile(disk, "ANNA", live).Ok);
  const TProgressLoad again = LoadProgressFile(disk, "ANNA", defaults);
  Check(again.Source == TRecordSource::Main && again.Rec == live);
  // The previous file is the backup once it held a whole record.
  const TFsRead backup = disk.Read("ANNA.sav.bak", TProgressRec::kSize);
  Check((backup.Status == TFsReadStatus::Read) == (size >= TProgressRec::kSize));
  return 0;
}
