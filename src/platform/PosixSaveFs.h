#pragma once
// The save folder on the disk. Every name is a file directly in the folder (names with "/" or
// naming "." or ".." are refused), links are never followed, files are created owner-only
// (0600) and flushed with fsync before they are renamed into place.
#include <filesystem>

#include "profiles/SaveFolderFs.h"

namespace karvo {

class TPosixSaveFs : public ISaveFolderFs {
 public:
  explicit TPosixSaveFs(std::filesystem::path folder) : Folder_(std::move(folder)) {}
  const std::filesystem::path& Folder() const { return Folder_; }

  TFsRead Read(const std::string& name, std::size_t maxBytes) override;
  bool IsFile(const std::string& name) override;
  TFsResult WriteNew(const std::string& name, std::span<const uint8_t> bytes) override;
  TFsResult Rename(const std::string& from, const std::string& to) override;
  TFsResult Remove(const std::string& name) override;
  TFsResult SyncFolder() override;

 private:
  std::filesystem::path Folder_;
};

}  // namespace karvo
