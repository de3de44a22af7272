/*
 * Normalises and checks profile names; the check accepts capitals, digits and inner spaces, so
 * lowercase text must pass through UpperCase first.
 */
#include "profiles/ProfileName.h"

namespace karvo {

bool IsValidProfileName(std::string_view name) {
  if (name.empty() || name.size() > kMaxProfileNameLength) return false;
  if (name.front() == ' ' || name.back() == ' ') return false;
  for (char c : name) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ';
    if (!ok) return false;
  }
  return true;
}

std::string TrimSpaces(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  // `last` is inclusive, hence the + 1: " AB " has first 1 and last 2, so length 2.
  return std::string(text.substr(first, last - first + 1));
}

std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

}  // namespace karvo
