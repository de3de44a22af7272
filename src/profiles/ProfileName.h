#pragma once
// What a profile name may be. A name is also the file name of its progress, so a name read
// from a file is trusted only when it is one the name entry could have produced: 1 to 12
// characters of A..Z, 0..9 and spaces, with no space at either end.
#include <string>
#include <string_view>

namespace karvo {

inline constexpr std::size_t kMaxProfileNameLength = 12;
// Typed as a name, this switches the hidden cheat mode on instead of adding a profile.
inline constexpr std::string_view kCheatAccessCode = "LUCKY GO";

bool IsValidProfileName(std::string_view name);

// The text without its leading and trailing spaces.
std::string TrimSpaces(std::string_view text);

// a..z in upper case; every other character unchanged.
std::string UpperCase(std::string_view text);

// True when the entered text is exactly the access code (untrimmed, as typed).
inline bool IsCheatAccessCode(std::string_view text) { return text == kCheatAccessCode; }

}  // namespace karvo
