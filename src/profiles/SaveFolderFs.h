#pragma once
// The save folder as the profile files see it: a flat folder of named files and the few
// operations a crash-safe write is made of. Files are named, never pathed: an implementation
// refuses a name holding "/" or naming "." or "..", so nothing can reach outside the folder.
//
// The real folder is TPosixSaveFs (src/platform); TMemorySaveFs is its in-memory twin, which can
// also fail any operation on demand.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace karvo {

// The outcome of an operation; Reason says in a few plain words why it failed.
struct TFsResult {
  bool Ok = true;
  std::string Reason;
  static TFsResult Failure(std::string reason) { return {false, std::move(reason)}; }
};

enum class TFsReadStatus { Read, Missing, Failed };

struct TFsRead {
  TFsReadStatus Status = TFsReadStatus::Missing;
  std::vector<uint8_t> Bytes;  // at most the bytes asked for; fewer when the file is shorter
  std::string Reason;
};

class ISaveFolderFs {
 public:
  virtual ~ISaveFolderFs() = default;
  // Reads the first `maxBytes` of a plain file. A link, a folder or anything else that is not
  // a plain file fails.
  virtual TFsRead Read(const std::string& name, std::size_t maxBytes) = 0;
  // True when `name` is a plain file (links are not followed).
  virtual bool IsFile(const std::string& name) = 0;
  // Creates `name` anew (owner read and write only), writes the bytes and flushes them to the
  // disk. Whatever had the name before is replaced; a failure leaves no file of that name.
  virtual TFsResult WriteNew(const std::string& name, std::span<const uint8_t> bytes) = 0;
  // Renames within the folder, replacing `to` in one step.
  virtual TFsResult Rename(const std::string& from, const std::string& to) = 0;
  // Removes a file; a missing one is no failure.
  virtual TFsResult Remove(const std::string& name) = 0;
  // Flushes the folder itself, so that renames and removals survive a power cut.
  virtual TFsResult SyncFolder() = 0;
};

// True when `name` may be handed to an ISaveFolderFs: not empty, not "." or "..", no "/" and
// no NUL.
bool IsPlainFileName(std::string_view name);

}  // namespace karvo
