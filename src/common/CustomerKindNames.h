#pragma once
// The names of the seventeen customer kinds. The cut-scene puppets of a kind are the pictures
// "<Name>_Head", "<Name>_Body", "<Name>_BodyLow" and "<Name>_Limbs".
#include <array>
#include <string_view>

namespace karvo {

inline constexpr std::array<std::string_view, 17> kCustomerKindNames = {
    "Jane",  "Steve", "Beatrice", "Martin",    "Brown", "Sue",     "Curtis",   "Bella",  "Billy",
    "Sarah", "Jack",  "Gabrielle", "Dave",     "Mary",  "Michael", "Veronica", "Rebecca"};

// The name of kind 1..17; empty outside that range.
constexpr std::string_view CustomerKindName(int kind) {
  return kind >= 1 && kind <= 17 ? kCustomerKindNames[static_cast<size_t>(kind - 1)] : std::string_view{};
}

}  // namespace karvo
