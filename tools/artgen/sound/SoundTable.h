#pragma once
// Every sound effect id the game plays, with the recipe that synthesises it. The game looks
// effects up by exact id; the file is the id + ".ogg" in Sounds/.
#include <functional>
#include <string>
#include <vector>

#include "Synth.h"

namespace artgen::sound {

struct EffectEntry {
  std::string id;
  std::function<Buffer()> render;  // finished mono buffer: levelled to its category, faded, ready to encode
};

// The one table of effects, in a stable order.
const std::vector<EffectEntry>& EffectTable();

}  // namespace artgen::sound
