/*
 * Stores picture names per folder index and hands them back; an index that Listed refuses is
 * ignored when adding and reads as an empty list.
 */
#include "render/LoadedImageList.h"

#include <utility>

namespace karvo {

void TLoadedImageList::Add(int index, std::string name) {
  if (Listed(index)) Lists_[static_cast<size_t>(index)].push_back(std::move(name));
}

bool TLoadedImageList::IsLoaded(int index) const {
  return Listed(index) && !Lists_[static_cast<size_t>(index)].empty();
}

// kNone is static so that the reference returned for an unlisted index stays valid after the call.
const std::vector<std::string>& TLoadedImageList::Names(int index) const {
  static const std::vector<std::string> kNone;
  return Listed(index) ? Lists_[static_cast<size_t>(index)] : kNone;
}

std::vector<std::string> TLoadedImageList::Take(int index) {
  if (!Listed(index)) return {};
  return std::exchange(Lists_[static_cast<size_t>(index)], {});
}

void TLoadedImageList::Clear() {
  for (auto& list : Lists_) list.clear();
}

}  // namespace karvo
