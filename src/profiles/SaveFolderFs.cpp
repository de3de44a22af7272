/*
 * Judges a name by its characters alone, without looking into the save folder.
 */
#include "profiles/SaveFolderFs.h"

namespace karvo {

bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

}  // namespace karvo
