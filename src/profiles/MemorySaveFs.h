#pragma once
// The in-memory twin of the save folder: files are byte vectors in a map. Tests and tools use
// it where no disk is wanted, and it fails any operation on demand: Fault is asked before each
// operation and a non-empty answer makes that operation fail with it as the reason, leaving the
// files exactly as they were (as a real failed step does). Log lists every operation asked.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "profiles/SaveFolderFs.h"

namespace karvo {

enum class TFsOp { Read, IsFile, WriteNew, Rename, Remove, SyncFolder };

class TMemorySaveFs : public ISaveFolderFs {
 public:
  std::map<std::string, std::vector<uint8_t>> Files;
  std::function<std::string(TFsOp op, const std::string& name)> Fault;
  std::vector<std::string> Log;  // "WriteNew ANNA.sav.tmp", "Rename ANNA.sav.tmp ANNA.sav", ...

  TFsRead Read(const std::string& name, std::size_t maxBytes) override;
  bool IsFile(const std::string& name) override;
  TFsResult WriteNew(const std::string& name, std::span<const uint8_t> bytes) override;
  TFsResult Rename(const std::string& from, const std::string& to) override;
  TFsResult Remove(const std::string& name) override;
  TFsResult SyncFolder() override;

 private:
  std::string FaultOf(TFsOp op, const std::string& name, const std::string& logLine);
};

}  // namespace karvo
