/*
 * Turns a profile name into its file name and passes whole records between the TProgressRec codec
 * and the crash-safe record file functions. Loading, saving, deleting and the existence check all
 * go through ProgressFileName first, where an empty result marks a refused name. Loading answers a
 * missing or short record with the defaults, while saving and deleting return the reason they
 * failed.
 */
#include "profiles/ProgressFile.h"

#include "profiles/ProfileName.h"

namespace karvo {

std::string ProgressFileName(std::string_view profile) {
  if (!IsValidProfileName(profile)) return {};
  return std::string(profile) + kProgressFileExtension;
}

TProgressLoad LoadProgressFile(ISaveFolderFs& fs, std::string_view profile, const TProgressRec& defaults) {
  TProgressLoad out{defaults, TRecordSource::None};
  const std::string file = ProgressFileName(profile);
  if (file.empty()) return out;
  TRecordRead read = ReadRecordFile(fs, file, TProgressRec::kSize);
  if (read.Source == TRecordSource::None) return out;
  // Decoding throws on fewer than kSize bytes, but a source other than None comes with exactly
  // that many.
  out.Rec = DecodeProgress(read.Bytes);
  out.Source = read.Source;
  return out;
}

TFsResult SaveProgressFile(ISaveFolderFs& fs, std::string_view profile, const TProgressRec& rec) {
  const std::string file = ProgressFileName(profile);
  if (file.empty()) return TFsResult::Failure("the name cannot be a file name");
  const std::vector<uint8_t> bytes = EncodeProgress(rec);
  return WriteRecordFile(fs, file, bytes, TProgressRec::kSize);
}

TFsResult DeleteProgressFile(ISaveFolderFs& fs, std::string_view profile) {
  const std::string file = ProgressFileName(profile);
  if (file.empty()) return TFsResult::Failure("the name cannot be a file name");
  return RemoveRecordFile(fs, file);
}

bool ProgressFileExists(ISaveFolderFs& fs, std::string_view profile) {
  const std::string file = ProgressFileName(profile);
  // A file too short for a record still counts here, though LoadProgressFile may answer None for
  // it.
  return !file.empty() && RecordFileExists(fs, file);
}

std::string SaveFailureMessage(std::string_view profile, std::string_view reason) {
  return "Could not save the progress of " + std::string(profile) + ": " + std::string(reason);
}

std::string PlayersSaveFailureMessage(std::string_view reason) {
  return "Could not save the list of players: " + std::string(reason);
}

}  // namespace karvo
