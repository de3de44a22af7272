/*
 * Reads a record with its backup to fall back on, and replaces it through a temporary file, so
 * that the target name changes only in a rename. The backup and the new record go through Replace
 * one after the other and share the same temporary name. WholeRecord decides in reading and
 * writing alike whether a file's content is fit to use or keep.
 */
#include "profiles/RecordFile.h"

namespace karvo {

namespace {
// Read stops at recordSize, so with 440 a 500-byte file yields 440 bytes and passes, while a
// 439-byte one fails.
bool WholeRecord(const TFsRead& read, std::size_t recordSize) {
  return read.Status == TFsReadStatus::Read && read.Bytes.size() >= recordSize;
}

// Writes `bytes` to the temporary file and renames it over `target`.
TFsResult Replace(ISaveFolderFs& fs, const std::string& temp, const std::string& target,
                  std::span<const uint8_t> bytes) {
  if (TFsResult r = fs.WriteNew(temp, bytes); !r.Ok) {
    // The result of this removal is dropped, so the caller gets the reason of the write failure.
    fs.Remove(temp);
    return r;
  }
  if (TFsResult r = fs.Rename(temp, target); !r.Ok) {
    fs.Remove(temp);
    return r;
  }
  return {};
}
}  // namespace

TRecordRead ReadRecordFile(ISaveFolderFs& fs, const std::string& name, std::size_t recordSize) {
  TRecordRead out;
  TFsRead main = fs.Read(name, recordSize);
  out.MainIsFile = main.Status == TFsReadStatus::Read;
  out.MainSize = main.Bytes.size();
  if (WholeRecord(main, recordSize)) {
    out.Source = TRecordSource::Main;
    out.Bytes = std::move(main.Bytes);
    return out;
  }
  TFsRead backup = fs.Read(name + kBackupSuffix, recordSize);
  if (WholeRecord(backup, recordSize)) {
    out.Source = TRecordSource::Backup;
    out.Bytes = std::move(backup.Bytes);
  }
  return out;
}

TFsResult WriteRecordFile(ISaveFolderFs& fs, const std::string& name, std::span<const uint8_t> bytes,
                          std::size_t recordSize) {
  if (!IsPlainFileName(name)) return TFsResult::Failure("not a file name of the save folder");
  const std::string temp = name + kTempSuffix;
  if (TFsRead old = fs.Read(name, recordSize); WholeRecord(old, recordSize)) {
    // The backup comes first, because the rename below replaces the old record. If it fails, the
    // main file has not been touched.
    if (TFsResult r = Replace(fs, temp, name + kBackupSuffix, old.Bytes); !r.Ok) return r;
  }
  if (TFsResult r = Replace(fs, temp, name, bytes); !r.Ok) return r;
  return fs.SyncFolder();
}

TFsResult RemoveRecordFile(ISaveFolderFs& fs, const std::string& name) {
  if (!IsPlainFileName(name)) return TFsResult::Failure("not a file name of the save folder");
  TFsResult result;
  for (const std::string& n : {name, name + kBackupSuffix, name + kTempSuffix}) {
    // A failure does not stop the loop: the remaining names are still tried, and the first reason
    // is returned.
    if (TFsResult r = fs.Remove(n); !r.Ok && result.Ok) result = r;
  }
  if (TFsResult r = fs.SyncFolder(); !r.Ok && result.Ok) result = r;
  return result;
}

bool RecordFileExists(ISaveFolderFs& fs, const std::string& name) {
  return IsPlainFileName(name) && (fs.IsFile(name) || fs.IsFile(name + kBackupSuffix));
}

}  // namespace karvo
