#pragma once
// Crash-safe reading and writing of one fixed-size record file of the save folder, with its
// previous version kept beside it.
//
// A write goes to "<file>.tmp" (created anew, owner-only, flushed to the disk), the current file,
// when it holds a whole record, is first copied the same way to "<file>.bak", then the temporary
// file is renamed over "<file>" and the folder is flushed. At every moment "<file>" is therefore
// either the old or the new record, never a torn mix, and a failure at any step leaves "<file>"
// as it was and says why; success is reported only when every step succeeded.
//
// A read takes "<file>" when it holds a whole record, else "<file>.bak" when that does, else
// nothing. A file longer than the record is read for its first record only.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "profiles/SaveFolderFs.h"

namespace karvo {

inline constexpr const char* kBackupSuffix = ".bak";
inline constexpr const char* kTempSuffix = ".tmp";

enum class TRecordSource { None, Main, Backup };

struct TRecordRead {
  TRecordSource Source = TRecordSource::None;
  std::vector<uint8_t> Bytes;  // exactly the record size when Source is not None
  bool MainIsFile = false;     // "<file>" could be read, whatever it holds
  std::size_t MainSize = 0;    // how much of it was read (at most the record size)
};

TRecordRead ReadRecordFile(ISaveFolderFs& fs, const std::string& name, std::size_t recordSize);

// Writes `bytes` as the new content of `name`. `recordSize` is the size a whole record has: the
// old file is kept as the backup only when it holds one, so a damaged file never replaces a good
// backup.
TFsResult WriteRecordFile(ISaveFolderFs& fs, const std::string& name, std::span<const uint8_t> bytes,
                          std::size_t recordSize);

// Removes "<file>" and its backup (and a temporary file a broken write may have left).
TFsResult RemoveRecordFile(ISaveFolderFs& fs, const std::string& name);

// True when a read would find a file: "<file>" or its backup is a plain file.
bool RecordFileExists(ISaveFolderFs& fs, const std::string& name);

}  // namespace karvo
