/*
 * Keeps the files of a save folder in a map. Each operation first goes through FaultOf, which logs
 * it and returns either a reason to fail or an empty string to go on.
 */
#include "profiles/MemorySaveFs.h"

#include <algorithm>

namespace karvo {

std::string TMemorySaveFs::FaultOf(TFsOp op, const std::string& name, const std::string& logLine) {
  Log.push_back(logLine);
  // A bad name fails before Fault is asked. SyncFolder is exempt because it passes an empty name.
  if (op != TFsOp::SyncFolder && !IsPlainFileName(name)) return "not a file name of the save folder";
  return Fault ? Fault(op, name) : std::string();
}

TFsRead TMemorySaveFs::Read(const std::string& name, std::size_t maxBytes) {
  TFsRead out;
  if (std::string why = FaultOf(TFsOp::Read, name, "Read " + name); !why.empty()) {
    out.Status = TFsReadStatus::Failed;
    out.Reason = why;
    return out;
  }
  const auto it = Files.find(name);
  if (it == Files.end()) return out;
  out.Status = TFsReadStatus::Read;
  // A longer file is cut without failing: 500 bytes read with a limit of 334 give 334 bytes and
  // the status Read.
  const std::size_t n = std::min(maxBytes, it->second.size());
  out.Bytes.assign(it->second.begin(), it->second.begin() + static_cast<std::ptrdiff_t>(n));
  return out;
}

bool TMemorySaveFs::IsFile(const std::string& name) {
  // A bool has no room for a reason, so a fault looks the same as a missing file.
  if (!FaultOf(TFsOp::IsFile, name, "IsFile " + name).empty()) return false;
  return Files.contains(name);
}

TFsResult TMemorySaveFs::WriteNew(const std::string& name, std::span<const uint8_t> bytes) {
  if (std::string why = FaultOf(TFsOp::WriteNew, name, "WriteNew " + name); !why.empty()) {
    Files.erase(name);
    return TFsResult::Failure(why);
  }
  Files[name].assign(bytes.begin(), bytes.end());
  return {};
}

TFsResult TMemorySaveFs::Rename(const std::string& from, const std::string& to) {
  if (std::string why = FaultOf(TFsOp::Rename, from, "Rename " + from + " " + to); !why.empty())
    return TFsResult::Failure(why);
  // FaultOf checked only `from`, so the target name is checked here.
  if (!IsPlainFileName(to)) return TFsResult::Failure("not a file name of the save folder");
  const auto it = Files.find(from);
  if (it == Files.end()) return TFsResult::Failure("no such file or directory");
  // Taking the bytes out and erasing the entry before storing keeps a file that is renamed to its
  // own name. An existing target is replaced.
  auto bytes = std::move(it->second);
  Files.erase(it);
  Files[to] = std::move(bytes);
  return {};
}

TFsResult TMemorySaveFs::Remove(const std::string& name) {
  if (std::string why = FaultOf(TFsOp::Remove, name, "Remove " + name); !why.empty())
    return TFsResult::Failure(why);
  // Removing a file that does not exist counts as success.
  Files.erase(name);
  return {};
}

TFsResult TMemorySaveFs::SyncFolder() {
  if (std::string why = FaultOf(TFsOp::SyncFolder, "", "SyncFolder"); !why.empty())
    return TFsResult::Failure(why);
  return {};
}

}  // namespace karvo
